// The filter bar above the all-channel list, driven through its controls:
// the rows it shows are the rows vantor-cli's export keeps for the same
// options, the commands act on the shown channels only, moves and sorts
// wait until it is cleared, and it outlives edits, undo and redo.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <sstream>

#include "../platform/grid_mouse.h"
#include "cli_runner.h"
#include "demo_document.h"
#include "dialog_driver.h"
#include "image/count_texts.h"
#include "image/image_fields.h"
#include "image/image_version.h"
#include "window_fixture.h"

namespace vantor::test {
namespace {

using Bytes = std::vector<uint8_t>;

const QString kMovesOff = "Clear the filter to move or sort channels";

std::string Quoted(const QString& path) {
  return "'" + path.toStdString() + "'";
}

class FilterBar : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    edit = InBar<QLineEdit>("FilterEdit");
    panel = Find<QLabel>("FilterPanel");
    ASSERT_TRUE(edit && panel);
  }

  // The list's filter bar and its controls (the source list has its own).
  QWidget* Bar() const { return form->findChild<QWidget*>("FilterBar"); }
  template <class T>
  T* InBar(const char* name) const {
    return Bar()->findChild<T*>(name);
  }

  void OpenList(uint8_t version = kVersion15) {
    in = OpenDemo(version);
    ShowPage(1);
  }

  // Keys typed where the focus is, the window active, as a person types.
  void Activate(QWidget* w) {
    ClosePopups();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    w->setFocus();
  }
  void Type(const QString& text) {
    Activate(edit);
    QTest::keyClicks(edit, text);
  }

  // "number name" of every row the grid shows; empty for the blank row.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int r = 1; r < StringGrid4->RowCount(); ++r)
      if (!StringGrid4->Cells(0, r).trimmed().isEmpty())
        rows.push_back((StringGrid4->Cells(0, r) + " " + StringGrid4->Cells(1, r)).toStdString());
    return rows;
  }

  // The same of the rows vantor-cli's export writes from `file`.
  static std::vector<std::string> ExportedRows(const QString& file, const std::string& options) {
    const CliResult r = RunCli("export " + Quoted(file) + " " + options);
    EXPECT_EQ(r.exitCode, 0) << options << r.err;
    std::vector<std::string> rows;
    std::istringstream lines(r.out);
    std::string line;
    std::getline(lines, line);  // the titles
    while (std::getline(lines, line)) {
      const size_t number = line.find(',');
      const size_t name = line.find(',', number + 1);
      rows.push_back(line.substr(0, number) + " " + line.substr(number + 1, name - number - 1));
    }
    return rows;
  }

  QString SaveAsNext() {
    const QString file = Scratch(QString("saved-%1.bin").arg(++saves_));
    ui.FileNames.push_back(file);
    SaveAs1->trigger();
    return file;
  }
  Bytes Saved() { return FileBytes(SaveAsNext()); }

  // What vantor-cli writes from `from` after each of `runs` (a verb and its
  // options after IN OUT) in turn, dated as the window dates it.
  Bytes CliBytes(const QString& from, const std::vector<std::string>& runs) {
    QString file = from;
    for (size_t i = 0; i < runs.size(); ++i) {
      const QString out = Scratch(QString("cli-%1.bin").arg(i));
      const std::string verb = runs[i].substr(0, runs[i].find(' '));
      const std::string args = verb + " " + Quoted(file) + " " + Quoted(out) +
                               runs[i].substr(verb.size()) + " --date 2026-12-12";
      const CliResult r = RunCli(args);
      EXPECT_EQ(r.exitCode, 0) << args << r.err;
      file = out;
    }
    return FileBytes(file);
  }

  void Mark(int first, int last) {
    Press(StringGrid4, 3, first);
    Release(StringGrid4, 3, last);
  }

  QLineEdit* edit = nullptr;
  QLabel* panel = nullptr;
  QString in;

 private:
  int saves_ = 0;
};

TEST_F(FilterBar, ShowsTheRowsExportKeepsWithTheirOwnNumbersAndEscShowsAllAgain) {
  struct Case {
    const char* typed;         // into the text box
    std::vector<Entry> boxes;  // then these
    std::string cliOptions;
  };
  const Case cases[] = {
      {"rtl", {}, "--name rtl"},
      // Digits name the channel of that number as well as names holding them.
      {"2", {}, "--name 2"},
      {"", {{"FilterSatellite", "HOTBIRD"}}, "--satellite HOTBIRD"},
      {"", {{"FilterScrambling", "Scrambled"}}, "--scrambled"},
      {"", {{"FilterScrambling", "Free"}, {"FilterFavourite", "#2"}}, "--free --fav 2"},
      {"", {{"FilterLocked", "1"}}, "--locked"},
      {"", {{"FilterFavourite", "No group"}}, "--no-fav"},
      {"", {{"FilterFavourite", "#5"}}, "--fav 5"},
      {"r",
       {{"FilterSatellite", "ASTRA 19E"}, {"FilterFavourite", "#1"}},
       "--name r --satellite 'ASTRA 19E' --fav 1"},
      {"xyz", {}, "--name xyz"},
  };
  OpenList();
  const std::vector<std::string> all = Rows();
  ASSERT_EQ(all.size(), 29u);
  EXPECT_TRUE(panel->isHidden());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cliOptions);
    Type(c.typed);
    for (const Entry& e : c.boxes) MakeEntry(*Bar(), e);
    const std::vector<std::string> expected = ExportedRows(in, c.cliOptions);
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(panel->text(), QString("Showing %1 of 29 channels").arg(expected.size()));
    EXPECT_FALSE(panel->isHidden());
    // Nothing matched: the blank row of an empty list.
    if (expected.empty()) {
      EXPECT_EQ(StringGrid4->RowCount(), 2);
    }

    Activate(edit);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(Rows(), all);
    EXPECT_EQ(edit->text(), "");
    EXPECT_TRUE(panel->isHidden());
  }
  // Filtering is no edit.
  EXPECT_EQ(Undo1->text(), "&Undo");
  EXPECT_FALSE(form->isWindowModified());

  // The keys to the text box, from the list.
  Activate(StringGrid4);
  QTest::keyClick(StringGrid4, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(edit->hasFocus());
}

TEST_F(FilterBar, TheClearButtonAndTheListSwitchAndAThousandsCount) {
  const QString full =
      WriteDocument(kVersion15, [](UserData& d) { demo::BuildFullDocument(d, kVersion15, 3000); });
  OpenThroughDialog(full);
  ShowPage(1);
  ASSERT_GE(form->Data.TvCount, 1000);
  Type("1");
  const std::vector<std::string> tv = ExportedRows(full, "--name 1");
  EXPECT_EQ(Rows(), tv);
  EXPECT_EQ(panel->text(),
            QString("Showing %1 of %2 channels")
                .arg(QString::fromStdString(GroupedNumber(tv.size())),
                     QString::fromStdString(GroupedNumber(uint64_t(form->Data.TvCount)))));

  // The other list is filtered alike, and the bar keeps what it holds.
  RadioButton4->click();
  EXPECT_EQ(Rows(), ExportedRows(full, "--radio --name 1"));
  EXPECT_EQ(edit->text(), "1");
  RadioButton3->click();
  EXPECT_EQ(Rows(), tv);
  // The count belongs to the list's page.
  ShowPage(0);
  EXPECT_TRUE(panel->isHidden());
  ShowPage(1);
  EXPECT_FALSE(panel->isHidden());

  InBar<QToolButton>("FilterClear")->click();
  EXPECT_EQ(Rows().size(), size_t(form->Data.TvCount));
  EXPECT_TRUE(panel->isHidden());
}

// Scattered rows of a filtered list: Delete takes exactly their channels,
// as vantor-cli deletes them one by one, and undo and redo give the bytes
// back; the filter stays, showing what still matches.
TEST_F(FilterBar, DeleteTakesTheShownChannelsOfTheMarkedRowsOnly) {
  OpenList();
  const QString beforeFile = SaveAsNext();
  const Bytes before = FileBytes(beforeFile);
  Type("zdf");
  ASSERT_EQ(Rows(), (std::vector<std::string>{"6 ZDF", "9 ZDFinfo"}));
  Mark(1, 2);
  Activate(StringGrid4);
  ui.Answers.push_back(BoxAnswer::Ok);
  QTest::keyClick(StringGrid4, Qt::Key_Delete);
  EXPECT_EQ(Undo1->text(), "&Undo Delete 2 Channels");
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(panel->text(), "Showing 0 of 27 channels");
  const Bytes after = Saved();
  EXPECT_EQ(after, CliBytes(beforeFile, {"delete --channels 9", "delete --channels 6"}));

  Undo1->trigger();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"6 ZDF", "9 ZDFinfo"}));
  EXPECT_EQ(Saved(), before);
  Redo1->trigger();
  EXPECT_EQ(Saved(), after);
  EXPECT_EQ(edit->text(), "zdf");
}

// Set Flags on scattered rows changes only those channels; a channel that
// no longer matches leaves the view, and undo brings it back.
TEST_F(FilterBar, SetFlagsActsOnTheShownChannelsAndAChannelThatNoLongerMatchesLeaves) {
  OpenList();
  const QString beforeFile = SaveAsNext();
  Type("zdf");
  Mark(1, 2);
  ui.Dialogs.push_back([](QDialog& dialog) {
    EXPECT_EQ(dialog.findChild<QLabel*>("RangeLabel")->text(),
              "2 shown channels of the TV list, 6 to 9");
    Enter({{"CheckLock", "1"}})(dialog);
  });
  Find<QAction>("SetFlags1")->trigger();
  EXPECT_EQ(Undo1->text(), "&Undo Set Flags of 2 Channels");
  EXPECT_EQ(Saved(), CliBytes(beforeFile, {"set-flags --channels 6 --lock on",
                                           "set-flags --channels 9 --lock on"}));

  MakeEntry(*Bar(), {"FilterLocked", "1"});
  ASSERT_EQ(Rows(), (std::vector<std::string>{"6 ZDF", "9 ZDFinfo"}));
  Mark(1, 1);
  ui.Dialogs.push_back(Enter({{"CheckLock", "0"}}));
  Find<QAction>("SetFlags1")->trigger();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"9 ZDFinfo"}));
  EXPECT_EQ(panel->text(), "Showing 1 of 29 channels");
  Undo1->trigger();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"6 ZDF", "9 ZDFinfo"}));
  Redo1->trigger();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"9 ZDFinfo"}));
  EXPECT_TRUE(InBar<QCheckBox>("FilterLocked")->isChecked());
}

TEST_F(FilterBar, MovesAndSortsWaitUntilTheFilterIsCleared) {
  OpenList();
  // A block marked to move is let go: other rows are about to be shown.
  Mark(3, 4);
  MoveMark1->trigger();
  Type("a");
  EXPECT_FALSE(Find<QAction>("MoveCancel1")->isEnabled());

  const std::vector<std::string> shown = Rows();
  const char* const off[] = {"MoveMark1", "MoveTo1",    "MoveToNumber1", "MoveUp1",
                             "MoveDown1", "MoveToTop1", "MoveToBottom1"};
  for (const char* name : off) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(Find<QAction>(name)->isEnabled());
    EXPECT_EQ(Find<QAction>(name)->toolTip(), kMovesOff);
  }
  EXPECT_FALSE(Find<QMenu>("Sort1")->menuAction()->isEnabled());
  EXPECT_EQ(Find<QMenu>("Sort1")->menuAction()->statusTip(), kMovesOff);
  // What acts on the shown channels stays offered.
  for (const char* name : {"EditThisChannel2", "DeleteThisChannel1", "SetFlags1"})
    EXPECT_TRUE(Find<QAction>(name)->isEnabled()) << name;

  // The keys and a drag by the number cell move nothing and say how to get
  // the moves back; a double click on a title sorts nothing and says why.
  const struct {
    const char* what;
    std::function<void()> act;
  } refused[] = {
      {"Alt+Up", [&] { QTest::keyClick(StringGrid4, Qt::Key_Up, Qt::AltModifier); }},
      {"Ctrl+Up", [&] { QTest::keyClick(StringGrid4, Qt::Key_Up, Qt::ControlModifier); }},
      {"Alt+Down", [&] { QTest::keyClick(StringGrid4, Qt::Key_Down, Qt::AltModifier); }},
      {"Ctrl+Down", [&] { QTest::keyClick(StringGrid4, Qt::Key_Down, Qt::ControlModifier); }},
      {"Alt+Home", [&] { QTest::keyClick(StringGrid4, Qt::Key_Home, Qt::AltModifier); }},
      {"Alt+End", [&] { QTest::keyClick(StringGrid4, Qt::Key_End, Qt::AltModifier); }},
      {"a drag",
       [&] {
         Press(StringGrid4, 0, 2);
         MoveToCell(*StringGrid4, 0, 4);
         Release(StringGrid4, 0, 4);
       }},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.what);
    Mark(2, 2);
    Activate(StringGrid4);
    static_cast<PageHost&>(*form).ShowStatus(QString());
    r.act();
    EXPECT_EQ(StatusPanel1->text(), "Clear the filter (Esc) to move channels.");
  }
  QTest::keyClick(StringGrid4, Qt::Key_M, Qt::ControlModifier);
  DoubleClickCell(*StringGrid4, 1, 0);
  EXPECT_EQ(StatusPanel1->text(), kMovesOff);
  EXPECT_EQ(Rows(), shown);
  EXPECT_EQ(Undo1->text(), "&Undo");
  EXPECT_TRUE(ui.AllAnswersUsed());

  // Esc in the list clears the filter as it does in the bar, and the hint,
  // which no longer holds, goes with it.
  Activate(StringGrid4);
  QTest::keyClick(StringGrid4, Qt::Key_Escape);
  EXPECT_EQ(edit->text(), "");
  EXPECT_NE(StatusPanel1->text(), kMovesOff);
  for (const char* name : off) {
    // Move Here waits for a marked block.
    if (std::string(name) != "MoveTo1") {
      EXPECT_TRUE(Find<QAction>(name)->isEnabled()) << name;
    }
  }
  EXPECT_TRUE(Find<QMenu>("Sort1")->menuAction()->isEnabled());
  EXPECT_EQ(Find<QAction>("MoveMark1")->toolTip(), "Move Mark");
}

// Find looks among the shown rows: a match the filter hides is passed over;
// Edit opens the channel of the highlighted row.
TEST_F(FilterBar, FindLooksAmongTheShownRowsAndEditOpensTheShownChannel) {
  OpenList();
  MakeEntry(*Bar(), {"FilterSatellite", "HOTBIRD"});
  ASSERT_EQ(Rows().front(), "21 Rai 1");
  Activate(StringGrid4);
  QTest::keyClick(form.get(), Qt::Key_F, Qt::ControlModifier);
  auto* find = Find<QLineEdit>("FindEdit");
  QTest::keyClicks(find, "bbc");
  EXPECT_EQ(StringGrid4->Cells(0, StringGrid4->Row()), "25");
  QTest::keyClick(find, Qt::Key_F3);
  EXPECT_EQ(StringGrid4->Cells(0, StringGrid4->Row()), "25");  // 27 is hidden
  const ShownChannel shown = ChannelDialogOf([&] { EditThisChannel2->trigger(); });
  EXPECT_EQ(shown.number, "25");
  EXPECT_EQ(shown.name, "BBC World New");
  find->clear();
  QTest::keyClicks(find, "rtl");
  EXPECT_EQ(Find<QLabel>("FindLabel")->text(), "Not found");
}

// A command that names a channel the filter hides (a double click in the
// duplicate list) clears the filter to show it.
TEST_F(FilterBar, AChannelShownFromElsewhereClearsAFilterThatHidesIt) {
  in = WriteDocument(kVersion15, [](UserData& d) {
    const ImageBuffer& img = d.WorkingImage;
    SetChannelProgramNumber(d.WorkingImage, d.RadioOrderList[1],
                            ChannelProgramNumber(img, d.RadioOrderList[0]));
  });
  OpenThroughDialog(in);
  ShowPage(1);
  RadioButton4->click();
  Type("zdf");
  ASSERT_TRUE(Rows().empty());
  ui.Dialogs.push_back([](QDialog& dialog) {
    auto* list = dialog.findChild<QTreeWidget*>("DuplicateList");
    ASSERT_NE(list, nullptr);
    QTreeWidgetItem* copy = list->topLevelItem(0)->child(0);
    const QPoint at = list->visualItemRect(copy).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  });
  Find<QAction>("FindDuplicates1")->trigger();
  EXPECT_EQ(edit->text(), "");
  EXPECT_TRUE(panel->isHidden());
  EXPECT_EQ(StringGrid4->SelectionTop(), 2);
  EXPECT_EQ(StringGrid4->Cells(1, 2), "hr3");
}

}  // namespace
}  // namespace vantor::test
