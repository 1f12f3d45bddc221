// Copying channels from another document: each step a channel goes through
// (satellite, antenna, room, transponder, record), where the copies land,
// the choice of the missing ones, and the outcome's lines and summary.

#include "session/exchange/channel_copy.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "channel_list_document.h"
#include "cross_list_document.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/order_lists.h"
#include "session/document/document_session.h"

namespace vantor::test {
namespace {

// A "1.5" document as ListDocument makes it, with antenna 0 on satellite 0
// ("ASTRA 19E") and antenna 1 on satellite 1 ("HOTBIRD").
std::unique_ptr<UserData> Document(const std::vector<TestChannel>& tv,
                                   const std::vector<TestChannel>& radio = {}) {
  // Points antennas 0 and 1 at satellites 0 and 1, so a channel on either satellite has an antenna
  // unless a case changes it.
  auto d = ListDocument(tv, radio);
  SetAntennaSatellite(d->WorkingImage, 0, 0);
  SetAntennaSatellite(d->WorkingImage, 1, 1);
  return d;
}

// The document every case starts from: one TV channel on ASTRA 19E 11954 H.
std::unique_ptr<UserData> Target() {
  return Document({{"Doc", 11954, true, 100}});
}

// Returns 1..OrderCount, the one-based number of every channel in the chosen list; empty when that
// list is empty.
std::vector<int> AllOf(const UserData& src, bool isTv = true) {
  std::vector<int> numbers;
  for (int n = 1; n <= OrderCount(src, isTv); ++n) numbers.push_back(n);
  return numbers;
}

// Appends TV channels until the document holds `total` channels.
void FillTo(UserData& d, int total) {
  while (d.TvCount + d.RadioCount < total) AppendChannel(d, true, "Filler");
}

TEST(ChannelCopy, EachStepOfAChannelAndItsEdges) {
  struct Case {
    const char* what;
    std::vector<TestChannel> src;
    std::function<void(UserData& d, UserData& src)> setUp;
    std::vector<std::string> lines;
    std::string summary;
  };
  // The setUp for cases that use the document and source exactly as Document makes them.
  const auto none = [](UserData&, UserData&) {};
  const Case cases[] = {
      {"the satellite by name, case and surrounding spaces aside",
       {{"Case", 11954, true, 5}},
       [](UserData& d, UserData& src) {
         // The names differ only in case and outer spaces, yet "Case" still finds satellite 0 and
         // is copied.
         SetSatelliteName(d.WorkingImage, 0, "ASTRA");
         SetSatelliteName(src.WorkingImage, 0, " Astra  ");
       },
       {"copied 1 -> 2 \"Case\""},
       "TV: 1 copied, 0 skipped, 0 transponders added"},
      {"no satellite of that name",
       {{"Rai 1", 11766, false, 3401, 1}},
       [](UserData&, UserData& src) { SetSatelliteName(src.WorkingImage, 1, "HOTBIRD2"); },
       {"skipped 1 \"Rai 1\": no satellite \"HOTBIRD2\""},
       ""},
      {"no antenna on the satellite",
       {{"Rai 1", 11766, false, 3401, 1}},
       [](UserData& d, UserData&) { SetAntennaSatellite(d.WorkingImage, 1, 63); },
       {"skipped 1 \"Rai 1\": no antenna for \"HOTBIRD\""},
       ""},
      {"a transponder 2 MHz above",
       {{"Up", 11956, true, 5}},
       none,
       {"copied 1 -> 2 \"Up\""},
       "TV: 1 copied, 0 skipped, 0 transponders added"},
      {"a transponder 2 MHz below",
       {{"Down", 11952, true, 5}},
       none,
       {"copied 1 -> 2 \"Down\""},
       "TV: 1 copied, 0 skipped, 0 transponders added"},
      {"3 MHz away is another transponder",
       {{"Far", 11957, true, 5}},
       none,
       {"added transponder 11957 H 27500 on \"ASTRA 19E\"", "copied 1 -> 2 \"Far\""},
       "TV: 1 copied, 0 skipped, 1 transponder added"},
      {"the other polarity is another transponder",
       {{"Vert", 11954, false, 5}},
       none,
       {"added transponder 11954 V 27500 on \"ASTRA 19E\"", "copied 1 -> 2 \"Vert\""},
       "TV: 1 copied, 0 skipped, 1 transponder added"},
      {"a transponder added for one channel is found by the next",
       {{"One", 12100, true, 5}, {"Two", 12101, true, 6}, {"Three", 12200, false, 7}},
       none,
       {"added transponder 12100 H 27500 on \"ASTRA 19E\"", "copied 1 -> 2 \"One\"",
        "copied 2 -> 3 \"Two\"", "added transponder 12200 V 27500 on \"ASTRA 19E\"",
        "copied 3 -> 4 \"Three\""},
       "TV: 3 copied, 0 skipped, 2 transponders added"},
      {"no free transponder record",
       {{"Near", 11955, true, 5}, {"New", 12345, true, 6}},
       [](UserData& d, UserData&) {
         // Hands every free transponder record to satellite 1. "Near" still copies because 11955
         // is within 2 MHz of the document's 11954 H, but "New" at 12345 needs a new record and
         // finds none.
         for (int t = 0; t < layout::kTransponderCount; ++t)
           if (TransponderSatellite(d.WorkingImage, t) == layout::kNoSatellite)
             SetTransponderSatellite(d.WorkingImage, t, 1);
       },
       {"copied 1 -> 2 \"Near\"", "skipped 2 \"New\": transponder data full"},
       "TV: 1 copied, 1 skipped, 0 transponders added"},
      {"the list fills: every later channel is skipped alike, without further steps",
       {{"Last", 11954, true, 5}, {"Over", 11954, true, 6}, {"Nowhere", 11954, true, 7, 1}},
       [](UserData& d, UserData& src) {
         // Renaming source satellite 1 would make "Nowhere" fail on its satellite, but its
         // expected line says "channel list full". That shows a full list skips a channel before
         // any other step is tried.
         SetSatelliteName(src.WorkingImage, 1, "THOR");
         // With no radio channels, this leaves one free slot, so "Last" becomes TV number 4000 and
         // every channel after it is skipped.
         FillTo(d, layout::kChannelCount - 1);
       },
       {"copied 1 -> 4000 \"Last\"", "skipped 2 \"Over\": channel list full",
        "skipped 3 \"Nowhere\": channel list full"},
       "TV: 1 copied, 2 skipped, 0 transponders added"},
      {"a \"1.7\" document holds 2000",
       {{"Last", 11954, true, 5}, {"Over", 11954, true, 6}},
       [](UserData& d, UserData&) {
         // A "1.7" image holds 2000 channels, so filling to 1999 leaves one slot: "Last" lands at
         // 2000 and "Over" is skipped.
         d.Variant.ImageVersion = kVersion17;
         FillTo(d, 1999);
       },
       {"copied 1 -> 2000 \"Last\"", "skipped 2 \"Over\": channel list full"},
       "TV: 1 copied, 1 skipped, 0 transponders added"},
  };
  // Each case copies every source TV channel into a fresh target. An empty summary marks a case
  // where nothing is copied. There the edit must be refused, and the refusal text reads like a
  // summary with 0 copied.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = Target();
    auto src = Document(c.src);
    c.setUp(*d, *src);
    const EditOutcome o = CopyChannelsEdit(*d, *src, true, AllOf(*src));
    EXPECT_EQ(EnglishLines(o.lines), c.lines);
    if (c.summary.empty()) {
      EXPECT_EQ(o.refusal.English(), "TV: 0 copied, 1 skipped, 0 transponders added");
      continue;
    }
    EXPECT_FALSE(o.Refused()) << o.refusal.English();
    EXPECT_EQ(EnglishLines(o.summary), std::vector<std::string>{c.summary});
    // After every successful copy, the channel numbers must still match the positions in the order
    // lists.
    EXPECT_TRUE(NumbersFollowPositions(*d));
  }
}

TEST(ChannelCopy, TheRecordIsTheSourcesWithTheDocumentsTuning) {
  auto d = Target();
  SetSatelliteName(d->WorkingImage, 2, "hotbird");  // a later satellite of the same name
  SetProviderCount(d->WorkingImage, 3);
  SetProviderName(d->WorkingImage, 0, "ARD");
  SetProviderName(d->WorkingImage, 1, "RAI");
  SetProviderName(d->WorkingImage, 2, "RAI");
  auto src = Document({{"Rai 1", 11766, false, 3401, 1}});
  ImageBuffer& s = src->WorkingImage;
  // TvOrderList[0] is the record index of source TV channel 1. The fields set below all belong to
  // that record.
  const int from = src->TvOrderList[0];
  SetChannelPidValue(s, from, ChannelPid::Video, 160);
  SetChannelPidValue(s, from, ChannelPid::Audio, 80);
  // Groups 2, 4 and 6 are set; the end of the test checks that group 6 came through.
  for (int g : {2, 4, 6}) SetChannelFavourite(s, from, g, true);
  SetChannelLock(s, from, true);
  SetChannelScrambled(s, from, true);
  SetChannelTypeWord(s, from, 0x0102);  // TV, with bits beyond the type
  SetProviderCount(s, 2);
  SetProviderName(s, 1, "RAI");
  SetChannelProvider(s, from, 2);

  const EditOutcome o = CopyChannelsEdit(*d, *src, true, {1});
  ASSERT_FALSE(o.Refused()) << o.refusal.English();
  // The target already holds "Doc", so TvOrderList[1] is the record of the copy.
  const int c = d->TvOrderList[1];
  const int t = ChannelTransponder(d->WorkingImage, c);
  // The first satellite named HOTBIRD in any case is chosen: index 1, not the later "hotbird" at
  // 2.
  EXPECT_EQ(TransponderSatellite(d->WorkingImage, t), 1);
  // The expected record is the source record with only the document-side fields replaced:
  // transponder, antenna 1, satellite 1, type word and provider. PIDs, favourites, lock and
  // scrambled flag must come over unchanged.
  ImageBuffer expected = d->WorkingImage;
  CopyChannelRecord(expected, c, s, from);
  SetChannelTransponder(expected, c, uint16_t(t));
  SetChannelAntenna(expected, c, 1);
  SetChannelSatellite(expected, c, 1);
  // The type word keeps its bits beyond the type as they were in the source.
  SetChannelTypeWord(expected, c, 0x0102);
  SetChannelProvider(expected, c, 2);  // the first "RAI" of the document
  EXPECT_TRUE(SameChannelFields(expected, d->WorkingImage, c));
  EXPECT_EQ(ChannelNumber(d->WorkingImage, c), 2);
  EXPECT_TRUE(ChannelFavourite(d->WorkingImage, c, 6));
}

// A provider value n names entry n-1 and counts only when n is at most the count; 0 means none.
// Source value 2 with count 2 is "Sky", found at document entry 1, so the copy gets 2. Every other
// case ends as 0xFF.
TEST(ChannelCopy, TheProviderIsTheDocumentsOfTheSameName) {
  struct Case {
    const char* what;
    int srcCount;      // the source's provider count
    uint8_t provider;  // the source channel's
    uint8_t expected;
  };
  const Case cases[] = {
      {"found by its exact name", 2, 2, 2},
      {"a name of another case is another provider", 3, 3, 0xFF},
      {"a name the document lacks", 4, 4, 0xFF},
      {"a name beyond the document's count", 5, 5, 0xFF},
      {"none in the source, though the document has a blank name", 5, 0, 0xFF},
      {"a number beyond the source's count", 1, 2, 0xFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = Target();
    SetProviderCount(d->WorkingImage, 3);
    SetProviderName(d->WorkingImage, 0, "ARD");
    SetProviderName(d->WorkingImage, 1, "Sky");
    SetProviderName(d->WorkingImage, 2, "");
    SetProviderName(d->WorkingImage, 3, "Canal+");
    auto src = Document({{"Ch", 11954, true, 5}});
    ImageBuffer& s = src->WorkingImage;
    SetProviderCount(s, uint8_t(c.srcCount));
    // All five source entries are blanked first, so no earlier name is left behind.
    for (int p = 0; p < 5; ++p) SetProviderName(s, p, "");
    SetProviderName(s, 1, "Sky");
    SetProviderName(s, 2, "SKY");
    SetProviderName(s, 3, "Orange");
    SetProviderName(s, 4, "Canal+");
    SetChannelProvider(s, src->TvOrderList[0], c.provider);
    ASSERT_FALSE(CopyChannelsEdit(*d, *src, true, {1}).Refused());
    // The copy is the document's second TV channel, after "Doc".
    EXPECT_EQ(ChannelProvider(d->WorkingImage, d->TvOrderList[1]), c.expected);
  }
}

TEST(ChannelCopy, AnAddedTransponderTakesTheLowestFreeRecord) {
  auto d = Target();  // transponder 0 holds 11954 H
  ImageBuffer& img = d->WorkingImage;
  SetTransponderWord0(img, 1, 1);  // HOTBIRD, so 2 is the lowest free
  auto src = Document({{"New", 12345, false, 5}});
  SetTransponderSymbolRate(src->WorkingImage, 0, 22000);
  SetTransponderWord0(src->WorkingImage, 0, 0xE000);  // bits a new record starts without

  ASSERT_FALSE(CopyChannelsEdit(*d, *src, true, {1}).Refused());
  EXPECT_EQ(TransponderWord0(img, 2), 0x0000);  // satellite 0, vertical, the rest clear
  EXPECT_EQ(TransponderFrequency(img, 2), 12345);
  EXPECT_EQ(TransponderSymbolRate(img, 2), 22000);
  EXPECT_EQ(ChannelTransponder(img, d->TvOrderList[1]), 2);
  // Record 3 is still free, so only one record was taken for the one new transponder.
  EXPECT_EQ(TransponderSatellite(img, 3), layout::kNoSatellite);
}

TEST(ChannelCopy, CopiesLandAtTheirPositionInTheSourcesOrder) {
  struct Case {
    std::vector<int> numbers;
    std::optional<int> at;
    std::vector<std::string> names;
    std::vector<std::string> lines;
  };
  // A position puts the first copy there and shifts later channels down; count plus 1 appends.
  // Numbers are copied in source order, and a repeated number copies once: {2, 1, 2} copies X then
  // Y.
  const Case cases[] = {
      {{1, 2}, 1, {"X", "Y", "A", "B", "C"}, {"copied 1 -> 1 \"X\"", "copied 2 -> 2 \"Y\""}},
      {{2, 1, 2}, 2, {"A", "X", "Y", "B", "C"}, {"copied 1 -> 2 \"X\"", "copied 2 -> 3 \"Y\""}},
      {{2}, 4, {"A", "B", "C", "Y"}, {"copied 2 -> 4 \"Y\""}},
      {{1, 2},
       std::nullopt,
       {"A", "B", "C", "X", "Y"},
       {"copied 1 -> 4 \"X\"", "copied 2 -> 5 \"Y\""}},
  };
  for (const Case& c : cases) {
    // Traces the position, with 0 standing for the append case that has none.
    SCOPED_TRACE(c.at.value_or(0));
    auto d = Document({{"A", 11954, true, 1}, {"B", 11954, true, 2}, {"C", 11954, true, 3}});
    auto src = Document({{"X", 11954, true, 8}, {"Y", 11954, true, 9}});
    const EditOutcome o = CopyChannelsEdit(*d, *src, true, c.numbers, c.at);
    EXPECT_EQ(EnglishLines(o.lines), c.lines);
    EXPECT_EQ(Names(*d), c.names);
    EXPECT_TRUE(NumbersFollowPositions(*d));
  }
}

// A refused copy must name the first bad number or position and leave the document unchanged.
TEST(ChannelCopy, RefusesNumbersAndPositionsOutsideTheLists) {
  struct Case {
    std::vector<int> numbers;
    std::optional<int> at;
    bool isTv;
    const char* refusal;
  };
  // The target holds one TV channel, so positions run 1..2. The source holds two TV channels and
  // one radio channel, which gives the ranges quoted in the refusals.
  const Case cases[] = {
      {{0}, std::nullopt, true, "channel 0 is not in the source's TV list (1..2)"},
      {{1, 3}, std::nullopt, true, "channel 3 is not in the source's TV list (1..2)"},
      {{2}, std::nullopt, false, "channel 2 is not in the source's radio list (1..1)"},
      {{1}, 0, true, "position 0 is outside the TV list (1..2)"},
      {{1}, 3, true, "position 3 is outside the TV list (1..2)"},
      {{}, std::nullopt, true, "TV: nothing to copy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    auto d = Target();
    // A full copy of the document taken before the edit, for the unchanged check after it.
    const auto before = std::make_unique<UserData>(*d);
    auto src = Document({{"X", 11954, true, 8}, {"Y", 11954, true, 9}}, {{"R"}});
    EXPECT_EQ(CopyChannelsEdit(*d, *src, c.isTv, c.numbers, c.at).refusal.English(), c.refusal);
    EXPECT_TRUE(SameDocument(*d, *before));
  }
}

// A source channel counts as present when the document has its program number on the same
// satellite and polarity within 2 MHz. Each one is judged after the copies before it. "Z" lands on
// the document's 11954 transponder, so "Z 3 MHz on" at 11957 is 3 MHz away and missing, though it
// is 1 MHz from Z's source tuning of 11956.
TEST(ChannelCopy, MissingChannelsAreDecidedOneAtATime) {
  struct Case {
    const char* what;
    std::vector<TestChannel> src;
    std::vector<std::string> lines;  // empty: nothing to copy
  };
  const Case cases[] = {
      {"present within 2 MHz, missing beyond",
       {{"Doc 2", 11956, true, 100}, {"Doc 3", 11957, true, 100}},
       {"added transponder 11957 H 27500 on \"ASTRA 19E\"", "copied 2 -> 2 \"Doc 3\""}},
      {"a repeat of a channel just copied is present",
       {{"X", 11954, true, 5}, {"X again", 11955, true, 5}, {"Y", 11954, true, 6}},
       {"copied 1 -> 2 \"X\"", "copied 3 -> 3 \"Y\""}},
      {"as it stands in the document: on the document's transponder",
       {{"Z", 11956, true, 7}, {"Z 3 MHz on", 11957, true, 7}},
       {"copied 1 -> 2 \"Z\"", "added transponder 11957 H 27500 on \"ASTRA 19E\"",
        "copied 2 -> 3 \"Z 3 MHz on\""}},
      {"a repeat of a skipped channel is tried again",
       {{"Rai", 11766, false, 1, 1}, {"Rai again", 11766, false, 1, 1}},
       {"skipped 1 \"Rai\": no antenna for \"HOTBIRD\"",
        "skipped 2 \"Rai again\": no antenna for \"HOTBIRD\""}},
      {"other program numbers and satellites are other channels",
       {{"Doc", 11954, true, 101}, {"Doc", 11954, true, 100, 1}},
       {"copied 1 -> 2 \"Doc\"", "skipped 2 \"Doc\": no antenna for \"HOTBIRD\""}},
      {"nothing missing", {{"Doc", 11953, true, 100}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = Target();
    // Antenna 1 is pointed away from satellite 1, so HOTBIRD channels find no antenna, as the
    // skipped lines show.
    SetAntennaSatellite(d->WorkingImage, 1, 63);
    auto src = Document(c.src);
    const EditOutcome o = CopyMissingChannelsEdit(*d, *src, true);
    EXPECT_EQ(EnglishLines(o.lines), c.lines);
    if (c.lines.empty()) {
      EXPECT_EQ(o.refusal.English(), "TV: nothing to copy");
    }
  }
}

// The radio edit copies only the missing "Radio B" into the radio list and leaves the TV list
// alone.
TEST(ChannelCopy, TheRadioListCopiesIntoTheRadioList) {
  auto d = Document({{"Doc"}}, {{"Radio A", 11954, true, 50}});
  auto src = Document({{"TV X"}}, {{"Radio A", 11954, true, 50}, {"Radio B", 11954, true, 51}});
  const EditOutcome o = CopyMissingChannelsEdit(*d, *src, false);
  EXPECT_EQ(EnglishLines(o.lines), std::vector<std::string>{"copied 2 -> 2 \"Radio B\""});
  EXPECT_EQ(EnglishLines(o.summary),
            std::vector<std::string>{"Radio: 1 copied, 0 skipped, 0 transponders added"});
  EXPECT_EQ(Names(*d, false), (std::vector<std::string>{"Radio A", "Radio B"}));
  EXPECT_EQ(Names(*d, true), std::vector<std::string>{"Doc"});
  EXPECT_TRUE(ChannelIsRadio(d->WorkingImage, d->RadioOrderList[1]));
  // Running it again finds nothing missing, so the edit is refused.
  EXPECT_EQ(CopyMissingChannelsEdit(*d, *src, false).refusal.English(), "Radio: nothing to copy");
}

// An applied copy is one undo step named from its outcome. A refused copy changes neither the data
// nor the undo name.
TEST(ChannelCopy, IsOneUndoStepAndNoStepWhenNothingIsCopied) {
  DocumentSession session;
  session.Adopt(std::move(*Target()), SourceKind::File);
  const auto before = std::make_unique<UserData>(session.Data());
  auto src = Document({{"New", 12345, true, 5}, {"Near", 11955, true, 6}});
  // Copies "New" and "Near" at position 1. The step name counts the 2 channels copied.
  const AppliedEdit copied = session.Apply([&](UserData& d) {
    return CopyChannelsEdit(d, *src, true, {1, 2}, 1);
  });
  EXPECT_EQ(copied.outcome.step.English(), "Copy 2 Channels");
  EXPECT_EQ(session.UndoName().English(), "Copy 2 Channels");
  const auto after = std::make_unique<UserData>(session.Data());
  session.Undo();
  EXPECT_TRUE(SameDocument(session.Data(), *before));
  session.Redo();
  EXPECT_TRUE(SameDocument(session.Data(), *after));

  auto far = Document({{"Rai", 11766, false, 1, 1}});
  SetSatelliteName(far->WorkingImage, 1, "THOR");
  // The document has no satellite named "THOR", so the only channel is skipped and the edit is
  // refused.
  const AppliedEdit none =
      session.Apply([&](UserData& d) { return CopyChannelsEdit(d, *far, true, {1}); });
  EXPECT_EQ(none.outcome.refusal.English(), "TV: 0 copied, 1 skipped, 0 transponders added");
  EXPECT_EQ(EnglishLines(none.outcome.lines),
            std::vector<std::string>{"skipped 1 \"Rai\": no satellite \"THOR\""});
  // The refused edit left the data as it was after the first copy.
  EXPECT_TRUE(SameDocument(session.Data(), *after));
  EXPECT_EQ(session.UndoName().English(), "Copy 2 Channels");
}

TEST(ChannelCopy, ChannelsPresentMarksTheSourcesChannelsTheDocumentHas) {
  auto d = Target();
  auto src = Document({{"Same", 11955, true, 100},
                       {"Other", 11954, true, 101},
                       {"Same, HOTBIRD", 11954, true, 100, 1}});
  // One flag per source channel, in list order. "Same" at 11955 is within 2 MHz of Doc and
  // present. A different program number, or the same one on satellite 1, is not present.
  EXPECT_EQ(ChannelsPresent(*d, *src, true), (std::vector<bool>{true, false, false}));
  // The source has no radio channels, so the radio flags are empty.
  EXPECT_EQ(ChannelsPresent(*d, *src, false), std::vector<bool>{});
}

}  // namespace
}  // namespace vantor::test
