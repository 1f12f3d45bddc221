#pragma once

#include <map>
#include <string>
#include <vector>

#include "link/link_host.h"
#include "link/packets.h"

namespace vantor::test {

// A host whose every pump is one 50 ms tick; scripted bytes arrive just
// before the tick of a given pump (counted from 0).
class StepHost : public LinkHost {
 public:
  std::map<int, std::vector<uint8_t>> arrivals;
  int pumps = 0;
  std::string trace;
  std::vector<std::vector<uint8_t>> sent;

  void SendBytes(std::span<const uint8_t> bytes) override {
    sent.emplace_back(bytes.begin(), bytes.end());
  }
  void SetBaudRate(int32_t) override {}
  void PumpEvents(LinkState& link) override {
    auto it = arrivals.find(pumps);
    if (it != arrivals.end()) Comm1ReceiveData(link, *this, it->second);
    ++pumps;
    Timer1Tick(link);
  }
  void DiscardUndelivered() override {}
  void Pause(int) override {}
  void SetGauge(int) override {}
  void Trace(std::string_view text) override { trace += text; }
};

}  // namespace vantor::test
