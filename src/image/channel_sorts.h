#pragma once

#include "image/user_data.h"

namespace vantor {

// Sort codes: the numbers of the all-channel grid's columns in its
// six-group layout, as the Sort menu and a title double click pass them.
inline constexpr int kSortByName = 1;
inline constexpr int kSortByLock = 7;
inline constexpr int kSortByFav1 = 8;  // kSortByFav1 + g - 1 sorts by group g (1..6)
inline constexpr int kSortByAntenna = 14;
inline constexpr int kSortByTransponder = 16;

// Sorts the radio list and the TV list by `code`: by name (A-Z, or Z-A when
// `descending`), channels of a flag first, or by ascending antenna or
// transponder index; channels that compare equal keep their order. A name
// sort of a radio list of two or more channels stores its names in capitals
// and orders them regardless of case; TV names are compared byte by byte as
// stored. Only the lists and the channel numbers change; entries that name no
// record drop out. Returns false, changing nothing, for a code that names no
// sort and for favourite groups 4-6 on a version that has none.
bool SortChannels(UserData& d, int code, bool descending = false);

// True when a sort by `code` stores the radio names of `d` in capitals (a
// name sort of a radio list of two or more channels), which the window says
// after the sort.
bool SortCapitalisesRadioNames(const UserData& d, int code);

// The sort code of a double click on the title of all-channel grid column
// `column` in the grid of variant `v`; 0 when the column has no sort.
int ColumnSortCode(int column, const ImageVariant& v);

}  // namespace vantor
