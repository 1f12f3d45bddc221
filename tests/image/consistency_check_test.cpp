/*
 * Checks the consistency report against one document built with known faults. FaultyDocument sets
 * up satellites, antennas, transponders and six channels so that each check fires. kFound lists
 * the lines CheckDocument must give, in order: channels in list order with TV before radio, then
 * transponders. Marked adds the fixed marks and the closing count. FixDocument is compared with a
 * copy repaired field by field, and a second run must change nothing.
 */
#include "image/consistency_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "channel_list_document.h"
#include "image/image_fields.h"

namespace vantor::test {
namespace {

using Lines = std::vector<std::string>;

// Satellite 0 ASTRA on antenna 1, satellite 1 HOTBIRD on antenna 2, antenna
// 3 without a satellite; transponder 2 repeats transponder 0, 3 is free.
// Every channel but TV 1 has something wrong.
std::unique_ptr<UserData> FaultyDocument(uint8_t version) {
  auto d = EmptyChannelDocument(version);
  ImageBuffer& img = d->WorkingImage;
  SetSatelliteName(img, 0, "ASTRA");
  SetSatelliteName(img, 1, "HOTBIRD");
  // Antennas 0 and 1 point at satellites 0 and 1, and every other antenna gets 63, which the
  // report reads as no satellite. Antenna index 2 is reported as antenna 3.
  for (int a = 0; a < 64; ++a) SetAntennaSatellite(img, a, a < 2 ? uint8_t(a) : 63);
  SetUpTransponder(*d, 0, 0, 11494, true);
  SetUpTransponder(*d, 1, 1, 11034, false);
  // Transponder 2 repeats transponder 0's satellite, frequency and polarity, which gives the
  // closing transponder line.
  SetUpTransponder(*d, 2, 0, 11494, true);
  // With two providers, Sky's provider 5 is out of range while Bayern's provider 2 is not.
  SetProviderCount(img, 2);
  // Appends and tunes a channel; the returned record lets a caller set the pids the lambda leaves
  // alone.
  auto channel = [&](bool isTv, const char* name, uint8_t antenna, uint8_t satellite, int tp,
                     uint16_t program, uint8_t provider) {
    const int c = AppendChannel(*d, isTv, name);
    TuneChannel(*d, c, satellite, tp, program);
    SetChannelAntenna(img, c, antenna);
    SetChannelProvider(img, c, provider);
    return c;
  };
  channel(true, "Das Erste", 0, 0, 0, 1, 0);
  const int sky = channel(true, "Sky Cinema", 0, 0, 1, 2, 5);
  // The pid word goes in as given, so the check finds 9000 above 8191.
  SetChannelPidWord(img, sky, ChannelPid::Audio, 9000);
  // TV 3 has a blank name and sits on antenna index 2 and satellite 63; its provider 0xFF draws no
  // line.
  channel(true, "   ", 2, 63, 0, 3, 0xFF);
  const int free = channel(true, "Free TP", 0, 0, 3, 4, 2);
  SetChannelPidWord(img, free, ChannelPid::Video, 8192);
  SetChannelPidWord(img, free, ChannelPid::Teletext, 0xFFFF);
  // TV 5 repeats TV 1's name, satellite and program on transponder 2, whose frequency and polarity
  // equal transponder 0's; the report calls it a duplicate of TV 1.
  channel(true, "Das Erste", 0, 0, 2, 1, 0);
  // Bayern's transponder 1 belongs to its satellite 1, so only its pcr pid is wrong.
  const int bayern = channel(false, "Bayern 3", 1, 1, 1, 9, 2);
  SetChannelPidWord(img, bayern, ChannelPid::Pcr, 9000);
  return d;
}

const Lines kFound = {
    "TV 2 Sky Cinema: transponder 1 belongs to satellite HOTBIRD",
    "TV 2 Sky Cinema: audio pid 9000 above 8191",
    "TV 2 Sky Cinema: provider 5 beyond 2",
    "TV 3 : no satellite",
    "TV 3 : antenna 3 has no satellite",
    "TV 3 : no name",
    "TV 4 Free TP: transponder 3 is free",
    "TV 4 Free TP: video pid 8192 above 8191",
    "TV 4 Free TP: teletext pid 65535 above 8191",
    "TV 5 Das Erste: duplicate of TV 1",
    "Radio 1 Bayern 3: pcr pid 9000 above 8191",
    "Transponder 2: same frequency and polarity as transponder 0",
};

// kFound with the repaired lines marked, and the count that remains.
Lines Marked(const std::vector<int>& fixed, int remaining) {
  Lines lines = kFound;
  // Marks are appended in place, so the order stays that of kFound; indices count from 0.
  for (int i : fixed) lines[size_t(i)] += " (fixed)";
  // A count of 1 takes the singular, so Marked({}, 1) ends in "1 problem".
  lines.push_back(remaining == 1 ? "1 problem" : std::to_string(remaining) + " problems");
  return lines;
}

TEST(CheckDocument, ListsEachProblemInItsPlace) {
  const auto d = FaultyDocument(kVersion15);
  const CheckReport report = CheckDocument(*d);
  EXPECT_EQ(EnglishLines(report.Lines()), Marked({}, 12));
  EXPECT_EQ(report.remaining, 12);
  EXPECT_EQ(report.FixedCount(), 0);
  // Each channel's line names that channel, for the list to go to it.
  std::vector<std::string> named;
  // p.channel is empty for the transponder line, which names no channel.
  for (const CheckProblem& p : report.problems)
    named.push_back(p.channel ? std::string(p.channel->isTv ? "TV " : "Radio ") +
                                    std::to_string(p.channel->number)
                              : "none");
  EXPECT_EQ(named, Lines({"TV 2", "TV 2", "TV 2", "TV 3", "TV 3", "TV 3", "TV 4", "TV 4", "TV 4",
                          "TV 5", "Radio 1", "none"}));
}

TEST(CheckDocument, ProvidersCountOnlyWhereTheVersionHasThem) {
  for (uint8_t version : {kVersion14, kVersion16, kVersion17}) {
    const auto d = FaultyDocument(version);
    Lines expected = kFound;
    // Only the provider line depends on the version, so 12 - 1 = 11 problems remain.
    std::erase(expected, "TV 2 Sky Cinema: provider 5 beyond 2");
    expected.push_back("11 problems");
    EXPECT_EQ(EnglishLines(CheckDocument(*d).Lines()), expected) << int(version);
  }
}

TEST(CheckDocument, CountsOneOrNone) {
  auto d = EmptyChannelDocument(kVersion15);
  EXPECT_EQ(EnglishLines(CheckDocument(*d).Lines()), Lines{"no problems"});
  SetUpTransponder(*d, 7, 4, 12000, false);
  SetUpTransponder(*d, 9, 4, 12000, false);
  SetUpTransponder(*d, 8, 5, 12000, false);  // another satellite
  SetUpTransponder(*d, 10, 4, 12000, true);  // another polarity
  // Only 7 and 9 share satellite, frequency and polarity; the later number is reported, naming the
  // earlier one.
  EXPECT_EQ(EnglishLines(CheckDocument(*d).Lines()),
            (Lines{"Transponder 9: same frequency and polarity as transponder 7", "1 problem"}));
}

TEST(FixDocument, RepairsPidsAndProvidersOnly) {
  auto d = FaultyDocument(kVersion15);
  // What the repairs write, done field by field.
  auto expected = std::make_unique<UserData>(*d);
  ImageBuffer& img = expected->WorkingImage;
  const int sky = expected->TvOrderList[1], free = expected->TvOrderList[3];
  const int bayern = expected->RadioOrderList[0];
  // The value setter stores what the fix writes. Read back, 9000 gives 9000 & 0x1FFF = 808, 8192
  // gives 0 and 0xFFFF gives 8191.
  SetChannelPidValue(img, sky, ChannelPid::Audio, 9000);
  // The out-of-range provider is reset to 0.
  SetChannelProvider(img, sky, 0);
  SetChannelPidValue(img, free, ChannelPid::Video, 8192);
  SetChannelPidValue(img, free, ChannelPid::Teletext, 0xFFFF);
  SetChannelPidValue(img, bayern, ChannelPid::Pcr, 9000);

  const CheckReport fixed = FixDocument(*d);
  // Entries 1, 2, 7, 8 and 10 of kFound are the audio, provider, video, teletext and pcr faults,
  // so 12 - 5 = 7 remain.
  EXPECT_EQ(EnglishLines(fixed.Lines()), Marked({1, 2, 7, 8, 10}, 7));
  EXPECT_EQ(fixed.FixedCount(), 5);
  EXPECT_TRUE(SameDocument(*d, *expected));
  EXPECT_EQ(ChannelPidValue(d->WorkingImage, sky, ChannelPid::Audio), 9000 & 0x1FFF);

  // What remains has no safe answer: a second fix changes nothing.
  const CheckReport again = FixDocument(*d);
  EXPECT_EQ(again.FixedCount(), 0);
  EXPECT_EQ(again.remaining, 7);
  EXPECT_TRUE(SameDocument(*d, *expected));
}

}  // namespace
}  // namespace vantor::test
