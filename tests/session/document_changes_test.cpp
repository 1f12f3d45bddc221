// What the edit path reports as changed: the parts of the document, and
// within them the records and the list positions a view refreshes.

#include "session/document/document_changes.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "demo_images.h"
#include "image/channel_deletes.h"
#include "image/channel_moves.h"
#include "image/image_fields.h"
#include "image/image_version.h"
#include "session/document/document_session.h"
#include "session/edits/settings_edits.h"
#include "session/edits/tuning_edits.h"
#include "test_texts.h"

namespace vantor::test {
namespace {

using namespace layout;

// Lists in rising order the indices below capacity that records marks.
std::vector<int> Marked(const ChangedRecords& records, int capacity) {
  std::vector<int> marked;
  for (int r = 0; r < capacity; ++r)
    if (records.Has(r)) marked.push_back(r);
  return marked;
}

// One edit and what it must report. Each field left empty means that part must be reported
// unchanged.
struct ChangeCase {
  const char* name;
  std::function<DocumentChanges(DocumentSession&)> edit;  // returns what its last step reported
  // These are positions, not records. They are turned into records through the snapshot taken
  // before the edit, because deletes and moves reorder the list.
  std::vector<int> channels = {};  // the TV list's positions whose records changed
  ChangedRange tv = {};
  std::vector<int> antennas = {};
  std::vector<int> satellites = {};
  std::vector<int> transponders = {};
  bool providerNames = false;
  bool settings = false;
};

// Runs `edit` as a named edit that always reports a step.
DocumentChanges EditDocument(DocumentSession& s, const std::function<bool(UserData&)>& edit) {
  // The edit's bool is ignored. The result is whatever the session reports for the applied step.
  return s
      .Apply([&](UserData& d) {
        edit(d);
        return EditOutcome::Done(TestText("Edit"));
      })
      .changes;
}

TEST(DocumentChanges, NameTheRecordsAndListPositionsAnEditChanged) {
  const ChangeCase cases[] = {
      {.name = "rename one channel",
       .edit =
           [](DocumentSession& s) {
             return EditDocument(s, [](UserData& d) {
               SetChannelName(d.WorkingImage, d.TvOrderList[2], "Renamed");
               return true;
             });
           },
       .channels = {2}},
      // The moved channels are renumbered: their places change, not their fields.
      {.name = "move a block",
       .edit =
           [](DocumentSession& s) {
             return EditDocument(s, [](UserData& d) { return MoveChannelRange(d, true, 2, 4, 8); });
           },
       .tv = {1, 9, false}},
      {.name = "delete a range",
       .edit =
           [](DocumentSession& s) {
             // Numbers 3 to 5 are positions 2 to 4, and those records are marked. The range runs
             // from position 2 to the end, written -2 as explained below.
             return EditDocument(s,
                                 [](UserData& d) { return DeleteChannelRange(d, true, 3, 5) > 0; });
           },
       .channels = {2, 3, 4},
       .tv = {2, -2, true}},
      {.name = "undo of a delete",
       .edit =
           [](DocumentSession& s) {
             // Undoing the delete must report the same records and range as the delete, so that a
             // view refreshes the restored rows.
             EditDocument(s, [](UserData& d) { return DeleteChannelRange(d, true, 3, 5) > 0; });
             return s.Undo();
           },
       .channels = {2, 3, 4},
       .tv = {2, -2, true}},
      {.name = "a settings edit",
       .edit =
           [](DocumentSession& s) {
             return EditDocument(
                 s, [](UserData& d) { return StoreSettingItem(d, SettingByte::OsdColour, 3); });
           },
       .settings = true},
      {.name = "an antenna edit",
       .edit =
           [](DocumentSession& s) {
             return EditDocument(s, [](UserData& d) {
               return StoreAntenna(d, 5, {1, 1, 2, 3, 4, 9750, 10600});
             });
           },
       .antennas = {5}},
      {.name = "a satellite name",
       .edit =
           [](DocumentSession& s) {
             return EditDocument(s, [](UserData& d) { return RenameSatellite(d, 2, "NEWSAT"); });
           },
       .satellites = {2}},
      {.name = "a transponder edit",
       .edit =
           [](DocumentSession& s) {
             return EditDocument(s, [](UserData& d) {
               return StoreTransponder(d, 3, {12345, 27500, true});
             });
           },
       .transponders = {3}},
      {.name = "a provider name",
       .edit =
           [](DocumentSession& s) {
             return EditDocument(s, [](UserData& d) {
               SetProviderName(d.WorkingImage, 0, "Other");
               return true;
             });
           },
       .providerNames = true},
  };
  for (const ChangeCase& c : cases) {
    DocumentSession session;
    // Each case opens a fresh demo image, so no case sees another's edits.
    ASSERT_TRUE(session.OpenFileImage(DemoFileImage(kVersion15), SourceKind::File, 0).ok);
    const DocumentSnapshot before = SnapshotOf(session.Data());
    const DocumentChanges changed = c.edit(session);
    std::vector<int> records;
    for (int n : c.channels) records.push_back(before.TvOrderList[size_t(n)]);
    // Every part is checked in every case, so an edit that reports more than it touched fails too.
    EXPECT_EQ(Marked(changed.changedChannels, kChannelCount), records) << c.name;
    ChangedRange tv = c.tv;
    // A range ending at -2 ends at the longer list's last position.
    if (tv.last == -2) tv.last = std::max(before.TvCount, session.Data().TvCount) - 1;
    EXPECT_EQ(changed.tvRange, tv) << c.name;
    // No case touches the radio list.
    EXPECT_FALSE(changed.radioRange.Any()) << c.name;
    EXPECT_EQ(Marked(changed.changedAntennas, kAntennaCount), c.antennas) << c.name;
    EXPECT_EQ(Marked(changed.changedSatellites, kSatelliteCount), c.satellites) << c.name;
    EXPECT_EQ(Marked(changed.changedTransponders, kTransponderCount), c.transponders) << c.name;
    EXPECT_EQ(changed.providerNames, c.providerNames) << c.name;
    EXPECT_EQ(changed.settings, c.settings) << c.name;
    EXPECT_TRUE(changed.Any()) << c.name;
  }
}

// Merge widens the range to cover both: 4..9 and 2..5 give 2..9. It ORs the flags, including the
// range's third field, and unions the record sets.
TEST(DocumentChanges, MergingKeepsWhatEitherChanged) {
  DocumentChanges first{.tvList = true};
  first.tvRange = {4, 9, false};
  first.changedChannels.Add(7);
  DocumentChanges later{.antennas = true};
  later.tvRange = {2, 5, true};
  later.changedChannels.Add(1);
  later.changedAntennas.Add(3);

  first.Merge(later);
  EXPECT_TRUE(first.tvList && first.antennas);
  EXPECT_EQ(first.tvRange, (ChangedRange{2, 9, true}));
  EXPECT_EQ(Marked(first.changedChannels, kChannelCount), (std::vector<int>{1, 7}));
  EXPECT_EQ(Marked(first.changedAntennas, kAntennaCount), (std::vector<int>{3}));

  // Merging two empty change sets stays empty and equals a default one.
  DocumentChanges none;
  none.Merge(DocumentChanges{});
  EXPECT_FALSE(none.Any());
  EXPECT_EQ(none, DocumentChanges{});
}

}  // namespace
}  // namespace vantor::test
