/*
 * Builds a printable HTML page of chosen TV or radio channels. ChannelListHtml first counts the
 * list numbers that resolve to records, then writes the header, the favourite-group legend, the
 * table headings and one row per resolved number, in the order given. Caller text goes through
 * AppendText as UTF-8, and bytes from the image go through AppendStoredName as Latin-1. Both
 * escape the four HTML-significant characters. For right-to-left words, both the headings and each
 * row's cells are reversed in the same way so that the columns stay aligned.
 */
#include "session/channel_list_html.h"

#include <algorithm>
#include <array>

#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/image_version.h"
#include "image/name_charset.h"
#include "session/settings_edits.h"

namespace vantor {

namespace {

// Appends the markup of a character HTML gives a meaning to; false for any
// other.
bool AppendEntity(std::string& out, char ch) {
  // Only these four characters are replaced. Every other byte is left to the caller.
  switch (ch) {
    case '&':
      out += "&amp;";
      return true;
    case '<':
      out += "&lt;";
      return true;
    case '>':
      out += "&gt;";
      return true;
    case '"':
      out += "&quot;";
      return true;
    default:
      return false;
  }
}

// A text in UTF-8 (the caller's words), escaped.
void AppendText(std::string& out, std::string_view text) {
  // Multi-byte UTF-8 sequences pass through untouched, because their bytes are all 0x80 or above
  // and never match an entity.
  for (char ch : text)
    if (!AppendEntity(out, ch)) out += ch;
}

// A name from the image: its bytes are Latin-1 characters, written in
// UTF-8. A control byte, which the receiver shows as nothing readable,
// becomes the replacement character, so the page stays valid and the gap
// stays visible.
void AppendStoredName(std::string& out, std::string_view name) {
  for (char ch : name) {
    // The cast makes bytes of 0x80 and above compare as 128 to 255 instead of as negative chars.
    const auto byte = static_cast<unsigned char>(ch);
    if (AppendEntity(out, ch)) continue;
    // This covers the C0 controls below 0x20 and DEL plus the C1 range 0x7F to 0x9F. Example: byte
    // 0x85 becomes EF BF BD, which is U+FFFD, while 0xE9 goes through Utf8OfName one byte at a
    // time.
    if (byte < 0x20 || (byte >= 0x7F && byte < 0xA0))
      out += "\xEF\xBF\xBD";
    else
      out += Utf8OfName(std::string_view(&ch, 1));
  }
}

// stored chooses the Latin-1 path for bytes read from the image and the UTF-8 path for caller
// text.
void AppendCell(std::string& out, std::string_view align, std::string_view direction,
                std::string_view text, bool stored) {
  out += "<td";
  out += align;
  out += direction;
  out += '>';
  if (stored)
    AppendStoredName(out, text);
  else
    AppendText(out, text);
  out += "</td>";
}

constexpr std::string_view kRight = " align=\"right\"";
constexpr std::string_view kRightToLeft = " dir=\"rtl\"";
constexpr std::string_view kCentre = " align=\"center\"";
constexpr std::string_view kSeparator = " &#183; ";

// The attribute every block carries: the direction of the words' language.
std::string_view Direction(const ChannelListWords& words) {
  // For left-to-right words an empty view is returned, so no attribute is written at all.
  return words.rightToLeft ? kRightToLeft : std::string_view();
}

// rows is the count of numbers that resolved to records, not numbers.size().
void AppendHeader(std::string& out, const UserData& d, bool isTv, int rows,
                  const ChannelListHeader& header, const ChannelListWords& words) {
  out += "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>";
  AppendText(out, header.fileName);
  out += "</title></head>\n<body>\n<h3";
  out += Direction(words);
  out += '>';
  AppendText(out, header.fileName);
  out += "</h3>\n<p";
  out += Direction(words);
  out += '>';
  AppendText(out, isTv ? words.tvChannels : words.radioChannels);
  out += ": " + std::to_string(rows);
  out += kSeparator;
  AppendText(out, words.version);
  out += ": " + VersionName(d.Variant.ImageVersion);
  out += kSeparator;
  AppendText(out, words.date);
  out += ": ";
  AppendText(out, header.date);
  out += "</p>\n";
}

// The named favourite groups of the list, "1 = Movies · 2 = News", named
// as the settings page shows them; none when no group has a name.
void AppendLegend(std::string& out, const UserData& d, bool isTv, const ChannelListWords& words) {
  const int groups = HasSixFavourites(d.Variant) ? 6 : 3;
  std::string legend;
  for (int g = 1; g <= groups; ++g) {
    const std::string shown = ShownFavouriteName(d.WorkingImage, isTv, g);
    if (shown.empty()) continue;
    // The legend is built apart from out so that nothing is written when no group has a name.
    if (!legend.empty()) legend += kSeparator;
    legend += std::to_string(g) + " = ";
    AppendStoredName(legend, shown);
  }
  if (legend.empty()) return;
  out += "<p";
  out += Direction(words);
  out += '>';
  AppendText(out, words.favouriteGroups);
  // The legend was already escaped while it was built, so it is appended as it stands.
  out += ": " + legend + "</p>\n";
}

constexpr size_t kColumns = 8;

void AppendColumnHeadings(std::string& out, const ChannelListWords& words) {
  // Separate cell borders: collapsed ones cost a paged layout of thousands
  // of rows several times the time.
  out += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">\n<thead><tr>";
  std::array<const std::string*, kColumns> headings = {
      &words.number,     &words.name, &words.satellite,  &words.frequency,
      &words.symbolRate, &words.lock, &words.favourites, &words.scrambled};
  // Reversing here must match the reversal of each row's cells, or headings and data would stand
  // over different columns.
  if (words.rightToLeft) std::reverse(headings.begin(), headings.end());
  for (const std::string* heading : headings) {
    out += "<th";
    out += Direction(words);
    out += '>';
    AppendText(out, *heading);
    out += "</th>";
  }
  out += "</tr></thead>\n<tbody>\n";
}

void AppendChannelRow(std::string& out, const UserData& d, int number, int c,
                      const ChannelListWords& words) {
  const ImageBuffer& img = d.WorkingImage;
  const int groups = HasSixFavourites(d.Variant) ? 6 : 3;
  // The transponder index read from the channel supplies the frequency, the polarity and the
  // symbol rate.
  const int t = ChannelTransponder(img, c);
  std::string favourites;
  for (int g = 1; g <= groups; ++g) {
    if (!ChannelFavourite(img, c, g)) continue;
    if (!favourites.empty()) favourites += ' ';
    // g is at most 6, so '0' + g is always one digit. Example: groups 1 and 3 give "1 3".
    favourites += char('0' + g);
  }
  struct Cell {
    std::string_view align;
    std::string text;
    bool stored = false;
  };
  // The cells follow the order of the headings, so both are reversed together for right-to-left
  // words.
  std::array<Cell, kColumns> cells = {{
      {kRight, std::to_string(number)},
      {{}, ChannelName(img, c), true},
      {{}, SatelliteName(img, ChannelSatellite(img, c)), true},
      {kRight, std::to_string(TransponderFrequency(img, t)) +
                   (TransponderHorizontal(img, t) ? " H" : " V")},
      {kRight, std::to_string(TransponderSymbolRate(img, t))},
      {kCentre, ChannelLock(img, c) ? "Y" : ""},
      {{}, favourites},
      {kCentre, ChannelScrambled(img, c) ? "Y" : ""},
  }};
  if (words.rightToLeft) std::reverse(cells.begin(), cells.end());
  out += "<tr>";
  for (const Cell& cell : cells)
    AppendCell(out, cell.align, Direction(words), cell.text, cell.stored);
  out += "</tr>\n";
}

}  // namespace

std::string ChannelListHtml(const UserData& d, bool isTv, std::span<const int> numbers,
                            const ChannelListHeader& header, const ChannelListWords& words) {
  const ChannelOrderList& list = isTv ? d.TvOrderList : d.RadioOrderList;
  const int count = isTv ? d.TvCount : d.RadioCount;
  // A number outside 1..count maps to kChannelCount, which means no row. A list entry at or above
  // kChannelCount is dropped by the same test. Example: count 29 and number 30 give no row.
  const auto record = [&](int number) {
    return number >= 1 && number <= count ? int(list[size_t(number - 1)]) : layout::kChannelCount;
  };
  int rows = 0;
  for (int number : numbers)
    if (record(number) < layout::kChannelCount) ++rows;

  std::string out;
  // This is only a capacity hint. The string still grows if rows run longer than 200 bytes.
  constexpr size_t kRowBytes = 200;
  out.reserve(1024 + size_t(rows) * kRowBytes);
  AppendHeader(out, d, isTv, rows, header, words);
  AppendLegend(out, d, isTv, words);
  AppendColumnHeadings(out, words);
  // This pass uses the same test as the count above, so the header's row count matches the rows
  // written.
  for (int number : numbers)
    if (const int c = record(number); c < layout::kChannelCount)
      AppendChannelRow(out, d, number, c, words);
  out += "</tbody></table>\n</body></html>\n";
  return out;
}

}  // namespace vantor
