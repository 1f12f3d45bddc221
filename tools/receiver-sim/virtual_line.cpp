/*
 * Runs a link in virtual time. SendBytes queues the PC's bytes to arrive once their line time has
 * passed. RunReceiver feeds arrivals to the simulated receiver and queues its answers back.
 * PumpEvents moves the clock to the next tick or arrival and hands due bytes to the link. Each
 * direction tracks when it is free, so chunks follow one another on it.
 */
#include "virtual_line.h"

#include <algorithm>
#include <limits>

#include "link/packets.h"

namespace vantor::sim {

VirtualLine::VirtualLine(SimulatedReceiver& receiver) : receiver_(receiver) {}

VirtualLine::Nanos VirtualLine::LineTime(size_t bytes, int32_t baud) {
  // At 10 bits a byte, 12 bytes at 9600 baud take 12*10*1e9/9600 = 12,500,000 ns. Multiplying
  // before dividing keeps whole nanoseconds.
  return Nanos(bytes) * 10 * 1000000000 / baud;
}

void VirtualLine::SendBytes(std::span<const uint8_t> bytes) {
  sent.emplace_back(bytes.begin(), bytes.end());
  bytesOnLine += bytes.size();
  const Nanos start = std::max(now_, pcLineFree_);
  pcLineFree_ = start + LineTime(bytes.size(), baud);
  toReceiver_.push_back({pcLineFree_, sent.back()});
}

void VirtualLine::SetBaudRate(int32_t rate) {
  baud = rate;
  baudChanges.push_back(rate);
}

VirtualLine::Nanos VirtualLine::NextPcArrival() const {
  Nanos next = std::numeric_limits<Nanos>::max();
  for (const Chunk& c : toPc_) next = std::min(next, c.at);
  return next;
}

void VirtualLine::RunReceiver(Nanos until) {
  while (!toReceiver_.empty() && toReceiver_.front().at <= until) {
    Chunk chunk = std::move(toReceiver_.front());
    toReceiver_.pop_front();
    Nanos ready = chunk.at;
    for (Answer& a : receiver_.Feed(chunk.bytes)) {
      // A delay counts from when the previous answer ended, or from the input's arrival for the
      // first answer.
      const Nanos start = std::max(ready + a.delayMs * kMs, rxLineFree_);
      // The receiver's speed is read after Feed, so a speed change it just made applies.
      rxLineFree_ = start + LineTime(a.bytes.size(), receiver_.BaudRate());
      ready = rxLineFree_;
      bytesOnLine += a.bytes.size();
      toPc_.push_back({rxLineFree_, std::move(a.bytes)});
    }
  }
}

void VirtualLine::PumpEvents(LinkState& link) {
  // Move to the next event: a tick or the end of an answer on the line. The
  // receiver may answer in between, which can bring an arrival forward.
  Nanos next = 0;
  for (;;) {
    // Letting the receiver run up to this point may queue an earlier arrival, so the loop repeats
    // until the next arrival stops moving.
    next = std::max(now_, std::min(nextTick_, NextPcArrival()));
    const Nanos before = NextPcArrival();
    RunReceiver(next);
    if (NextPcArrival() == before) break;
  }
  now_ = next;
  for (auto it = toPc_.begin(); it != toPc_.end();) {
    if (it->at > now_) {
      ++it;
      continue;
    }
    // With a piece of 4, a 10-byte answer goes as 4, 4, 2.
    const size_t piece = deliveryPiece == 0 ? it->bytes.size() : deliveryPiece;
    for (size_t at = 0; at < it->bytes.size(); at += piece) {
      const size_t n = std::min(piece, it->bytes.size() - at);
      Comm1ReceiveData(link, *this, {it->bytes.data() + at, n});
    }
    it = toPc_.erase(it);
  }
  if (now_ >= nextTick_) {
    Timer1Tick(link);
    ++ticks;
    // Ticks that fell into a pause arrive as one, as window timers do.
    while (nextTick_ <= now_) nextTick_ += 50 * kMs;
  }
}

void VirtualLine::Settle() {
  RunReceiver(std::numeric_limits<Nanos>::max());
}

void VirtualLine::DiscardUndelivered() {
  RunReceiver(now_);
  std::erase_if(toPc_, [this](const Chunk& c) { return c.at <= now_; });
}

void VirtualLine::Pause(int milliseconds) {
  now_ += milliseconds * kMs;
  paused += milliseconds * kMs;
  RunReceiver(now_);
}

}  // namespace vantor::sim
