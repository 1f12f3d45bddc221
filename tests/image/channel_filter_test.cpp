// The channel filter: each option alone, options combined, and the groups a
// document's version has.

#include "image/channel_filter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "channel_list_document.h"
#include "image/image_fields.h"

namespace vantor::test {
namespace {

// One TV channel of the fixture: its satellite record, its scrambled and lock flags, and its
// favourite groups.
struct Channel {
  const char* name;
  uint8_t satellite;
  bool scrambled;
  bool locked;
  std::vector<int> groups;
};

// TV channels 1..6 on satellites 0 "ASTRA 19E", 1 "HOTBIRD" and 2 "astra 19e".
std::unique_ptr<UserData> FilterDocument(uint8_t version) {
  auto d = EmptyChannelDocument(version);
  ImageBuffer& img = d->WorkingImage;
  SetSatelliteName(img, 0, "ASTRA 19E");
  SetSatelliteName(img, 1, "HOTBIRD");
  // This name differs from satellite 0 only in case and a trailing space, so a satellite filter
  // that ignores both treats the two satellites as one.
  SetSatelliteName(img, 2, "astra 19e ");
  const Channel channels[] = {
      {"Das Erste", 0, false, false, {1}}, {"ZDF", 0, true, true, {}},
      {"Sky Cinema", 1, true, false, {4}}, {"RTL 2", 2, false, true, {2, 5}},
      {"Channel 5", 1, false, false, {}},  {"zdf info", 0, false, false, {3}},
  };
  for (const Channel& ch : channels) {
    const int c = AppendChannel(*d, true, ch.name);
    SetChannelSatellite(img, c, ch.satellite);
    SetChannelScrambled(img, c, ch.scrambled);
    SetChannelLock(img, c, ch.locked);
    // Groups 4-6 are set even in a version 1.4 document; the refusal test shows that they are then
    // ignored.
    for (int g : ch.groups) SetChannelFavourite(img, c, g, true);
  }
  return d;
}

// A filter with only the name set; every other option keeps its default.
ChannelFilter Named(std::string text) {
  ChannelFilter f;
  f.name = std::move(text);
  return f;
}

ChannelFilter OnSatellite(std::string name) {
  ChannelFilter f;
  f.satellite = std::move(name);
  return f;
}

TEST(ChannelFilter, EachOptionAloneAndCombined) {
  using S = ChannelFilter::Scrambling;
  struct Case {
    const char* what;
    ChannelFilter filter;
    std::vector<int> numbers;
  };
  // The expected rows are channel numbers. Digits match both a channel number and the names that
  // hold them: "2" finds ZDF as channel 2 and "RTL 2" by name, while "05" finds only channel 5,
  // since no name holds "05". " Astra 19E" matches satellites 0 and 2, giving channels 1, 2 and 6
  // from the first and 4 from the second.
  const Case cases[] = {
      {"no option", {}, {1, 2, 3, 4, 5, 6}},
      {"a name, case aside", Named("zDf"), {2, 6}},
      {"digits: the number and the names that hold them", Named("2"), {2, 4}},
      {"digits with a leading zero", Named("05"), {5}},
      {"a number beyond the list", Named("9"), {}},
      {"every satellite of the name", OnSatellite(" Astra 19E"), {1, 2, 4, 6}},
      {"another satellite", OnSatellite("hotbird"), {3, 5}},
      {"free", {.scrambling = S::Free}, {1, 4, 5, 6}},
      {"scrambled", {.scrambling = S::Scrambled}, {2, 3}},
      {"locked", {.locked = true}, {2, 4}},
      {"group 1", {.favourite = 1}, {1}},
      {"group 5", {.favourite = 5}, {4}},
      {"no group", {.noFavourite = true}, {2, 5}},
      {"scrambled and locked", {.scrambling = S::Scrambled, .locked = true}, {2}},
      {"a name and free", {.name = "zdf", .scrambling = S::Free}, {6}},
      {"a satellite and scrambled", {.satellite = "HOTBIRD", .scrambling = S::Scrambled}, {3}},
      {"a group and no group", {.favourite = 4, .noFavourite = true}, {}},
  };
  // Version 1.5 has groups 4-6, so every case here is accepted.
  const auto d = FilterDocument(kVersion15);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An empty refusal means the filter is accepted.
    EXPECT_EQ(ChannelFilterRefusal(*d, c.filter), "");
    EXPECT_EQ(FilteredChannels(*d, true, c.filter), c.numbers);
    // The fixture has no radio channels, so every filter finds none there.
    EXPECT_EQ(FilteredChannels(*d, false, c.filter), std::vector<int>{});
  }
  EXPECT_TRUE(ChannelFilter{}.IsEmpty());
  EXPECT_FALSE(Named("x").IsEmpty());
}

TEST(ChannelFilter, RefusesGroupsAndSatellitesTheDocumentLacks) {
  const auto d = FilterDocument(kVersion14);
  // Group 4 on version 1.4 and group 7 on any version are refused, each with its own reason; group
  // 3 is accepted.
  EXPECT_EQ(ChannelFilterRefusal(*d, {.favourite = 4}), "version 1.4 has no favourite groups 4-6");
  EXPECT_EQ(ChannelFilterRefusal(*d, {.favourite = 7}), "there is no favourite group 7");
  EXPECT_EQ(ChannelFilterRefusal(*d, {.favourite = 3}), "");
  EXPECT_EQ(ChannelFilterRefusal(*d, OnSatellite("THOR")), "no satellite is named 'THOR'");
  // A refused filter still gives an answer: no channels.
  EXPECT_EQ(FilteredChannels(*d, true, OnSatellite("THOR")), std::vector<int>{});
  EXPECT_EQ(FilteredChannels(*d, true, {.favourite = 4}), std::vector<int>{});
  // Channel 3 is in group 4 only, which a "1.4" document does not show.
  EXPECT_EQ(FilteredChannels(*d, true, {.noFavourite = true}), (std::vector<int>{2, 3, 5}));
}

}  // namespace
}  // namespace vantor::test
