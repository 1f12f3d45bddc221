#pragma once

// What the verbs that edit a document share: channel numbers and ranges,
// the list and range options, and the open-edit-save round.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli_common.h"

namespace vantor::cli {

// 1-based channel numbers first..last of one list.
struct ChannelRange {
  int first;
  int last;
};

// A whole decimal number; nullopt for anything else.
std::optional<int> ParseNumber(std::string_view text);

// "N" or "N-M" with N <= M.
std::optional<ChannelRange> ParseRange(const std::string& text);

// "3,7-9,12": the numbers named, in the order given. A range reaches no
// further than one past the most channels a list holds, as every number
// beyond is out of range alike.
std::optional<std::vector<int>> ParseChannelList(const std::string& text);

// The date stamp, the list (--radio) and a range of its channels given by
// option `rangeOption`.
struct ListRangeOptions {
  uint16_t editDate;
  bool isTv;
  ChannelRange range;
};

// Takes those options out of args; nullopt after a usage error (whose exit
// code is left in `exitCode`).
std::optional<ListRangeOptions> TakeListRangeOptions(Args& args, const std::string& rangeOption,
                                                     int& exitCode);

}  // namespace vantor::cli
