#include "image/channel_search.h"

#include <gtest/gtest.h>

#include "channel_list_document.h"

namespace vantor::test {
namespace {

TEST(FindChannel, WalksTheMatchesRoundTheList) {
  auto d = EmptyChannelDocument(kVersion15);
  for (const char* name : {"Das Erste", "ZDF", "arte", "Sky 12", "RTL", "ARTE HD", "3sat", "Sat.1",
                           "ProSieben", "\xC4gypten", "112 News", "Nick"})
    AppendChannel(*d, true, name);
  for (const char* name : {"Bayern 3", "SWR3", "Arte Radio"}) AppendChannel(*d, false, name);
  struct Case {
    const char* text;
    int current;
    FindStep step;
    int found;
    bool isTv = true;
  };
  using enum FindStep;
  const Case cases[] = {
      {"arte", 1, First, 3},
      {"arte", 3, First, 3},  // the current row itself is the first match from it
      {"ARTE", 4, First, 6},
      {"aRtE", 7, First, 3},  // round past the end
      {"arte", 0, First, 3},
      {"arte", 3, Next, 6},
      {"arte", 6, Next, 3},
      {"arte", 4, Next, 6},  // from a row that does not match
      {"arte", 7, Next, 3},
      {"arte", 6, Previous, 3},
      {"arte", 3, Previous, 6},
      {"arte", 4, Previous, 3},
      {"arte", 0, Previous, 6},
      {"12", 1, First, 12},  // the channel number first, wherever the current row is
      {"12", 5, First, 12},
      {"12", 12, Next, 4},  // then the names that contain it, in list order
      {"12", 4, Next, 11},
      {"12", 11, Next, 12},
      {"12", 12, Previous, 11},
      {"12", 4, Previous, 12},
      {"12", 7, Next, 11},
      {"12", 2, Previous, 11},  // before the first name: round to the end of the walk
      {"1", 1, Next, 4},        // channel 1's own name is not walked again
      {"4", 3, Next, 4},        // a number whose channel is the only match
      {"99", 1, First, 0},
      {"013", 1, First, 0},
      {"xyz", 1, First, 0},
      {"", 1, First, 0},
      {"\xE4", 1, First, 0},  // only A-Z and a-z match their other case
      {"\xC4", 1, First, 10},
      {"3", 1, First, 3, false},
      {"3", 3, Next, 1, false},
      {"arte", 1, First, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" from " << c.current << " step "
                                    << int(c.step) << (c.isTv ? " TV" : " radio"));
    EXPECT_EQ(FindChannel(*d, c.isTv, c.text, c.current, c.step), c.found);
  }
}

// A filtered list finds among its shown rows only: hidden matches are
// passed over, a hidden number names nothing.
TEST(FindChannel, AmongShownNumbersPassesOverTheOthers) {
  auto d = EmptyChannelDocument(kVersion15);
  for (const char* name : {"arte", "ZDF", "ARTE HD", "Sky 12", "arte 2", "RTL"})
    AppendChannel(*d, true, name);
  const std::vector<int> shown = {2, 3, 4, 6};
  struct Case {
    const char* text;
    int current;
    FindStep step;
    int found;
  };
  using enum FindStep;
  const Case cases[] = {
      {"arte", 2, First, 3}, {"arte", 3, Next, 3}, {"arte", 6, Previous, 3},
      {"arte", 4, First, 3}, {"4", 2, First, 4},   {"1", 2, First, 4},
      {"12", 2, First, 4},   {"5", 2, First, 0},   {"rtl", 3, Previous, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" from " << c.current);
    EXPECT_EQ(FindChannel(*d, true, c.text, c.current, c.step, shown), c.found);
  }
}

TEST(FindChannel, AnEmptyListHasNoMatch) {
  auto d = EmptyChannelDocument(kVersion14);
  EXPECT_EQ(FindChannel(*d, true, "1", 0, FindStep::First), 0);
  EXPECT_EQ(FindChannel(*d, false, "a", 0, FindStep::Next), 0);
}

}  // namespace
}  // namespace vantor::test
