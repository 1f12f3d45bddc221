/*
 * Drives the real main window with key presses, mouse events and queued box answers, and checks
 * what it shows and writes. Nearly every test starts from the version-1.5 demo, copied and opened
 * by WindowUse::SetUp. An answer is pushed onto ui.Answers before the action that asks for it, and
 * ui.Log records each box or dialog in order, with its text and detail, for the checks. The cases
 * cover files that are refused, delete and edit on highlighted rows, keyboard paging and Tab,
 * selection after a delete or a new file, title and status fields, the question about unsaved
 * changes, and saving into a folder that takes no new file.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "../platform/grid_mouse.h"
#include "image/document.h"
#include "image/image_version.h"
#include "window_fixture.h"

namespace vantor::test {
namespace {

class WindowUse : public WindowTest {
 protected:
  // path holds the opened copy, so that tests can check the document still belongs to it.
  void SetUp() override {
    WindowTest::SetUp();
    path = OpenDemo(kVersion15);
  }

  // The Ok answer is queued before the Delete key, so the confirmation says yes. Because
  // ASSERT_TRUE sits in a helper, a failure ends only this helper, and the caller goes on.
  void DeleteFirstTvChannel() {
    ShowPage(1);
    Click(StringGrid4, 2, 1);
    ui.Answers.push_back(BoxAnswer::Ok);
    StringGrid4->setFocus();
    QTest::keyClick(StringGrid4, Qt::Key_Delete);
    ASSERT_TRUE(form->IsModified());
  }

  // The grid gets the focus before the key is sent to it, as it would if a user had clicked it.
  void Key(StringGrid* grid, Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) {
    grid->setFocus();
    QTest::keyClick(grid, key, m);
  }

  QString path;
};

// --- Files that are not whole user data never replace the open document ---

struct BadBytes {
  const char* what;
  std::vector<uint8_t> bytes;  // empty: take the first `keep` bytes of the demo
  // Used only when bytes is empty: the file then holds the first keep bytes of the 1.5 demo. An
  // empty bytes with keep 0 gives an empty file.
  qint64 keep;
  QString message;
  QString firstDetail;  // the box's line below the message
};

class NotUserData : public WindowUse, public ::testing::WithParamInterface<BadBytes> {};

TEST_P(NotUserData, IsRefusedAndTheDocumentStays) {
  const BadBytes& bad = GetParam();
  std::vector<uint8_t> bytes = bad.bytes;
  if (bytes.empty() && bad.keep > 0) {
    bytes = FileBytes(DemoFile(kVersion15));
    bytes.resize(size_t(bad.keep));
  }
  QString other = Scratch("other.bin");
  WriteBytes(other, bytes);
  QString status = StatusPanel1->text();
  // A full copy of the document data from before the failed open, compared after it.
  auto before = std::make_unique<UserData>(form->Data);
  // The log is cleared so that Messages() holds only what this open reports.
  ui.Log.clear();
  OpenThroughDialog(other);

  ASSERT_EQ(ui.Messages().size(), 1u) << bad.what;
  EXPECT_EQ(ui.Log.back().kind, ScriptedUi::Kind::Error);
  EXPECT_EQ(ui.Messages()[0], QString(bad.message).arg(other)) << bad.what;
  // section('\n', 0, 0) takes just the first line of the box's detail.
  EXPECT_EQ(ui.Log.back().detail.section('\n', 0, 0), bad.firstDetail) << bad.what;
  EXPECT_EQ(DocumentFileName(), path);
  EXPECT_EQ(StatusPanel1->text(), status);  // no "Opened" for a file that did not load
  EXPECT_EQ(form->Data.WorkingImage, before->WorkingImage);
  EXPECT_EQ(form->Data.FileImage, before->FileImage);
  // A Save still writes the open document to its own file.
  ui.Log.clear();
  // The save must go to path; an unchanged other.bin shows the failed open did not redirect it.
  Save1->trigger();
  EXPECT_EQ(ui.Messages(), std::vector<QString>{kSaved});
  EXPECT_EQ(FileBytes(other), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, NotUserData,
    ::testing::Values(BadBytes{"empty", {}, 0, "User data Unknown!", "The file is empty."},
                      BadBytes{"text",
                               {'h', 'e', 'l', 'l', 'o', '\n'},
                               0,
                               "User data Unknown!",
                               "It holds text, not user data."},
                      BadBytes{"binary",
                               {0x00, 0x01, 0xFF},
                               0,
                               "User data Unknown!",
                               "3 bytes without a known version string."},
                      BadBytes{"cut off",
                               {},
                               0x20000,
                               "The file %1 is cut off.",
                               "It holds 131,072 bytes; a user-data file of its version holds "
                               "180,224 bytes."}));

// 0x20000 is 131,072 bytes of the demo, which is the size named first in the expected detail.
TEST_F(WindowUse, ACutOffFileNamesItsSizeAndTheSizeExpected) {
  std::vector<uint8_t> bytes = FileBytes(DemoFile(kVersion15));
  bytes.resize(0x20000);
  WriteBytes(Scratch("cut.bin"), bytes);
  OpenThroughDialog(Scratch("cut.bin"));
  EXPECT_EQ(ui.Log.back().detail,
            "It holds 131,072 bytes; a user-data file of its version holds 180,224 bytes.");
}

// --- The highlighted rows of the all-channel page are what acts ---

class HighlightActs : public WindowUse {
 protected:
  void SetUp() override {
    WindowUse::SetUp();
    ShowPage(1);
    grid = StringGrid4;
  }
  // The first and last highlighted rows of the all-channel grid.
  std::pair<int, int> Marked() const { return {grid->SelectionTop(), grid->SelectionBottom()}; }
  // Deletes with the Delete key and tells which names went.
  QStringList DeleteWithKey() {
    QStringList names;
    for (int r = grid->SelectionTop(); r <= grid->SelectionBottom(); ++r)
      names << grid->Cells(1, r);
    ui.Answers.push_back(BoxAnswer::Ok);
    Key(grid, Qt::Key_Delete);
    return names;
  }
  StringGrid* grid = nullptr;
};

// Trace: a click on row 2 and then Down gives 3..3. Two Shift+Down extend it to 3..5. End jumps to
// row 29, the last channel, and Home to row 1. PageDown leaves a single row, somewhere below row
// 1.
TEST_F(HighlightActs, KeysMoveTheMarkedRange) {
  Click(grid, 3, 2);
  Key(grid, Qt::Key_Down);
  EXPECT_EQ(Marked(), std::make_pair(3, 3));
  Key(grid, Qt::Key_Down, Qt::ShiftModifier);
  Key(grid, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(Marked(), std::make_pair(3, 5));
  Key(grid, Qt::Key_End);
  EXPECT_EQ(Marked(), std::make_pair(29, 29));
  Key(grid, Qt::Key_Home);
  EXPECT_EQ(Marked(), std::make_pair(1, 1));
  Key(grid, Qt::Key_PageDown);
  EXPECT_GT(grid->SelectionTop(), 1);
  EXPECT_EQ(grid->SelectionTop(), grid->SelectionBottom());
}

// Click row 2, then Down highlights row 3, so only its channel goes: TvCount drops from 29 to 28.
// Row 3 stays marked and now shows the next channel.
TEST_F(HighlightActs, TheDeleteKeyDeletesTheHighlightedChannels) {
  QString third = grid->Cells(1, 3);
  Click(grid, 3, 2);
  Key(grid, Qt::Key_Down);
  EXPECT_EQ(DeleteWithKey(), QStringList{third});
  EXPECT_EQ(ui.Log.back().text, "Delete this channel?");
  EXPECT_EQ(ui.Log.back().detail, "1 channel: " + third);
  EXPECT_EQ(form->Data.TvCount, 28);
  // After the delete the one highlighted row is the marked one.
  EXPECT_EQ(Marked(), std::make_pair(3, 3));
}

// Column 0 is clicked on row 4 and column 1 on row 5, so each click has its own row to select.
TEST_F(HighlightActs, AClickOnTheNumberOrNameSelectsItsRow) {
  for (int col : {0, 1}) {
    Click(grid, col, 4 + col);
    EXPECT_EQ(Marked(), std::make_pair(4 + col, 4 + col)) << col;
  }
}

// Click row 5, then Shift-click row 2: the range runs upward, 2..5. A right click inside it keeps
// the range and gives the menu the plural text. The delete removes four channels: 29 -> 25.
TEST_F(HighlightActs, AnUpwardShiftClickMarksTheWholeRange) {
  Click(grid, 3, 5);
  Press(grid, 3, 2, Qt::LeftButton, Qt::ShiftModifier);
  Release(grid, 3, 2);
  EXPECT_EQ(Marked(), std::make_pair(2, 5));
  RightClick(grid, 3, 3);
  EXPECT_EQ(DeleteThisChannel1->text(), "&Delete Those Channel");
  QStringList names;
  for (int r = 2; r <= 5; ++r) names << grid->Cells(1, r);
  ClosePopups();
  EXPECT_EQ(DeleteWithKey(), names);
  EXPECT_TRUE(ui.Log.back().detail.startsWith("4 channels: " + names.join(", ")));
  EXPECT_EQ(form->Data.TvCount, 25);
}

// Rows 1..8 make eight channels. The detail names the first of them and ends " and 3 more", and
// Cancel leaves all 29.
TEST_F(HighlightActs, ALongRangeNamesTheFirstChannelsAndHowManyMore) {
  Click(grid, 3, 1);
  Press(grid, 3, 8, Qt::LeftButton, Qt::ShiftModifier);
  Release(grid, 3, 8);
  ui.Answers.push_back(BoxAnswer::Cancel);
  Key(grid, Qt::Key_Delete);
  EXPECT_TRUE(ui.Log.back().detail.startsWith("8 channels: "));
  EXPECT_TRUE(ui.Log.back().detail.endsWith(" and 3 more"));
  EXPECT_EQ(form->Data.TvCount, 29);
}

// --- The Delete key on the first page, and Tab ---

TEST_F(WindowUse, TheDeleteKeyOnTheFirstPageAsksAsTheMenuDoes) {
  // Selecting a transponder and then its second channel. Delete on the channel grid asks the
  // channel question, 29 -> 28. Delete on the transponder grid asks the transponder question, and
  // Cancel keeps the count.
  Click(StringGrid2, 1, 1);
  Click(StringGrid3, 1, 2);
  QString second = StringGrid3->Cells(1, 2);
  ui.Answers.push_back(BoxAnswer::Ok);
  Key(StringGrid3, Qt::Key_Delete);
  EXPECT_EQ(ui.Log.back().text, "Delete this channel?");
  EXPECT_EQ(ui.Log.back().detail, "1 channel: " + second);
  EXPECT_EQ(form->Data.TvCount, 28);

  ui.Answers.push_back(BoxAnswer::Cancel);
  Key(StringGrid2, Qt::Key_Delete);
  EXPECT_EQ(ui.Log.back().text, "Confirm to delete this transponder");
  EXPECT_TRUE(ui.Log.back().detail.endsWith("channels of this antenna go with it."));
  EXPECT_EQ(form->Data.TvCount, 28);
}

// For each grid, up to 40 Tab presses go to the focused widget, or to the form when nothing has
// focus. Each search continues from where the previous one stopped.
TEST_F(WindowUse, TabReachesEveryGrid) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  for (int page : {0, 1}) {
    ShowPage(page);
    std::vector<StringGrid*> grids =
        page == 0 ? std::vector{StringGrid1, StringGrid2, StringGrid3} : std::vector{StringGrid4};
    for (StringGrid* g : grids) {
      bool reached = false;
      for (int i = 0; i < 40 && !reached; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(),
                        Qt::Key_Tab);
        reached = QApplication::focusWidget() == g;
      }
      EXPECT_TRUE(reached) << g->objectName().toStdString();
    }
  }
}

// Ctrl+PgDown / Ctrl+PgUp and Ctrl+Tab / Ctrl+Shift+Tab change the page
// wherever the focus is; the page's first grid then has it.
TEST_F(WindowUse, PageKeysSwitchPagesFromAnywhereAndFocusTheFirstGrid) {
  // The window must be active; otherwise focusWidget() does not reflect the keys sent.
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  // An opened document starts in the antenna grid.
  EXPECT_EQ(QApplication::focusWidget(), StringGrid1);
  // The steps start in the third grid, which shows the page keys work from a grid that is not the
  // page's first.
  StringGrid3->setFocus();
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int page;
    const char* focused;  // object name, or the page's when it has no grid
  };
  // Trace over pages 0..2: Ctrl+PgDown 0->1, Ctrl+Tab 1->2, Ctrl+PgDown wraps 2->0, Ctrl+PgUp
  // wraps 0->2, Ctrl+Shift+Tab 2->1, Ctrl+PgUp 1->0. Page 2 has no grid, so the check there is
  // only that the focus is inside it.
  const Step steps[] = {
      {Qt::Key_PageDown, Qt::ControlModifier, 1, "StringGrid4"},
      {Qt::Key_Tab, Qt::ControlModifier, 2, nullptr},
      {Qt::Key_PageDown, Qt::ControlModifier, 0, "StringGrid1"},
      {Qt::Key_PageUp, Qt::ControlModifier, 2, nullptr},
      {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1, "StringGrid4"},
      {Qt::Key_PageUp, Qt::ControlModifier, 0, "StringGrid1"},
  };
  for (const Step& s : steps) {
    QTest::keyClick(QApplication::focusWidget(), s.key, s.modifiers);
    ASSERT_EQ(PageControl1->currentIndex(), s.page) << s.page;
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // A null name means the page has no grid to check by name.
    if (s.focused)
      EXPECT_EQ(focus->objectName().toStdString(), s.focused);
    else
      EXPECT_TRUE(PageControl1->currentWidget()->isAncestorOf(focus))
          << focus->objectName().toStdString();
  }
}

// --- Enter and F2 edit the highlighted row, as a double click does ---

struct EditKeyCase {
  const char* grid;
  int page;
  int row;  // clicked, then one row down with the arrow key
  Qt::Key key;
  const char* dialog;
};

class EditKeys : public WindowUse, public ::testing::WithParamInterface<EditKeyCase> {};

// Clicking c.row and pressing Down makes c.row+1 the highlighted row. The edit key must then open
// exactly one dialog, named c.dialog.
TEST_P(EditKeys, OpenTheRowsDialog) {
  const EditKeyCase& c = GetParam();
  ShowPage(c.page);
  auto* grid = Find<StringGrid>(c.grid);
  // The channel grid needs a transponder with at least two channels, so that Down has a row to
  // move to.
  if (grid == StringGrid3) Click(StringGrid2, 1, 1);  // a transponder with several channels
  Click(grid, 3, c.row);
  Key(grid, Qt::Key_Down);
  ui.Log.clear();
  const ShownChannel channel = ChannelDialogOf([&] { Key(grid, c.key); });
  ASSERT_EQ(ui.Log.size(), 1u);
  EXPECT_EQ(ui.Log[0].kind, ScriptedUi::Kind::Dialog);
  EXPECT_EQ(ui.Log[0].text, c.dialog);
  const SelectionState& s = form->Selection;
  int row = c.row + 1;
  // What the dialog was opened on, and what the highlighted row shows.
  std::pair<int, int> opened =
      grid == StringGrid1   ? std::pair{s.CurrentAntenna, row - 1}
      : grid == StringGrid2 ? std::pair{s.CurrentTransponder, StringGrid2->Cells(4, row).toInt()}
      : grid == StringGrid3 ? std::pair{channel.number.toInt(), StringGrid3->Cells(14, row).toInt()}
                            : std::pair{channel.number.toInt(), row};
  EXPECT_EQ(opened.first, opened.second);
  // Wrapping the value in std::string compares the text rather than the pointer.
  if (c.dialog == std::string("Form4")) {
    EXPECT_EQ(channel.caption, "Edit Channel");
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryGrid, EditKeys,
    ::testing::Values(EditKeyCase{"StringGrid1", 0, 2, Qt::Key_Return, "Form2"},
                      EditKeyCase{"StringGrid1", 0, 1, Qt::Key_F2, "Form2"},
                      EditKeyCase{"StringGrid2", 0, 1, Qt::Key_Enter, "Form3"},
                      EditKeyCase{"StringGrid2", 0, 2, Qt::Key_F2, "Form3"},
                      EditKeyCase{"StringGrid3", 0, 1, Qt::Key_Return, "Form4"},
                      EditKeyCase{"StringGrid4", 1, 5, Qt::Key_Return, "Form4"},
                      EditKeyCase{"StringGrid4", 1, 8, Qt::Key_F2, "Form4"}));

// With a row marked for a move, Return must open no dialog and no box.
TEST_F(WindowUse, EnterInMoveModeEditsNothing) {
  ShowPage(1);
  Click(StringGrid4, 3, 4);
  Find<QAction>("MoveMark1")->trigger();
  ui.Log.clear();
  Key(StringGrid4, Qt::Key_Return);
  EXPECT_TRUE(ui.Log.empty());
}

// --- The first page shows the highlighted rows' data ---

TEST_F(WindowUse, AfterATransponderDeleteTheHighlightedRowIsTheShownOne) {
  // Row 4 is the last of the four transponders. After the delete the highlight falls back to row
  // 3, and the selection's transponder is read from column 4 of that row.
  Click(StringGrid1, 1, 2);  // HOTBIRD, four transponders
  Click(StringGrid2, 1, 4);
  ui.Answers.push_back(BoxAnswer::Ok);
  DeleteThisTrnasponder->trigger();
  ASSERT_EQ(StringGrid2->RowCount(), 4);
  EXPECT_EQ(StringGrid2->Row(), 3);
  EXPECT_EQ(form->Selection.CurrentTransponderRow, 3);
  EXPECT_EQ(form->Selection.CurrentTransponder, StringGrid2->Cells(4, 3).trimmed().toInt());
}

// The selection from the first file (antenna row 2, transponder row 3) must not carry over: the
// version-1.6 file starts at row 1 in both grids.
TEST_F(WindowUse, AnotherFileStartsAtItsFirstAntennaAndTransponder) {
  Click(StringGrid1, 1, 2);
  Click(StringGrid2, 1, 3);
  OpenDemo(kVersion16, "other.bin");
  EXPECT_EQ(StringGrid1->Row(), 1);
  EXPECT_EQ(StringGrid2->Row(), 1);
  EXPECT_EQ(form->Selection.AntennaGridRow, 1);
  EXPECT_EQ(form->Selection.CurrentTransponderRow, 1);
  EXPECT_EQ(form->Selection.CurrentTransponder, StringGrid2->Cells(4, 1).trimmed().toInt());
}

// --- The frame: size, title, status fields ---

TEST_F(WindowUse, TheWindowResizesAndItsGridsGrowWithIt) {
  // Different minimum and maximum sizes mean the window can be resized. The grid must take most of
  // the 200 extra pixels of height.
  EXPECT_NE(form->minimumSize(), form->maximumSize());
  ShowPage(1);
  int before = StringGrid4->height();
  form->resize(form->width() + 200, form->height() + 200);
  QApplication::processEvents();
  EXPECT_GT(StringGrid4->height(), before + 150);
}

// "[*]" is the window-modified placeholder, so the title text stays the same and isWindowModified
// carries the state. A passing status-bar message must not replace the file field. Close answered
// No clears the title suffix, both status fields and the group box title.
TEST_F(WindowUse, TitleAndStatusFieldsFollowTheDocument) {
  EXPECT_EQ(form->windowTitle(), "demo.bin[*] \u2014 Vantor");
  EXPECT_FALSE(form->isWindowModified());
  EXPECT_EQ(StatusPanel2->text(), "Version 1.5");
  QString status = StatusPanel1->text();
  EXPECT_TRUE(status.startsWith("File "));
  StatusBar1->showMessage("a passing tip");
  EXPECT_EQ(StatusPanel1->text(), status);
  DeleteFirstTvChannel();
  EXPECT_TRUE(form->isWindowModified());

  ui.Answers.push_back(BoxAnswer::No);
  Close1->trigger();
  EXPECT_EQ(form->windowTitle(), "Vantor");
  EXPECT_EQ(StatusPanel1->text(), "");
  EXPECT_EQ(StatusPanel2->text(), "");
  EXPECT_EQ(GroupBox2->title(), " Transponder ");
}

// --- Unsaved edits are never dropped unasked ---

struct Replacing {
  const char* how;
  BoxAnswer answer;
  bool replaced;
};

class ReplacingAModifiedDocument : public WindowUse,
                                   public ::testing::WithParamInterface<Replacing> {};

// Cancel keeps the old, still modified document. No replaces it without saving. Yes saves first,
// so the second log entry is the save message. A drop goes through OpenDropped with a file URL and
// must ask the same question.
TEST_P(ReplacingAModifiedDocument, AsksTheCloseQuestionFirst) {
  const Replacing& c = GetParam();
  DeleteFirstTvChannel();
  QString other = Scratch("other.bin");
  WriteBytes(other, FileBytes(DemoFile(kVersion16)));
  ui.Log.clear();
  ui.Answers.push_back(c.answer);
  if (std::string(c.how) == "open") {
    ui.FileNames.push_back(other);
    Open1->trigger();
  } else {
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(other)});
    form->Files().OpenDropped(mime);
  }
  ASSERT_FALSE(ui.Log.empty());
  EXPECT_EQ(ui.Log.front().text, kModified);
  EXPECT_EQ(DocumentFileName(), c.replaced ? other : path);
  EXPECT_EQ(form->IsModified(), c.answer == BoxAnswer::Cancel);
  if (c.answer == BoxAnswer::Yes) {
    EXPECT_EQ(ui.Log[1].text, kSaved);
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, ReplacingAModifiedDocument,
                         ::testing::Values(Replacing{"open", BoxAnswer::Cancel, false},
                                           Replacing{"open", BoxAnswer::No, true},
                                           Replacing{"open", BoxAnswer::Yes, true},
                                           Replacing{"drop", BoxAnswer::Cancel, false},
                                           Replacing{"drop", BoxAnswer::No, true}));

TEST_F(WindowUse, ExitAsksBeforeDroppingEditedReceiverData) {
  // What a read from the receiver leaves behind before it loads.
  ASSERT_TRUE(form->Files().OpenReceivedImage(
      OverlayFileBytes(ImageBuffer(0), FileBytes(DemoFile(kVersion15)))));
  EXPECT_EQ(form->windowTitle(), "Receiver data[*] \u2014 Vantor");
  DeleteFirstTvChannel();
  ui.Log.clear();
  ui.Answers.push_back(BoxAnswer::Cancel);
  Exit1->trigger();
  ASSERT_FALSE(ui.Log.empty());
  EXPECT_EQ(ui.Log.front().text, kModified);
  EXPECT_TRUE(form->isVisible());
  ui.Answers.push_back(BoxAnswer::No);
  Exit1->trigger();
  EXPECT_FALSE(form->isVisible());
}

// --- A save into a folder that takes no new file ---

struct ReadOnlyFolder {
  bool fileWritable;
  bool saves;
};

class SaveIntoReadOnlyFolder : public WindowTest,
                               public ::testing::WithParamInterface<ReadOnlyFolder> {};

// The file sits in "ro", which loses write permission, so a save cannot create a new file there.
// It succeeds only if it rewrites the file in place, which needs fileWritable. Otherwise the
// expected message is "Cannot create file " plus the path.
TEST_P(SaveIntoReadOnlyFolder, WritesAWritableFileInPlace) {
  QDir(Scratch("")).mkdir("ro");
  QString file = Scratch("ro/demo.bin");
  WriteBytes(file, FileBytes(DemoFile(kVersion15)));
  OpenThroughDialog(file);
  std::vector<uint8_t> before = FileBytes(file);
  ShowPage(1);
  Click(StringGrid4, 2, 1);
  ui.Answers.push_back(BoxAnswer::Ok);
  DeleteThisChannel1->trigger();
  ui.Log.clear();
  const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                        QFile::ReadOther | QFile::ExeOther;
  // The scratch folder itself keeps owner write.
  QFile::setPermissions(Scratch(""), readOnly | QFile::WriteOwner);
  QFile::setPermissions(file, GetParam().fileWritable
                                  ? QFile::Permissions(0x6666)  // read and write for all
                                  : QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  QFile::setPermissions(Scratch("ro"), readOnly);

  auto save = [&] {
    Save1->trigger();
    return ui.Messages() ==
           std::vector<QString>{GetParam().saves ? kSaved : "Cannot create file " + file};
  };
  bool asExpected = false;
  // A non-superuser runs the save directly. A superuser ignores permissions, so for root the check
  // runs in a forked child.
  if (geteuid() != 0) {
    asExpected = save();
  } else {
    // Permissions do not stop the superuser: the save runs in a child
    // process that has given up its rights.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The group is dropped before the user, since after setuid the process can no longer change
      // its group. Exit code 2 marks a failed drop, and any nonzero status fails the test.
      if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
      // _exit leaves the child without running destructors or exit handlers that belong to the
      // parent's test process.
      _exit(save() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    asExpected = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  // Write permission comes back so that the folder's contents can be removed when the scratch
  // directory is cleaned up.
  QFile::setPermissions(Scratch("ro"), readOnly | QFile::WriteOwner);
  EXPECT_TRUE(asExpected);
  std::vector<uint8_t> after = FileBytes(file);
  // Only one channel was deleted, so the file keeps its size; its bytes differ only when the save
  // went through.
  EXPECT_EQ(after.size(), before.size());
  EXPECT_EQ(after != before, GetParam().saves);
}

INSTANTIATE_TEST_SUITE_P(Files, SaveIntoReadOnlyFolder,
                         ::testing::Values(ReadOnlyFolder{true, true},
                                           ReadOnlyFolder{false, false}));

}  // namespace
}  // namespace vantor::test
