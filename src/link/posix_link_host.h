#pragma once

#include <chrono>
#include <functional>
#include <string_view>

#include "link/link_host.h"
#include "link/posix_serial_port.h"

namespace vantor {

// The link host of the command-line tools: a POSIX serial port, a 50 ms
// tick from the steady clock, real pauses. Gauge and trace go to
// the hooks (none set: dropped).
class PosixLinkHost : public LinkHost {
 public:
  explicit PosixLinkHost(PosixSerialPort& port);

  std::function<void(int)> onGauge;
  std::function<void(std::string_view)> onTrace;

  void SendBytes(std::span<const uint8_t> bytes) override;
  void SetBaudRate(int32_t baud) override;
  void PumpEvents(LinkState& link) override;
  void DiscardUndelivered() override;
  void Pause(int milliseconds) override;
  void SetGauge(int percent) override;
  void Trace(std::string_view text) override;

 private:
  using Clock = std::chrono::steady_clock;
  PosixSerialPort& port_;
  Clock::time_point nextTick_;
};

}  // namespace vantor
