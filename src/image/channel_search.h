#pragma once

#include <span>
#include <string_view>

#include "image/user_data.h"

namespace vantor {

// Where a find starts: at the current row (the text was typed), or one
// match after or before it (the next and previous find).
enum class FindStep { First, Next, Previous };

// Finds a channel of the TV or radio list whose name contains `text` (as
// stored, Latin-1; the letters A-Z and a-z match either case), wrapping
// round the list. A text of digits only also names channel number `text`,
// which then comes before the names that contain it: First finds it
// wherever the current row is, and Next and Previous walk channel number
// `text`, then the names in list order, round again. `current` is the
// current channel number (0 when none). Returns the number of the channel
// found, or 0 when none matches (an empty text matches none).
int FindChannel(const UserData& d, bool isTv, std::string_view text, int current, FindStep step);

// The same among the channels of the listed numbers only (ascending, as a
// filtered list shows them): the others are passed over as if they were
// not in the list.
int FindChannel(const UserData& d, bool isTv, std::string_view text, int current, FindStep step,
                std::span<const int> among);

}  // namespace vantor
