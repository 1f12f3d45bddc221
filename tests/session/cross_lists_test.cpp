// Matching channels to a reference, applying its order, importing names and
// flags from a CSV and comparing two documents, on small hand-made lists.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cross_list_document.h"
#include "image/channel_matching.h"
#include "image/csv_reader.h"
#include "image/image_fields.h"
#include "image/order_lists.h"
#include "image/reference_list.h"
#include "session/edits/settings_edits.h"
#include "session/exchange/apply_order.h"
#include "session/exchange/csv_import.h"
#include "session/exchange/image_diff.h"

namespace vantor::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Each case gives a text and the header and rows ReadCsv must return for it. Between them they
// cover a mark with CRLF endings and no final newline, quoted commas and doubled quotes, a quoted
// newline, blank lines that yield no row, empty cells, the three encodings and the choice of
// separator.
TEST(CsvReader, ReadsWhatExportWritesAndCommonVariants) {
  struct Case {
    const char* text;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
  };
  const Case cases[] = {
      {"number,name\n1,ZDF\n", {"number", "name"}, {{"1", "ZDF"}}},
      {"\xEF\xBB\xBFnumber,name\r\n1,ZDF\r\n2,arte",
       {"number", "name"},
       {{"1", "ZDF"}, {"2", "arte"}}},
      {"name,x\n\"a,b\",\"say \"\"hi\"\"\"\n", {"name", "x"}, {{"a,b", "say \"hi\""}}},
      {"name\n\"two\nlines\"\n\n\nlast\n", {"name"}, {{"two\nlines"}, {"last"}}},
      {"name,lock\n,\n", {"name", "lock"}, {{"", ""}}},
      // Cells are UTF-8 whether the file is UTF-8, with a mark or without,
      // or Latin-1.
      {"name\n\xE9t\xE9\n", {"name"}, {{"\xC3\xA9t\xC3\xA9"}}},
      {"name\nK\xC3\xB6ln\n", {"name"}, {{"K\xC3\xB6ln"}}},
      {"\xEF\xBB\xBFname\nK\xC3\xB6ln\n", {"name"}, {{"K\xC3\xB6ln"}}},
      // A header without a comma but with semicolons or tabs separates by
      // them; a comma header keeps semicolons in its cells.
      {"number;name;favourites\n1;a,b;\"1;4\"\n",
       {"number", "name", "favourites"},
       {{"1", "a,b", "1;4"}}},
      {"\"a;b\"\tname\n1\tZDF;HD\n", {"a;b", "name"}, {{"1", "ZDF;HD"}}},
      {"number,name,favourites\n1,ZDF,1;4\n",
       {"number", "name", "favourites"},
       {{"1", "ZDF", "1;4"}}},
      {"\n\nname;x\r\n1;2\r\n", {"name", "x"}, {{"1", "2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const CsvReadResult r = ReadCsv(c.text);
    ASSERT_TRUE(r.ok) << r.error.English();
    EXPECT_EQ(r.table.header, c.header);
    EXPECT_EQ(r.table.rows, c.rows);
  }
}

TEST(CsvReader, KnowsTheFileLineEachRowStartsOn) {
  const CsvReadResult r = ReadCsv("\nname,x\n\"two\nlines\",1\n\n\r\nnext,2\n\"a\",3");
  ASSERT_TRUE(r.ok) << r.error.English();
  EXPECT_THAT(r.table.rowLines, ElementsAre(3, 7, 8));
}

TEST(CsvReader, RefusesMalformedText) {
  struct Case {
    const char* text;
    const char* error;
  };
  // A text holding only a mark and a line break has no header either. An open quote is reported at
  // the line where it opened, here 3, not at the end of the text.
  const Case cases[] = {
      {"", "no header line"},
      {"\xEF\xBB\xBF\r\n", "no header line"},
      {"name\n1\n\"open,2\n", "line 3: a quoted field is not closed"},
      {"name\n\"a\"b\n", "line 2: text after a quoted field"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const CsvReadResult r = ReadCsv(c.text);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error.English(), c.error);
  }
}

TEST(CsvReference, NeedsTheNameColumnAndUsesRuleOneOnlyWithItsFourColumns) {
  EXPECT_EQ(ReadCsvReference("number,title\n1,ZDF\n").error.English(),
            "the CSV has no column \"name\"");
  // Without program_number the list is not byProgram, so rule 1 stays off even though satellite,
  // frequency and polarity are present.
  EXPECT_FALSE(ReadCsvReference("name,satellite,frequency,polarity\nZDF,A,1,H\n").list.byProgram);
  const CsvFileResult r = ReadCsvReference(
      "name,program_number,satellite,frequency,polarity\nZDF,28006,ASTRA,11954,H\nX,abc,A,1,H\n");
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(r.list.byProgram);
  // The second row differs in its unreadable program number, and that leaves it untuned.
  EXPECT_TRUE(r.list.entries[0].tuned);
  EXPECT_EQ(r.list.entries[0].programNumber, 28006);
  EXPECT_FALSE(r.list.entries[1].tuned);  // matched by name only
}

// Semicolon and comma files, in both encodings, must give the same name and satellite bytes, in
// the Latin-1 form the image itself stores.
TEST(CsvReference, ReadsNamesAndSatellitesAsTheImageStoresThem) {
  // A UTF-8 file and a Latin-1 one give the same keys, in Latin-1.
  for (const char* text : {"name;satellite;program_number;frequency;polarity\n"
                           "WDR K\xC3\xB6ln;S\xC3\xBC"
                           "D;1;2;H\n",
                           "name,satellite,program_number,frequency,polarity\n"
                           "WDR K\xF6ln,S\xFC"
                           "D,1,2,H\n"}) {
    SCOPED_TRACE(text);
    const CsvFileResult r = ReadCsvReference(text);
    ASSERT_TRUE(r.ok) << r.error.English();
    EXPECT_EQ(r.list.entries[0].name, "WDR K\xF6ln");
    EXPECT_EQ(r.list.entries[0].satellite,
              "S\xFC"
              "D");
  }
}

// Builds a key at the place most cases share: ASTRA 19E, 11954, horizontal, program 1. Each case
// then varies only the fields it tests.
MatchKey Key(std::string name, std::string satellite = "ASTRA 19E", uint16_t frequency = 11954,
             bool horizontal = true, uint16_t program = 1) {
  return {std::move(name), std::move(satellite), frequency, horizontal, program, true};
}

// Rule 1 (Program) needs the same satellite, ignoring case and outer spaces, the same polarity and
// program, and frequencies at most 2 apart: 11952 and 11956 pair with 11954, but 11957 does not.
// Rule 2 (Name) ignores case and outer spaces and also pairs a channel name that is the start of
// the entry's, as a name cut to 13 bytes is. Blank names never pair.
TEST(ChannelMatching, RulesOneAndTwo) {
  struct Case {
    const char* what;
    MatchKey channel;
    MatchKey entry;
    MatchRule rule;
  };
  const Case cases[] = {
      {"same place", Key("A"), Key("B"), MatchRule::Program},
      {"2 MHz above", Key("A", "ASTRA 19E", 11954), Key("B", "ASTRA 19E", 11956),
       MatchRule::Program},
      {"2 MHz below", Key("A", "ASTRA 19E", 11954), Key("B", "ASTRA 19E", 11952),
       MatchRule::Program},
      {"3 MHz apart", Key("A", "ASTRA 19E", 11954), Key("B", "ASTRA 19E", 11957), MatchRule::None},
      {"satellite case, spaces", Key("A", "ASTRA 19E"), Key("B", " astra 19e "),
       MatchRule::Program},
      {"other satellite", Key("A", "ASTRA 19E"), Key("B", "HOTBIRD"), MatchRule::None},
      {"other polarity", Key("A", "S", 1, true), Key("B", "S", 1, false), MatchRule::None},
      {"other program", Key("A", "S", 1, true, 7), Key("B", "S", 1, true, 8), MatchRule::None},
      {"name, case", Key("Das Erste", "S", 1, true, 7), Key("das ERSTE", "T"), MatchRule::Name},
      {"name, spaces and cut", Key("Sky Cinema Ac", "S", 1, true, 7),
       Key("  Sky Cinema Action HD ", "T"), MatchRule::Name},
      {"blank names", Key("  ", "S", 1, true, 7), Key(" ", "T"), MatchRule::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // channelOf[0] is the channel paired with entry 0, or -1, and ruleOf[0] is the rule that
    // paired them.
    const Pairing p = PairChannels(std::vector{c.channel}, std::vector{c.entry});
    EXPECT_EQ(p.ruleOf[0], c.rule);
    EXPECT_EQ(p.channelOf[0], c.rule == MatchRule::None ? -1 : 0);
  }
}

TEST(ChannelMatching, PairsOneToOneInTwoPasses) {
  // Entry 0 matches channel 0 by name, but entry 1 takes channel 0 by
  // program in the first pass; entry 0 then takes the next "ZDF".
  const std::vector<MatchKey> channels = {Key("ZDF", "S", 10, true, 1), Key("zdf", "S", 20),
                                          Key("ZDF", "S", 30)};
  const std::vector<MatchKey> entries = {Key("ZDF", "X", 99), Key("other", "S", 11, true, 1),
                                         Key("ZDF", "X", 99), Key("ZDF", "X", 99)};
  const Pairing p = PairChannels(channels, entries);
  // channelOf is indexed by entry and entryOf by channel. Entry 1 is at 11, 1 from channel 0 at
  // 10, while 20 and 30 are too far. After that, name pairing gives entry 0 channel 1, gives entry
  // 2 channel 2 and leaves entry 3 without one.
  EXPECT_THAT(p.channelOf, ElementsAre(1, 0, 2, -1));
  EXPECT_THAT(p.entryOf, ElementsAre(1, 0, 2));
  EXPECT_EQ(p.byProgram, 1);
  EXPECT_EQ(p.byName, 2);
  // Without rule 1 the names pair in order.
  EXPECT_THAT(PairChannels(channels, entries, false).channelOf, ElementsAre(0, -1, 1, 2));
}

// ZDF pairs by program (11953 is 1 from 11954, and satellite case is ignored), arte pairs by name
// with "Arte" on HOTBIRD, and ARD pairs by program. "New" pairs with nothing and is not reported.
TEST(ApplyOrder, PutsMatchedChannelsFirstThenKeepsOrDeletesTheRest) {
  const std::vector<TestChannel> tv = {{"ARD", 11836, true, 28106},
                                       {"QVC"},
                                       {"ZDF", 11953, true, 28006},
                                       {"arte", 10744, true, 28724}};
  const CsvFileResult csv = ReadCsvReference(
      "name,program_number,satellite,frequency,polarity\n"
      "Zweites,28006,astra 19e,11954,H\nArte,1,HOTBIRD,1,V\nNew,5,X,1,H\nARD,28106,ASTRA "
      "19E,11836,H\n");
  ASSERT_TRUE(csv.ok);
  Reference ref;
  // Only the TV side is filled, so the radio list has no reference; it is left alone and gets no
  // entry in r.lists.
  ref.tv = csv.list;

  auto kept = ListDocument(tv, {{"Radio 1"}});
  ApplyOrderResult r = ApplyOrder(*kept, ref, UnmatchedChannels::Keep);
  ASSERT_TRUE(r.ok);
  EXPECT_THAT(Names(*kept), ElementsAre("ZDF", "arte", "ARD", "QVC"));
  EXPECT_THAT(Names(*kept, false), ElementsAre("Radio 1"));
  ASSERT_EQ(r.lists.size(), 1u);
  EXPECT_EQ(r.lists[0].Text().English(),
            "TV: 3 matched (2 by program, 1 by name), 1 not in the reference");
  EXPECT_THAT(r.lists[0].unmatchedNames, ElementsAre("QVC"));
  for (int k = 0; k < kept->TvCount; ++k)
    EXPECT_EQ(ChannelNumber(kept->WorkingImage, kept->TvOrderList[size_t(k)]), k + 1);

  auto deleted = ListDocument(tv);
  r = ApplyOrder(*deleted, ref, UnmatchedChannels::Delete);
  ASSERT_TRUE(r.ok);
  EXPECT_THAT(Names(*deleted), ElementsAre("ZDF", "arte", "ARD"));
  EXPECT_EQ(r.lists[0].Text().English(), "TV: 3 matched (2 by program, 1 by name), 1 deleted");
}

// The radio reference holds only Klassik (frequency 1, vertical, program 9), which pairs with
// nothing. ApplyOrder then refuses as a whole: the TV list, where ZDF would pair and ARD would be
// deleted, stays as it was too.
TEST(ApplyOrder, RefusesAListWithAReferenceButNoMatch) {
  auto d = ListDocument({{"ARD"}, {"ZDF", 11953, true, 2}}, {{"Radio 1"}});
  const auto before = std::make_unique<UserData>(*d);
  auto bin = ListDocument({{"ZDF", 11953, true, 2}}, {{"Klassik", 1, false, 9}});
  const ApplyOrderResult r = ApplyOrder(*d, ReferenceFromDocument(*bin), UnmatchedChannels::Delete);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message.English(), "no channel of the radio list matches the reference");
  EXPECT_EQ(d->WorkingImage, before->WorkingImage);
  EXPECT_EQ(d->TvOrderList, before->TvOrderList);
}

// With no radio list in the reference, Delete does not reach the radio channels. B and A keep
// their order, and only the TV list is reported.
TEST(ApplyOrder, LeavesAListWithoutReferenceAlone) {
  auto d = ListDocument({{"ARD"}, {"ZDF", 11953, true, 2}}, {{"B"}, {"A", 1, true, 2}});
  auto bin = ListDocument({{"ZDF", 11953, true, 2}, {"ARD"}});  // no radio list
  const ApplyOrderResult r = ApplyOrder(*d, ReferenceFromDocument(*bin), UnmatchedChannels::Delete);
  ASSERT_TRUE(r.ok);
  EXPECT_THAT(Names(*d), ElementsAre("ZDF", "ARD"));
  EXPECT_THAT(Names(*d, false), ElementsAre("B", "A"));
  EXPECT_EQ(r.lists.size(), 1u);
}

// Rows 1 and 2 pair with ARD and ZDF by program. Row 3 has no place and pairs with arte by name,
// as row 5 does with QVC. Row 4's program 28008 and name match nothing. Row 1's trimmed name is
// cut to 13 bytes, and its favourite 4 is dropped because version 1.4 keeps three groups.
TEST(CsvImport, AppliesValidRowsAndListsTheOthers) {
  auto d =
      ListDocument({{"ARD", 11836, true, 28106}, {"ZDF", 11953, true, 28006}, {"arte"}, {"QVC"}});
  d->Variant.ImageVersion = kVersion14;  // three groups
  const CsvReadResult csv = ReadCsv(
      "number,name,program_number,lock,skip,favourites,satellite,frequency,polarity\n"
      "1,  Das Erste HD Extra ,28106,y,n,1;4,ASTRA 19E,11836,H\n"
      "2,ZDF,28006,X,,,ASTRA 19E,11954,H\n"
      "3,ARTE,,,Y,2,,,\n"
      "4,Sky News,28008,Y,,,ASTRA 19E,11954,H\n"
      "5,QVC,,,,7,,,\n");
  ASSERT_TRUE(csv.ok);
  const CsvImportResult r = ImportFromCsv(*d, csv.table, true);
  ASSERT_TRUE(r.ok) << r.message.English();
  // Cut names are reported with their file line, other problems with their row number.
  EXPECT_THAT(
      EnglishLines(r.lines),
      ElementsAre("line 2: \"Das Erste HD Extra\" cut to \"Das Erste HD \"",
                  "row 2: invalid lock \"X\"", "row 4: no channel \"Sky News\" 11954 H 28008",
                  "row 5: invalid favourites \"7\"",
                  "favourite groups 4-6 ignored: version 1.4 has none"));
  // Only ARD's and arte's records count. ZDF's and QVC's rows bring nothing new besides their
  // invalid cells.
  EXPECT_EQ(r.Summary().English(), "2 channel records changed");
  const ImageBuffer& img = d->WorkingImage;
  // Records in TV list order, still ARD, ZDF, arte, QVC, since the import does not reorder.
  const std::vector<uint16_t> c = ListedRecords(*d, true);
  EXPECT_EQ(ChannelName(img, c[0]), "Das Erste HD ");
  EXPECT_TRUE(ChannelLock(img, c[0]));
  EXPECT_TRUE(ChannelFavourite(img, c[0], 1));
  EXPECT_FALSE(ChannelFavourite(img, c[0], 4));
  EXPECT_EQ(ChannelName(img, c[1]), "ZDF");
  EXPECT_FALSE(ChannelLock(img, c[1]));
  EXPECT_EQ(ChannelName(img, c[2]), "ARTE");
  EXPECT_TRUE(ChannelSkip(img, c[2]));
  EXPECT_TRUE(ChannelFavourite(img, c[2], 2));
  EXPECT_FALSE(ChannelFavourite(img, c[3], 1));
}

// A name is stored in the image's character set however the file was
// saved; what the image cannot hold is told with the file line it is on.
TEST(CsvImport, StoresNamesInTheImagesCharacterSet) {
  struct Case {
    const char* what;
    std::string csv;
    std::vector<std::string> names;
    std::vector<std::string> lines;
  };
  // Each name is followed by program 1, ASTRA 19E, 11836 and H, which is the place of the single
  // ARD channel. Rule 1 therefore pairs every row with it, whatever the name.
  const std::string header = "name,program_number,satellite,frequency,polarity\n";
  const std::string rows = "1,ASTRA 19E,11836,H\n";
  // The 13-byte limit counts stored bytes: "BR Fernsehen " is 13. In the last case the "?" stands
  // for a whole character, so the cut falls after "Fernse". Messages quote the file's text, not
  // the stored bytes.
  const Case cases[] = {
      {"UTF-8", header + "WDR K\xC3\xB6ln," + rows, {"WDR K\xF6ln"}, {}},
      {"UTF-8 with a mark",
       "\xEF\xBB\xBF" + header + "WDR K\xC3\xB6ln," + rows,
       {"WDR K\xF6ln"},
       {}},
      {"Latin-1", header + "WDR K\xF6ln," + rows, {"WDR K\xF6ln"}, {}},
      {"semicolons",
       "name;program_number;satellite;frequency;polarity\nWDR K\xC3\xB6ln;1;ASTRA "
       "19E;11836;H\n",
       {"WDR K\xF6ln"},
       {}},
      {"beyond Latin-1",
       header + "\n\"NHK \xE5\x90\x8D\xE5\x90\x8D\xE2\x82\xAC\"," + rows,
       {"NHK ???"},
       {"line 3: \"\xE5\x90\x8D\" cannot be stored in a channel name, kept as \"?\"",
        "line 3: \"\xE2\x82\xAC\" cannot be stored in a channel name, kept as \"?\""}},
      {"cut at 13 bytes",
       header + "BR Fernsehen HD," + rows,
       {"BR Fernsehen "},
       {"line 2: \"BR Fernsehen HD\" cut to \"BR Fernsehen \""}},
      {"cut after a \"?\"",
       header + "\xE5\x90\x8D K\xC3\xB6ln Fernsehen," + rows,
       {"? K\xF6ln Fernse"},
       {"line 2: \"\xE5\x90\x8D\" cannot be stored in a channel name, kept as \"?\"",
        "line 2: \"\xE5\x90\x8D K\xC3\xB6ln Fernsehen\" cut to \"? K\xC3\xB6ln Fernse\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = ListDocument({{"ARD", 11836, true, 1}});
    const CsvReadResult csv = ReadCsv(c.csv);
    ASSERT_TRUE(csv.ok) << csv.error.English();
    const CsvImportResult r = ImportFromCsv(*d, csv.table, true);
    ASSERT_TRUE(r.ok) << r.message.English();
    EXPECT_EQ(Names(*d), c.names);
    EXPECT_EQ(EnglishLines(r.lines), c.lines);
  }
}

// Each refusal leaves the image exactly as it was. A name matching no channel and a file with only
// a header both count as no match.
TEST(CsvImport, Refusals) {
  struct Case {
    const char* csv;
    const char* message;
  };
  const Case cases[] = {
      {"number,title\n1,ARD\n", "the CSV has no column \"name\""},
      {"name,lock\nNothing,Y\n", "no row of the CSV matches a channel"},
      {"name\n", "no row of the CSV matches a channel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.csv);
    auto d = ListDocument({{"ARD"}});
    const auto before = std::make_unique<UserData>(*d);
    const CsvImportResult r = ImportFromCsv(*d, ReadCsv(c.csv).table, true);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message.English(), c.message);
    EXPECT_EQ(d->WorkingImage, before->WorkingImage);
  }
}

std::vector<std::string> DiffTexts(const UserData& a, const UserData& b) {
  std::vector<std::string> texts;
  for (const DiffLine& l : DiffDocuments(a, b)) texts.push_back(l.text.English());
  return texts;
}

// A line reads "moved TV <number in a> -> <number in b>". Only channels outside the order kept
// between a and b are reported, so one dragged channel gives one line. Numbers shifted by a delete
// or an add give no line. A reported channel may keep its number, as B does when three channels
// are reversed.
TEST(ImageDiff, ReportsTheFewestMovesTowardLargerNumbers) {
  struct Case {
    const char* what;
    std::vector<std::string> a;
    std::vector<std::string> b;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"same", {"A", "B", "C"}, {"A", "B", "C"}, {}},
      {"neighbours swap", {"A", "B", "C"}, {"B", "A", "C"}, {"moved TV 2 -> 1 \"B\""}},
      {"one dragged to the end",
       {"A", "B", "C", "D", "E"},
       {"A", "C", "D", "E", "B"},
       {"moved TV 2 -> 5 \"B\""}},
      {"one dragged to the top",
       {"A", "B", "C", "D", "E"},
       {"E", "A", "B", "C", "D"},
       {"moved TV 5 -> 1 \"E\""}},
      {"reversed",
       {"A", "B", "C"},
       {"C", "B", "A"},
       {"moved TV 2 -> 2 \"B\"", "moved TV 3 -> 1 \"C\""}},
      {"added and deleted",
       {"A", "QVC", "B"},
       {"A", "B", "Sky Cinema"},
       {"deleted TV 2 \"QVC\"", "added TV 3 \"Sky Cinema\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<TestChannel> a, b;
    // Each channel on a program of its own, so that rule 1 pairs them.
    auto channel = [](const std::string& n) {
      // The program is the first letter's code plus the length. This keeps these names apart: "A"
      // gets 66, "B" 67, "QVC" 84, "Sky Cinema" 93.
      return TestChannel{n, 11954, true, uint16_t(n[0] + n.size())};
    };
    for (const std::string& n : c.a) a.push_back(channel(n));
    for (const std::string& n : c.b) b.push_back(channel(n));
    EXPECT_THAT(DiffTexts(*ListDocument(a), *ListDocument(b)), ElementsAreArray(c.lines));
  }
}

// Each channel line names its channel in both documents, so that a window
// showing A can go to it: B's number, and A's (0 for an added channel).
TEST(ImageDiff, ChannelLinesCarryTheirNumbersInBothDocuments) {
  auto channel = [](const std::string& n) {
    return TestChannel{n, 11954, true, uint16_t(n[0] + n.size())};
  };
  auto a = ListDocument({channel("A"), channel("QVC"), channel("B"), channel("C")});
  auto b = ListDocument({channel("C"), channel("A"), channel("Bx"), channel("Sky")});
  // "Bx" has B's program but another name: renamed, paired by rule 1.
  const std::vector<uint16_t> tv = ListedRecords(*b, true);
  // "Bx" would get 'B' + 2 = 68, the same program as "C". Setting 'B' + 1 = 67 gives it B's
  // program instead.
  SetChannelProgramNumber(b->WorkingImage, tv[2], uint16_t('B' + 1));
  struct Seen {
    std::string text;
    int number, numberInA;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
  for (const DiffLine& l : DiffDocuments(*a, *b)) {
    EXPECT_EQ(l.list, DiffLine::List::Tv) << l.text.English();
    seen.push_back({l.text.English(), l.number, l.numberInA});
  }
  // A moves from 1 to 2, yet only C is reported as moved, because keeping A and B in order costs
  // one move. The deleted line carries its number in a in both fields.
  const std::vector<Seen> expected = {
      {"deleted TV 2 \"QVC\"", 2, 2},
      {"added TV 4 \"Sky\"", 4, 0},
      {"moved TV 4 -> 1 \"C\"", 1, 4},
      {"renamed TV 3 \"B\" -> \"Bx\"", 3, 3},
  };
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].text, expected[i].text);
    EXPECT_EQ(seen[i].number, expected[i].number) << seen[i].text;
    EXPECT_EQ(seen[i].numberInA, expected[i].numberInA) << seen[i].text;
  }
}

// The expected lines show the order in which the kinds are reported and how each is numbered.
// Satellites and antennas count from 1, so index 1 gives "satellite 2" and index 2 "antenna 3".
// Transponders, including a channel's transponder, appear as stored.
TEST(ImageDiff, NamesEachChangedField) {
  auto a =
      ListDocument({{"BR", 11836, true, 5}, {"arte", 10744, true, 9}}, {{"Bayern 3", 1, false, 4}});
  auto b = std::make_unique<UserData>(*a);
  ImageBuffer& img = b->WorkingImage;
  const std::vector<uint16_t> tv = ListedRecords(*b, true);
  SetChannelName(img, tv[0], "BR Fernsehen");
  SetChannelLock(img, tv[1], true);
  SetChannelFavourite(img, tv[1], 2, true);
  SetChannelPidValue(img, tv[1], ChannelPid::Video, 402);
  SetChannelTransponder(img, tv[1], 14);
  SetChannelAntenna(img, tv[1], 2);
  SetTransponderSymbolRate(img, 0, 22000);
  SetTransponderWord0(img, 41, 0x1000);
  SetTransponderFrequency(img, 41, 11954);
  SetTransponderSymbolRate(img, 41, 27500);
  // TransponderFor put Bayern 3 on transponder 2, after BR's 0 and arte's 1. Clearing its
  // satellite shows as a deleted transponder.
  SetTransponderSatellite(img, 2, layout::kNoSatellite);
  SetSatelliteName(img, 1, "HOTBIRD13");
  SetAntennaLnbFrequency1(img, 2, 9750);
  SetAntennaSatellite(img, 2, 1);
  StoreSettingItem(*b, SettingByte::OsdColour, 1);
  StoreFavouriteName(*b, true, 2, "Sport");
  // Changes to the second settings copy's date stamp and channel count give no line.
  SetSetting(img, SettingsCopy::Second, SettingWord::DateStamp, 0x1234);
  SetSetting(img, SettingsCopy::Second, SettingWord::TotalChannelCount, 99);
  EXPECT_THAT(
      DiffTexts(*a, *b),
      ElementsAre("renamed satellite 2 \"HOTBIRD\" -> \"HOTBIRD13\"",
                  "changed antenna 3: lnb_frequency1 0 -> 9750, satellite NONE -> 2",
                  "changed transponder 0: ASTRA 19E 11836 H 27500 -> ASTRA 19E 11836 H 22000",
                  "deleted transponder 2", "added transponder 41: ASTRA 19E 11954 H 27500",
                  "renamed TV 1 \"BR\" -> \"BR Fernsehen\"",
                  "changed TV 2 \"arte\": video_pid 0 -> 402, lock on, fav2 on, antenna 1 -> 3, "
                  "transponder 1 -> 14",
                  "changed setting: OSD Color Night -> Ocean",
                  "changed TV Fav2 Name \"\" -> \"Sport\""));
}

}  // namespace
}  // namespace vantor::test
