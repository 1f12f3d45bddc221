/*
 * Exercises the order lists that map list positions to channel records: RebuildOrderLists fills
 * them from each record's type bits and number, ClearChannel and CompactOrderLists edit them, and
 * StoreChannelOrder rewrites the records in list order. Each test starts from a document whose
 * records are all freed and places channels with Put.
 */
#include "image/order_lists.h"

#include <gtest/gtest.h>

#include <memory>

#include "image/image_fields.h"
#include "image/image_layout.h"

namespace vantor::test {
namespace {

class OrderListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d = std::make_unique<UserData>();
    // Freeing every record first means only records placed by Put are in use.
    for (int c = 0; c < layout::kChannelCount; ++c) FreeChannelRecord(d->WorkingImage, c);
  }
  // A channel in record c with a name that tells it apart.
  void Put(int c, const char* name, int number, bool radio, uint8_t provider = 0) {
    ImageBuffer& img = d->WorkingImage;
    SetChannelName(img, c, name);
    SetChannelNumber(img, c, uint16_t(number));
    SetChannelIsRadio(img, c, radio);
    // A program number of 100 + c lets a moved or freed record be told apart.
    SetChannelProgramNumber(img, c, uint16_t(100 + c));
    SetChannelProvider(img, c, provider);
  }
  std::string NameAt(bool tv, int position) const {
    const auto& list = tv ? d->TvOrderList : d->RadioOrderList;
    // Positions are 1-based; list entries are record indices.
    return ChannelName(d->WorkingImage, list[position - 1]);
  }
  std::unique_ptr<UserData> d;
};

TEST_F(OrderListsTest, RebuildTakesMembershipFromTypeBitsAndPositionFromNumber) {
  Put(0, "R2", 2, true);
  Put(1, "R1", 1, true);
  Put(5, "T1", 1, false);
  Put(9, "T4000", 4000, false);
  Put(10, "free4001", 4001, false);
  SetChannelTypeWord(d->WorkingImage, 1, 0x0040);  // one type bit is enough for radio
  RebuildOrderLists(*d);
  EXPECT_EQ(d->RadioCount, 2);
  EXPECT_EQ(d->TvCount, 2);
  EXPECT_EQ(NameAt(false, 1), "R1");
  EXPECT_EQ(NameAt(false, 2), "R2");
  EXPECT_EQ(NameAt(true, 1), "T1");
  // Number 4000 lands at index 3999, while the record numbered 4001 joins no list, so TvCount is
  // 2; positions without a channel hold kEmptyOrderEntry.
  EXPECT_EQ(d->TvOrderList[3999], 9);
  EXPECT_EQ(d->TvOrderList[1], kEmptyOrderEntry);
}

TEST_F(OrderListsTest, StoreChannelOrderPutsRadioFirstThenTvInListOrder) {
  // Interleaved records, numbered out of record order.
  Put(0, "TV-3", 3, false, 7);
  Put(1, "Radio-2", 2, true, 3);
  Put(2, "TV-1", 1, false, 1);
  Put(7, "Radio-1", 1, true, 0);
  Put(8, "TV-2", 2, false, 0xFF);
  RebuildOrderLists(*d);
  StoreChannelOrder(*d);

  const ImageBuffer& img = d->WorkingImage;
  const char* expected[] = {"Radio-1", "Radio-2", "TV-1", "TV-2", "TV-3"};
  const int numbers[] = {1, 2, 1, 2, 3};
  const bool radio[] = {true, true, false, false, false};
  const uint8_t providers[] = {0, 3, 1, 0xFF, 7};
  // After storing, records 0 to 4 hold the radio channels and then the TV channels, each keeping
  // its number, type and provider, and records 5 to 9 are free.
  for (int c = 0; c < 5; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(ChannelName(img, c), expected[c]);
    EXPECT_EQ(ChannelNumber(img, c), numbers[c]);
    EXPECT_EQ(ChannelIsRadio(img, c), radio[c]);
    EXPECT_EQ(ChannelProvider(img, c), providers[c]);
  }
  for (int c = 5; c < 10; ++c) EXPECT_FALSE(ChannelInUse(img, c)) << c;
  EXPECT_EQ(ChannelProgramNumber(img, 7), 0xFFFF);  // freed record content
  // The two 16-bit words at 14624 and 172060 both receive the stored total, 5.
  EXPECT_EQ(img.U16(14624), 5);
  EXPECT_EQ(img.U16(172060), 5);
  // The lists now point at the new record positions.
  EXPECT_EQ(d->TvOrderList[0], 2);
  EXPECT_EQ(d->RadioOrderList[1], 1);
  EXPECT_EQ(d->TvCount, 3);
}

TEST_F(OrderListsTest, StoreChannelOrderOfEmptyListsFreesEverything) {
  Put(3, "stale", 0, false);
  SetChannelProgramNumber(d->WorkingImage, 3, 42);
  RebuildOrderLists(*d);
  // The stale record is numbered 0 and so is on no list; storing frees it and writes 0 to both
  // count words.
  StoreChannelOrder(*d);
  EXPECT_EQ(ChannelProgramNumber(d->WorkingImage, 3), 0xFFFF);
  EXPECT_EQ(d->WorkingImage.U16(14624), 0);
  EXPECT_EQ(d->WorkingImage.U16(172060), 0);
}

TEST_F(OrderListsTest, RepeatedNumbersNeverMakeStoreReadOutsideTheTable) {
  // Two TV records claim number 1: the count is 2 but position 2 is empty.
  Put(0, "A", 1, false);
  Put(1, "B", 1, false);
  RebuildOrderLists(*d);
  EXPECT_EQ(d->TvCount, 2);
  // B ends up at position 1, so only B is written, into record 0, and record 1 stays free.
  StoreChannelOrder(*d);
  EXPECT_EQ(ChannelName(d->WorkingImage, 0), "B");
  EXPECT_FALSE(ChannelInUse(d->WorkingImage, 1));
}

TEST_F(OrderListsTest, ClearThenCompactClosesGapsAndRenumbers) {
  const char* names[] = {"A", "x", "B", "y", "C"};
  for (int i = 0; i < 5; ++i) Put(10 + i, names[i], i + 1, false, 9);
  RebuildOrderLists(*d);
  // Clearing positions 2 and 4 (records 11 and 13) zeroes the number, sets program number 0xFFFF
  // and byte 13 to 0x3F, leaves the provider, and empties the position without lowering TvCount.
  ClearChannel(*d, true, 2);
  ClearChannel(*d, true, 4);
  EXPECT_EQ(d->TvCount, 5);  // clearing leaves the count alone
  EXPECT_EQ(d->TvOrderList[1], kEmptyOrderEntry);
  const ImageBuffer& img = d->WorkingImage;
  EXPECT_EQ(ChannelNumber(img, 11), 0);
  EXPECT_EQ(ChannelProgramNumber(img, 11), 0xFFFF);
  EXPECT_EQ(img.U8(layout::Channel(11) + 13), 0x3F);
  EXPECT_EQ(ChannelProvider(img, 11), 9);  // the provider byte is not touched

  // Compacting shifts A, B and C to positions 1 to 3 and rewrites each record's number to its new
  // position, e.g. record 12 from 3 to 2.
  CompactOrderLists(*d);
  EXPECT_EQ(d->TvCount, 3);
  EXPECT_EQ(NameAt(true, 1), "A");
  EXPECT_EQ(NameAt(true, 2), "B");
  EXPECT_EQ(NameAt(true, 3), "C");
  EXPECT_EQ(d->TvOrderList[3], kEmptyOrderEntry);
  EXPECT_EQ(ChannelNumber(img, 12), 2);
  EXPECT_EQ(ChannelNumber(img, 14), 3);
  EXPECT_EQ(ChannelNumber(img, 10), 1);
}

TEST_F(OrderListsTest, CompactTakesEveryEntryThatIsNoRecordIndexForAHole) {
  Put(10, "A", 1, false);
  Put(11, "B", 3, false);
  d->TvOrderList = {};
  d->TvOrderList[0] = 10;
  // kChannelCount and 0x7FFF are beyond the record table, so compaction treats them as holes; B
  // moves from number 3 to 2 and the trailing entries become empty.
  d->TvOrderList[1] = uint16_t(layout::kChannelCount);
  d->TvOrderList[2] = 11;
  d->TvOrderList[3] = 0x7FFF;
  d->TvCount = 4;
  CompactOrderLists(*d);
  EXPECT_EQ(d->TvCount, 2);
  EXPECT_EQ(NameAt(true, 1), "A");
  EXPECT_EQ(NameAt(true, 2), "B");
  EXPECT_EQ(ChannelNumber(d->WorkingImage, 11), 2);
  EXPECT_EQ(d->TvOrderList[2], kEmptyOrderEntry);
  EXPECT_EQ(d->TvOrderList[3], kEmptyOrderEntry);
}

TEST_F(OrderListsTest, ClearOfTheOnlyChannelEmptiesTheList) {
  Put(0, "only", 1, true);
  RebuildOrderLists(*d);
  ClearChannel(*d, false, 1);
  CompactOrderLists(*d);
  EXPECT_EQ(d->RadioCount, 0);
  EXPECT_EQ(d->RadioOrderList[0], kEmptyOrderEntry);
}

TEST_F(OrderListsTest, FindFreeChannelSlot) {
  EXPECT_EQ(FindFreeChannelSlot(d->WorkingImage), 0);
  for (int c = 0; c < layout::kChannelCount; ++c) SetChannelNumber(d->WorkingImage, c, 1);
  // With every record numbered 1 no slot is free.
  EXPECT_EQ(FindFreeChannelSlot(d->WorkingImage), -1);
  SetChannelNumber(d->WorkingImage, 3000, 4001);
  SetChannelNumber(d->WorkingImage, 3500, 0);
  // Numbers 4001 and 0 both mark a record as free, and the lower index, 3000, is returned.
  EXPECT_EQ(FindFreeChannelSlot(d->WorkingImage), 3000);
}

}  // namespace
}  // namespace vantor::test
