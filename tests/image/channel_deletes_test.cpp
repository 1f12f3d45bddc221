/*
 * Tests deleting channels: a range of positions in one list, and a set of listed channels across
 * both lists. After each delete the remaining channels must close up, with numbers equal to
 * position plus one. The other list must stay whole, and the freed records must be out of use.
 */
#include "image/channel_deletes.h"

#include <gtest/gtest.h>

#include "channel_list_document.h"
#include "image/image_fields.h"
#include "image/order_lists.h"

namespace vantor::test {
namespace {

using Names = std::vector<std::string>;

TEST(DeleteChannelRange, FreesTheRangeAndClosesUpTheList) {
  struct Case {
    bool isTv;
    int first, last;
    int deleted;
    Names left;
  };
  // Ranges are cut to positions 1..7, and a reversed range deletes nothing. Traced: 6-12 takes
  // positions 6 and 7, -2-2 takes 1 and 2, and 5-3 takes none.
  const Case cases[] = {
      {true, 3, 5, 3, {"A", "B", "F", "G"}},
      {true, 1, 1, 1, {"B", "C", "D", "E", "F", "G"}},
      {true, 6, 12, 2, {"A", "B", "C", "D", "E"}},  // positions past the end are skipped
      {true, -2, 2, 2, {"C", "D", "E", "F", "G"}},
      {true, 5, 3, 0, {"A", "B", "C", "D", "E", "F", "G"}},
      {false, 1, 7, 7, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.isTv << " " << c.first << "-" << c.last);
    auto d = EmptyChannelDocument(kVersion15);
    std::vector<int> records;
    // Both lists get A to G, 14 records in all. The records of the untouched list then show
    // whether only the range was freed.
    for (bool isTv : {true, false})
      for (const char* name : {"A", "B", "C", "D", "E", "F", "G"})
        records.push_back(AppendChannel(*d, isTv, name));
    EXPECT_EQ(DeleteChannelRange(*d, c.isTv, c.first, c.last), c.deleted);
    EXPECT_EQ(ListNames(*d, c.isTv), c.left);
    EXPECT_EQ(ListNames(*d, !c.isTv).size(), 7u);
    EXPECT_TRUE(NumbersFollowPositions(*d));
    int inUse = 0;
    for (int r : records) inUse += ChannelInUse(d->WorkingImage, r);
    // Exactly the records freed by the delete must be out of use: no more, no fewer.
    EXPECT_EQ(inUse, 14 - c.deleted);
  }
}

TEST(DeleteChannels, FreesTheListedChannelsOfBothListsAndClosesUp) {
  struct Case {
    std::vector<ListedChannel> channels;
    int deleted;
    Names tv, radio;
  };
  // Each channel is given as list and position. The first case removes TV B and E and radio A and
  // G.
  const Case cases[] = {
      {{{true, 2}, {true, 5}, {false, 1}, {false, 7}},
       4,
       {"A", "C", "D", "F", "G"},
       {"B", "C", "D", "E", "F"}},
      {{{true, 7}, {true, 1}}, 2, {"B", "C", "D", "E", "F"}, {"A", "B", "C", "D", "E", "F", "G"}},
      // Numbers outside the list and a channel given twice go once.
      {{{true, 0}, {true, 8}, {false, 3}, {false, 3}},
       1,
       {"A", "B", "C", "D", "E", "F", "G"},
       {"A", "B", "D", "E", "F", "G"}},
      {{}, 0, {"A", "B", "C", "D", "E", "F", "G"}, {"A", "B", "C", "D", "E", "F", "G"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.deleted << " of " << c.channels.size());
    // Runs on a version 1.4 document, where the range test uses version 1.5.
    auto d = EmptyChannelDocument(kVersion14);
    for (bool isTv : {true, false})
      for (const char* name : {"A", "B", "C", "D", "E", "F", "G"}) AppendChannel(*d, isTv, name);
    EXPECT_EQ(DeleteChannels(*d, c.channels), c.deleted);
    EXPECT_EQ(ListNames(*d, true), c.tv);
    EXPECT_EQ(ListNames(*d, false), c.radio);
    EXPECT_TRUE(NumbersFollowPositions(*d));
  }
}

}  // namespace
}  // namespace vantor::test
