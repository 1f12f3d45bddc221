/*
 * Exercises the main window's document commands through the WindowTest fixture: Open, Save, Save
 * As, Close, Exit, dropping a file, and loading data from the receiver. The scripted ui hands out
 * queued file names and box answers and records every dialog and message in its Log, so each
 * answer must be queued before the action that asks for it. DeleteFirstTvChannel is the usual way
 * to make the document modified before testing what a command does with unsaved edits. The checks
 * cover failed loads and saves leaving the open document, its file name and its grids untouched,
 * the extension rules for file names, and how IsModified tracks the document.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "image/document.h"
#include "image/image_fields.h"
#include "image/image_version.h"
#include "image/order_lists.h"
#include "test_texts.h"
#include "window_fixture.h"

namespace vantor::test {
namespace {

class Lifecycle : public WindowTest {
 protected:
  // Selects the first TV row, opens its context menu, and deletes that channel after confirming
  // with a queued Ok; afterwards the document counts as modified.
  void DeleteFirstTvChannel() {
    ShowPage(1);
    Click(StringGrid4, 2, 1);
    RightClick(StringGrid4, 2, 1);
    ui.Answers.push_back(BoxAnswer::Ok);
    DeleteThisChannel1->trigger();
    ASSERT_TRUE(form->IsModified());
  }

  // Reads the name cell of the first TV row, which lets a test see whether the grid was refilled.
  QString FirstTvName() const { return StringGrid4->Cells(1, 1); }
};

TEST_F(Lifecycle, OpenShowsTheDocumentAndItsStatus) {
  QString path = OpenDemo(kVersion15);
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_EQ(ui.Log.front().caption, "Binary files (*.bin )|*.BIN");
  EXPECT_EQ(DocumentFileName(), path);
  EXPECT_EQ(StatusPanel1->text(), "File " + path + " Opened.  Size : 180,224");
  EXPECT_EQ(Label34->text(), "29");
  EXPECT_EQ(Label35->text(), "8");
  EXPECT_EQ(Label36->text(), "37");
  EXPECT_FALSE(form->IsModified());
}

// One broken file: every listed offset has its byte changed, unknownVersion also overwrites one
// byte with '9', and message is the only message expected.
struct BadFile {
  const char* what;
  std::vector<size_t> corrupt;  // offsets whose byte is flipped
  bool unknownVersion;
  const char* message;
};

class LoadFailures : public Lifecycle, public ::testing::WithParamInterface<BadFile> {};

// Every failing load reports the first failure and leaves the open document,
// its edits, its file name and its grids exactly as they were.
TEST_P(LoadFailures, ReportFirstFailureAndKeepTheDocument) {
  const BadFile& bad = GetParam();
  QString good = OpenDemo(kVersion15);
  DeleteFirstTvChannel();
  // The snapshot is taken after the delete, so the comparisons below also prove that the unsaved
  // edit survived the failed load.
  auto before = std::make_unique<UserData>(form->Data);
  QString firstName = FirstTvName();

  std::vector<uint8_t> bytes = FileBytes(DemoFile(kVersion15));
  // XOR with the nonzero value 0x5A always changes the byte.
  for (size_t off : bad.corrupt) bytes[off] ^= 0x5A;
  if (bad.unknownVersion) bytes[14596] = '9';
  QString path = Scratch("bad.bin");
  WriteBytes(path, bytes);
  ui.Log.clear();
  // Opening over unsaved edits asks first; No continues without saving, so the load is attempted
  // while the edits are still in memory.
  ui.Answers.push_back(BoxAnswer::No);  // keep the edits unsaved, open anyway
  OpenThroughDialog(path);

  EXPECT_EQ(ui.Messages(), std::vector<QString>{bad.message}) << bad.what;
  EXPECT_EQ(ui.Log.back().kind, ScriptedUi::Kind::Error);
  // A file of no known version says what it holds first.
  EXPECT_EQ(ui.Log.back().detail,
            (bad.unknownVersion ? "180,224 bytes without a known version string.\n" : "") +
                ("File: " + path));
  EXPECT_EQ(form->Data.WorkingImage, before->WorkingImage);
  EXPECT_EQ(form->Data.ReferenceImage, before->ReferenceImage);
  EXPECT_EQ(form->Data.FileImage, before->FileImage);
  EXPECT_EQ(form->Data.TvOrderList, before->TvOrderList);
  EXPECT_EQ(form->Data.TvCount, before->TvCount);
  EXPECT_EQ(DocumentFileName(), good);
  EXPECT_EQ(FirstTvName(), firstName);
  EXPECT_TRUE(form->IsModified());
  EXPECT_TRUE(Save1->isEnabled());

  // A Save afterwards writes the document that is still open, to its own file.
  ui.Log.clear();
  Save1->trigger();
  EXPECT_EQ(ui.Messages(), std::vector<QString>{kSaved});
  // Save wrote to the good file, not to the path that failed to load, so the broken file keeps its
  // bytes.
  EXPECT_EQ(FileBytes(path), bytes);
  auto reopened = std::make_unique<UserData>();
  // Loading the good file into a fresh UserData and comparing TvCount shows that the delete was
  // written to it.
  ImageBuffer file = OverlayFileBytes(ImageBuffer(0), FileBytes(good));
  ASSERT_EQ(LoadFileImage(*reopened, file, 0), LoadResult::Ok);
  EXPECT_EQ(reopened->TvCount, before->TvCount);
}

// Cases with two corrupted areas expect the earlier check to report: "main first" breaks both main
// and param1 and still gets the 160K error. The reported order is version, main, param2, then
// param1.
INSTANTIATE_TEST_SUITE_P(
    InOrder, LoadFailures,
    ::testing::Values(
        BadFile{"version", {}, true, "User data Unknown!"},
        BadFile{"main", {100}, false, "User data 160K CRC error!"},
        BadFile{"main first", {100, 172032 + 10}, false, "User data 160K CRC error!"},
        BadFile{"param2", {163840 + 10}, false, "User data param2 CRC error!"},
        BadFile{"param2 first", {163840 + 10, 172032 + 10}, false, "User data param2 CRC error!"},
        BadFile{"param1", {172032 + 10}, false, "User data param1 CRC error!"}));

// A missing file and a file without the .bin extension each give one message and neither replaces
// the open document.
TEST_F(Lifecycle, UnreadableOrRefusedNamesChangeNothing) {
  QString good = OpenDemo(kVersion16);
  ui.Log.clear();
  OpenThroughDialog(Scratch("missing.bin"));
  WriteBytes(Scratch("image.dat"), FileBytes(DemoFile(kVersion15)));
  OpenThroughDialog(Scratch("image.dat"));
  ASSERT_EQ(ui.Messages().size(), 2u);
  EXPECT_EQ(ui.Messages()[0], "Opened file not found : " + Scratch("missing.bin"));
  EXPECT_TRUE(ui.Messages()[1].contains("image.dat"));
  EXPECT_TRUE(ui.Messages()[1].contains(".bin"));
  EXPECT_EQ(DocumentFileName(), good);
  EXPECT_EQ(StringGrid3->ColCount(), 13);  // still the "1.6" document
}

// Dots in folder names, including a hidden folder, do not count; only the file name's own ending
// is checked, ignoring case. Each open replaces the previous document without any message.
TEST_F(Lifecycle, ExtensionIsTestedOnTheFileNameIgnoringCase) {
  QDir(Scratch("")).mkpath("ann.lee/.local");
  for (QString name : {"ann.lee/.local/x.bin", "ann.lee/IMAGE.BIN", "ann.lee/image.Bin"}) {
    QString path = Scratch(name);
    WriteBytes(path, FileBytes(DemoFile(kVersion14)));
    OpenThroughDialog(path);
    EXPECT_EQ(DocumentFileName(), path);
  }
  EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(Lifecycle, CancelledOpenKeepsTheDocumentAndItsEdits) {
  OpenDemo(kVersion15);
  DeleteFirstTvChannel();
  QString name = FirstTvName();
  // A nullopt file name makes the open dialog return no name, the same as a user cancelling it.
  ui.FileNames.push_back(std::nullopt);
  Open1->trigger();
  EXPECT_EQ(FirstTvName(), name);
  EXPECT_TRUE(form->IsModified());
}

// For each version the saved length follows that version. The date is changed between load and
// save because the stamp must come from the load. Reopening shows 28, one fewer than the 29 shown
// right after the first open.
TEST_F(Lifecycle, SaveWritesTheVersionsLengthWithTheLoadDate) {
  for (auto [version, length] :
       {std::pair{kVersion15, 0x2C000u}, std::pair{kVersion17, 0x1C000u}}) {
    ui.Date = {1999, 12, 31};
    QString path = OpenDemo(version, "v.bin");
    ui.Date = {2031, 1, 2};  // the stamp is the day of the load, not of the save
    DeleteFirstTvChannel();
    ui.Log.clear();
    ToolButton2->click();
    EXPECT_EQ(ui.Messages(), std::vector<QString>{kSaved});
    std::vector<uint8_t> bytes = FileBytes(path);
    ASSERT_EQ(bytes.size(), length);
    EXPECT_EQ(ReadLe16(&bytes[14596 + 4]), 0xFFFF);
    EXPECT_FALSE(form->IsModified());
    OpenThroughDialog(path);
    EXPECT_EQ(Label34->text(), "28");
  }
}

// Only one Log entry is expected: the error with its reason and advice. The old file must keep its
// bytes and the edits stay unsaved.
TEST_F(Lifecycle, FailedSaveLeavesTheOldFileWhole) {
  // A temporary name longer than the file system allows makes the write fail
  // even for a user who may write anywhere.
  QString longName = QString(250, 'x') + ".bin";
  QString path = OpenDemo(kVersion15, longName);
  std::vector<uint8_t> before = FileBytes(path);
  DeleteFirstTvChannel();
  ui.Log.clear();
  Save1->trigger();
  ASSERT_EQ(ui.Log.size(), 1u);
  EXPECT_EQ(ui.Log[0].kind, ScriptedUi::Kind::Error);
  EXPECT_EQ(ui.Log[0].text, "Cannot create file " + path);
  // Below it: why, and what to do instead.
  EXPECT_EQ(ui.Log[0].detail, "File name too long.\nSave it elsewhere with Save As.");
  EXPECT_EQ(FileBytes(path), before);
  EXPECT_TRUE(form->IsModified());
}

struct SaveAsCase {
  const char* typed;  // relative to the scratch folder
  const char* saved;
};

class SaveAsNames : public Lifecycle, public ::testing::WithParamInterface<SaveAsCase> {};

// ".bin" is added unless the file name already ends with it, ignoring case. The dot in "old.data"
// is a folder's and does not count, "binlist" has no dot, and "x.bin.txt" ends in ".txt". Note
// that this filter caption has no space before the parenthesis, unlike the one used by Open.
TEST_P(SaveAsNames, AppendBinUnlessTheFileNameHasIt) {
  QDir(Scratch("")).mkpath("old.data");
  OpenDemo(kVersion15);
  ui.Log.clear();
  ui.FileNames.push_back(Scratch(GetParam().typed));
  SaveAs1->trigger();
  QString saved = Scratch(GetParam().saved);
  EXPECT_EQ(ui.Log.front().caption, "Binary files (*.bin)|*.bin");
  EXPECT_EQ(ui.Messages(), std::vector<QString>{kSaved});
  EXPECT_TRUE(QFileInfo::exists(saved));
  EXPECT_EQ(DocumentFileName(), saved);
}

INSTANTIATE_TEST_SUITE_P(Names, SaveAsNames,
                         ::testing::Values(SaveAsCase{"old.data/image", "old.data/image.bin"},
                                           SaveAsCase{"binlist", "binlist.bin"},
                                           SaveAsCase{"x.BIN", "x.BIN"},
                                           SaveAsCase{"x.bin.txt", "x.bin.txt.bin"}));

// Log[0] is the save dialog and Log[1] the overwrite prompt. Cancel leaves the other file and the
// current name alone; a second try answered Ok writes a full image there, takes that name and
// clears the modified state.
TEST_F(Lifecycle, SaveAsOverAnExistingFileAsksFirst) {
  QString path = OpenDemo(kVersion15);
  QString other = Scratch("other.bin");
  WriteBytes(other, {1, 2, 3});
  DeleteFirstTvChannel();
  ui.Log.clear();
  ui.FileNames.push_back(other);
  ui.Answers.push_back(BoxAnswer::Cancel);
  ToolButton5->click();
  ASSERT_EQ(ui.Log.size(), 2u);
  EXPECT_EQ(ui.Log[1].kind, ScriptedUi::Kind::OkCancel);
  EXPECT_EQ(ui.Log[1].text, "File " + other + " already exist.\nDo you want to overwrite it?");
  EXPECT_EQ(FileBytes(other), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(DocumentFileName(), path);  // a declined name is not taken

  ui.FileNames.push_back(other);
  ui.Answers.push_back(BoxAnswer::Ok);
  ToolButton5->click();
  EXPECT_EQ(FileBytes(other).size(), 0x2C000u);
  EXPECT_EQ(DocumentFileName(), other);
  EXPECT_FALSE(form->IsModified());
}

// A missing folder makes creation fail; the error names the target, the detail gives the reason,
// and the document keeps its old name.
TEST_F(Lifecycle, SaveAsThatCannotCreateTheFileSaysSo) {
  QString path = OpenDemo(kVersion15);
  QString target = Scratch("no-such-folder/x.bin");
  ui.Log.clear();
  ui.FileNames.push_back(target);
  SaveAs1->trigger();
  EXPECT_EQ(ui.Messages(), std::vector<QString>{"Cannot create new file : " + target});
  EXPECT_EQ(ui.Log.back().detail, "No such file or directory.\nChoose another folder or name.");
  EXPECT_EQ(DocumentFileName(), path);
}

// answer is the reply to the unsaved-edits prompt; closed means the page control ends up disabled,
// and written means the file's bytes changed.
struct CloseCase {
  BoxAnswer answer;
  bool closed;
  bool written;
};

class CloseModified : public Lifecycle, public ::testing::WithParamInterface<CloseCase> {};

// Yes saves and then closes, No closes without writing, and Cancel keeps both the document and the
// file as they are.
TEST_P(CloseModified, AsksAndDoesWhatTheAnswerSays) {
  QString path = OpenDemo(kVersion15);
  std::vector<uint8_t> before = FileBytes(path);
  DeleteFirstTvChannel();
  ui.Log.clear();
  ui.Answers.push_back(GetParam().answer);
  Close1->trigger();
  ASSERT_FALSE(ui.Log.empty());
  EXPECT_EQ(ui.Log[0].kind, ScriptedUi::Kind::YesNoCancel);
  EXPECT_EQ(ui.Log[0].caption, "Vantor");
  EXPECT_EQ(ui.Log[0].text, kModified);
  EXPECT_EQ(!PageControl1->isEnabled(), GetParam().closed);
  EXPECT_EQ(FileBytes(path) != before, GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseModified,
                         ::testing::Values(CloseCase{BoxAnswer::Yes, true, true},
                                           CloseCase{BoxAnswer::No, true, false},
                                           CloseCase{BoxAnswer::Cancel, false, false}));

// With nothing modified, Close shows no box at all and simply disables the pages.
TEST_F(Lifecycle, CloseOfAnUnchangedDocumentAsksNothing) {
  OpenDemo(kVersion15);
  ui.Log.clear();
  ToolButton3->click();
  EXPECT_TRUE(ui.Log.empty());
  EXPECT_FALSE(PageControl1->isEnabled());
}

// Even an unmodified document is not closed when its file has vanished: Close1Click reports Failed
// with a not-found message, and the pages stay enabled.
TEST_F(Lifecycle, CloseWhenTheFileIsGoneKeepsTheDocument) {
  QString path = OpenDemo(kVersion15);
  QFile::remove(path);
  ui.Log.clear();
  EXPECT_EQ(form->Close1Click(), CloseOutcome::Failed);
  EXPECT_EQ(ui.Messages(), std::vector<QString>{"Opened file not found : " + path});
  EXPECT_TRUE(PageControl1->isEnabled());
}

// The window's close() returns false when Cancel is answered. Exit goes through the same question,
// and a later No lets the window close without saving.
TEST_F(Lifecycle, ClosingTheWindowWithUnsavedChangesAsks) {
  OpenDemo(kVersion15);
  DeleteFirstTvChannel();
  ui.Log.clear();
  ui.Answers.push_back(BoxAnswer::Cancel);
  EXPECT_FALSE(form->close());
  EXPECT_TRUE(form->isVisible());
  ASSERT_EQ(ui.Log.size(), 1u);
  EXPECT_EQ(ui.Log[0].text, kModified);

  ui.Answers.push_back(BoxAnswer::Cancel);
  Exit1->trigger();  // Exit asks through Close; Cancel keeps the program
  EXPECT_TRUE(form->isVisible());

  ui.Answers.push_back(BoxAnswer::No);
  EXPECT_TRUE(form->close());
}

// The single Log entry is the open dialog, so Exit asked nothing before the window hid.
TEST_F(Lifecycle, ExitOfAnUnchangedDocumentEnds) {
  OpenDemo(kVersion15);
  Exit1->trigger();
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(ui.Log.size() == 1u);  // only the open dialog
}

// Data from the receiver have no file: Save asks for one, proposing a name
// with the day in the folder last used. Once saved they are that file: the
// title names it, Save writes there, and Close asks about later edits.
TEST_F(Lifecycle, ReceivedDataBecomeTheFileTheyAreSavedTo) {
  // A "1.6" file is opened first so that its folder is the last one used; the received "1.5" image
  // then replaces it, and the column count changes from 13 to 16.
  const QString path = OpenDemo(kVersion16);
  // What a read from the receiver leaves behind before it loads.
  ImageBuffer received = OverlayFileBytes(ImageBuffer(0), FileBytes(DemoFile(kVersion15)));
  ASSERT_TRUE(form->Files().OpenReceivedImage(received));
  EXPECT_EQ(StatusPanel1->text(), "Got data from receiver");
  EXPECT_EQ(StringGrid3->ColCount(), 16);
  EXPECT_EQ(form->windowTitle(), "Receiver data[*] \u2014 Vantor");

  ui.Log.clear();
  // The cancelled dialog is the only Log entry. Its detail holds the proposed path, which is in
  // the earlier file's folder, and that earlier file keeps its full length.
  ui.FileNames.push_back(std::nullopt);
  Save1->trigger();
  ASSERT_EQ(ui.Log.size(), 1u);
  EXPECT_EQ(ui.Log[0].kind, ScriptedUi::Kind::SaveDialog);
  // Not the file open before: the folder last used and the day's name.
  EXPECT_EQ(ui.Log[0].detail, QFileInfo(path).dir().filePath("receiver-2026-12-12.bin"));
  EXPECT_EQ(FileBytes(path).size(), 0x2C000u);

  // A typed name without an extension gets ".bin" added. Once saved, the data no longer count as
  // coming from the receiver and take that file's name.
  ui.FileNames.push_back(Scratch("received"));
  Save1->trigger();
  const QString saved = Scratch("received.bin");
  EXPECT_TRUE(QFileInfo::exists(saved));
  EXPECT_FALSE(form->Session().FromReceiver());
  EXPECT_EQ(DocumentFileName(), saved);
  EXPECT_EQ(form->windowTitle(), "received.bin[*] \u2014 Vantor");

  // Save writes to the file without asking; Close asks about the edit.
  DeleteFirstTvChannel();
  ui.Log.clear();
  Save1->trigger();
  ASSERT_EQ(ui.Log.size(), 1u);
  EXPECT_EQ(ui.Log[0].kind, ScriptedUi::Kind::Message);
  EXPECT_FALSE(form->IsModified());
  DeleteFirstTvChannel();
  ui.Log.clear();
  ui.Answers.push_back(BoxAnswer::Cancel);
  Close1->trigger();
  ASSERT_EQ(ui.Log.size(), 1u);
  EXPECT_EQ(ui.Log[0].text, kModified);
  EXPECT_TRUE(form->Session().IsOpen());
}

// Modified state compares the document with what was saved rather than using a flag: swapping the
// first two entries twice brings it back to unmodified. After Close answered No there is no
// document, so nothing counts as unsaved.
TEST_F(Lifecycle, IsModifiedFollowsTheDocumentNotTheGrids) {
  OpenDemo(kVersion15);
  EXPECT_FALSE(form->IsModified());
  ShowPage(1);
  RadioButton4->click();  // a view change is no edit
  EXPECT_FALSE(form->IsModified());
  auto swapFirstTwo = [](UserData& d) {
    std::swap(d.TvOrderList[0], d.TvOrderList[1]);
    return EditOutcome::Done(TestText("Swap"));
  };
  form->Edit(swapFirstTwo);  // a move is
  EXPECT_TRUE(form->IsModified());
  form->Edit(swapFirstTwo);
  EXPECT_FALSE(form->IsModified());
  form->Edit([](UserData& d) {
    SetChannelLock(d.WorkingImage, 0, !ChannelLock(d.WorkingImage, 0));
    return EditOutcome::Done(TestText("Lock"));
  });
  EXPECT_TRUE(form->IsModified());
  ui.Answers.push_back(BoxAnswer::No);
  EXPECT_EQ(form->Close1Click(), CloseOutcome::Closed);
  EXPECT_FALSE(form->IsModified());  // no document, nothing unsaved
}

// A dropped .bin file opens as if chosen in the Open dialog. A dropped .txt file is refused with a
// message naming it, and the open document stays.
TEST_F(Lifecycle, ADroppedFileOpensAsOpenWould) {
  auto drop = [&](const QString& path) {
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    EXPECT_TRUE(form->Files().OpenDropped(mime));
  };
  QString path = Scratch("dropped.bin");
  WriteBytes(path, FileBytes(DemoFile(kVersion17)));
  drop(path);
  EXPECT_EQ(DocumentFileName(), path);
  EXPECT_TRUE(PageControl1->isEnabled());
  WriteBytes(Scratch("notes.txt"), {'x'});
  drop(Scratch("notes.txt"));
  ASSERT_EQ(ui.Messages().size(), 1u);
  EXPECT_TRUE(ui.Messages()[0].contains("notes.txt"));
  EXPECT_EQ(DocumentFileName(), path);
}

}  // namespace
}  // namespace vantor::test
