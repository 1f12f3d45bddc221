#pragma once

#include <span>
#include <string>

#include "image/user_data.h"

namespace vantor {

// The words of a printed channel list. The defaults are English, as
// `vantor-cli` writes them; the window passes them in the user's language.
// Plain text: they are escaped where they are written.
struct ChannelListWords {
  std::string tvChannels = "TV channels";
  std::string radioChannels = "Radio channels";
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
  // The language runs right to left: every block says so, and the table's
  // columns are written from the last to the first, so that the number
  // stands at the right both in a browser and in Qt's text layout, which
  // does not mirror a table.
  bool rightToLeft = false;
};

// What the list's header names besides the document's version: the file
// (or where the data came from) and the day, as the caller words them.
struct ChannelListHeader {
  std::string fileName;
  std::string date;
};

// The channels of the TV or radio list with the given list numbers (in the
// order given; numbers outside the list or naming no record are left out)
// as a printable HTML page in UTF-8: a header with the file, the version,
// the date, the number of channels and the favourite-group names as the
// settings page shows them (the legend), then a table of one row per channel: number, name,
// satellite, frequency and polarity, symbol rate, lock, favourite groups
// and scrambled. Its column headings are a <thead>, so a paged layout
// repeats them on every page. Names are the stored bytes read as Latin-1;
// every text is escaped.
std::string ChannelListHtml(const UserData& d, bool isTv, std::span<const int> numbers,
                            const ChannelListHeader& header, const ChannelListWords& words = {});

}  // namespace vantor
