/*
 * Drives the main window's undo history through its menus and checks what each step restores. The
 * fixture opens the version-15 demo on the all-channel page. DeleteRows marks a range of TV rows
 * in that grid, queues an Ok for the confirmation box and triggers the delete action. Lists
 * snapshots the image, both order lists and both counts, so a whole state can be compared after an
 * undo or redo. Tests cover undo and redo texts, the modified flags, grid refresh after an edit,
 * save points, history clearing, refused edits, keyboard shortcuts and the bytes a save writes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "../platform/grid_mouse.h"
#include "demo_document.h"
#include "files.h"
#include "image/channel_deletes.h"
#include "image/channel_moves.h"
#include "image/image_fields.h"
#include "image/image_version.h"
#include "mainwindow/all_channel_page.h"
#include "session/edits/tuning_edits.h"
#include "test_texts.h"
#include "window_fixture.h"

namespace vantor::test {
namespace {

// The document parts an edit may change, for byte-exact comparison.
struct Lists {
  // The whole working image is kept, so a byte an edit changes outside the order lists also makes
  // two snapshots differ.
  ImageBuffer image;
  ChannelOrderList tv;
  ChannelOrderList radio;
  int32_t tvCount;
  int32_t radioCount;
  // The defaulted equality compares member by member, so a single differing byte in the image or
  // in either list makes two snapshots unequal.
  bool operator==(const Lists&) const = default;
};

// Builds the snapshot by value, so a snapshot taken before an edit keeps its contents after the
// edit changes form->Data.
Lists ListsOf(const UserData& d) {
  return {d.WorkingImage, d.TvOrderList, d.RadioOrderList, d.TvCount, d.RadioCount};
}

class EditPath : public WindowTest {
 protected:
  // Each test starts from the version-15 demo with page 1, the all-channel page, shown, because
  // DeleteRows works on that page's grid.
  void SetUp() override {
    WindowTest::SetUp();
    // The path is kept so LoadsAndCloseClearTheHistory can reopen the same document.
    path = OpenDemo(kVersion15);
    ShowPage(1);
  }

  // Marks TV rows first..last and deletes them through the page's menu.
  void DeleteRows(int first, int last) {
    // A press on the first row and a release on the last row in column 3 mark the range as a drag
    // would. The right click then opens the context menu at the first row.
    Press(StringGrid4, 3, first);
    Release(StringGrid4, 3, last);
    RightClick(StringGrid4, 3, first);
    // The delete asks for confirmation, and the scripted UI answers it from this queue, so the Ok
    // must be queued before the trigger.
    ui.Answers.push_back(BoxAnswer::Ok);
    DeleteThisChannel1->trigger();
  }

  QString path;
};

// Deleting TV rows 3..5 of the demo's 29 leaves 26 channels, and the grid goes from 30 rows (a
// title plus 29) to 27. Undo must bring back the loaded snapshot exactly, and redo must bring back
// the deleted one.
TEST_F(EditPath, UndoAndRedoOfARangeDeleteAreByteExact) {
  // A freshly opened document has no history.
  EXPECT_FALSE(Undo1->isEnabled());
  Lists loaded = ListsOf(form->Data);
  DeleteRows(3, 5);
  Lists deleted = ListsOf(form->Data);
  // The later row counts and texts assume the whole range went, so the test stops here if it did
  // not.
  ASSERT_EQ(form->Data.TvCount, 26);
  EXPECT_EQ(Undo1->text(), "&Undo Delete 3 Channels");
  EXPECT_FALSE(Redo1->isEnabled());

  Undo1->trigger();
  EXPECT_TRUE(ListsOf(form->Data) == loaded);
  // Undoing back to the loaded state counts as unmodified, both in the document and in the
  // window's modified mark.
  EXPECT_FALSE(form->IsModified());
  EXPECT_FALSE(form->isWindowModified());
  EXPECT_EQ(StringGrid4->RowCount(), 30);  // the views show the document again
  // Label34 shows 29 again, the loaded TV count.
  EXPECT_EQ(Label34->text(), "29");
  EXPECT_FALSE(Undo1->isEnabled());
  EXPECT_EQ(Redo1->text(), "&Redo Delete 3 Channels");

  Redo1->trigger();
  EXPECT_TRUE(ListsOf(form->Data) == deleted);
  EXPECT_TRUE(form->IsModified());
  EXPECT_EQ(StringGrid4->RowCount(), 27);
}

// The all-channel grid refreshed by what an edit changed shows what a whole
// refill shows, on the page shown and on a page shown later, and keeps the
// highlighted rows.
TEST_F(EditPath, AllChannelRowsFollowTheRecordsAnEditChanged) {
  // Shows the provider column, so a provider rename has a visible cell to compare.
  Find<QAction>("ProviderColumn1")->setChecked(true);
  struct Case {
    const char* name;
    std::function<bool(UserData&)> edit;
  };
  // Each edit works on UserData directly and returns whether it changed anything. EditStep records
  // it under the given name as one undo step.
  const Case cases[] = {
      {"Edit Satellite Name", [](UserData& d) { return RenameSatellite(d, 0, "OTHERSAT"); }},
      {"Edit Transponder",
       [](UserData& d) {
         return StoreTransponder(d, 0, {12000, 22000, false});
       }},
      {"Edit Provider",
       [](UserData& d) {
         SetProviderName(d.WorkingImage, 0, "Renamed");
         return true;
       }},
      {"Edit Channel",
       [](UserData& d) {
         // TvOrderList[4] gives the record index shown in TV row 5, so the rename lands on a
         // channel the grid shows.
         SetChannelName(d.WorkingImage, d.TvOrderList[4], "Renamed");
         return true;
       }},
      {"Move 2 Channels", [](UserData& d) { return MoveChannelRange(d, true, 2, 3, 9); }},
      {"Delete 2 Channels", [](UserData& d) { return DeleteChannelRange(d, true, 6, 7) > 0; }},
  };
  auto* page = form->findChild<AllChannelPage*>("TabSheet2");
  // Reads every grid row, title included, so the grid refreshed by the edit and a full refill can
  // be compared cell by cell.
  auto rows = [this] {
    std::vector<QStringList> all;
    for (int r = 0; r < StringGrid4->RowCount(); ++r) all.push_back(Row(StringGrid4, r));
    return all;
  };
  // Runs every edit once with the all-channel page shown and once with page 0 shown. The hidden
  // case checks that the grid is right when the page is shown later.
  for (const bool shown : {true, false}) {
    for (const Case& c : cases) {
      ShowPage(shown ? 1 : 0);
      // Rows 2..4 are marked before the edit, and the edit's refresh must keep that marked range.
      Press(StringGrid4, 3, 2);
      Release(StringGrid4, 3, 4);
      ASSERT_TRUE(EditStep(c.name, c.edit)) << c.name;
      ShowPage(1);
      const std::vector<QStringList> refreshed = rows();
      EXPECT_EQ(page->RangeStart(), 2) << c.name;
      EXPECT_EQ(page->RangeEnd(), 4) << c.name;
      // Refresh refills the whole grid from the document, so the rows read before it must already
      // match it.
      page->Refresh();
      EXPECT_EQ(refreshed, rows()) << c.name << (shown ? "" : ", page hidden");
      // Undo returns to the demo's state, so each case starts from the same document.
      Undo1->trigger();
    }
  }
}

// A transponder delete on page 0 and a channel delete on page 1 share one history. Undo takes back
// the channel step first and then the transponder step, ending at the unmodified loaded state.
TEST_F(EditPath, StepsOfBothPagesUndoInTurn) {
  ShowPage(0);
  Click(StringGrid2, 1, 1);
  ui.Answers.push_back(BoxAnswer::Ok);
  DeleteThisTrnasponder->trigger();
  Lists afterTransponder = ListsOf(form->Data);
  ShowPage(1);
  DeleteRows(1, 1);
  EXPECT_EQ(Undo1->text(), "&Undo Delete Channel");
  Undo1->trigger();
  EXPECT_TRUE(ListsOf(form->Data) == afterTransponder);
  EXPECT_EQ(Undo1->text(), "&Undo Delete Transponder");
  Undo1->trigger();
  ShowPage(0);
  // Row 1 of the transponder grid holds 11836 in the demo, which is the transponder that was
  // deleted.
  EXPECT_EQ(StringGrid2->Cells(1, 1), "11836");  // the deleted transponder is back
  EXPECT_FALSE(form->IsModified());
}

// Saving marks the current state as unmodified and keeps the history. One undo leaves the saved
// state, so the document reads as modified even though it equals the loaded bytes; redo returns to
// the saved state.
TEST_F(EditPath, SaveKeepsTheHistoryAndMovesTheUnmodifiedPoint) {
  DeleteRows(2, 2);
  ui.Log.clear();
  Save1->trigger();
  EXPECT_FALSE(form->IsModified());
  EXPECT_TRUE(Undo1->isEnabled());
  Undo1->trigger();
  EXPECT_TRUE(form->IsModified());  // back at the loaded state, no longer the saved one
  Redo1->trigger();
  EXPECT_FALSE(form->IsModified());
}

// Closing with No to the save question, opening from no document, and opening over an edited
// document each leave both Undo and Redo disabled.
TEST_F(EditPath, LoadsAndCloseClearTheHistory) {
  DeleteRows(2, 2);
  // No answers the save-changes question, so the close discards the edit without writing the file.
  ui.Answers.push_back(BoxAnswer::No);
  Close1->trigger();
  EXPECT_FALSE(Undo1->isEnabled());
  OpenThroughDialog(path);
  EXPECT_FALSE(Undo1->isEnabled());
  ShowPage(1);
  DeleteRows(2, 2);
  ui.Answers.push_back(BoxAnswer::No);
  OpenThroughDialog(path);
  EXPECT_FALSE(Undo1->isEnabled());
  EXPECT_FALSE(Redo1->isEnabled());
}

// Three kinds of edit must leave no undo step: a delete whose question is cancelled, an edit that
// reports Done without changing anything, and an edit that writes a field and then returns Refuse.
TEST_F(EditPath, CancelledOrEmptyEditsRecordNothing) {
  Press(StringGrid4, 3, 2);
  Release(StringGrid4, 3, 2);
  ui.Answers.push_back(BoxAnswer::Cancel);
  DeleteThisChannel1->trigger();
  EXPECT_FALSE(Undo1->isEnabled());
  EXPECT_FALSE(
      form->Edit([](UserData&) { return EditOutcome::Done(TestText("Nothing")); }).changed);
  ui.Log.clear();
  // The lambda sets TvCount to 1 before refusing. The check below shows the session drops that
  // write, so the count stays at 29.
  const EditOutcome refused = form->Edit([](UserData& d) {
    d.TvCount = 1;
    return EditOutcome::Refuse(TestText("Channel number full!"));
  });
  EXPECT_FALSE(refused.changed);
  EXPECT_EQ(form->Data.TvCount, 29);  // a refused edit leaves nothing behind
  EXPECT_FALSE(Undo1->isEnabled());
  // The refusal is told in a box.
  ASSERT_EQ(ui.Log.size(), 1u);
  EXPECT_EQ(ui.Log[0].text, "Channel number full!");
}

// With the grid focused, Ctrl+Z undoes the single-row delete (28 to 29) and Ctrl+Y redoes it (back
// to 28). The last pair undoes once more and then redoes with Ctrl+Shift+Z, ending at 28.
TEST_F(EditPath, KeyboardShortcutsUndoAndRedo) {
  DeleteRows(2, 2);
  // Closes the context menu that DeleteRows opened, so the key presses reach the grid and not the
  // popup.
  ClosePopups();
  form->activateWindow();
  // Key clicks reach shortcuts only in an active window, so the test waits until the window is
  // active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  StringGrid4->setFocus();
  QTest::keyClick(StringGrid4, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(form->Data.TvCount, 29);
  QTest::keyClick(StringGrid4, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(form->Data.TvCount, 28);
  QTest::keyClick(StringGrid4, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(StringGrid4, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(form->Data.TvCount, 28);
}

// The bytes a save writes after an edit of the window are those vantor-cli
// writes for the same edit, and those both wrote before the document moved
// into the session layer.
TEST_F(EditPath, SavesWriteTheKnownBytesOfTheSameEditInTheCommandLineTool) {
  // Each case pairs an edit made through the window with the FNV-1a 64 hash of the file the
  // command-line tool writes for the same edit. A change in any saved byte changes the hash.
  struct Case {
    const char* name;
    std::function<void()> edit;
    uint64_t hash;  // as `vantor-cli` writes it with --date 2026-12-12
  };
  const Case cases[] = {
      {"unchanged", [] {}, 0x5a2bcb5cfa5ff271ull},
      {"sort by name", [this] { Find<QAction>("ByProgramNameAZ1")->trigger(); },
       0xf0bcedac6128c331ull},
      {"delete 4-9", [this] { DeleteRows(4, 9); }, 0x5b0b5f011af91093ull},
  };
  // Each case reopens the demo, so its edit starts from the loaded bytes.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenDemo(kVersion15);
    ShowPage(1);
    c.edit();
    ui.FileNames.push_back(Scratch("saved.bin"));
    ui.Answers.push_back(BoxAnswer::Ok);  // overwrite the last case's file
    ASSERT_TRUE(form->SaveAs1Click());
    EXPECT_EQ(Fnv1a64(FileBytes(Scratch("saved.bin"))), c.hash);
    // Drops the Ok that stays unused when no overwrite question was asked, as in the first case,
    // so it cannot answer a question in a later case.
    ui.Answers.clear();
  }
}

}  // namespace
}  // namespace vantor::test
