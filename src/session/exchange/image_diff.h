#pragma once

#include <string>
#include <vector>

#include "image/composed_text.h"
#include "image/core_text.h"
#include "image/user_data.h"

namespace vantor {

enum class DiffKind { Added, Deleted, Moved, Renamed, Changed };

// One difference of document B against document A, as one line of text.
// `list` and `number` say which channel a channel line is about (B's
// number, A's for a deleted channel); `list` is None for other lines.
// `numberInA` is the channel's number in A (0 for an added channel), so
// that a window showing A can go to the channel a line is about.
struct DiffLine {
  enum class List { None, Tv, Radio };
  // What a line is about, for a window that shows one subject at a time.
  enum class About { Channel, Transponder, SatelliteOrAntenna, Setting };
  DiffKind kind;
  CoreText text;
  List list = List::None;
  int number = 0;
  int numberInA = 0;
  About about = About::Channel;
};

// What B has against A, one change a line: satellites, antennas,
// transponders, the TV list, the radio list, then the settings page's
// changeable settings and favourite names. B's channels are paired with
// A's as a reference is (A the document, B the reference). Of the paired
// channels, the fewest whose removal leaves the rest in the same order in A
// and B are reported as moved (a longest increasing subsequence, O(n log n);
// of equally small sets the one with the larger A numbers). The version
// string, date stamp and channel total are not compared.
std::vector<DiffLine> DiffDocuments(const UserData& a, const UserData& b);

// Every pattern the lines above are composed from.
const std::vector<CorePattern>& DiffLinePatterns();

}  // namespace vantor
