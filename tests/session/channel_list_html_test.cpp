// The printable channel table: its columns, the escaping of every text,
// favourite groups by version, the legend and a chosen set of channels.

#include "session/exchange/channel_list_html.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "channel_list_document.h"
#include "image/image_fields.h"

namespace vantor::test {
namespace {

// The table rows of `html`, each "<tr>...</tr>", heading row included.
std::vector<std::string> Rows(const std::string& html) {
  std::vector<std::string> rows;
  // Each row runs from "<tr>" to its "</tr>"; the + 5 keeps the closing tag in the row.
  for (size_t at = html.find("<tr>"); at != std::string::npos; at = html.find("<tr>", at + 1))
    rows.push_back(html.substr(at, html.find("</tr>", at) + 5 - at));
  return rows;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Passes every number from 1 to the list's count, so the page shows the whole list with the
// default header and words.
std::string WholeList(const UserData& d, bool isTv, const ChannelListHeader& header = {},
                      const ChannelListWords& words = {}) {
  std::vector<int> numbers;
  for (int n = 1; n <= (isTv ? d.TvCount : d.RadioCount); ++n) numbers.push_back(n);
  return ChannelListHtml(d, isTv, numbers, header, words);
}

// Three TV channels and one radio channel on two satellites.
std::unique_ptr<UserData> PrintedDocument(uint8_t version) {
  auto d = EmptyChannelDocument(version);
  ImageBuffer& img = d->WorkingImage;
  SetSatelliteName(img, 0, "ASTRA 19E");
  SetSatelliteName(img, 1, "HOTBIRD");
  // Transponder 0 sits on satellite 0 at 11836 horizontal and transponder 5 on satellite 1 at
  // 10992 vertical; the rows below show them as "11836 H" and "10992 V".
  SetUpTransponder(*d, 0, 0, 11836, true);
  SetTransponderSymbolRate(img, 0, 27500);
  SetUpTransponder(*d, 5, 1, 10992, false);
  // Two symbol rates one apart tell apart which transponder a row was read from.
  SetTransponderSymbolRate(img, 5, 27499);

  const int first = AppendChannel(*d, true, "Das Erste");
  SetChannelFavourite(img, first, 1, true);
  const int second = AppendChannel(*d, true, "Sky Cinema");
  // Puts Sky Cinema on transponder 5 of satellite 1, so its row shows HOTBIRD, 10992 V and 27499.
  TuneChannel(*d, second, 1, 5, 10);
  SetChannelLock(img, second, true);
  SetChannelScrambled(img, second, true);
  for (int g : {2, 4, 6}) SetChannelFavourite(img, second, g, true);
  // ZDF and Das Erste stay on transponder 0 and print ASTRA 19E, 11836 H and 27500.
  AppendChannel(*d, true, "ZDF");
  AppendChannel(*d, false, "Bayern 3");
  return d;
}

// Names the TV favourite groups 1..6 in both settings copies.
void NameFavourites(UserData& d, const std::vector<std::string>& names) {
  // Writes both settings copies, so the legend gets the names whichever copy it reads.
  for (int g = 1; g <= 6; ++g)
    for (SettingsCopy copy : {SettingsCopy::Main, SettingsCopy::Second})
      SetFavouriteName(d.WorkingImage, copy, true, g, names[size_t(g - 1)]);
}

TEST(ChannelListHtml, OneRowPerChannelNumberFirstThenEachColumn) {
  const auto d = PrintedDocument(kVersion15);
  const std::vector<std::string> rows = Rows(WholeList(*d, true));
  // The heading row comes first; a set lock or scrambled flag prints "Y", a clear one an empty
  // centred cell, and the favourite groups are joined by ", ".
  const std::vector<std::string> expected = {
      "<tr><th>No.</th><th>Name</th><th>Satellite</th><th>Frequency</th><th>Symbol Rate</th>"
      "<th>Lock</th><th>Favourites</th><th>Scrambled</th></tr>",
      "<tr><td align=\"right\">1</td><td>Das Erste</td><td>ASTRA 19E</td>"
      "<td align=\"right\">11836 H</td><td align=\"right\">27500</td><td align=\"center\"></td>"
      "<td>1</td><td align=\"center\"></td></tr>",
      "<tr><td align=\"right\">2</td><td>Sky Cinema</td><td>HOTBIRD</td>"
      "<td align=\"right\">10992 V</td><td align=\"right\">27499</td>"
      "<td align=\"center\">Y</td><td>2, 4, 6</td><td align=\"center\">Y</td></tr>",
      "<tr><td align=\"right\">3</td><td>ZDF</td><td>ASTRA 19E</td>"
      "<td align=\"right\">11836 H</td><td align=\"right\">27500</td><td align=\"center\"></td>"
      "<td></td><td align=\"center\"></td></tr>",
  };
  EXPECT_EQ(rows, expected);

  const std::vector<std::string> radio = Rows(WholeList(*d, false));
  // The radio list has a heading row and one channel, numbered from 1 within its own list.
  ASSERT_EQ(radio.size(), 2u);
  EXPECT_TRUE(Has(radio[1], "<td align=\"right\">1</td><td>Bayern 3</td>"));
}

// A language that runs right to left writes the columns from the last to
// the first, every block marked as such, so the number stands at the right
// in any layout; the cells keep their texts and alignment.
TEST(ChannelListHtml, RightToLeftWordsWriteTheColumnsFromTheLast) {
  const auto d = PrintedDocument(kVersion15);
  ChannelListWords words;
  words.rightToLeft = true;
  // The header supplies the file name for the heading and the date for the count paragraph.
  const std::string html = WholeList(*d, true, {"list.bin", "13.12.2026"}, words);
  const std::vector<std::string> rows = Rows(html);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0],
            "<tr><th dir=\"rtl\">Scrambled</th><th dir=\"rtl\">Favourites</th>"
            "<th dir=\"rtl\">Lock</th><th dir=\"rtl\">Symbol Rate</th>"
            "<th dir=\"rtl\">Frequency</th><th dir=\"rtl\">Satellite</th>"
            "<th dir=\"rtl\">Name</th><th dir=\"rtl\">No.</th></tr>");
  EXPECT_EQ(rows[2],
            "<tr><td align=\"center\" dir=\"rtl\">Y</td><td dir=\"rtl\">2, 4, 6</td>"
            "<td align=\"center\" dir=\"rtl\">Y</td><td align=\"right\" dir=\"rtl\">27499</td>"
            "<td align=\"right\" dir=\"rtl\">10992 V</td><td dir=\"rtl\">HOTBIRD</td>"
            "<td dir=\"rtl\">Sky Cinema</td><td align=\"right\" dir=\"rtl\">2</td></tr>");
  // The heading and the count paragraph carry the right-to-left mark as well as the cells.
  EXPECT_TRUE(Has(html, "<h3 dir=\"rtl\">list.bin</h3>"));
  EXPECT_TRUE(Has(html, "<p dir=\"rtl\">TV channels: 3 &#183;"));
}

TEST(ChannelListHtml, TheHeadingsRepeatablePerPageAndTheHeaderNamesFileVersionDate) {
  const auto d = PrintedDocument(kVersion16);
  const std::string html = WholeList(*d, false, {"list.bin", "13.12.2026"});
  EXPECT_TRUE(Has(html, "<thead><tr><th>No.</th>"));
  // Keeping the heading row in its own thead before the tbody lets it repeat on each printed page.
  EXPECT_TRUE(Has(html, "</tr></thead>\n<tbody>\n<tr>"));
  EXPECT_TRUE(Has(html, "<h3>list.bin</h3>"));
  // The count, the version and the date are joined by the middle-dot entity &#183;.
  EXPECT_TRUE(Has(html, "<p>Radio channels: 1 &#183; Version: 1.6 &#183; Date: 13.12.2026</p>"));
  EXPECT_TRUE(Has(html, "<meta charset=\"utf-8\">"));
}

// Groups 4-6 belong to a "1.5" document only: elsewhere their bits are
// not favourites, in the column or in the legend. The legend names the
// groups as the settings page does.
TEST(ChannelListHtml, FavouriteGroupsAndTheirLegendFollowTheVersion) {
  struct Case {
    uint8_t version;
    const char* favourites;
    const char* legend;
  };
  const Case cases[] = {
      {kVersion15, "<td>2, 4, 6</td>",
       "<p>Favourite groups: 1 = News &#183; 2 = Favorite 2 &#183; 4 = Kids &#183; 6 = Films</p>"},
      {kVersion14, "<td>2</td>", "<p>Favourite groups: 1 = News &#183; 2 = Favorite 2</p>"},
      {kVersion17, "<td>2</td>", "<p>Favourite groups: 1 = News &#183; 2 = Favorite 2</p>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.version));
    const auto d = PrintedDocument(c.version);
    NameFavourites(*d, {"News", " Sport", "", "Kids", "", "Films"});
    // A radio favourite name must never appear in a TV list's legend.
    SetFavouriteName(d->WorkingImage, SettingsCopy::Second, false, 1, "Radio fav");
    const std::string html = WholeList(*d, true);
    // Row 2 is Sky Cinema, which has groups 2, 4 and 6 set; outside 1.5 only group 2 shows.
    EXPECT_TRUE(Has(Rows(html)[2], c.favourites)) << Rows(html)[2];
    EXPECT_TRUE(Has(html, c.legend));
    EXPECT_FALSE(Has(html, "Radio fav"));
  }
  const auto unnamed = PrintedDocument(kVersion15);
  // With every group name empty, the page writes no legend at all.
  NameFavourites(*unnamed, {"", "", "", "", "", ""});
  EXPECT_FALSE(Has(WholeList(*unnamed, true), "Favourite groups"));
}

TEST(ChannelListHtml, EveryTextIsEscapedAndNamesAreWrittenInUtf8) {
  const auto d = PrintedDocument(kVersion15);
  ImageBuffer& img = d->WorkingImage;
  const int c = d->TvOrderList[0];
  // The name holds markup characters, a quote, the stored byte 0xE9 and the control byte 0x01; the
  // row must show the first three as entities, 0xE9 as the UTF-8 pair C3 A9 and 0x01 as the
  // replacement character EF BF BD.
  SetChannelName(img, c, "<b>&\"Caf\xE9\x01\"");
  SetSatelliteName(img, 0, "A&B <19E>");
  // The stored byte 0xDC is expected in the legend as the UTF-8 pair C3 9C, after the escaped
  // markup.
  NameFavourites(*d, {"<i>\xDC", "", "", "", "", ""});
  ChannelListWords words;
  words.name = "Name & \"Title\"";
  // Replaces the "TV channels" label of the count paragraph, so its escaping is checked too.
  words.tvChannels = "<TV>";
  const std::string html = WholeList(*d, true, {"a<b>&c.bin", "<today>"}, words);

  EXPECT_TRUE(Has(Rows(html)[1],
                  "<td>&lt;b&gt;&amp;&quot;Caf\xC3\xA9\xEF\xBF\xBD&quot;</td>"
                  "<td>A&amp;B &lt;19E&gt;</td>"));
  EXPECT_TRUE(Has(html, "1 = &lt;i&gt;\xC3\x9C"));
  EXPECT_TRUE(Has(html, "<th>Name &amp; &quot;Title&quot;</th>"));
  EXPECT_TRUE(Has(html, "<title>a&lt;b&gt;&amp;c.bin</title>"));
  EXPECT_TRUE(Has(html, "<p>&lt;TV&gt;: 3"));
  EXPECT_TRUE(Has(html, "Date: &lt;today&gt;</p>"));
  // The only markup is the page's own.
  for (const char* raw : {"<b>", "<i>", "<today>", "<TV>", "<19E>"}) EXPECT_FALSE(Has(html, raw));
}

TEST(ChannelListHtml, AChosenSetOfChannelsInItsOrderWithItsOwnCount) {
  const auto d = PrintedDocument(kVersion15);
  // Numbers 0, 4 and -2 hold no TV channel and are skipped; 3 and 1 print in the given order, not
  // sorted, and the count reads 2 of 3.
  const std::vector<int> numbers = {3, 0, 1, 4, -2};
  const std::string html = ChannelListHtml(*d, true, numbers, {"x.bin", "today"});
  const std::vector<std::string> rows = Rows(html);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(Has(rows[1], "<td align=\"right\">3</td><td>ZDF</td>"));
  EXPECT_TRUE(Has(rows[2], "<td align=\"right\">1</td><td>Das Erste</td>"));
  // Printed in part (a filter, marked rows): of how many the list holds.
  EXPECT_TRUE(Has(html, "<p>TV channels: 2 of 3 &#183;"));
  EXPECT_TRUE(Has(WholeList(*d, true), "<p>TV channels: 3 &#183;"));
  ChannelListWords words;
  // %1 takes the printed count and %2 the list's total.
  words.countOfTotal = "%1 von %2";
  EXPECT_TRUE(Has(ChannelListHtml(*d, true, numbers, {}, words), "<p>TV channels: 2 von 3 &#183;"));

  // An empty selection prints only the heading row, and its count still names the list's total.
  const std::string none = ChannelListHtml(*d, false, std::vector<int>{}, {});
  EXPECT_EQ(Rows(none).size(), 1u);
  EXPECT_TRUE(Has(none, "Radio channels: 0 of 1"));
}

}  // namespace
}  // namespace vantor::test
