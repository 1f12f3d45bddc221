#pragma once

#include <memory>
#include <string>
#include <vector>

#include "image/user_data.h"

namespace vantor::test {

// A channel of a small hand-made document: its name and where it is
// broadcast. Transponders are made as needed, one per frequency and
// polarity, on satellite 0 ("ASTRA 19E") unless `satellite` says otherwise.
struct TestChannel {
  std::string name;
  uint16_t frequency = 11954;
  bool horizontal = true;
  uint16_t program = 1;
  int satellite = 0;
};

// A "1.5" document whose TV (and radio) lists hold `tv` (and `radio`) in
// that order; satellites 0 and 1 are named "ASTRA 19E" and "HOTBIRD".
std::unique_ptr<UserData> ListDocument(const std::vector<TestChannel>& tv,
                                       const std::vector<TestChannel>& radio = {});

// The channel names of the TV or radio list in list order.
std::vector<std::string> Names(const UserData& d, bool isTv = true);

}  // namespace vantor::test
