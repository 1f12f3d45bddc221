/*
 * Tests deleting every channel of the chosen kinds (scrambled, on a named satellite, unnamed,
 * duplicate) from the TV list, the radio list or both. KindDocument builds on DuplicateDocument
 * and changes names, satellites and scrambled flags so that each kind picks a known set of
 * channels. The first test checks DeleteChannelsOfKinds against a second path on a copy:
 * ChannelsOfKinds picks the channels, then DeleteChannels removes them by number, and both
 * documents must end up the same. Refused requests must leave the document unchanged and report no
 * deleted channels.
 */
#include "session/edits/channel_kinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "channel_list_document.h"
#include "image/channel_deletes.h"
#include "image/image_fields.h"
#include "session/edits/step_names.h"

namespace vantor::test {
namespace {

using Texts = std::vector<std::string>;

// The duplicate document with satellite names, scrambled channels and
// unnamed ones: TV 5 and radio 3 are scrambled, TV 8 is named "  " and
// radio 2 "", satellites 0 and 2 are both " astra " and satellite 1 HOTBIRD.
std::unique_ptr<UserData> KindDocument() {
  auto d = DuplicateDocument();
  ImageBuffer& img = d->WorkingImage;
  SetSatelliteName(img, 0, " astra ");
  SetSatelliteName(img, 1, "HOTBIRD");
  SetSatelliteName(img, 2, "ASTRA");
  // Blanks every other satellite name so only the three above can match; SatelliteNames leaves
  // these empty names out, giving just two names below.
  for (int s = 3; s < 63; ++s) SetSatelliteName(img, s, "");
  SetChannelScrambled(img, d->TvOrderList[4], true);
  SetChannelScrambled(img, d->RadioOrderList[2], true);
  SetChannelName(img, d->TvOrderList[7], "  ");
  SetChannelName(img, d->RadioOrderList[1], "");
  // Moves TV 9 onto satellite 2, so choosing " ASTRA" also reaches it through the spelling-blind
  // match with satellite 0's name.
  SetChannelSatellite(img, d->TvOrderList[8], 2);
  return d;
}

// Keeps the order the deletion reports, each text as list, number and name, e.g. "TV 5 A
// vertical".
Texts DeletedTexts(const KindDeletion& deletion) {
  Texts texts;
  for (const DeletedChannel& ch : deletion.deleted) texts.push_back(ch.Text().English());
  return texts;
}

TEST(DeleteChannelsOfKinds, DeletesTheUnionOfTheKindsInTheChosenLists) {
  struct Case {
    ChannelKinds kinds;
    Texts deleted;
  };
  // A channel goes if it has any chosen kind; .tv or .radio set to false leaves that list out of
  // the search.
  const Case cases[] = {
      {{.scrambled = true}, {"TV 5 A vertical", "Radio 3 other"}},
      {{.scrambled = true, .radio = false}, {"TV 5 A vertical"}},
      {{.scrambled = true, .tv = false}, {"Radio 3 other"}},
      {{.satellites = {"HOTBIRD"}}, {"TV 7 A sat 1"}},
      // Every satellite of the name counts, case and spaces aside.
      {{.satellites = {"Astra  "}, .tv = false}, {"Radio 1 A radio", "Radio 2 ", "Radio 3 other"}},
      {{.satellites = {"hotbird", " ASTRA"}, .radio = false},
       {"TV 1 A", "TV 2 E", "TV 3 E copy", "TV 4 A other tp", "TV 5 A vertical", "TV 6 A copy",
        "TV 7 A sat 1", "TV 8   ", "TV 9 free tp 2", "TV 10 E again"}},
      {{.unnamed = true}, {"TV 8   ", "Radio 2 "}},
      {{.duplicates = true},
       {"TV 3 E copy", "TV 4 A other tp", "TV 6 A copy", "TV 10 E again", "Radio 2 "}},
      {{.scrambled = true, .unnamed = true, .duplicates = true},
       {"TV 3 E copy", "TV 4 A other tp", "TV 5 A vertical", "TV 6 A copy", "TV 8   ",
        "TV 10 E again", "Radio 2 ", "Radio 3 other"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.deleted));
    auto d = KindDocument();
    // The same channels deleted by number, as a range delete closes up.
    auto expected = std::make_unique<UserData>(*d);
    const KindSelection selection = ChannelsOfKinds(*d, c.kinds);
    ASSERT_TRUE(selection.ok);
    // The reference result: the same selection deleted by number on the copy.
    DeleteChannels(*expected, selection.channels);

    const KindDeletion deletion = DeleteChannelsOfKinds(*d, c.kinds);
    ASSERT_TRUE(deletion.ok) << deletion.message.English();
    EXPECT_EQ(DeletedTexts(deletion), c.deleted);
    EXPECT_EQ(selection.channels.size(), c.deleted.size());
    // The document holds 15 channels before the delete, so the scrambled-only case leaves 13.
    EXPECT_EQ(d->TvCount + d->RadioCount, 15 - int(c.deleted.size()));
    EXPECT_TRUE(SameDocument(*d, *expected));
    EXPECT_TRUE(NumbersFollowPositions(*d));
  }
}

TEST(DeleteChannelsOfKinds, RefusesWithoutChangingAnything) {
  struct Case {
    ChannelKinds kinds;
    const char* message;
  };
  // One unknown satellite name refuses the whole request, even beside other kinds; case and outer
  // spaces are ignored in the match, inner spaces are not ("HOT BIRD").
  const Case cases[] = {
      {{.satellites = {"HOTBIRD", "EUTELSAT"}}, "no satellite is named 'EUTELSAT'"},
      {{.satellites = {""}}, "no satellite is named ''"},
      {{.scrambled = true, .satellites = {"HOT BIRD"}}, "no satellite is named 'HOT BIRD'"},
      {{.satellites = {"HOTBIRD"}, .tv = false}, "no channel to delete"},
      {{.unnamed = true, .tv = false, .radio = false}, "no channel to delete"},
      {{}, "no channel to delete"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    auto d = KindDocument();
    const auto before = std::make_unique<UserData>(*d);
    const KindDeletion deletion = DeleteChannelsOfKinds(*d, c.kinds);
    EXPECT_FALSE(deletion.ok);
    EXPECT_EQ(deletion.message.English(), c.message);
    EXPECT_TRUE(deletion.deleted.empty());
    EXPECT_TRUE(SameDocument(*d, *before));
  }
}

TEST(DeleteChannelsOfKinds, NamesItsStepAndTheSatellites) {
  EXPECT_EQ(DeleteStepName(57).English(), "Delete 57 Channels");
  EXPECT_EQ(DeleteStepName(1).English(), "Delete 1 Channel");
  EXPECT_EQ(SatelliteNames(*KindDocument()), (Texts{" astra ", "HOTBIRD"}));
  // Default kinds choose nothing; a single satellite name is enough to count.
  EXPECT_FALSE(ChannelKinds{}.Any());
  EXPECT_TRUE(ChannelKinds{.satellites = {"X"}}.Any());
}

}  // namespace
}  // namespace vantor::test
