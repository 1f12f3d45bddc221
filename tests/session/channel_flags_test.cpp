#include "session/edits/channel_flags.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "channel_list_document.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "session/edits/step_names.h"

namespace vantor::test {
namespace {

using enum FlagChange;

// The flags of each TV channel: "L" for the lock, "S" for skip, "X" for
// scrambled, then the digits of its groups ("LX26").
std::vector<std::string> Flags(const UserData& d) {
  std::vector<std::string> flags;
  for (int k = 0; k < d.TvCount; ++k) {
    const int c = d.TvOrderList[size_t(k)];
    const ImageBuffer& img = d.WorkingImage;
    std::string f = ChannelLock(img, c) ? "L" : "";
    if (ChannelSkip(img, c)) f += 'S';
    if (ChannelScrambled(img, c)) f += 'X';
    for (int g = 1; g <= 6; ++g)
      if (ChannelFavourite(img, c, g)) f += char('0' + g);
    flags.push_back(f);
  }
  return flags;
}

// Five TV channels with the flags `start` (as Flags writes them), the spare
// bit 3 of the first flag byte and a satellite in the second, which no
// flag change may touch, and one radio channel.
std::unique_ptr<UserData> FlagDocument(uint8_t version, const std::vector<std::string>& start = {
                                                            "", "LS1", "X26", "LSX123456", "4"}) {
  auto d = EmptyChannelDocument(version);
  for (const std::string& flags : start) {
    const int c = AppendChannel(*d, true, "C");
    ImageBuffer& img = d->WorkingImage;
    const size_t flagsA = layout::Channel(c) + 12;
    img.SetU8(flagsA, uint8_t(img.U8(flagsA) | 0x08));
    SetChannelSatellite(img, c, 17);
    for (char f : flags) {
      if (f == 'L') SetChannelLock(img, c, true);
      if (f == 'S') SetChannelSkip(img, c, true);
      if (f == 'X') SetChannelScrambled(img, c, true);
      if (f >= '1' && f <= '6') SetChannelFavourite(img, c, f - '0', true);
    }
  }
  AppendChannel(*d, false, "R");
  return d;
}

TEST(SetChannelFlags, ChangesOnlyTheChosenBitsOfTheRange) {
  struct Case {
    uint8_t version;
    int first, last;
    ChannelFlagChanges changes;
    std::vector<std::string> flags;  // before: "", "LS1", "X26", "LSX123456", "4"
  };
  const Case cases[] = {
      {kVersion15, 2, 4, {.lock = Set}, {"", "LS1", "LX26", "LSX123456", "4"}},
      {kVersion15, 1, 5, {.lock = Clear}, {"", "S1", "X26", "SX123456", "4"}},
      {kVersion15,
       1,
       5,
       {.favourites = {Clear, Leave, Set, Leave, Leave, Leave}},
       {"3", "LS3", "X236", "LSX23456", "34"}},
      {kVersion15,
       3,
       3,
       {.lock = Set, .favourites = {Set, Set, Set, Clear, Clear, Clear}},
       {"", "LS1", "LX123", "LSX123456", "4"}},
      {kVersion15,
       4,
       5,
       {.favourites = {Leave, Leave, Leave, Clear, Set, Leave}},
       {"", "LS1", "X26", "LSX12356", "5"}},
      // Skip and scrambled share the lock's byte and change alone.
      {kVersion15, 1, 3, {.skip = Set}, {"S", "LS1", "SX26", "LSX123456", "4"}},
      {kVersion15, 2, 5, {.skip = Clear}, {"", "L1", "X26", "LX123456", "4"}},
      {kVersion15, 1, 5, {.scrambled = Set}, {"X", "LSX1", "X26", "LSX123456", "X4"}},
      {kVersion15, 3, 4, {.scrambled = Clear}, {"", "LS1", "26", "LS123456", "4"}},
      {kVersion14, 1, 5, {.skip = Clear, .scrambled = Set}, {"X", "LX1", "X26", "LX123456", "X4"}},
      {kVersion17,
       2,
       2,
       {.lock = Clear, .favourites = {Clear}, .skip = Clear, .scrambled = Set},
       {"", "X", "X26", "LSX123456", "4"}},
      // Without six groups, groups 4 to 6 are kept as they are.
      {kVersion14, 1, 5, {.favourites = {Set, Clear}}, {"1", "LS1", "X16", "LSX13456", "14"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "channels " << c.first << "-" << c.last << " version " << int(c.version));
    auto d = FlagDocument(c.version);
    auto before = std::make_unique<UserData>(*d);
    ASSERT_FALSE(SetChannelFlags(*d, true, c.first, c.last, c.changes).Refused());
    EXPECT_EQ(Flags(*d), c.flags);
    // Only the two flag bytes of the range's records changed, and within
    // them the spare bit and the satellite stayed.
    for (int k = 0; k < d->TvCount; ++k) {
      const int r = d->TvOrderList[size_t(k)];
      EXPECT_EQ(d->WorkingImage.U8(layout::Channel(r) + 12) & 0x08, 0x08);
      EXPECT_EQ(ChannelSatellite(d->WorkingImage, r), 17);
      const bool inRange = k + 1 >= c.first && k + 1 <= c.last;
      for (int b = 12; b <= 13; ++b) {
        if (inRange) continue;
        const size_t at = layout::Channel(r) + size_t(b);
        EXPECT_EQ(d->WorkingImage.U8(at), before->WorkingImage.U8(at));
      }
      ImageBuffer& was = before->WorkingImage;
      SetChannelLock(was, r, ChannelLock(d->WorkingImage, r));
      SetChannelSkip(was, r, ChannelSkip(d->WorkingImage, r));
      SetChannelScrambled(was, r, ChannelScrambled(d->WorkingImage, r));
      for (int g = 1; g <= 6; ++g)
        SetChannelFavourite(was, r, g, ChannelFavourite(d->WorkingImage, r, g));
    }
    EXPECT_TRUE(SameDocument(*d, *before));
  }
}

TEST(SetChannelFlags, RefusesWithoutChangingAnything) {
  struct Case {
    uint8_t version;
    bool isTv;
    int first, last;
    ChannelFlagChanges changes;
    const char* message;
  };
  const Case cases[] = {
      {kVersion15, true, 0, 2, {.lock = Set}, "channels 0-2 are not in the TV list (1..5)"},
      {kVersion15, true, 5, 6, {.lock = Set}, "channels 5-6 are not in the TV list (1..5)"},
      {kVersion15, true, 3, 2, {.lock = Set}, "channels 3-2 are not in the TV list (1..5)"},
      {kVersion15, false, 2, 2, {.lock = Set}, "channels 2 are not in the radio list (1..1)"},
      {kVersion14,
       true,
       1,
       5,
       {.favourites = {Set, Leave, Leave, Set}},
       "version 1.4 has no favourite groups 4-6"},
      {kVersion17,
       true,
       1,
       1,
       {.favourites = {Leave, Leave, Leave, Leave, Leave, Clear}},
       "version 1.7 has no favourite groups 4-6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    auto d = FlagDocument(c.version);
    const auto before = std::make_unique<UserData>(*d);
    const EditOutcome r = SetChannelFlags(*d, c.isTv, c.first, c.last, c.changes);
    EXPECT_EQ(r.refusal.English(), c.message);
    EXPECT_TRUE(SameDocument(*d, *before));
  }
}

TEST(SetChannelFlags, NamesItsStep) {
  EXPECT_EQ(SetFlagsStepName(20).English(), "Set Flags of 20 Channels");
  EXPECT_EQ(SetFlagsStepName(1).English(), "Set Flags of 1 Channel");
  EXPECT_FALSE(AnyChange(ChannelFlagChanges{}));
  EXPECT_TRUE(
      AnyChange(ChannelFlagChanges{.favourites = {Leave, Leave, Leave, Leave, Leave, Clear}}));
  EXPECT_TRUE(AnyChange(ChannelFlagChanges{.skip = Set}));
  EXPECT_TRUE(AnyChange(ChannelFlagChanges{.scrambled = Clear}));
}

// The rows of a filtered list are scattered numbers: only those channels
// change, each once however often it is named, and a number outside the
// list refuses the whole change.
TEST(SetChannelFlags, OfListedNumbersChangesOnlyThoseChannels) {
  struct Case {
    uint8_t version;
    std::vector<int> numbers;
    ChannelFlagChanges changes;
    std::vector<std::string> flags;  // before: "", "LS1", "X26", "LSX123456", "4"
    const char* step;
  };
  const Case cases[] = {
      {kVersion15,
       {1, 3, 5},
       {.lock = Set},
       {"L", "LS1", "LX26", "LSX123456", "L4"},
       "Set Flags of 3 Channels"},
      {kVersion15,
       {4, 2, 4},
       {.favourites = {Clear, Set}, .skip = Clear},
       {"", "L2", "X26", "LX23456", "4"},
       "Set Flags of 2 Channels"},
      {kVersion14,
       {5},
       {.scrambled = Set},
       {"", "LS1", "X26", "LSX123456", "X4"},
       "Set Flags of 1 Channel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    auto d = FlagDocument(c.version);
    const EditOutcome r = SetChannelFlags(*d, true, c.numbers, c.changes);
    EXPECT_EQ(r.step.English(), c.step);
    EXPECT_EQ(Flags(*d), c.flags);
  }

  struct Refused {
    uint8_t version;
    std::vector<int> numbers;
    ChannelFlagChanges changes;
    const char* message;
  };
  const Refused refusals[] = {
      {kVersion15, {2, 6}, {.lock = Set}, "channel 6 is not in the TV list (1..5)"},
      {kVersion15, {0}, {.lock = Set}, "channel 0 is not in the TV list (1..5)"},
      {kVersion15, {}, {.lock = Set}, "no channel is chosen"},
      {kVersion14,
       {1, 3},
       {.favourites = {Leave, Leave, Leave, Leave, Set}},
       "version 1.4 has no favourite groups 4-6"},
  };
  for (const Refused& c : refusals) {
    SCOPED_TRACE(c.message);
    auto d = FlagDocument(c.version);
    const auto before = std::make_unique<UserData>(*d);
    EXPECT_EQ(SetChannelFlags(*d, true, c.numbers, c.changes).refusal.English(), c.message);
    EXPECT_TRUE(SameDocument(*d, *before));
  }
}

// Each state written as "L" lock, "S" skip, "X" scrambled, "1".."6" the
// groups, each followed by "+" (every channel), "-" (none) or "~" (some).
std::string StatesText(const ChannelFlagStates& s) {
  const auto mark = [](FlagState f) {
    return f == FlagState::Set ? '+' : f == FlagState::Clear ? '-' : '~';
  };
  std::string text = {'L', mark(s.lock), 'S', mark(s.skip), 'X', mark(s.scrambled)};
  for (int g = 1; g <= 6; ++g) text += {char('0' + g), mark(s.favourites[g - 1])};
  return text;
}

TEST(RangeFlagStates, TellsWhetherAllSomeOrNoneOfTheRangeHaveEachFlag) {
  struct Case {
    bool isTv;
    int first, last;
    const char* states;
  };
  // The TV flags: "", "LS1", "X26", "LSX123456", "4"; the radio channel has none.
  const Case cases[] = {
      {true, 1, 1, "L-S-X-1-2-3-4-5-6-"},
      {true, 2, 2, "L+S+X-1+2-3-4-5-6-"},
      {true, 2, 4, "L~S~X~1~2~3~4~5~6~"},
      {true, 3, 4, "L~S~X+1~2+3~4~5~6+"},
      {true, 4, 5, "L~S~X~1~2~3~4+5~6~"},
      {true, 1, 5, "L~S~X~1~2~3~4~5~6~"},
      {true, 4, 4, "L+S+X+1+2+3+4+5+6+"},
      // A range reaching past the list counts the channels that are in it.
      {true, 4, 9, "L~S~X~1~2~3~4+5~6~"},
      {true, 0, 1, "L-S-X-1-2-3-4-5-6-"},
      {false, 1, 1, "L-S-X-1-2-3-4-5-6-"},
      // No channel: nothing is set.
      {false, 2, 3, "L-S-X-1-2-3-4-5-6-"},
  };
  const auto d = FlagDocument(kVersion15);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.isTv ? "TV " : "radio ") << c.first << "-" << c.last);
    EXPECT_EQ(StatesText(RangeFlagStates(*d, c.isTv, c.first, c.last)), c.states);
  }
}

TEST(ChannelsFlagStates, JoinsTheListedChannelsOnly) {
  struct Case {
    std::vector<int> numbers;
    const char* states;
  };
  // The TV flags: "", "LS1", "X26", "LSX123456", "4".
  const Case cases[] = {
      {{2, 4}, "L+S+X~1+2~3~4~5~6~"},
      {{3, 5}, "L-S-X~1-2~3-4~5-6~"},
      {{5}, "L-S-X-1-2-3-4+5-6-"},
      // Numbers outside the list hold no channel.
      {{0, 4, 6}, "L+S+X+1+2+3+4+5+6+"},
      {{}, "L-S-X-1-2-3-4-5-6-"},
  };
  const auto d = FlagDocument(kVersion15);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.numbers));
    EXPECT_EQ(StatesText(ChannelsFlagStates(*d, true, c.numbers)), c.states);
  }
}

}  // namespace
}  // namespace vantor::test
