#pragma once

#include <string>
#include <vector>

#include "link/link_session.h"

namespace vantor::test {

// A port that records how it is opened ("NAME@BAUD") and closed, and can
// refuse to open.
class RecordingPort : public LinkPort {
 public:
  PortResult Open(const std::string& name, int32_t baud) override {
    opened.push_back(name + "@" + std::to_string(baud));
    if (fail) return {false, "no such port"};
    return {true, ""};
  }
  void Close() override { ++closes; }

  std::vector<std::string> opened;
  int closes = 0;
  bool fail = false;
};

}  // namespace vantor::test
