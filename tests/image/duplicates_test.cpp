/*
 * Checks the duplicate groups and later copies found in DuplicateDocument, and that a document
 * without copies yields neither.
 */
#include "image/duplicates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel_list_document.h"
#include "image/image_fields.h"

namespace vantor::test {
namespace {

// "TV 3" for each channel.
std::vector<std::string> Numbers(const std::vector<ListedChannel>& channels) {
  // Labels each channel with its list name and number, so groups compare as plain text.
  std::vector<std::string> texts;
  for (const ListedChannel& ch : channels)
    texts.push_back(std::string(ListLabel(ch.isTv)) + " " + std::to_string(ch.number));
  return texts;
}

TEST(FindDuplicates, GroupsOriginalsFirstTvBeforeRadioByOriginal) {
  const auto d = DuplicateDocument();
  std::vector<std::vector<std::string>> groups;
  for (const DuplicateGroup& g : FindDuplicates(*d)) groups.push_back(Numbers(g.channels));
  // Each group starts with its original, TV groups come before radio ones, and groups follow the
  // original's number. LaterCopies gives every channel after the first of a group.
  const std::vector<std::vector<std::string>> expected = {
      {"TV 1", "TV 4", "TV 6"}, {"TV 2", "TV 3", "TV 10"}, {"Radio 1", "Radio 2"}};
  EXPECT_EQ(groups, expected);
  EXPECT_EQ(Numbers(LaterCopies(*d)),
            (std::vector<std::string>{"TV 3", "TV 4", "TV 6", "TV 10", "Radio 2"}));
  // The number listed for each channel must match the number stored in its record.
  for (const DuplicateGroup& g : FindDuplicates(*d))
    for (const ListedChannel& ch : g.channels)
      EXPECT_EQ(ChannelNumber(d->WorkingImage, ch.record), ch.number);
}

TEST(FindDuplicates, NoneWithoutCopies) {
  auto d = EmptyChannelDocument(kVersion14);
  SetUpTransponder(*d, 0, 0, 11494, true);
  TuneChannel(*d, AppendChannel(*d, true, "A"), 0, 0, 1);
  TuneChannel(*d, AppendChannel(*d, true, "B"), 0, 0, 2);
  // Radio "A" has TV "A"'s name and tuning, yet no group forms, so a TV and a radio channel are
  // not grouped together.
  TuneChannel(*d, AppendChannel(*d, false, "A"), 0, 0, 1);
  EXPECT_TRUE(FindDuplicates(*d).empty());
  EXPECT_TRUE(LaterCopies(*d).empty());
}

}  // namespace
}  // namespace vantor::test
