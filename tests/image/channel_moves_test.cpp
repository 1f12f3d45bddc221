/*
 * Tests MoveChannelRange on six TV channels, A to F, and two radio channels. A block of positions
 * first..last moves so that its first channel lands at `to`, and the rest close up. Numbers must
 * follow positions, and the other list must stay untouched. Moves that do not fit return false and
 * change nothing, and reversing a set of moves restores every byte.
 */
#include "image/channel_moves.h"

#include <gtest/gtest.h>

#include <limits>

#include "channel_list_document.h"
#include "image/order_lists.h"

namespace vantor::test {
namespace {

using Names = std::vector<std::string>;

// TV channels A..F and a radio list the moves must leave alone.
std::unique_ptr<UserData> SixChannels() {
  auto d = EmptyChannelDocument(kVersion15);
  for (const char* name : {"A", "B", "C", "D", "E", "F"}) AppendChannel(*d, true, name);
  for (const char* name : {"r1", "r2"}) AppendChannel(*d, false, name);
  return d;
}

TEST(MoveChannelRange, MovesTheBlockSoItsFirstChannelGetsTheTargetNumber) {
  struct Case {
    int first, last, to;
    Names expected;
  };
  // Trace of 2,2,5: B leaves position 2, C, D and E move up one, and B takes position 5, ahead of
  // F.
  const Case cases[] = {
      {2, 2, 5, {"A", "C", "D", "E", "B", "F"}},  // one row down
      {5, 5, 2, {"A", "E", "B", "C", "D", "F"}},  // one row up
      {1, 1, 6, {"B", "C", "D", "E", "F", "A"}},  // top to bottom
      {3, 3, 3, {"A", "B", "C", "D", "E", "F"}},  // onto itself
      {3, 5, 1, {"C", "D", "E", "A", "B", "F"}},  // block up
      {2, 3, 4, {"A", "D", "E", "B", "C", "F"}},  // block down
      {4, 6, 1, {"D", "E", "F", "A", "B", "C"}},  // block from the end to the top
      {1, 6, 1, {"A", "B", "C", "D", "E", "F"}},  // the whole list
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << "-" << c.last << " to " << c.to);
    auto d = SixChannels();
    // A full copy of the document, kept to compare the radio list and count after the move.
    const UserData before = *d;
    ASSERT_TRUE(MoveChannelRange(*d, true, c.first, c.last, c.to));
    EXPECT_EQ(ListNames(*d, true), c.expected);
    EXPECT_TRUE(NumbersFollowPositions(*d));
    EXPECT_EQ(d->RadioOrderList, before.RadioOrderList);
    EXPECT_EQ(d->TvCount, 6);
  }
}

TEST(MoveChannelRange, MovingBackRestoresTheDocument) {
  auto d = SixChannels();
  const UserData before = *d;
  // In a radio list of two, moving 1 to 2 swaps them, and moving 2 to 1 swaps them back.
  ASSERT_TRUE(MoveChannelRange(*d, false, 1, 1, 2));
  EXPECT_EQ(ListNames(*d, false), (Names{"r2", "r1"}));
  ASSERT_TRUE(MoveChannelRange(*d, false, 2, 2, 1));
  // Moving block B-D to 3 gives A,E,B,C,D,F; moving 3-5 to 2 then puts B-D back in place.
  ASSERT_TRUE(MoveChannelRange(*d, true, 2, 4, 3));
  ASSERT_TRUE(MoveChannelRange(*d, true, 3, 5, 2));
  EXPECT_TRUE(SameDocument(*d, before));
}

TEST(MoveChannelRange, NumbersOutsideTheListChangeNothing) {
  struct Case {
    int first, last, to;
  };
  // A move is refused when first, last or the block's end at to + (last - first) falls outside
  // 1..6, or when the range is reversed. For {2,3,6}, the block of two starting at 6 would end at
  // 7. The int limits must be refused too.
  const Case cases[] = {
      {0, 1, 3},
      {1, 7, 1},
      {7, 7, 1},
      {2, 2, 0},
      {2, 2, 7},
      {4, 3, 1},
      {2, 3, 6},  // the block would reach past the end
      {1, 2, std::numeric_limits<int>::max()},
      {std::numeric_limits<int>::min(), 2, 1},
  };
  for (const Case& c : cases) {
    auto d = SixChannels();
    const UserData before = *d;
    EXPECT_FALSE(MoveChannelRange(*d, true, c.first, c.last, c.to))
        << c.first << "-" << c.last << " to " << c.to;
    EXPECT_TRUE(SameDocument(*d, before));
  }
  // In an empty list even 1,1,1 is out of range.
  auto empty = EmptyChannelDocument(kVersion15);
  EXPECT_FALSE(MoveChannelRange(*empty, true, 1, 1, 1));
}

TEST(MoveChannelRange, AnEntryThatNamesNoRecordMovesAlongUnnumbered) {
  auto d = SixChannels();
  // Position 3 (C) now names no record. After A moves to 5, that entry sits at position 2, and
  // NumbersFollowPositions skips it.
  d->TvOrderList[2] = kEmptyOrderEntry;
  ASSERT_TRUE(MoveChannelRange(*d, true, 1, 1, 5));
  EXPECT_EQ(ListNames(*d, true), (Names{"B", "-", "D", "E", "A", "F"}));
  EXPECT_TRUE(NumbersFollowPositions(*d));
}

}  // namespace
}  // namespace vantor::test
