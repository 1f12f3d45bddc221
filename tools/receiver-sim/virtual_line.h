#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "link/link_host.h"
#include "receiver_model.h"

namespace vantor::sim {

// A link host in virtual time: bytes take their line time at 10 bits a byte
// in each direction, the receiver answers after its delays, the 50 ms timer
// ticks on the virtual clock and pauses only move the clock. A time-out of
// any length costs no real time and is exact to the tick.
class VirtualLine : public LinkHost {
 public:
  using Nanos = int64_t;
  static constexpr Nanos kMs = 1000000;

  explicit VirtualLine(SimulatedReceiver& receiver);

  void SendBytes(std::span<const uint8_t> bytes) override;
  void SetBaudRate(int32_t baud) override;
  void PumpEvents(LinkState& link) override;
  void DiscardUndelivered() override;
  void Pause(int milliseconds) override;
  void SetGauge(int percent) override { gauge.push_back(percent); }
  void Trace(std::string_view text) override { trace += text; }

  // Lets the receiver take everything the PC sent, however late it arrives
  // (a transfer's last packet is not waited for).
  void Settle();

  // Virtual time since the start.
  Nanos Now() const { return now_; }
  // Time a number of bytes takes on the line at a speed.
  static Nanos LineTime(size_t bytes, int32_t baud);
  // Bytes that are due at the PC and not delivered yet are handed over in
  // pieces of at most this many (0: whole answers).
  size_t deliveryPiece = 0;

  // What happened, for the checks.
  std::vector<std::vector<uint8_t>> sent;  // every SendBytes
  std::vector<int> gauge;
  std::string trace;
  std::vector<int32_t> baudChanges;
  int32_t baud = kHighSpeed;
  int ticks = 0;
  Nanos paused = 0;
  size_t bytesOnLine = 0;  // both directions

 private:
  struct Chunk {
    Nanos at;
    std::vector<uint8_t> bytes;
  };
  Nanos NextPcArrival() const;
  // Lets the receiver take every PC byte that has reached it by `until`.
  void RunReceiver(Nanos until);

  SimulatedReceiver& receiver_;
  Nanos now_ = 0;
  Nanos nextTick_ = 50 * kMs;
  Nanos pcLineFree_ = 0;
  Nanos rxLineFree_ = 0;
  std::deque<Chunk> toReceiver_;
  std::deque<Chunk> toPc_;
};

}  // namespace vantor::sim
