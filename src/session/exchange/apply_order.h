#pragma once

#include <string>
#include <vector>

#include "image/core_text.h"
#include "image/reference_list.h"
#include "image/user_data.h"

namespace vantor {

enum class UnmatchedChannels { Keep, Delete };

// What applying an order did to one list that has a reference.
struct ListOrderSummary {
  bool isTv = true;
  int byProgram = 0;
  int byName = 0;
  int unmatched = 0;
  bool deleted = false;                     // the unmatched channels were deleted
  std::vector<std::string> unmatchedNames;  // as stored, in their list order
  // The names of the reference's entries that matched no channel, in the
  // reference's order.
  std::vector<std::string> unusedEntries;

  // "TV: 412 matched (398 by program, 14 by name), 37 not in the reference"
  // ("37 deleted" when they were deleted).
  CoreText Text() const;
};

struct ApplyOrderResult {
  bool ok = false;
  CoreText message;  // why it was refused
  std::vector<ListOrderSummary> lists;
};

// Puts each list that has a reference in the reference's order: the
// matched channels first, in the reference's order, then the unmatched ones
// in their own order, or with UnmatchedChannels::Delete without them. Only
// the lists and channel numbers change (and with Delete the records of the
// deleted channels). Refused, changing nothing, when a list with a
// reference matches none of it. A named edit: run it through the session.
ApplyOrderResult ApplyOrder(UserData& d, const Reference& ref, UnmatchedChannels unmatched);

}  // namespace vantor
