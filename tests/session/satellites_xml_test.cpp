// Reading a satellites.xml and adding its transponders to a satellite.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cross_list_document.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "session/exchange/satellites_xml.h"

namespace vantor::test {
namespace {

using ::testing::ElementsAre;

TEST(SatellitesXml, ReadsSatellitesAndTheirTransponders) {
  // The name uses a numeric character reference and &amp;, which the reader must decode.
  const SatellitesXmlResult r = ReadSatellitesXml(
      "<?xml version=\"1.0\"?>\n<satellites>\n"
      "  <sat name=\"Astra 19.2&#xB0;E &amp; more\" position=\"192\">\n"
      "    <transponder frequency=\"11836000\" symbol_rate=\"27500000\" polarization=\"0\"/>\n"
      "    <transponder frequency=\"12188000\" polarization=\"1\"/>\n"
      "  </sat>\n  <sat name=\"Empty\"/>\n</satellites>\n");
  ASSERT_TRUE(r.ok) << r.error.English();
  ASSERT_EQ(r.satellites.size(), 2u);
  // Find compares against the decoded name, with the character reference turned into UTF-8 bytes.
  const XmlSatellite* astra = r.Find(
      "Astra 19.2\xC2\xB0"
      "E & more");
  ASSERT_NE(astra, nullptr);
  ASSERT_EQ(astra->transponders.size(), 2u);
  EXPECT_EQ(astra->transponders[0].line, 4);
  EXPECT_EQ(astra->transponders[0].frequency, "11836000");
  // An absent symbol_rate attribute reads as nullopt, not as an empty string.
  EXPECT_EQ(astra->transponders[1].symbolRate, std::nullopt);
  // Only the whole name finds the satellite; a partial name in another case finds nothing.
  EXPECT_EQ(r.Find("astra"), nullptr);
}

TEST(SatellitesXml, RefusesMalformedXmlWithItsLineAndColumn) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"<satellites>\n<sat name=\"A\">\n</satellites>\n", "line 3, column 3: mismatched tag"},
      {"<satellites>\n  <sat name=\"A></sat>\n",
       "line 2, column 16: not well-formed (invalid token)"},
      {"", "line 1, column 1: no element found"},
      {"<satellites>\n<sat name=\"&nope;\"/></satellites>", "line 2, column 1: undefined entity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const SatellitesXmlResult r = ReadSatellitesXml(c.text);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error.English(), c.error);
    // A failed read also leaves no satellites behind.
    EXPECT_TRUE(r.satellites.empty());
  }
}

TEST(SatellitesXml, FindsTheDocumentsSatelliteByName) {
  auto d = ListDocument({});
  // Case and surrounding spaces are ignored; -1 means no satellite matched.
  EXPECT_EQ(FindSatellite(d->WorkingImage, " astra 19e "), 0);
  EXPECT_EQ(FindSatellite(d->WorkingImage, "HOTBIRD"), 1);
  EXPECT_EQ(FindSatellite(d->WorkingImage, "THOR"), -1);
  SetSatelliteName(d->WorkingImage, 5, "hotbird");
  // Once satellite 5 is named "hotbird" as well, two satellites match and the result is -2.
  EXPECT_EQ(FindSatellite(d->WorkingImage, "HOTBIRD"), -2);
}

XmlTransponder Tp(int line, const char* khz, const char* sps, const char* pol) {
  // Turns a null pointer into nullopt, so a case can leave out an attribute.
  auto opt = [](const char* s) { return s ? std::optional<std::string>(s) : std::nullopt; };
  return {line, opt(khz), opt(sps), opt(pol)};
}

TEST(TransponderImport, AddsNewOnesAndListsTheRest) {
  // Satellite 0 has 11954 H 27500 in record 0 (and record 1 is 12000 V).
  auto d = ListDocument({{"ARD", 11954, true, 1}, {"ZDF", 12000, false, 2}});
  const XmlSatellite sat{"Astra",
                         {Tp(3, "11955500", "27500000", "0"),  // 11956: there, same rate
                          Tp(4, "11952000", "22000000", "2"),  // circular left = H: there
                          Tp(5, "12001000", "27499500", "3"),  // 12001 V: there, rate 27500
                          Tp(6, "10744499", "22000000", "1"),  // new: 10744 V 22000
                          Tp(7, "10745000", "22000000", "1"),  // the one just added
                          Tp(8, "11000000", "27500000", "4"), Tp(9, "11000000", "x", "0"),
                          Tp(10, nullptr, "27500000", "0"), Tp(11, "65535500", "1000", "0"),
                          Tp(12, "11000000", "70000000", "0")}};
  // The last argument is false, so a transponder whose rate differs is only reported and its
  // stored rate is kept, as checked at 345.
  const TransponderImportResult r = ImportTransponders(*d, 0, sat, false);
  EXPECT_EQ(r.added, 1);
  EXPECT_EQ(r.updated, 0);
  EXPECT_THAT(EnglishLines(r.lines),
              ElementsAre("differs transponder 0: 11954 H 27500 symbol rate 27500 -> 22000 (not "
                          "changed without --update-sr)",
                          "added transponder 2: ASTRA 19E 10744 V 22000",
                          "line 8: skipped: invalid polarization \"4\"",
                          "line 9: skipped: invalid symbol_rate \"x\"",
                          "line 10: skipped: missing frequency",
                          "line 11: skipped: frequency 65536 MHz is above 65535",
                          "line 12: skipped: symbol rate 70000 kS/s is above 65535"));
  EXPECT_EQ(TransponderWord0(d->WorkingImage, 2), 0x0000);
  EXPECT_EQ(TransponderSymbolRate(d->WorkingImage, 0), 27500);

  // Run again with true, record 0's rate becomes 22000 and is counted as updated; everything else
  // is already there, so nothing is added.
  const TransponderImportResult u = ImportTransponders(*d, 0, sat, true);
  EXPECT_EQ(u.added, 0);
  EXPECT_EQ(u.updated, 1);
  EXPECT_EQ(TransponderSymbolRate(d->WorkingImage, 0), 22000);
}

TEST(TransponderImport, ListsWhatDoesNotFitAFullTable) {
  auto d = ListDocument({});
  // Every record from 1 on is given to satellite 1, which leaves record 0 as the only free one, so
  // only the first transponder fits.
  for (int t = 1; t < layout::kTransponderCount; ++t)
    SetTransponderSatellite(d->WorkingImage, t, 1);
  const XmlSatellite sat{"A",
                         {Tp(2, "11000000", "27500000", "0"), Tp(3, "11100000", "27500000", "1"),
                          Tp(4, "11200000", "27500000", "1")}};
  const TransponderImportResult r = ImportTransponders(*d, 0, sat, false);
  EXPECT_EQ(r.added, 1);
  EXPECT_THAT(EnglishLines(r.lines),
              ElementsAre("added transponder 0: ASTRA 19E 11000 H 27500",
                          "line 3: not added: 11100 V 27500 (Transponder data full!)",
                          "line 4: not added: 11200 V 27500 (Transponder data full!)"));
}

}  // namespace
}  // namespace vantor::test
