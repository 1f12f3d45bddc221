// The frame's own commands: File › Recent Files, Help › Keyboard Shortcuts,
// Ctrl+A in a list, and the Channel menu on the first page.

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>

#include "../platform/grid_mouse.h"
#include "image/image_version.h"
#include "window_fixture.h"

namespace vantor::test {
namespace {

// The items of a menu as it opens now.
QList<QAction*> OpenedItems(QMenu& menu) {
  emit menu.aboutToShow();
  QList<QAction*> items;
  for (QAction* a : menu.actions())
    if (!a->isSeparator()) items << a;
  return items;
}

// Documents opened or saved lead the list; a file no longer there says so
// when chosen and leaves the list.
TEST_F(WindowTest, RecentFilesListTheLastDocumentsAndForgetAMissingOne) {
  auto* recent = Find<QMenu>("RecentFiles1");
  ASSERT_NE(recent, nullptr);
  ASSERT_EQ(OpenedItems(*recent).size(), 1);
  EXPECT_FALSE(OpenedItems(*recent).front()->isEnabled());  // "No recent files"

  const QString first = OpenDemo(kVersion15, "first.bin");
  const QString second = OpenDemo(kVersion16, "second.bin");
  QList<QAction*> items = OpenedItems(*recent);
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->text(), "&1 second.bin");
  EXPECT_EQ(items[0]->toolTip(), QDir::toNativeSeparators(QFileInfo(second).absoluteFilePath()));
  EXPECT_EQ(items[1]->text(), "&2 first.bin");

  ui.Log.clear();
  items[1]->trigger();
  EXPECT_EQ(DocumentFileName(), QFileInfo(first).absoluteFilePath());
  EXPECT_EQ(OpenedItems(*recent).front()->text(), "&1 first.bin");

  ASSERT_TRUE(QFile::remove(second));
  ui.Log.clear();
  OpenedItems(*recent)[1]->trigger();
  EXPECT_EQ(ui.Messages(),
            std::vector<QString>{QFileInfo(second).absoluteFilePath() +
                                 " is no longer there; it leaves the recent files."});
  EXPECT_EQ(DocumentFileName(), QFileInfo(first).absoluteFilePath());
  ASSERT_EQ(OpenedItems(*recent).size(), 1);
}

// The list of shortcuts is read from the actions themselves: every menu
// command with a key is in it, under its menu, with its key.
TEST_F(WindowTest, KeyboardShortcutsListEveryMenuCommandWithAKey) {
  QStringList rows;
  ui.Dialogs.push_back([&](QDialog& dialog) {
    auto* table = dialog.findChild<QTableWidget*>("ShortcutTable");
    ASSERT_NE(table, nullptr);
    for (int r = 0; r < table->rowCount(); ++r)
      rows << table->item(r, 0)->text() + " = " + table->item(r, 1)->text();
  });
  Find<QAction>("KeyboardShortcuts1")->trigger();
  EXPECT_TRUE(ui.AllAnswersUsed());
  for (const char* row :
       {"File \u203A Open ... = Ctrl+O", "File \u203A Print... = Ctrl+P",
        "Channel \u203A Move Up = Alt+Up, Ctrl+Up", "Next Page = Ctrl+PgDown, Ctrl+Tab"})
    EXPECT_TRUE(rows.contains(row)) << row << "\n" << rows.join('\n').toStdString();
  int withKeys = 0;
  for (const QAction* a : form->menuBar()->findChildren<QAction*>())
    withKeys += !a->shortcuts().isEmpty() && !a->menu();
  EXPECT_GE(rows.size(), withKeys);
}

// Ctrl+A marks every row of the list it is pressed in.
TEST_F(WindowTest, CtrlAMarksEveryRowOfTheList) {
  OpenDemo(kVersion15);
  ShowPage(1);
  Click(StringGrid4, 2, 3);
  QTest::keyClick(StringGrid4, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(StringGrid4->SelectionTop(), 1);
  EXPECT_EQ(StringGrid4->SelectionBottom(), StringGrid4->RowCount() - 1);
  EXPECT_EQ(Find<QAction>("DeleteThisChannel1")->text(), "&Delete This Channel");
  emit Find<QMenu>("Channel1")->aboutToShow();
  EXPECT_EQ(Find<QAction>("DeleteThisChannel1")->text(), "&Delete Those Channel");
}

// On the first page the Channel menu holds that page's channel commands,
// offered while a channel is highlighted there, and acts on it.
TEST_F(WindowTest, TheChannelMenuActsOnTheChannelHighlightedOnTheFirstPage) {
  auto* channel = Find<QMenu>("Channel1");
  const auto visible = [&] {
    QStringList names;
    for (QAction* a : channel->actions())
      if (!a->isSeparator()) names << a->objectName();
    return names;
  };
  OpenDemo(kVersion15);
  ShowPage(0);
  Click(StringGrid3, 1, 2);
  EXPECT_TRUE(channel->menuAction()->isEnabled());
  EXPECT_EQ(visible(), (QStringList{"EditThisChannel1", "AddNewChannel", "DeleteThisChannel"}));
  const ShownChannel shown = ChannelDialogOf([&] { EditThisChannel1->trigger(); });
  EXPECT_EQ(shown.name, StringGrid3->Cells(1, 2));

  // A transponder without channels leaves nothing to act on.
  for (int row = 1; row < StringGrid2->RowCount(); ++row) {
    Click(StringGrid2, 1, row);
    if (StringGrid3->Cells(0, 1).trimmed().isEmpty()) break;
  }
  ASSERT_TRUE(StringGrid3->Cells(0, 1).trimmed().isEmpty()) << "no transponder without channels";
  EXPECT_FALSE(channel->menuAction()->isEnabled());

  ShowPage(1);
  EXPECT_TRUE(channel->menuAction()->isEnabled());
  EXPECT_FALSE(visible().contains("EditThisChannel1"));
  EXPECT_TRUE(visible().contains("EditThisChannel2"));
}

}  // namespace
}  // namespace vantor::test
