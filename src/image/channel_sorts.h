#pragma once

#include "image/user_data.h"

namespace vantor {

// What the channel lists are sorted by. The values are the numbers of the
// all-channel grid's columns in its six-group layout, as a title double
// click names them.
enum class SortKey {
  None = 0,
  Name = 1,
  Lock = 7,
  Fav1 = 8,
  Fav2 = 9,
  Fav3 = 10,
  Fav4 = 11,
  Fav5 = 12,
  Fav6 = 13,
  Antenna = 14,
  Transponder = 16,
};

// The key of favourite group `group` (1..6).
SortKey FavouriteSortKey(int group);

// Sorts the radio list and the TV list by `key`: by name (A-Z, or Z-A when
// `descending`), channels of a flag first, or by ascending antenna or
// transponder index; channels that compare equal keep their order. A name
// sort of a radio list of two or more channels stores its names in capitals
// and orders them regardless of case; TV names are compared byte by byte as
// stored. Only the lists and the channel numbers change; entries that name no
// record drop out. Returns false, changing nothing, for a key that names no
// sort and for favourite groups 4-6 on a version that has none.
bool SortChannels(UserData& d, SortKey key, bool descending = false);

// True when a sort by `key` stores the radio names of `d` in capitals (a
// name sort of a radio list of two or more channels), which the window says
// after the sort.
bool SortCapitalisesRadioNames(const UserData& d, SortKey key);

// The sort of a double click on the title of all-channel grid column
// `column` in the grid of variant `v`; None when the column has no sort.
SortKey ColumnSortKey(int column, const ImageVariant& v);

}  // namespace vantor
