/*
 * Drives the all-channel page of the main window through simulated presses, releases, right
 * clicks, keys and menu commands, then checks the grid, the total labels and the document's
 * counts. Each AllChannels test starts from the version-1.5 demo document shown on page 1, with
 * `grid` pointing at StringGrid4. Before a delete command is triggered, a BoxAnswer is pushed onto
 * ui.Answers, and the question that was asked is read back from ui.Log. ExtraColumns clears the
 * "allChannels" settings group around each test, so optional columns chosen in one test cannot
 * carry into the next. The window-level tests write their own documents and open them through the
 * dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <map>

#include "../platform/grid_mouse.h"
#include "demo_document.h"
#include "dialog_driver.h"
#include "image/image_fields.h"
#include "image/image_version.h"
#include "image/order_lists.h"
#include "mainwindow/grid_texts.h"
#include "window_fixture.h"

namespace vantor::test {
namespace {

class AllChannels : public WindowTest {
 protected:
  // The base SetUp runs first, and `grid` is assigned only after ShowPage(1), so every test begins
  // on the all-channel page with the TV list showing.
  void SetUp() override {
    WindowTest::SetUp();
    OpenDemo(kVersion15);
    ShowPage(1);
    grid = StringGrid4;
  }

  // Press and release both happen in column 3, so a range is marked by the drag between the two
  // rows; either row may be the higher one.
  void Mark(int pressRow, int releaseRow) {
    Press(grid, 3, pressRow);
    Release(grid, 3, releaseRow);
  }

  // Row 0 is the title row, so the list starts at row 1 and holds one name fewer than RowCount: 30
  // rows give 29 names.
  QStringList Names() const {
    QStringList names;
    for (int r = 1; r < grid->RowCount(); ++r) names << grid->Cells(1, r);
    return names;
  }

  // Null until SetUp; the helpers and most tests reach StringGrid4 through it.
  StringGrid* grid = nullptr;
};

// 30 rows are the 29 TV channels plus the title row. Label34 shows 29, Label35 shows the 8 radio
// channels and Label36 shows their sum, 37. The radio list then has 9 rows, which is 8 channels
// plus the title.
TEST_F(AllChannels, ShowsTheTvListWithTotals) {
  EXPECT_EQ(grid->RowCount(), 30);
  EXPECT_EQ(grid->Cells(0, 29), "29");
  EXPECT_EQ(Label34->text(), "29");
  EXPECT_EQ(Label35->text(), "8");
  EXPECT_EQ(Label36->text(), "37");
  RadioButton4->click();
  EXPECT_EQ(grid->RowCount(), 9);
  EXPECT_EQ(grid->Cells(1, 1), "Bayern 3");
  EXPECT_EQ(grid->FixedCols(), 2);
  EXPECT_TRUE(RadioButton1->isChecked());  // the first page keeps its own choice
}

// Mark(5, 3) drags upward and still yields top 3 and bottom 5. A shift-press on row 4 after
// marking row 2 extends the mark from 2 to 4.
TEST_F(AllChannels, PressAndReleaseMarkARangeInEitherDirection) {
  Mark(5, 3);
  EXPECT_EQ(StringGrid4->SelectionTop(), 3);
  EXPECT_EQ(StringGrid4->SelectionBottom(), 5);
  Mark(2, 2);
  Press(grid, 3, 4, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(StringGrid4->SelectionTop(), 2);
  EXPECT_EQ(StringGrid4->SelectionBottom(), 4);
}

// Deleting marked rows 3 to 5 removes three channels, so the TV count goes from 29 to 26. ZDF,
// which was on row 6, now stands on row 3 and shows number 3, and the cursor stays on row 3. On
// the first page the first transponder keeps only its first two channels, hence 3 rows, with BR
// Fernsehen numbered 2 in column 14.
TEST_F(AllChannels, DeleteMarkedRangeRenumbersTheRest) {
  Mark(5, 3);
  RightClick(grid, 3, 4);
  EXPECT_TRUE(PopupMenu4->isVisible());
  EXPECT_EQ(DeleteThisChannel1->text(), "&Delete Those Channel");
  EXPECT_EQ(grid->SelectionTop(), 3);  // the right button leaves the marked rows marked
  EXPECT_EQ(grid->SelectionBottom(), 5);
  ui.Answers.push_back(BoxAnswer::Ok);
  DeleteThisChannel1->trigger();
  EXPECT_EQ(ui.Log.back().text, "Delete this channel?");
  EXPECT_EQ(Names().mid(0, 4), (QStringList{"Das Erste", "BR Fernsehen", "ZDF", "3sat"}));
  EXPECT_EQ(grid->Cells(0, 3), "3");
  EXPECT_EQ(form->Data.TvCount, 26);
  EXPECT_EQ(Label34->text(), "26");
  EXPECT_EQ(grid->Row(), 3);
  // The first page no longer lists the deleted channels.
  ShowPage(0);
  Click(StringGrid2, 1, 1);
  EXPECT_EQ(StringGrid3->RowCount(), 3);
  EXPECT_EQ(StringGrid3->Cells(1, 2), "BR Fernsehen");
  EXPECT_EQ(StringGrid3->Cells(14, 2), "2");
}

// A right press outside the marked row keeps the mark, so the menu offers the singular text and
// deletes 3sat on row 7, not SUPER RTL on row 12.
TEST_F(AllChannels, RightPressElsewhereDeletesTheMarkedRowNotThePressedOne) {
  Mark(7, 7);
  RightClick(grid, 3, 12);
  EXPECT_EQ(DeleteThisChannel1->text(), "&Delete This Channel");
  ui.Answers.push_back(BoxAnswer::Ok);
  DeleteThisChannel1->trigger();
  EXPECT_FALSE(Names().contains("3sat"));
  EXPECT_TRUE(Names().contains("SUPER RTL"));
}

// Cancelling the question must leave both the count and the document's modified flag untouched.
TEST_F(AllChannels, CancelDeletesNothing) {
  Mark(2, 4);
  RightClick(grid, 3, 3);
  ui.Answers.push_back(BoxAnswer::Cancel);
  DeleteThisChannel1->trigger();
  EXPECT_EQ(form->Data.TvCount, 29);
  EXPECT_FALSE(form->IsModified());
}

// The radio list has 8 channels on rows 1 to 8. The release lands 40 pixels below row 8's cell, on
// the viewport where no row lies, so only the pressed row 7 is marked. The delete then removes one
// channel: 8 radio channels become 7, 9 rows become 8, and the cursor is on row 7.
TEST_F(AllChannels, ReleaseBelowTheRowsMarksThePressedRowOnly) {
  RadioButton4->click();
  ASSERT_EQ(grid->RowCount(), 9);
  Press(grid, 3, 7);
  // The point must fall on the grid's viewport and not on a cell, which the next assertion checks
  // before the release is sent there.
  QPoint below = grid->CellRect(3, 8).center() + QPoint(0, 40);
  QWidget* w = grid->childAt(below);
  ASSERT_EQ(w, grid->viewport());
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, w->mapFrom(grid, below));
  EXPECT_EQ(StringGrid4->SelectionTop(), 7);
  EXPECT_EQ(StringGrid4->SelectionBottom(), 7);
  RightClick(grid, 3, 8);
  ui.Answers.push_back(BoxAnswer::Ok);
  DeleteThisChannel1->trigger();
  EXPECT_EQ(form->Data.RadioCount, 7);
  EXPECT_EQ(grid->RowCount(), 8);
  EXPECT_EQ(grid->Row(), 7);
}

// The dialog's name is compared with the cell trimmed. Row 2 after switching to radio must give
// the radio list's channel, so the dialog follows whichever list is shown.
TEST_F(AllChannels, DoubleClickEditsTheRowsChannel) {
  ShownChannel shown = ChannelDialogOf([&] { DoubleClickCell(*grid, 3, 6); });
  EXPECT_EQ(shown.caption, "Edit Channel");
  EXPECT_EQ(shown.number, "6");
  EXPECT_EQ(shown.name, grid->Cells(1, 6).trimmed());
  RadioButton4->click();
  shown = ChannelDialogOf([&] { DoubleClickCell(*grid, 3, 2); });
  EXPECT_EQ(shown.number, "2");
  EXPECT_EQ(shown.name, grid->Cells(1, 2).trimmed());  // the radio list's second
}

// Loading a second document while the radio list is shown brings back the TV list. Deleting row 1
// then takes one TV channel, 29 to 28, and leaves the radio count at 8.
TEST_F(AllChannels, ALoadShowsTheTvListWhateverTheSwitchShowed) {
  RadioButton4->click();
  OpenDemo(kVersion16, "other.bin");
  ShowPage(1);
  EXPECT_TRUE(RadioButton3->isChecked());
  EXPECT_EQ(grid->Cells(1, 1), "Das Erste");
  // So a range delete acts on the list that is shown.
  Mark(1, 1);
  RightClick(grid, 3, 1);
  ui.Answers.push_back(BoxAnswer::Ok);
  DeleteThisChannel1->trigger();
  EXPECT_EQ(form->Data.TvCount, 28);
  EXPECT_EQ(form->Data.RadioCount, 8);
}

// --- The "Channel" menu of the menu bar ---

QList<QAction*> Commands(const QMenu* menu) {
  // Separators are skipped, so two menus compare equal when they hold the same commands in the
  // same order.
  QList<QAction*> commands;
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) commands << a;
  return commands;
}

// removeOne both proves the header's ColumnsMenu4 submenu is in the Channel menu and takes it out.
// The remaining commands must then match PopupMenu4 exactly, order included. Close1 leaves no
// document, which disables the whole menu.
TEST_F(AllChannels, TheChannelMenuHoldsThePopupsCommandsOnThisPage) {
  auto* channel = Find<QMenu>("Channel1");
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(channel->title(), "&Channel");
  // And the header's popup of optional columns.
  QList<QAction*> commands = Commands(channel);
  EXPECT_TRUE(commands.removeOne(Find<QMenu>("ColumnsMenu4")->menuAction()));
  EXPECT_EQ(commands, Commands(PopupMenu4));
  EXPECT_TRUE(channel->menuAction()->isEnabled());
  Close1->trigger();
  EXPECT_FALSE(channel->menuAction()->isEnabled());
}

TEST_F(AllChannels, TheChannelMenuWorksFromTheKeys) {
  // Any open popup is closed first, so Alt+C always opens the Channel menu fresh on its first
  // item. If no popup opens, the form is returned so later key clicks still have a target after
  // the failed check.
  auto openChannelMenu = [&] {
    ClosePopups();
    QTest::keyClick(form.get(), Qt::Key_C, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    EXPECT_EQ(popup, Find<QMenu>("Channel1"));
    return popup ? popup : form.get();
  };
  Click(grid, 3, 6);
  // Cleared here so the one expected log entry can only come from the edit command.
  ui.Log.clear();
  const ShownChannel shown = ChannelDialogOf(
      [&] { QTest::keyClick(openChannelMenu(), Qt::Key_Return); });  // "Edit This Channel"
  ASSERT_EQ(ui.Log.size(), 1u);
  EXPECT_EQ(ui.Log[0].text, "Form4");
  EXPECT_EQ(shown.number, "6");

  // The delete item names the marked rows when the menu opens.
  Mark(3, 5);
  openChannelMenu();
  EXPECT_EQ(DeleteThisChannel1->text(), "&Delete Those Channel");

  // Opened fresh again, the menu highlights its first item, so Up wraps round to the last one.
  QWidget* menu = openChannelMenu();
  QTest::keyClick(menu, Qt::Key_Up);  // "Sort", the last item
  QTest::keyClick(menu, Qt::Key_Right);
  QWidget* sorts = QApplication::activePopupWidget();
  ASSERT_EQ(sorts, Find<QMenu>("Sort1"));
  QTest::keyClick(sorts, Qt::Key_Return);  // "By Program Name(A-Z)"
  EXPECT_EQ(Undo1->text(), "&Undo Sort By Name (A-Z)");
}

// Each item of each menu of the menu bar is reached by its own letter.
TEST_F(AllChannels, EveryMenuItemHasAMnemonicOfItsOwn) {
  // For every top-level menu, each non-separator item must carry a mnemonic letter. `taken` maps
  // the combined key to the first item that used it, so a clash reports both item texts.
  for (QAction* top : form->menuBar()->actions()) {
    QMenu* menu = top->menu();
    ASSERT_NE(menu, nullptr);
    std::map<int, QString> taken;  // key -> the item that has it
    for (QAction* item : menu->actions()) {
      if (item->isSeparator()) continue;
      const QKeySequence key = QKeySequence::mnemonic(item->text());
      ASSERT_FALSE(key.isEmpty()) << top->text().toStdString() << " > "
                                  << item->text().toStdString();
      const auto [at, added] = taken.emplace(key[0].toCombined(), item->text());
      EXPECT_TRUE(added) << top->text().toStdString() << ": " << item->text().toStdString()
                         << " and " << at->second.toStdString();
    }
  }
  // Alt+C, then M: "Move Mark" on the highlighted channel.
  Click(grid, 3, 6);
  QTest::keyClick(form.get(), Qt::Key_C, Qt::AltModifier);
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_EQ(popup, Find<QMenu>("Channel1"));
  QTest::keyClick(popup, Qt::Key_M);
  EXPECT_TRUE(MoveCancel1->isEnabled());
  EXPECT_TRUE(MoveTo1->isEnabled());
}

// Row 2 holds names index 1. Four Down keys reach row 6, which is names index 5, so the moved
// channel must end there. Move Mark stays enabled after the move.
TEST_F(AllChannels, MoveHereFromTheMenuBarMovesToTheHighlightedRow) {
  QStringList names = Names();
  Click(grid, 3, 2);
  MoveMark1->trigger();
  grid->setFocus();
  for (int i = 0; i < 4; ++i) QTest::keyClick(grid, Qt::Key_Down);
  ASSERT_EQ(grid->Row(), 6);
  MoveTo1->trigger();
  names.move(1, 5);
  EXPECT_EQ(Names(), names);
  EXPECT_TRUE(MoveMark1->isEnabled());
}

// The edit clears TV channels 2 onward and compacts the order lists, leaving one channel. Deleting
// it leaves count 0, but the grid keeps a title row and a blank row whose number cell is " ".
TEST_F(WindowTest, DeletingTheOnlyChannelLeavesTheBlankRow) {
  QString path = WriteDocument(kVersion15, [](UserData& d) {
    for (int p = 2; p <= d.TvCount; ++p) ClearChannel(d, true, p);
    CompactOrderLists(d);
  });
  OpenThroughDialog(path);
  ShowPage(1);
  StringGrid* grid = StringGrid4;
  ASSERT_EQ(form->Data.TvCount, 1);
  Press(grid, 3, 1);
  Release(grid, 3, 1);
  RightClick(grid, 3, 1);
  ui.Answers.push_back(BoxAnswer::Ok);
  DeleteThisChannel1->trigger();
  EXPECT_EQ(form->Data.TvCount, 0);
  EXPECT_EQ(grid->RowCount(), 2);
  EXPECT_EQ(grid->Cells(0, 1), " ");
  EXPECT_EQ(Label34->text(), "0");

  // The blank row selects nothing: edit and delete do nothing and ask nothing.
  size_t shown = ui.Log.size();
  // The log size is taken beforehand, so any question or dialog from the three commands would show
  // as growth.
  RightClick(grid, 3, 1);
  EXPECT_EQ(form->Selection.SelectedChannelNumber, 0);
  DeleteThisChannel1->trigger();
  DoubleClickCell(*grid, 3, 1);
  EXPECT_EQ(ui.Log.size(), shown);
}

// A generated 400-channel document gives a list long enough to scroll. SetTopRow(n) scrolls to the
// end, and `top` records where the view actually stopped.
TEST_F(WindowTest, DeletingTheLastRowsOfALongListKeepsThePlace) {
  auto d = std::make_unique<UserData>();
  demo::BuildFullDocument(*d, kVersion15, 400);
  std::vector<uint8_t> bytes(d->FileImage.data(), d->FileImage.data() + d->FileImageLength);
  WriteBytes(Scratch("full.bin"), bytes);
  OpenThroughDialog(Scratch("full.bin"));
  ShowPage(1);
  StringGrid* grid = StringGrid4;
  int n = form->Data.TvCount;
  ASSERT_GT(n, 60);
  grid->SetTopRow(n);  // scrolled to the end
  int top = grid->TopRow();
  Press(grid, 3, n - 1);
  Release(grid, 3, n);
  // Marking rows n-1 to n stores the top row in view at the time in the page's state.
  EXPECT_EQ(form->findChild<AllChannelPage*>("TabSheet2")->State().RangeTopRow, top);
  grid->SetTopRow(1);  // scrolled away before the delete
  RightClick(grid, 3, 2);
  ui.Answers.push_back(BoxAnswer::Ok);
  // The right press on row 2 lies outside the mark, so both marked rows are deleted. The cursor
  // goes to the new last row, n-2, and the view scrolls back near the end, away from row 1.
  DeleteThisChannel1->trigger();
  EXPECT_EQ(form->Data.TvCount, n - 2);
  EXPECT_EQ(grid->Row(), n - 2);
  // Back where the rows were: the new last row is in view.
  EXPECT_TRUE(grid->viewport()->geometry().contains(grid->CellRect(0, n - 2).center()));
  EXPECT_GT(grid->TopRow(), 1);
}

// --- The optional columns ---

// Starts and ends with no optional column remembered.
class ExtraColumns : public WindowTest {
 protected:
  void SetUp() override {
    // The group is removed before the base SetUp builds the window, so the window starts with no
    // optional column remembered.
    QSettings().remove("allChannels");
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    // Removed again after the base TearDown, so columns chosen in this test do not reach later
    // tests.
    QSettings().remove("allChannels");
  }

  // Presses the item `name` of the all-channel grid's header popup.
  void PressColumnItem(const char* name) {
    // Closing popups first lets the right press on the title row open the header popup afresh. The
    // item is clicked with the mouse at its centre, so the menu's own click handling runs rather
    // than a direct trigger.
    ClosePopups();
    RightClick(StringGrid4, 3, 0);
    auto* menu = Find<QMenu>("ColumnsMenu4");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    auto* item = Find<QAction>(name);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
  }

  QStringList Titles() const { return Row(StringGrid4, 0); }

  // The standard titles with `extras` before the empty last one.
  static QStringList WithExtras(QStringList standard, const QStringList& extras) {
    // The standard titles end with an empty one that must stay last. For example, standard {A, B,
    // ""} with extras {"Skip"} gives {A, B, "Skip", ""}.
    const QString last = standard.takeLast();
    return standard + extras + QStringList{last};
  }
};

TEST_F(ExtraColumns, TheHeaderPopupAddsThemAfterTheStandardOnesAndTheyAreRemembered) {
  OpenDemo(kVersion15);
  ShowPage(1);
  QStringList standard = AllChannelGridTitles(true);
  EXPECT_EQ(Titles(), standard);  // none unless chosen

  PressColumnItem("SkipColumn1");
  PressColumnItem("ScrambledColumn1");
  PressColumnItem("ProviderColumn1");
  const QStringList titles = WithExtras(standard, {"Skip", "Scrambled", "Provider"});
  EXPECT_EQ(Titles(), titles);
  // The empty last standard column sits at index AllChannelGridColumns(true) - 1. The first extra
  // takes that index, the three extras fill skip to skip+2, and the empty column moves to skip+3.
  const int skip = AllChannelGridColumns(true) - 1;
  struct Row {
    int row;
    QString name, skipped, scrambled, provider;
  };
  const Row rows[] = {
      {1, "Das Erste", kClearMark, kClearMark, "ARD"},
      {4, "WDR Koeln", kFavouriteMark, kClearMark, "ARD"},
      {20, "DMAX", kClearMark, kClearMark, "BetaDigital"},
      {25, "BBC World New", kClearMark, kFavouriteMark, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.row);
    EXPECT_EQ(StringGrid4->Cells(0, r.row), QString::number(r.row));
    EXPECT_EQ(StringGrid4->Cells(1, r.row), r.name);
    EXPECT_EQ(StringGrid4->Cells(skip, r.row), r.skipped);
    EXPECT_EQ(StringGrid4->Cells(skip + 1, r.row), r.scrambled);
    EXPECT_EQ(StringGrid4->Cells(skip + 2, r.row), r.provider);
    EXPECT_EQ(StringGrid4->Cells(skip + 3, r.row), "");
  }

  // What reads the grid back still finds its channel.
  EXPECT_EQ(ChannelDialogOf([&] { DoubleClickCell(*StringGrid4, 3, 4); }).name, "WDR Koeln");
  // The "Lock" header is on column 7. Double-clicking it sorts, which the undo text then names.
  DoubleClickCell(*StringGrid4, 7, 0);  // "Lock": the locked channel first
  EXPECT_EQ(Undo1->text(), "&Undo Sort By Lock");
  EXPECT_EQ(StringGrid4->Cells(1, 1), "Adult Ch");
  // The grid is scrolled fully right so the optional headers are in reach. Double-clicking one
  // must leave the undo text as it was, proving no new sort was made.
  QScrollBar* across = StringGrid4->horizontalScrollBar();
  across->setValue(across->maximum());
  DoubleClickCell(*StringGrid4, skip, 0);  // the optional columns sort nothing
  EXPECT_EQ(Undo1->text(), "&Undo Sort By Lock");
  // Scrolling back and undoing restores the original order before the edit below.
  across->setValue(0);
  Undo1->trigger();

  // An edit shows in them: Set Flags skips channels 1 and 2.
  Press(StringGrid4, 3, 1);
  Release(StringGrid4, 3, 2);
  // The dialog callback runs when Set Flags opens its dialog. It ticks CheckSkip and confirms with
  // Button1, so only the two marked channels become skipped.
  ui.Dialogs.push_back([](QDialog& dialog) {
    auto* box = dialog.findChild<QCheckBox*>("CheckSkip");
    PressCheckBox(*box);  // checked: the box started clear on both
    dialog.findChild<QPushButton*>("Button1")->click();
  });
  Find<QAction>("SetFlags1")->trigger();
  EXPECT_EQ(StringGrid4->Cells(skip, 1), kFavouriteMark);
  EXPECT_EQ(StringGrid4->Cells(skip, 2), kFavouriteMark);
  EXPECT_EQ(StringGrid4->Cells(skip, 3), kClearMark);

  // A new window shows them again; a version without providers has no
  // provider column.
  ClosePopups();
  // Delete-on-close is turned off so the window is destroyed by form.reset() alone. A new TForm1
  // then has to read the remembered columns back from the settings.
  form->setAttribute(Qt::WA_DeleteOnClose, false);
  form.reset();
  form = std::make_unique<TForm1>(ui);
  FindControls();
  form->show();
  OpenDemo(kVersion15);
  ShowPage(1);
  EXPECT_EQ(Titles(), titles);
  EXPECT_TRUE(Find<QAction>("SkipColumn1")->isChecked());
  OpenDemo(kVersion14, "demo14.bin");
  ShowPage(1);
  // The version-1.4 document uses the titles without providers. Only Skip and Scrambled come back,
  // and the Provider item is disabled.
  EXPECT_EQ(Titles(), WithExtras(AllChannelGridTitles(false), {"Skip", "Scrambled"}));
  EXPECT_FALSE(Find<QAction>("ProviderColumn1")->isEnabled());

  // Taken off, the standard columns are as they were.
  PressColumnItem("SkipColumn1");
  PressColumnItem("ScrambledColumn1");
  // With both extras taken off, the titles and column count match the standard version-1.4 grid,
  // and column 1 still holds the names.
  EXPECT_EQ(Titles(), AllChannelGridTitles(false));
  EXPECT_EQ(StringGrid4->ColCount(), AllChannelGridColumns(false));
  EXPECT_EQ(StringGrid4->Cells(1, 4), "WDR Koeln");
}

}  // namespace
}  // namespace vantor::test
