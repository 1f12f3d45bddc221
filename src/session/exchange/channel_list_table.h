#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "image/user_data.h"

namespace vantor {

// The words of a printed channel list. The defaults are English, as
// `vantor-cli` writes them; the window passes them in the user's language.
// Plain text: they are escaped where they are written.
struct ChannelListWords {
  std::string tvChannels = "TV channels";
  std::string radioChannels = "Radio channels";
  // The count of a list printed in part (filtered or marked channels): %1
  // printed of the list's %2.
  std::string countOfTotal = "%1 of %2";
  std::string version = "Version";
  std::string date = "Date";
  std::string favouriteGroups = "Favourite groups";
  // The column headings, in the order of the columns.
  std::string number = "No.";
  std::string name = "Name";
  std::string satellite = "Satellite";
  std::string frequency = "Frequency";
  std::string symbolRate = "Symbol Rate";
  std::string lock = "Lock";
  std::string favourites = "Favourites";
  std::string scrambled = "Scrambled";
  // The language runs right to left: the table's columns are given from
  // the last to the first, so that the number stands at the right both in
  // a browser and on a painted page, and every text block runs right to
  // left.
  bool rightToLeft = false;
};

// What the list's header names besides the document's version: the file
// (or where the data came from) and the day, as the caller words them
// (the window in the desktop's date format, `vantor-cli` as YYYY-MM-DD).
struct ChannelListHeader {
  std::string fileName;
  std::string date;
};

inline constexpr size_t kChannelListColumns = 8;

// How a column's cells stand in their cell: at the start of the line (left,
// or right in a right-to-left list), at the right, or centred.
enum class CellAlignment { Start, Right, Centre };

using ChannelListCells = std::array<std::string, kChannelListColumns>;

// A printed channel list as data, in UTF-8, for every writer of it (the
// HTML page, the painted pages): the header, the column headings and one
// row of cell texts per channel, columns in the order they are written.
struct ChannelListTable {
  std::string title;               // the file, or where the data came from
  std::vector<std::string> facts;  // "TV channels: 4 of 29", "Version: 1.5", "Date: …"
  // "Favourite groups", and each named group ("1 = News"); no groups when
  // none has a name.
  std::string legendTitle;
  std::vector<std::string> legend;
  ChannelListCells headings;
  std::array<CellAlignment, kChannelListColumns> alignments{};
  std::vector<ChannelListCells> rows;
  bool rightToLeft = false;
};

// The channels of the TV or radio list with the given list numbers (in the
// order given; numbers outside the list or naming no record are left out):
// a header with the file, the number of channels (of the list's, when only
// some are printed), the version, the date and the favourite-group names
// as the settings page shows them (the legend), then one row per channel:
// number, name, satellite, frequency and polarity, symbol rate, lock,
// favourite groups ("1, 4") and scrambled. Names are the stored bytes read
// as Latin-1.
ChannelListTable MakeChannelListTable(const UserData& d, bool isTv, std::span<const int> numbers,
                                      const ChannelListHeader& header,
                                      const ChannelListWords& words = {});

}  // namespace vantor
