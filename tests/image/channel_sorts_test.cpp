/*
 * Checks the channel list sorts against the exchange sort and against fixed expectations. Each
 * test builds its documents with EmptyChannelDocument and AppendChannel, sorts them in place with
 * SortChannels and a SortKey, then reads them back through ListNames, OrderList and the image
 * field getters. Name sorts order TV names by byte value and put radio names into capitals. Flag
 * and key sorts keep the old order among equal entries. Keys with no sort return false and leave
 * the document unchanged, and NumbersFollowPositions confirms that stored channel numbers match
 * list positions after each sort.
 */
#include "image/channel_sorts.h"

#include <gtest/gtest.h>

#include <random>
#include <string_view>

#include "channel_list_document.h"
#include "exchange_name_sort.h"
#include "image/image_fields.h"
#include "image/order_lists.h"

namespace vantor::test {
namespace {

using Names = std::vector<std::string>;

// Both lists hold the same names, so every case shows TV and radio side by side.
std::unique_ptr<UserData> TwoLists(const Names& names, uint8_t version = kVersion15) {
  auto d = EmptyChannelDocument(version);
  // The TV list is filled first and then the radio list, each with the names in the order given.
  for (bool isTv : {true, false})
    for (const std::string& name : names) AppendChannel(*d, isTv, name);
  return d;
}

TEST(NameSort, MatchesTheExchangePassOnRandomLists) {
  // Repeated names, mixed case, prefixes, an empty name and a byte above 0x7F.
  const Names pool = {"ard", "ARD", "Ard", "arte", "ARTE", "zdf",      "ZDF",  "zdf ",
                      "",    "Z",   "a",   "n-tv", "N24",  "\xE4rger", "Sat.1"};
  // The fixed seed draws the same lists on every run, so a failure repeats. Sizes 0 to 2 give the
  // exchange sort no pass or a single pass.
  std::mt19937 random(8);
  for (int size : {0, 1, 2, 3, 17, 60, 200}) {
    for (bool descending : {false, true}) {
      SCOPED_TRACE(testing::Message() << size << " channels, descending " << descending);
      auto fast = EmptyChannelDocument(kVersion15);
      for (int i = 0; i < size; ++i)
        for (bool isTv : {true, false}) AppendChannel(*fast, isTv, pool[random() % pool.size()]);
      // The copy is taken before sorting, so both sorts start from the same bytes and lists.
      auto plain = std::make_unique<UserData>(*fast);
      ASSERT_TRUE(SortChannels(*fast, SortKey::Name, descending));
      ExchangeNameSort(*plain, descending);
      // SameDocument compares everything, so the fast sort must also capitalise the same radio
      // names and set the same numbers as the exchange pass.
      EXPECT_TRUE(SameDocument(*fast, *plain));
      EXPECT_TRUE(NumbersFollowPositions(*fast));
    }
  }
}

TEST(NameSort, TvNamesByByteValueRadioNamesInCapitals) {
  struct Case {
    Names names;
    bool descending;
    Names tv;
    Names radio;
  };
  // TV order follows byte values, so every capital comes before every small letter: "A" "B" "a"
  // "b". Radio names are compared in capitals and stored that way, so "b" and "B" both end as "B".
  // The byte 0xE4 sorts after "z" and keeps its value in the radio list.
  const Case cases[] = {
      {{"b", "B", "a", "A"}, false, {"A", "B", "a", "b"}, {"A", "A", "B", "B"}},
      {{"b", "B", "a", "A"}, true, {"b", "a", "B", "A"}, {"B", "B", "A", "A"}},
      {{"ab", "a", "abc"}, false, {"a", "ab", "abc"}, {"A", "AB", "ABC"}},
      {{"\xE4", "z"}, false, {"z", "\xE4"}, {"Z", "\xE4"}},
      // One radio channel is not compared with anything, so it keeps its name.
      {{"ntv"}, false, {"ntv"}, {"ntv"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names.front());
    auto d = TwoLists(c.names);
    // What the window says after the sort is what the sort does.
    EXPECT_EQ(SortCapitalisesRadioNames(*d, SortKey::Name), c.names.size() >= 2);
    EXPECT_FALSE(SortCapitalisesRadioNames(*d, SortKey::Lock));
    ASSERT_TRUE(SortChannels(*d, SortKey::Name, c.descending));
    EXPECT_EQ(ListNames(*d, true), c.tv);
    EXPECT_EQ(ListNames(*d, false), c.radio);
  }
}

TEST(NameSort, CapitalsChangeOnlyTheLettersBeforeTheNul) {
  using namespace std::string_view_literals;
  // "x" and "y" are already in order in both lists, so the sort moves no entry and changes no
  // number; only the radio name bytes may change.
  auto d = TwoLists({"x", "y"});
  const int first = d->RadioOrderList[0];
  // The NUL ends the name for comparing and capitalising; the "q" stored after it must keep its
  // small letter.
  SetChannelName(d->WorkingImage, first, "a1-b\xE4\0q"sv);
  ImageBuffer expected = d->WorkingImage;
  SetChannelName(expected, first, "A1-B\xE4\0q"sv);
  // The second radio name is capitalised too, while the TV names stay as they are.
  SetChannelName(expected, d->RadioOrderList[1], "Y");
  ASSERT_TRUE(SortChannels(*d, SortKey::Name));
  EXPECT_TRUE(d->WorkingImage == expected);
}

TEST(FlagSort, ChannelsWithTheFlagComeFirstInTheirOrder) {
  struct Flag {
    SortKey key;
    void (*set)(ImageBuffer&, int);
  };
  const Flag flags[] = {
      {SortKey::Lock, [](ImageBuffer& img, int c) { SetChannelLock(img, c, true); }},
      {SortKey::Fav1, [](ImageBuffer& img, int c) { SetChannelFavourite(img, c, 1, true); }},
      {SortKey::Fav2, [](ImageBuffer& img, int c) { SetChannelFavourite(img, c, 2, true); }},
      {SortKey::Fav3, [](ImageBuffer& img, int c) { SetChannelFavourite(img, c, 3, true); }},
      {SortKey::Fav4, [](ImageBuffer& img, int c) { SetChannelFavourite(img, c, 4, true); }},
      {SortKey::Fav5, [](ImageBuffer& img, int c) { SetChannelFavourite(img, c, 5, true); }},
      {SortKey::Fav6, [](ImageBuffer& img, int c) { SetChannelFavourite(img, c, 6, true); }},
  };
  // Channels 2 and 4 carry the flag, so they lead in their old order and the rest follow in
  // theirs.
  const Names sorted = {"2", "4", "1", "3", "5", "6"};
  for (const Flag& flag : flags) {
    SCOPED_TRACE(int(flag.key));
    auto d = TwoLists({"1", "2", "3", "4", "5", "6"});
    for (bool isTv : {true, false})
      for (int position : {2, 4}) flag.set(d->WorkingImage, OrderList(*d, isTv)[position - 1]);
    ASSERT_TRUE(SortChannels(*d, flag.key));
    EXPECT_EQ(ListNames(*d, true), sorted);
    EXPECT_EQ(ListNames(*d, false), sorted);
    EXPECT_TRUE(NumbersFollowPositions(*d));
    // A second sort by the same flag leaves the order as it was.
    ASSERT_TRUE(SortChannels(*d, flag.key));
    EXPECT_EQ(ListNames(*d, true), sorted);
  }
}

TEST(KeySort, AntennaAndTransponderAscendingEqualKeysKeepTheirOrder) {
  struct Channel {
    const char* name;
    uint8_t antenna;
    uint16_t transponder;
  };
  // Antenna 63 and transponder 1023 are the largest values their 6- and 10-bit fields hold.
  const Channel channels[] = {{"a", 63, 0}, {"b", 1, 1023}, {"c", 0, 5}, {"d", 1, 5}, {"e", 0, 0}};
  auto d = EmptyChannelDocument(kVersion14);
  for (const Channel& ch : channels) {
    for (bool isTv : {true, false}) {
      const int c = AppendChannel(*d, isTv, ch.name);
      SetChannelAntenna(d->WorkingImage, c, ch.antenna);
      SetChannelTransponder(d->WorkingImage, c, ch.transponder);
    }
  }
  ASSERT_TRUE(SortChannels(*d, SortKey::Antenna));
  // By antenna: c and e (0) keep their order, then b and d (1), then a (63).
  EXPECT_EQ(ListNames(*d, false), (Names{"c", "e", "b", "d", "a"}));
  // This sort starts from the antenna order c e b d a, so ties follow it: e before a at 0, c
  // before d at 5, then b at 1023.
  ASSERT_TRUE(SortChannels(*d, SortKey::Transponder));
  EXPECT_EQ(ListNames(*d, true), (Names{"e", "a", "c", "d", "b"}));
  EXPECT_TRUE(NumbersFollowPositions(*d));
}

TEST(SortChannels, KeysWithoutASortChangeNothing) {
  // The names "b" "a" are out of order, so a name sort that ran would show in the document.
  auto d = TwoLists({"b", "a"}, kVersion14);
  // The flag on TV 2 gives a favourite-4 sort something to move, so an unchanged document shows
  // that none ran.
  SetChannelFavourite(d->WorkingImage, d->TvOrderList[1], 4, true);
  const UserData before = *d;
  // Favourite groups 4-6 exist only in a "1.5" document.
  for (int code : {0, 2, 6, 11, 12, 13, 15, 17, -1}) {
    // Every code runs on the same document, so a change made by any code fails its own check and
    // every later one.
    EXPECT_FALSE(SortChannels(*d, SortKey(code))) << code;
    EXPECT_TRUE(SameDocument(*d, before)) << code;
  }
}

TEST(SortChannels, EntriesThatNameNoRecordDropOut) {
  for (SortKey key : {SortKey::Name, SortKey::Lock, SortKey::Antenna}) {
    SCOPED_TRACE(int(key));
    auto d = TwoLists({"c", "b", "a"});
    // The TV list gets an empty entry and the radio list an entry naming no record.
    d->TvOrderList[1] = kEmptyOrderEntry;
    d->RadioOrderList[0] = 0x7000;
    ASSERT_TRUE(SortChannels(*d, key));
    // Each list drops exactly its bad entry, so three channels become two.
    EXPECT_EQ(d->TvCount, 2);
    EXPECT_EQ(d->RadioCount, 2);
    EXPECT_TRUE(NumbersFollowPositions(*d));
  }
}

TEST(ColumnSortKey, ColumnsElevenToThirteenFollowTheLayout) {
  struct Case {
    int column;
    int six;    // key in the six-group layout of a "1.5" grid
    int three;  // key in the grid of every other version
  };
  // Columns 11 to 13 depend on the layout. The six-group grid keeps them as keys 11 to 13, while
  // other versions map 11 to 14, 12 to no key and 13 to 16. Columns without a key, such as 2, 6,
  // 15, 17, 20 and -1, give key 0.
  const Case cases[] = {
      {0, 0, 0},    {1, 1, 1},    {2, 0, 0},   {6, 0, 0},    {7, 7, 7},    {8, 8, 8},
      {10, 10, 10}, {11, 11, 14}, {12, 12, 0}, {13, 13, 16}, {14, 14, 14}, {15, 0, 0},
      {16, 16, 16}, {17, 0, 0},   {20, 0, 0},  {-1, 0, 0},
  };
  for (const Case& c : cases) {
    // The second member of ImageVariant is 0 in every call, so only the version chooses the layout
    // here.
    EXPECT_EQ(ColumnSortKey(c.column, ImageVariant{kVersion15, 0}), SortKey(c.six)) << c.column;
    for (uint8_t version : {kVersion14, kVersion16, kVersion17})
      EXPECT_EQ(ColumnSortKey(c.column, ImageVariant{version, 0}), SortKey(c.three)) << c.column;
  }
}

}  // namespace
}  // namespace vantor::test
