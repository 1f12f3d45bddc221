#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "link/link_state.h"

namespace vantor {

// Everything a transfer needs from the world around it. The editor's host
// drives the serial component and the event loop; tests drive a simulated
// receiver in virtual time.
class LinkHost {
 public:
  virtual ~LinkHost() = default;

  // Queues bytes for the serial line and returns at once.
  virtual void SendBytes(std::span<const uint8_t> bytes) = 0;
  // Applies a line speed to the open port.
  virtual void SetBaudRate(int32_t baud) = 0;
  // Processes the pending events once: received bytes go to
  // Comm1ReceiveData(link, ...), each 50 ms tick to Timer1Tick(link). Waits
  // for the next event when none is pending.
  virtual void PumpEvents(LinkState& link) = 0;
  // Drops every byte received from the line and not yet delivered, including
  // what arrived during a pause.
  virtual void DiscardUndelivered() = 0;
  // Blocks for the given time; nothing is delivered meanwhile.
  virtual void Pause(int milliseconds) = 0;
  // The progress gauge, 0 to 100.
  virtual void SetGauge(int percent) = 0;
  // One piece of the diagnostic trace, written as given.
  virtual void Trace(std::string_view text) = 0;
};

}  // namespace vantor
