#include "session/exchange/channel_list_table.h"

#include <algorithm>

#include "image/composed_text.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/image_version.h"
#include "image/name_charset.h"
#include "session/edits/settings_edits.h"

namespace vantor {

namespace {

// A name from the image: its bytes are Latin-1 characters, written in
// UTF-8. A control byte, which the receiver shows as nothing readable,
// becomes the replacement character, so the gap stays visible.
std::string StoredNameUtf8(std::string_view name) {
  std::string out;
  size_t run = 0;  // the first byte not written yet
  for (size_t i = 0; i <= name.size(); ++i) {
    const auto byte = i < name.size() ? static_cast<unsigned char>(name[i]) : 0x20;
    const bool control = byte < 0x20 || (byte >= 0x7F && byte < 0xA0);
    if (i < name.size() && !control) continue;
    out += Utf8OfName(name.substr(run, i - run));
    if (i < name.size()) out += "\xEF\xBF\xBD";
    run = i + 1;
  }
  return out;
}

int FavouriteGroups(const UserData& d) {
  return HasSixFavourites(d.Variant) ? 6 : 3;
}

// The groups a channel belongs to, "1, 4": a comma keeps them apart where
// a blank alone would not, as in text taken out of a PDF.
std::string ChannelGroups(const UserData& d, int c) {
  std::string groups;
  for (int g = 1; g <= FavouriteGroups(d); ++g) {
    if (!ChannelFavourite(d.WorkingImage, c, g)) continue;
    if (!groups.empty()) groups += ", ";
    groups += char('0' + g);
  }
  return groups;
}

ChannelListCells ChannelRow(const UserData& d, int number, int c) {
  const ImageBuffer& img = d.WorkingImage;
  const int t = ChannelTransponder(img, c);
  return {
      std::to_string(number),
      StoredNameUtf8(ChannelName(img, c)),
      StoredNameUtf8(SatelliteName(img, ChannelSatellite(img, c))),
      std::to_string(TransponderFrequency(img, t)) + (TransponderHorizontal(img, t) ? " H" : " V"),
      std::to_string(TransponderSymbolRate(img, t)),
      ChannelLock(img, c) ? "Y" : "",
      ChannelGroups(d, c),
      ChannelScrambled(img, c) ? "Y" : "",
  };
}

// The named favourite groups of the list, "1 = Movies", named as the
// settings page shows them.
std::vector<std::string> Legend(const UserData& d, bool isTv) {
  std::vector<std::string> legend;
  for (int g = 1; g <= FavouriteGroups(d); ++g) {
    const std::string shown = ShownFavouriteName(d.WorkingImage, isTv, g);
    if (!shown.empty()) legend.push_back(std::to_string(g) + " = " + StoredNameUtf8(shown));
  }
  return legend;
}

template <typename T>
void WriteInDirection(T& columns, bool rightToLeft) {
  if (rightToLeft) std::reverse(columns.begin(), columns.end());
}

}  // namespace

ChannelListTable MakeChannelListTable(const UserData& d, bool isTv, std::span<const int> numbers,
                                      const ChannelListHeader& header,
                                      const ChannelListWords& words) {
  const ChannelOrderList& list = isTv ? d.TvOrderList : d.RadioOrderList;
  const int count = isTv ? d.TvCount : d.RadioCount;
  ChannelListTable table;
  table.rightToLeft = words.rightToLeft;
  table.rows.reserve(numbers.size());
  for (int number : numbers) {
    if (number < 1 || number > count) continue;
    const int c = list[size_t(number - 1)];
    if (c >= layout::kChannelCount) continue;
    table.rows.push_back(ChannelRow(d, number, c));
    WriteInDirection(table.rows.back(), words.rightToLeft);
  }

  const int rows = int(table.rows.size());
  const std::string printed =
      rows == count ? std::to_string(rows)
                    : Composed(words.countOfTotal, {std::to_string(rows), std::to_string(count)});
  table.title = header.fileName;
  table.facts = {(isTv ? words.tvChannels : words.radioChannels) + ": " + printed,
                 words.version + ": " + VersionName(d.Variant.ImageVersion),
                 words.date + ": " + header.date};
  table.legend = Legend(d, isTv);
  table.legendTitle = words.favouriteGroups;

  table.headings = {words.number,     words.name, words.satellite,  words.frequency,
                    words.symbolRate, words.lock, words.favourites, words.scrambled};
  table.alignments = {CellAlignment::Right, CellAlignment::Start, CellAlignment::Start,
                      CellAlignment::Right, CellAlignment::Right, CellAlignment::Centre,
                      CellAlignment::Start, CellAlignment::Centre};
  WriteInDirection(table.headings, words.rightToLeft);
  WriteInDirection(table.alignments, words.rightToLeft);
  return table;
}

}  // namespace vantor
