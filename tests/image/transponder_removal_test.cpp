/*
 * Tests deleting one antenna's transponder and listing a transponder's channels. SetUp gives
 * transponders 0 to 3 frequencies 11000 to 11003 and appends seven channels across antennas 0 and
 * 1, so each test can trace which channels go and how later transponder indices shift.
 */
#include "image/transponder_removal.h"

#include <gtest/gtest.h>

#include "channel_list_document.h"
#include "image/image_fields.h"
#include "image/order_lists.h"

namespace vantor::test {
namespace {

using Names = std::vector<std::string>;

// Transponders 0..3 of satellite 0; channels named after antenna and
// transponder, the radio one with an "r".
class TransponderRemovalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d = EmptyChannelDocument(kVersion15);
    for (int t = 0; t < 4; ++t) {
      SetTransponderWord0(d->WorkingImage, t, 0);
      SetTransponderFrequency(d->WorkingImage, t, uint16_t(11000 + t));
    }
    a0t1 = Add(true, "a0t1", 0, 1);
    Add(true, "a0t2", 0, 2);
    Add(false, "r a0t1", 0, 1);
    Add(true, "a1t1", 1, 1);
    Add(true, "a0t0", 0, 0);
    Add(false, "r a0t3", 0, 3);
    a0t1b = Add(true, "a0t1b", 0, 1);
  }
  int Add(bool isTv, const char* name, uint8_t antenna, uint16_t transponder) {
    const int c = AppendChannel(*d, isTv, name);
    SetChannelAntenna(d->WorkingImage, c, antenna);
    SetChannelTransponder(d->WorkingImage, c, transponder);
    return c;
  }
  std::unique_ptr<UserData> d;
  int a0t1 = 0;
  int a0t1b = 0;
};

TEST_F(TransponderRemovalTest, DeletesTheAntennasChannelsAndShiftsTheLaterTransponders) {
  // Deleting antenna 0's transponder 1 removes its three channels, a0t1, a0t1b and "r a0t1",
  // returns that count, and keeps a1t1 of antenna 1.
  EXPECT_EQ(DeleteTransponder(*d, 0, 1), 3);
  EXPECT_EQ(ListNames(*d, true), (Names{"a0t2", "a1t1", "a0t0"}));
  EXPECT_EQ(ListNames(*d, false), (Names{"r a0t3"}));
  EXPECT_TRUE(NumbersFollowPositions(*d));
  EXPECT_FALSE(ChannelInUse(d->WorkingImage, a0t1));
  // Later channels keep naming the same transponder, now one place down.
  const ImageBuffer& img = d->WorkingImage;
  // a0t2 and "r a0t3" referred to transponders 2 and 3 before, and slot 1023 reads word 0x003F
  // afterwards.
  EXPECT_EQ(ChannelTransponder(img, d->TvOrderList[0]), 1);
  EXPECT_EQ(ChannelTransponder(img, d->RadioOrderList[0]), 2);
  EXPECT_EQ(TransponderFrequency(img, 1), 11002);
  EXPECT_EQ(TransponderFrequency(img, 2), 11003);
  EXPECT_EQ(TransponderWord0(img, 1023), 0x003F);
}

TEST_F(TransponderRemovalTest, IndicesOutOfRangeChangeNothing) {
  const UserData before = *d;
  // Antenna must lie in 0 to 63 and transponder in 0 to 1023; outside that the call returns 0 and
  // the document stays as it was.
  for (auto [antenna, transponder] : {std::pair{64, 1}, {-1, 1}, {0, 1024}, {0, -1}}) {
    EXPECT_EQ(DeleteTransponder(*d, antenna, transponder), 0);
    EXPECT_TRUE(SameDocument(*d, before));
  }
}

TEST_F(TransponderRemovalTest, ChannelsOfATransponderInRecordOrderAndOfOneList) {
  EXPECT_EQ(ChannelsOfTransponder(*d, 0, 1, true), (std::vector<int>{a0t1, a0t1b}));
  EXPECT_EQ(ChannelsOfTransponder(*d, 0, 1, false).size(), 1u);
  // Antenna 2 carries no channels on transponder 1.
  EXPECT_TRUE(ChannelsOfTransponder(*d, 2, 1, true).empty());
  // Free records read as antenna 63 on transponder 1023 but are no channels.
  EXPECT_TRUE(ChannelsOfTransponder(*d, 63, 1023, true).empty());
}

}  // namespace
}  // namespace vantor::test
