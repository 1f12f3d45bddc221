// File > "Copy Channels From..." through the window's controls: the source
// list beside the all-channel list, its greyed rows following the document,
// copies by button, by a drop on the list and of the missing channels, each
// one undo step that saves the bytes vantor-cli copy-channels writes.

#include <gtest/gtest.h>

#include <QDialog>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <sstream>

#include "cli_runner.h"
#include "image/channel_deletes.h"
#include "image/image_fields.h"
#include "image/image_version.h"
#include "mainwindow/source_list_pane.h"
#include "window_fixture.h"

namespace vantor::test {
namespace {

std::string Quoted(const QString& path) {
  return "'" + path.toStdString() + "'";
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class SourceList : public WindowTest {
 protected:
  // The document: the demo's TV list cut to its first nine channels. The
  // source: the whole demo, so its TV channels 1-9 and every radio channel
  // are present in the document and TV 10-29 are missing.
  void SetUp() override {
    WindowTest::SetUp();
    mine_ = WriteDocument(
        kVersion15, [](UserData& d) { DeleteChannelRange(d, true, 10, d.TvCount); }, "mine.bin");
    source_ = WriteDocument(
        kVersion15, [](UserData&) {}, "source.bin");
    // Wide enough for the columns of both lists.
    form->resize(1200, 640);
    OpenThroughDialog(mine_);
  }

  void OpenSource(const QString& path) {
    ui.FileNames.push_back(path);
    Find<QAction>("CopyChannelsFrom1")->trigger();
    SourceGrid = Find<StringGrid>("SourceGrid");
  }

  // Marks source rows first..last as a person does: a click, a shift click.
  void MarkSource(int first, int last) {
    SourceGrid->ShowRow(first);
    Click(SourceGrid, 2, first);
    if (last != first) {
      SourceGrid->ShowRow(last);
      Press(SourceGrid, 2, last, Qt::LeftButton, Qt::ShiftModifier);
      Release(SourceGrid, 2, last);
    }
    ASSERT_EQ(SourceGrid->SelectionTop(), first);
    ASSERT_EQ(SourceGrid->SelectionBottom(), last);
  }

  std::vector<int> GreyedRows() const {
    std::vector<int> rows;
    for (int r = 1; r < SourceGrid->RowCount(); ++r)
      if (SourceGrid->RowGreyed(r)) rows.push_back(r);
    return rows;
  }

  QString SaveAsNext() {
    const QString file = Scratch(QString("saved-%1.bin").arg(++saves_));
    ui.FileNames.push_back(file);
    SaveAs1->trigger();
    return file;
  }

  // What vantor-cli copy-channels writes for the document as the window
  // has it now (saved first, as `before`).
  struct CliCopy {
    std::vector<uint8_t> before;
    std::vector<uint8_t> bytes;
    std::vector<std::string> lines;
  };
  CliCopy RunCliCopy(const QString& source, const std::string& args) {
    const QString in = SaveAsNext();
    ui.Log.clear();
    const QString out = Scratch(QString("cli-%1.bin").arg(++saves_));
    const CliResult cli = RunCli("copy-channels " + Quoted(in) + " " + Quoted(source) + " " +
                                 Quoted(out) + " " + args + " --date 2026-12-12");
    EXPECT_EQ(cli.exitCode, 0) << cli.err;
    std::vector<std::string> lines = Lines(cli.out);
    if (!lines.empty()) lines.pop_back();  // the saved line
    return {FileBytes(in), FileBytes(out), lines};
  }

  // Saves, undoes, redoes: the bytes vantor-cli wrote, then those before
  // the copy, then the copy's again.
  void ExpectOneStep(const CliCopy& cli, const char* step) {
    const std::vector<uint8_t>& before = cli.before;
    const std::vector<uint8_t>& expected = cli.bytes;
    EXPECT_EQ(Undo1->text(), QString("&Undo ") + step);
    const std::vector<uint8_t> after = FileBytes(SaveAsNext());
    EXPECT_EQ(after, expected) << "the window and vantor-cli differ";
    Undo1->trigger();
    EXPECT_EQ(FileBytes(SaveAsNext()), before) << "undo";
    Redo1->trigger();
    EXPECT_EQ(FileBytes(SaveAsNext()), after) << "redo";
  }

  // Drags the marked source rows onto the all-channel grid at `at` (a
  // point of its viewport) and drops them there.
  void DropOnList(QPoint at) {
    auto* pane = Find<SourceListPane>("SourceListPane");
    std::unique_ptr<QMimeData> mime(pane->DraggedRows());
    QWidget* vp = StringGrid4->viewport();
    QDragEnterEvent enter(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    ASSERT_TRUE(move.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &drop);
  }
  QPoint ListRowPoint(int row) const {
    return StringGrid4->viewport()->mapFrom(StringGrid4, StringGrid4->CellRect(2, row).center());
  }

  QString mine_, source_;
  StringGrid* SourceGrid = nullptr;
  int saves_ = 0;
};

TEST_F(SourceList, OpensBesideTheListWithTheChannelsTheDocumentHasGreyed) {
  OpenSource(source_);
  EXPECT_TRUE(ui.AllAnswersUsed());
  EXPECT_EQ(PageControl1->currentIndex(), 1);
  ASSERT_TRUE(SourceGrid->isVisible());
  EXPECT_EQ(Find<QLabel>("SourceFileLabel")->text(), "source.bin");
  ASSERT_EQ(SourceGrid->RowCount(), 30);
  EXPECT_EQ(Row(SourceGrid, 0), Row(StringGrid4, 0)) << "the same columns";
  EXPECT_EQ(Row(SourceGrid, 5), Row(StringGrid4, 5));
  EXPECT_EQ(GreyedRows(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

  // The radio list beside: the source's radio list, all present.
  RadioButton4->click();
  EXPECT_EQ(SourceGrid->RowCount() - 1, form->Data.RadioCount);
  EXPECT_EQ(int(GreyedRows().size()), form->Data.RadioCount);
  RadioButton3->click();
  EXPECT_EQ(SourceGrid->RowCount(), 30);

  Find<QToolButton>("SourceClose")->click();
  EXPECT_FALSE(Find<SourceListPane>("SourceListPane")->isVisible());
}

// The greying follows the document: an edit, its undo and redo.
TEST_F(SourceList, GreyedRowsFollowEditsUndoAndRedo) {
  OpenSource(source_);
  ShowPage(1);
  Click(StringGrid4, 2, 2);
  ui.Answers.push_back(BoxAnswer::Ok);
  DeleteThisChannel1->trigger();
  ASSERT_EQ(form->Data.TvCount, 8);
  EXPECT_EQ(GreyedRows(), (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9}));
  Undo1->trigger();
  EXPECT_EQ(GreyedRows(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  Redo1->trigger();
  EXPECT_EQ(GreyedRows(), (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9}));
}

// "Copy to List" copies the marked source rows after the highlighted row
// of the list (after the last channel when none is), as --channels N --at
// highlighted + 1 does; the copied rows are marked, the summary is in the
// status bar.
TEST_F(SourceList, CopyToListCopiesTheMarkedRowsAfterTheHighlightedRow) {
  struct Case {
    int highlighted;  // a row of the list; 0: none clicked (row 1 stays)
    int first, last;  // the source rows marked
    const char* cli;
    int at;
    const char* step;
    const char* again = nullptr;  // the question about channels the list has
  };
  const Case cases[] = {
      {3, 12, 14, "--channels 12-14 --at 4", 4, "Copy 3 Channels"},
      {0, 12, 12, "--channels 12 --at 2", 2, "Copy 1 Channel"},  // row 1 as opened
      {9, 20, 20, "--channels 20 --at 10", 10, "Copy 1 Channel"},
      {1, 5, 11, "--channels 5-11 --at 2", 2, "Copy 7 Channels",
       "5 of the marked channels are in the list already."},  // 5-9 present: copied again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cli);
    OpenThroughDialog(mine_);
    OpenSource(source_);
    const CliCopy cli = RunCliCopy(source_, c.cli);
    if (c.highlighted > 0) Click(StringGrid4, 2, c.highlighted);
    MarkSource(c.first, c.last);
    if (c.again) ui.Choices.push_back("Copy Again");
    Find<QToolButton>("CopyToListButton")->click();
    if (c.again) {
      ASSERT_FALSE(ui.Log.empty());
      EXPECT_EQ(ui.Log.back().text, c.again);
    }
    EXPECT_TRUE(ui.AllAnswersUsed());
    EXPECT_TRUE(ui.Messages().empty());
    const int n = c.last - c.first + 1;
    EXPECT_EQ(StringGrid4->SelectionTop(), c.at);
    EXPECT_EQ(StringGrid4->SelectionBottom(), c.at + n - 1);
    EXPECT_EQ(StatusPanel1->text().toStdString(), cli.lines.back());
    EXPECT_EQ(StringGrid4->Cells(1, c.at), SourceGrid->Cells(1, c.first));
    ExpectOneStep(cli, c.step);
  }
}

// Marked channels the list has already are skipped unless the user asks to
// copy them again; "Skip Them" is the default, and a copy of only such
// channels has nothing to copy.
TEST_F(SourceList, ChannelsTheListHasAreSkippedUnlessCopiedAgain) {
  OpenSource(source_);
  const CliCopy cli = RunCliCopy(source_, "--channels 10-11 --at 2");
  Click(StringGrid4, 2, 1);
  MarkSource(5, 11);
  ui.Log.clear();
  Find<QAction>("CopyToList1")->trigger();
  ASSERT_EQ(ui.Log.size(), 1u);
  EXPECT_EQ(ui.Log[0].kind, ScriptedUi::Kind::Choice);
  EXPECT_EQ(ui.Log[0].text, "5 of the marked channels are in the list already.");
  // The last button is the default, and what Esc answers.
  EXPECT_EQ(ui.Log[0].buttons, (QStringList{"Copy Again", "Skip Them"}));
  EXPECT_EQ(StringGrid4->Cells(1, 2), SourceGrid->Cells(1, 10));
  // The copy's line holds until the copy is undone.
  const QString copied = StatusPanel1->text();
  EXPECT_FALSE(copied.isEmpty());
  Undo1->trigger();
  EXPECT_NE(StatusPanel1->text(), copied);
  Redo1->trigger();
  ExpectOneStep(cli, "Copy 2 Channels");

  MarkSource(2, 3);
  ui.Log.clear();
  ui.Choices.push_back("Skip Them");
  Find<QAction>("CopyToList1")->trigger();
  EXPECT_EQ(ui.Messages(), std::vector<QString>{"TV: nothing to copy"});
  EXPECT_EQ(form->Data.TvCount, 11);
}

// Ctrl+Shift+C is "Copy to List" from either list; with the list empty of
// a highlighted channel the copies go to its end.
TEST_F(SourceList, TheShortcutCopiesFromEitherList) {
  OpenThroughDialog(WriteDocument(
      kVersion15, [](UserData& d) { DeleteChannelRange(d, true, 1, d.TvCount); }, "empty.bin"));
  OpenSource(source_);
  MarkSource(2, 3);
  QTest::keyClick(SourceGrid, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(form->Data.TvCount, 2);
  EXPECT_EQ(StringGrid4->Cells(1, 2), SourceGrid->Cells(1, 3));
  StringGrid4->setFocus();
  MarkSource(7, 7);
  Click(StringGrid4, 2, 1);
  QTest::keyClick(StringGrid4, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(form->Data.TvCount, 3);
  EXPECT_EQ(StringGrid4->Cells(1, 2), SourceGrid->Cells(1, 7));
  EXPECT_EQ(StringGrid4->Row(), 2);
}

// A copy ends a move marked on the list, whose rows it would shift; an
// empty source list has nothing to copy, and the window says so.
TEST_F(SourceList, ACopyEndsAMarkedMoveAndAnEmptySourceHasNothingToCopy) {
  OpenSource(source_);
  Click(StringGrid4, 2, 2);
  MoveMark1->trigger();
  ASSERT_FALSE(MoveMark1->isEnabled());
  MarkSource(20, 20);
  Find<QAction>("CopyToList1")->trigger();
  EXPECT_TRUE(MoveMark1->isEnabled());
  EXPECT_EQ(StringGrid4->Cells(1, 3), SourceGrid->Cells(1, 20));

  OpenSource(WriteDocument(
      kVersion15, [](UserData& d) { DeleteChannelRange(d, true, 1, d.TvCount); }, "empty.bin"));
  ui.Log.clear();
  Find<QAction>("CopyToList1")->trigger();
  EXPECT_EQ(ui.Messages(), std::vector<QString>{"TV: nothing to copy"});
  EXPECT_EQ(form->Data.TvCount, 10);
}

// Source rows dropped on the list take the place the line shows: the row
// under the mouse, or after the last below the rows.
TEST_F(SourceList, DroppedRowsAreCopiedWhereTheLineShows) {
  struct Case {
    int dropRow;  // 0: below the last row
    const char* cli;
    int at;
  };
  const Case cases[] = {{4, "--channels 15-16 --at 4", 4}, {0, "--channels 15-16", 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cli);
    OpenThroughDialog(mine_);
    OpenSource(source_);
    const CliCopy cli = RunCliCopy(source_, c.cli);
    MarkSource(15, 16);
    const QPoint at = c.dropRow > 0
                          ? ListRowPoint(c.dropRow)
                          : ListRowPoint(9) + QPoint(0, 3 * StringGrid::kDefaultRowHeight);
    DropOnList(at);
    EXPECT_EQ(StringGrid4->SelectionTop(), c.at);
    EXPECT_EQ(StringGrid4->SelectionBottom(), c.at + 1);
    ExpectOneStep(cli, "Copy 2 Channels");
  }
}

// "Copy Missing" copies every channel the document lacks, at the end; then
// every source row is greyed, and after the undo only those present before.
TEST_F(SourceList, CopyMissingCopiesEveryMissingChannelAtTheEnd) {
  OpenSource(source_);
  const CliCopy cli = RunCliCopy(source_, "--missing");
  Find<QToolButton>("CopyMissingButton")->click();
  EXPECT_TRUE(ui.Messages().empty());
  ASSERT_EQ(form->Data.TvCount, 29);
  EXPECT_EQ(StringGrid4->SelectionTop(), 10);
  EXPECT_EQ(StringGrid4->SelectionBottom(), 29);
  EXPECT_EQ(GreyedRows().size(), 29u);
  ExpectOneStep(cli, "Copy 20 Channels");
  Undo1->trigger();
  EXPECT_EQ(GreyedRows().size(), 9u);

  // Nothing missing: the window says so and records nothing.
  Redo1->trigger();
  ui.Log.clear();
  Find<QToolButton>("CopyMissingButton")->click();
  EXPECT_EQ(ui.Messages(), std::vector<QString>{"TV: nothing to copy"});
  EXPECT_EQ(Undo1->text(), "&Undo Copy 20 Channels");
}

// A channel skipped or a transponder added: the lines in a report under
// the summary, as vantor-cli prints them; nothing copied: one box with the
// summary and the lines that say why.
TEST_F(SourceList, SkippedChannelsAndAddedTranspondersAreReported) {
  const QString odd = WriteDocument(
      kVersion15,
      [](UserData& d) {
        ImageBuffer& img = d.WorkingImage;
        SetTransponderFrequency(img, ChannelTransponder(img, d.TvOrderList[11]), 12999);
        // A satellite whose name the document does not have.
        SetSatelliteName(img, 40, "NOWHERE");
        SetChannelSatellite(img, d.TvOrderList[12], 40);
      },
      "odd.bin");
  OpenSource(odd);
  const CliCopy cli = RunCliCopy(odd, "--channels 12-14 --at 2");
  MarkSource(12, 14);
  QString summary;
  std::vector<std::string> shown;
  ui.Dialogs.push_back([&](QDialog& dialog) {
    EXPECT_EQ(dialog.objectName(), "CopyChannelsReport");
    summary = dialog.findChild<QLabel*>("SummaryLabel")->text();
    auto* list = dialog.findChild<QListWidget*>("LineList");
    for (int i = 0; i < list->count(); ++i) shown.push_back(list->item(i)->text().toStdString());
    dialog.findChild<QPushButton*>("Button2")->click();
  });
  Find<QAction>("CopyToList1")->trigger();
  EXPECT_TRUE(ui.AllAnswersUsed());
  std::vector<std::string> lines = cli.lines;
  EXPECT_EQ(summary.toStdString(), lines.back());
  lines.pop_back();
  EXPECT_EQ(shown, lines);
  ASSERT_GE(shown.size(), 4u);
  ExpectOneStep(cli, "Copy 2 Channels");

  ui.Log.clear();
  MarkSource(13, 13);
  Find<QAction>("CopyToList1")->trigger();
  ASSERT_EQ(ui.Log.size(), 1u);
  EXPECT_EQ(ui.Log[0].kind, ScriptedUi::Kind::Error);
  EXPECT_EQ(ui.Log[0].text, "TV: 0 copied, 1 skipped, 0 transponders added");
  EXPECT_TRUE(ui.Log[0].detail.startsWith("skipped 13 ")) << ui.Log[0].detail.toStdString();
  EXPECT_EQ(Undo1->text(), "&Undo Copy 2 Channels");
}

// A file that does not load is refused as Open refuses it, and the list
// beside stays as it was.
TEST_F(SourceList, AFileThatDoesNotLoadIsRefusedAsOpenRefusesIt) {
  const QString broken = Scratch("broken.bin");
  WriteBytes(broken, std::vector<uint8_t>(1000, 0x5a));
  ui.Log.clear();
  OpenSource(broken);
  ASSERT_EQ(ui.Log.size(), 2u);
  const ScriptedUi::Shown refused = ui.Log[1];
  EXPECT_FALSE(Find<SourceListPane>("SourceListPane")->isVisible());

  ui.Log.clear();
  OpenThroughDialog(broken);
  ASSERT_EQ(ui.Log.size(), 2u);
  EXPECT_EQ(ui.Log[1].kind, refused.kind);
  EXPECT_EQ(ui.Log[1].text, refused.text);
  EXPECT_EQ(ui.Log[1].detail, refused.detail);
}

// Tab goes from the list to the source list, Shift+Tab back; Ctrl+F in the
// source list opens its own find, which marks what it finds there.
TEST_F(SourceList, KeysMoveBetweenTheListsAndFindInTheSource) {
  OpenSource(source_);
  form->activateWindow();
  StringGrid4->setFocus();
  QTest::keyClick(StringGrid4, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), SourceGrid);
  QTest::keyClick(SourceGrid, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), StringGrid4);

  SourceGrid->setFocus();
  QTest::keyClick(SourceGrid, Qt::Key_F, Qt::ControlModifier);
  auto* edit = Find<QLineEdit>("SourceFindEdit");
  ASSERT_TRUE(edit->isVisible());
  EXPECT_FALSE(Find<QLineEdit>("FindEdit")->isVisible());
  QTest::keyClicks(edit, "kika");
  EXPECT_EQ(SourceGrid->Cells(1, SourceGrid->Row()), "KiKA");
  EXPECT_EQ(StringGrid4->Row(), 1) << "the list beside keeps its place";
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_FALSE(edit->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), SourceGrid);
}

// Closing the document closes the source list with it.
TEST_F(SourceList, ClosingTheDocumentClosesTheSourceList) {
  OpenSource(source_);
  Close1->trigger();
  EXPECT_FALSE(Find<SourceListPane>("SourceListPane")->isVisible());
  EXPECT_FALSE(Find<QAction>("CopyChannelsFrom1")->isEnabled());
}

// The source list's own filter: only the channels it matches show, under
// their own numbers, with the count in the list's header; the marked ones
// are copied by those numbers.
TEST_F(SourceList, ItsFilterShowsTheMatchingChannelsWhichCopyByTheirOwnNumbers) {
  OpenSource(source_);
  std::vector<int> expected;
  {
    const CliResult r = RunCli("export " + Quoted(source_) + " --name e");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> rows = Lines(r.out);
    for (size_t i = 1; i < rows.size(); ++i) expected.push_back(std::stoi(rows[i]));
  }
  ASSERT_GE(expected.size(), 3u);
  auto* pane = Find<SourceListPane>("SourceListPane");
  auto* edit = pane->findChild<QLineEdit*>("FilterEdit");
  const auto typeIn = [&] {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    edit->setFocus();
  };
  typeIn();
  QTest::keyClicks(edit, "e");

  std::vector<int> shown;
  for (int r = 1; r < SourceGrid->RowCount(); ++r) shown.push_back(SourceGrid->Cells(0, r).toInt());
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(Find<QLabel>("SourceShownLabel")->text(),
            QString("Showing %1 of 29 channels").arg(expected.size()));
  // Find looks among the shown channels and marks the row that shows one.
  QTest::keyClick(SourceGrid, Qt::Key_F, Qt::ControlModifier);
  QTest::keyClicks(Find<QLineEdit>("SourceFindEdit"), "news");
  EXPECT_TRUE(SourceGrid->Cells(1, SourceGrid->Row()).contains("news", Qt::CaseInsensitive))
      << SourceGrid->Cells(1, SourceGrid->Row()).toStdString();

  const CliCopy cli = RunCliCopy(source_, "--channels " + std::to_string(expected[1]) + "," +
                                              std::to_string(expected[2]) + " --at 4");
  Click(StringGrid4, 2, 3);
  MarkSource(2, 3);
  // Channels 1-9 are in the list: copied again, as the CLI copies them.
  if (expected[2] <= 9) ui.Choices.push_back("Copy Again");
  Find<QToolButton>("CopyToListButton")->click();
  EXPECT_TRUE(ui.AllAnswersUsed());
  EXPECT_EQ(StringGrid4->SelectionTop(), 4);
  EXPECT_EQ(StringGrid4->SelectionBottom(), 5);
  ExpectOneStep(cli, "Copy 2 Channels");

  typeIn();
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(SourceGrid->RowCount(), 30);
  EXPECT_EQ(Find<QLabel>("SourceShownLabel")->text(), "");
}

}  // namespace
}  // namespace vantor::test
