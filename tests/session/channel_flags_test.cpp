#include "session/channel_flags.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "channel_list_document.h"
#include "image/image_fields.h"
#include "image/image_layout.h"

namespace vantor::test {
namespace {

using enum FlagChange;

// The lock and favourite flags of each TV channel: "L" for the lock, then
// the digits of its groups ("L26").
std::vector<std::string> Flags(const UserData& d) {
  std::vector<std::string> flags;
  for (int k = 0; k < d.TvCount; ++k) {
    const int c = d.TvOrderList[size_t(k)];
    std::string f = ChannelLock(d.WorkingImage, c) ? "L" : "";
    for (int g = 1; g <= 6; ++g)
      if (ChannelFavourite(d.WorkingImage, c, g)) f += char('0' + g);
    flags.push_back(f);
  }
  return flags;
}

// Five TV channels whose flag bytes hold every other bit as well: skip and
// scrambled on all, the spare bit 3 on some, and flags to keep.
std::unique_ptr<UserData> FlagDocument(uint8_t version) {
  auto d = EmptyChannelDocument(version);
  const char* const start[] = {"", "L1", "26", "L123456", "4"};
  for (const char* flags : start) {
    const int c = AppendChannel(*d, true, "C");
    ImageBuffer& img = d->WorkingImage;
    SetChannelSkip(img, c, true);
    SetChannelScrambled(img, c, true);
    SetChannelSatellite(img, c, 17);
    SetChannelLock(img, c, flags[0] == 'L');
    for (const char* g = flags; *g; ++g)
      if (*g != 'L') SetChannelFavourite(img, c, *g - '0', true);
  }
  AppendChannel(*d, false, "R");
  return d;
}

TEST(SetChannelFlags, ChangesOnlyTheChosenBitsOfTheRange) {
  struct Case {
    uint8_t version;
    int first, last;
    ChannelFlagChanges changes;
    std::vector<std::string> flags;  // before: "", "L1", "26", "L123456", "4"
  };
  const Case cases[] = {
      {kVersion15, 2, 4, {.lock = Set}, {"", "L1", "L26", "L123456", "4"}},
      {kVersion15, 1, 5, {.lock = Clear}, {"", "1", "26", "123456", "4"}},
      {kVersion15,
       1,
       5,
       {.favourites = {Clear, Leave, Set, Leave, Leave, Leave}},
       {"3", "L3", "236", "L23456", "34"}},
      {kVersion15,
       3,
       3,
       {.lock = Set, .favourites = {Set, Set, Set, Clear, Clear, Clear}},
       {"", "L1", "L123", "L123456", "4"}},
      {kVersion15,
       4,
       5,
       {.favourites = {Leave, Leave, Leave, Clear, Set, Leave}},
       {"", "L1", "26", "L12356", "5"}},
      // Without six groups, groups 4 to 6 are kept as they are.
      {kVersion14, 1, 5, {.favourites = {Set, Clear}}, {"1", "L1", "16", "L13456", "14"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "channels " << c.first << "-" << c.last << " version " << int(c.version));
    auto d = FlagDocument(c.version);
    auto before = std::make_unique<UserData>(*d);
    ASSERT_TRUE(SetChannelFlags(*d, true, c.first, c.last, c.changes));
    EXPECT_EQ(Flags(*d), c.flags);
    // Only the two flag bytes of the range's records changed, and within
    // them skip, scrambled and the satellite stayed.
    for (int k = 0; k < d->TvCount; ++k) {
      const int r = d->TvOrderList[size_t(k)];
      EXPECT_TRUE(ChannelSkip(d->WorkingImage, r));
      EXPECT_TRUE(ChannelScrambled(d->WorkingImage, r));
      EXPECT_EQ(ChannelSatellite(d->WorkingImage, r), 17);
      const bool inRange = k + 1 >= c.first && k + 1 <= c.last;
      for (int b = 12; b <= 13; ++b) {
        if (inRange) continue;
        const size_t at = layout::Channel(r) + size_t(b);
        EXPECT_EQ(d->WorkingImage.U8(at), before->WorkingImage.U8(at));
      }
      SetChannelLock(before->WorkingImage, r, ChannelLock(d->WorkingImage, r));
      for (int g = 1; g <= 6; ++g)
        SetChannelFavourite(before->WorkingImage, r, g, ChannelFavourite(d->WorkingImage, r, g));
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
    const NamedEditResult r = SetChannelFlags(*d, c.isTv, c.first, c.last, c.changes);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, c.message);
    EXPECT_TRUE(SameDocument(*d, *before));
  }
}

TEST(SetChannelFlags, NamesItsStep) {
  EXPECT_EQ(SetFlagsStepName(20), "Set Flags of 20 Channels");
  EXPECT_EQ(SetFlagsStepName(1), "Set Flags of 1 Channel");
  EXPECT_FALSE(ChannelFlagChanges{}.Any());
  EXPECT_TRUE((ChannelFlagChanges{.favourites = {Leave, Leave, Leave, Leave, Leave, Clear}}.Any()));
}

}  // namespace
}  // namespace vantor::test
