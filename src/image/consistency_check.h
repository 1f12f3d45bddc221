#pragma once

#include <optional>
#include <string>
#include <vector>

#include "image/core_text.h"
#include "image/listed_channels.h"
#include "image/user_data.h"

namespace vantor {

// One thing that would make the receiver show or tune a channel wrongly,
// as the line that names it ("TV 12 Sky Cinema: audio pid 9000 above
// 8191"), whether a fix repaired it and the channel it is about (none for
// a transponder's problem).
struct CheckProblem {
  CoreText text;
  bool fixed = false;
  std::optional<ListedChannel> channel = std::nullopt;
};

// What a check found, in listing order: the channels of the TV list, then
// of the radio list, each list by number (a channel's problems in a fixed
// order of kinds), then the transponders by index.
struct CheckReport {
  std::vector<CheckProblem> problems;
  int remaining = 0;   // problems that were not repaired
  int repairable = 0;  // problems with one safe repair, repaired or not

  int FixedCount() const { return int(problems.size()) - remaining; }
  // One line per problem, a repaired one ending in " (fixed)", then the
  // count of those that remain.
  std::vector<CoreText> Lines() const;
};

// "N problems", "1 problem" or "no problems".
CoreText ProblemCountText(int count);
// What a fix repaired: "1 problem fixed.", "Nothing here has one safe
// repair." when it repaired nothing.
CoreText FixedCountText(int fixed);

// Every pattern the check's lines are composed from, the list words among
// them not included (ListedChannelPatterns).
const std::vector<CorePattern>& CheckLinePatterns();

// Looks through the document: each channel's transponder (free, or of
// another satellite), its satellite, its antenna's satellite, its PIDs, its
// name, its provider ("1.5" only) and whether it is a later copy of another
// (duplicates.h); then transponders of a satellite with the frequency and
// polarity of an earlier one. Changes nothing.
CheckReport CheckDocument(const UserData& d);

// Checks as CheckDocument does and repairs what has one safe answer: a PID
// above 8191 is cut to its 13 bits, a provider beyond the document's count
// becomes 0 (none). The report lists every problem found, the repaired ones
// marked. Nothing else changes.
CheckReport FixDocument(UserData& d);

}  // namespace vantor
