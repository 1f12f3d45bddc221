#include "link/posix_link_host.h"

#include <poll.h>

#include <thread>

#include "link/packets.h"

namespace vantor {
namespace {
constexpr std::chrono::milliseconds kTick{50};
}

PosixLinkHost::PosixLinkHost(PosixSerialPort& port)
    : port_(port), nextTick_(Clock::now() + kTick) {}

void PosixLinkHost::SendBytes(std::span<const uint8_t> bytes) {
  port_.Write(bytes);
}

void PosixLinkHost::SetBaudRate(int32_t baud) {
  port_.SetBaudRate(baud);
}

void PosixLinkHost::PumpEvents(LinkState& link) {
  auto now = Clock::now();
  if (now < nextTick_) {
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextTick_ - now);
    pollfd p{port_.Descriptor(), POLLIN, 0};
    // A line that hung up reports so at once: wait for the tick instead of
    // spinning.
    if (poll(&p, 1, int(wait.count())) > 0 && !(p.revents & POLLIN))
      std::this_thread::sleep_until(nextTick_);
  }
  const std::vector<uint8_t> bytes = port_.ReadAvailable();
  if (!bytes.empty()) Comm1ReceiveData(link, *this, bytes);
  now = Clock::now();
  if (now >= nextTick_) {
    Timer1Tick(link);
    // Ticks missed during a pause are not made up, as with a window timer.
    nextTick_ += kTick;
    if (nextTick_ <= now) nextTick_ = now + kTick;
  }
}

void PosixLinkHost::DiscardUndelivered() {
  port_.DiscardInput();
}

void PosixLinkHost::Pause(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void PosixLinkHost::SetGauge(int percent) {
  if (onGauge) onGauge(percent);
}

void PosixLinkHost::Trace(std::string_view text) {
  if (onTrace) onTrace(text);
}

}  // namespace vantor
