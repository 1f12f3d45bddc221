// The window's commands for many channels, driven through their controls:
// the find bar, Set Flags, Delete Channels, the duplicate list and the data
// check. Each step is undone and redone to the same bytes, and its bytes are
// those vantor-cli writes for the same operation.

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>
#include <sstream>

#include "../platform/grid_mouse.h"
#include "cli_runner.h"
#include "dialog_driver.h"
#include "image/image_fields.h"
#include "image/image_version.h"
#include "mainwindow/grid_texts.h"
#include "window_fixture.h"

namespace vantor::test {
namespace {

using Bytes = std::vector<uint8_t>;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> ListLines(const QListWidget& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.count(); ++i) lines.push_back(list.item(i)->text().toStdString());
  return lines;
}

std::string Quoted(const QString& path) {
  return "'" + path.toStdString() + "'";
}

// The "1.5" demo with faults: TV 2 (BR Fernsehen) has audio PID 9000, TV 3
// (hr-fernsehen) is a copy of TV 1, TV 4 (WDR Koeln) has provider 250,
// radio 2 (hr3) is a copy of radio 1.
void MakeFaulty(UserData& d) {
  ImageBuffer& img = d.WorkingImage;
  const auto tv = [&](int n) { return int(d.TvOrderList[size_t(n - 1)]); };
  const auto radio = [&](int n) { return int(d.RadioOrderList[size_t(n - 1)]); };
  SetChannelPidWord(img, tv(2), ChannelPid::Audio, 9000);
  SetChannelProgramNumber(img, tv(3), ChannelProgramNumber(img, tv(1)));
  SetChannelProvider(img, tv(4), 250);
  SetChannelProgramNumber(img, radio(2), ChannelProgramNumber(img, radio(1)));
}

class ManyChannels : public WindowTest {
 protected:
  void OpenFaulty() {
    in = WriteDocument(kVersion15, MakeFaulty, "faulty.bin");
    OpenThroughDialog(in);
  }

  void OpenVersion(uint8_t version) { in = OpenDemo(version); }

  // Writes the document through Save As to a new file of the scratch folder.
  QString SaveAsNext() {
    const QString file = Scratch(QString("saved-%1.bin").arg(++saves_));
    ui.FileNames.push_back(file);
    SaveAs1->trigger();
    return file;
  }
  Bytes Saved() { return FileBytes(SaveAsNext()); }

  // Runs `step`, which must make one undoable step named `name` writing
  // what `vantor-cli VERB IN OUT OPTIONS` writes from the document the
  // window saved just before (opening a file may store a favourite name,
  // so the window's document is what both start from), dated as the window
  // dates it; then undoes it back to the bytes before and redoes it.
  void ExpectStep(const std::function<void()>& step, const QString& name, const std::string& verb,
                  const std::string& options) {
    const QString beforeFile = SaveAsNext();
    const Bytes before = FileBytes(beforeFile);
    const QString out = Scratch("cli.bin");
    QFile::remove(out);
    const std::string args = verb + " " + Quoted(beforeFile) + " " +
                             (verb == "check" ? "--fix " : "") + Quoted(out) + " " + options +
                             " --date 2026-12-12";
    const CliResult r = RunCli(args);
    EXPECT_EQ(r.exitCode, verb == "check" ? 1 : 0) << args << r.err;
    step();
    EXPECT_EQ(Undo1->text(), "&Undo " + name);
    const Bytes after = Saved();
    EXPECT_EQ(after, FileBytes(out)) << "the window and vantor-cli differ: " << args;
    EXPECT_NE(after, before);
    Undo1->trigger();
    EXPECT_EQ(Saved(), before) << "undo";
    Redo1->trigger();
    EXPECT_EQ(Saved(), after) << "redo";
  }

  void Mark(int first, int last) {
    Press(StringGrid4, 3, first);
    Release(StringGrid4, 3, last);
  }

  // Presses each box named in `boxes` until it is checked ("1") or
  // unchecked ("0"), then "OK".
  static std::function<void(QDialog&)> PressBoxes(std::vector<Entry> boxes) {
    return [boxes = std::move(boxes)](QDialog& dialog) {
      for (const Entry& e : boxes) {
        auto* box = dialog.findChild<QCheckBox*>(e.control);
        ASSERT_NE(box, nullptr) << e.control;
        ASSERT_TRUE(box->isVisible()) << e.control;
        const Qt::CheckState wanted = e.value == "1" ? Qt::Checked : Qt::Unchecked;
        for (int presses = 0; box->checkState() != wanted && presses < 3; ++presses)
          PressCheckBox(*box);
        EXPECT_EQ(box->checkState(), wanted) << e.control;
      }
      dialog.findChild<QPushButton*>("Button1")->click();
    };
  }

  QString in;

 private:
  int saves_ = 0;
};

// --- The find bar ---

TEST_F(ManyChannels, FindMarksTheMatchAndEscLeavesItMarkedForTheNextCommand) {
  OpenFaulty();
  ShowPage(0);
  QTest::keyClick(form.get(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(PageControl1->currentIndex(), 1);
  auto* bar = Find<QWidget>("FindBar");
  auto* edit = Find<QLineEdit>("FindEdit");
  auto* label = Find<QLabel>("FindLabel");
  ASSERT_TRUE(bar && edit && label);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_TRUE(edit->hasFocus());

  struct Step {
    const char* keys;  // typed into the field after emptying it; empty: `key` pressed
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int row;  // the marked row after it
    bool notFound;
  };
  const Step steps[] = {
      {"rtl", Qt::Key_unknown, {}, 10, false},  // from the current row, any case
      {"", Qt::Key_Return, {}, 11, false},
      {"", Qt::Key_F3, {}, 12, false},
      {"", Qt::Key_F3, {}, 10, false},  // round again
      {"", Qt::Key_F3, Qt::ShiftModifier, 12, false},
      {"", Qt::Key_F3, Qt::ShiftModifier, 11, false},
      {"7", Qt::Key_unknown, {}, 7, false},  // channel 7 before names with a 7
      {"qq", Qt::Key_unknown, {}, 7, true},  // no match: nothing else changes
      {"sky", Qt::Key_unknown, {}, 28, false},
  };
  const Bytes before = Saved();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.keys[0] ? s.keys : "key");
    if (s.keys[0]) {
      edit->selectAll();
      QTest::keyClick(edit, Qt::Key_Backspace);
      QTest::keyClicks(edit, s.keys);
    } else {
      QTest::keyClick(edit, s.key, s.modifiers);
    }
    EXPECT_EQ(StringGrid4->Row(), s.row);
    EXPECT_EQ(StringGrid4->SelectionTop(), s.row);
    EXPECT_EQ(StringGrid4->SelectionBottom(), s.row);
    EXPECT_EQ(label->text(), s.notFound ? "Not found" : "");
    EXPECT_EQ(edit->palette().color(QPalette::Base) == QColor(255, 200, 200), s.notFound);
  }
  EXPECT_EQ(Saved(), before);  // finding changes nothing

  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_FALSE(bar->isVisible());
  EXPECT_EQ(StringGrid4->SelectionTop(), 28);
  EXPECT_TRUE(StringGrid4->hasFocus());
  // What was found is what the next command acts on.
  ui.Answers.push_back(BoxAnswer::Ok);
  QTest::keyClick(StringGrid4, Qt::Key_Delete);
  EXPECT_EQ(Undo1->text(), "&Undo Delete Channel");
  EXPECT_EQ(form->Data.TvCount, 28);
  EXPECT_NE(StringGrid4->Cells(1, 28), "Sky News");
}

TEST_F(ManyChannels, FindLooksInTheListThatIsShown) {
  OpenFaulty();
  ShowPage(1);
  RadioButton4->click();
  Find<QAction>("Find1")->trigger();
  QTest::keyClicks(Find<QLineEdit>("FindEdit"), "hr3");
  EXPECT_EQ(StringGrid4->Row(), 2);
  EXPECT_EQ(StringGrid4->Cells(1, 2), "hr3");
}

// --- Set Flags ---

TEST_F(ManyChannels, SetFlagsChangesTheChosenFlagsOfTheMarkedRangeAsOneStep) {
  enum How { Popup, Keys, EditMenu };
  struct Case {
    uint8_t version;
    bool tv;
    int first, last;
    How how;
    std::vector<Entry> boxes;
    const char* cliOptions;
    const char* name;
  };
  const Case cases[] = {
      {kVersion15,
       true,
       3,
       5,
       Popup,
       {{"CheckLock", "1"}, {"CheckFav1", "0"}},
       "--channels 3-5 --lock on --fav1 off",
       "Set Flags of 3 Channels"},
      {kVersion15,
       false,
       2,
       2,
       Keys,
       {{"CheckFav5", "1"}},
       "--channels 2 --radio --fav5 on",
       "Set Flags of 1 Channel"},
      {kVersion14,
       true,
       1,
       20,
       EditMenu,
       {{"CheckFav3", "1"}, {"CheckLock", "0"}},
       "--channels 1-20 --fav3 on --lock off",
       "Set Flags of 20 Channels"},
      {kVersion17,
       true,
       20,
       22,
       Keys,
       {{"CheckFav2", "1"}, {"CheckLock", "1"}},
       "--channels 20-22 --fav2 on --lock on",
       "Set Flags of 3 Channels"},
      {kVersion15,
       true,
       24,
       29,
       Popup,
       {{"CheckSkip", "1"}, {"CheckScrambled", "0"}},
       "--channels 24-29 --skip on --scrambled off",
       "Set Flags of 6 Channels"},
      {kVersion14,
       false,
       7,
       8,
       Keys,
       {{"CheckSkip", "0"}, {"CheckScrambled", "1"}, {"CheckLock", "1"}},
       "--channels 7-8 --radio --skip off --scrambled on --lock on",
       "Set Flags of 2 Channels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cliOptions);
    ClosePopups();  // the last case's popup
    OpenVersion(c.version);
    ShowPage(1);
    if (!c.tv) RadioButton4->click();
    const bool six = HasSixFavourites(form->Data.Variant);
    ExpectStep(
        [&] {
          StringGrid4->SetTopRow(c.first);
          Mark(c.first, c.last);
          bool shown = false;
          ui.Dialogs.push_back([&](QDialog& dialog) {
            shown = true;
            // Groups 4-6 only with six groups.
            for (const char* name : {"CheckFav4", "CheckFav6"}) {
              auto* box = dialog.findChild<QCheckBox*>(name);
              ASSERT_NE(box, nullptr) << name;
              EXPECT_EQ(box->isVisible(), six) << name;
            }
            PressBoxes(c.boxes)(dialog);
          });
          switch (c.how) {
            case Popup:
              RightClick(StringGrid4, 3, c.first);
              Find<QAction>("SetFlags1")->trigger();
              break;
            case Keys:
              QTest::keyClick(StringGrid4, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
              break;
            case EditMenu:
              ASSERT_TRUE(Find<QMenu>("Edit1")->actions().contains(Find<QAction>("SetFlags1")));
              Find<QAction>("SetFlags1")->trigger();
              break;
          }
          EXPECT_TRUE(shown);
        },
        c.name, "set-flags", c.cliOptions);
    // The range stays marked, showing its new flags.
    EXPECT_EQ(StringGrid4->SelectionTop(), c.first);
    EXPECT_EQ(StringGrid4->SelectionBottom(), c.last);
  }
}

// The boxes start from the marked channels: checked when all of them have
// the flag, unchecked when none has it, partly checked when some have it;
// the favourite boxes name the groups of the list shown.
TEST_F(ManyChannels, SetFlagsBoxesStartFromTheMarkedChannelsAndNameTheGroups) {
  // TV group 2 and radio group 3 without a name, radio group 1 "R&B".
  OpenThroughDialog(WriteDocument(kVersion15, [](UserData& d) {
    for (SettingsCopy copy : {SettingsCopy::Main, SettingsCopy::Second}) {
      SetFavouriteName(d.WorkingImage, copy, true, 2, "");
      SetFavouriteName(d.WorkingImage, copy, false, 3, "");
      SetFavouriteName(d.WorkingImage, copy, false, 1, "R&B");
    }
  }));
  ShowPage(1);
  struct Case {
    bool tv;
    int first, last;
    // Lock, Skip, Scrambled, FAV 1..FAV 6: "+" checked, "-" unchecked, "~" partly.
    const char* states;
    std::vector<QString> favourites;  // the captions of FAV 1..FAV 6
  };
  const std::vector<QString> tvGroups = {"FAV 1 News",   "FAV 2",        "FAV 3 Kids",
                                         "FAV 4 Sports", "FAV 5 Movies", "FAV 6 Favorite 6"};
  const std::vector<QString> radioGroups = {"FAV 1 R&&B", "FAV 2 Talk",       "FAV 3",
                                            "FAV 4 Jazz", "FAV 5 Favorite 5", "FAV 6 Oldies"};
  const Case cases[] = {
      // BBC World News: group 1, scrambled.
      {true, 25, 25,
       "--+"
       "+-----",
       tvGroups},
      // BBC World News .. Adult Ch: Adult Ch alone is locked, three are scrambled.
      {true, 25, 29,
       "~-~"
       "~--~--",
       tvGroups},
      // WDR Koeln is skipped, SWR BW is not.
      {true, 4, 5,
       "-~-"
       "------",
       tvGroups},
      // Every radio channel: NRK P1 alone is skipped.
      {false, 1, 8,
       "-~-"
       "~~~~--",
       radioGroups},
  };
  const char* const names[] = {"CheckLock", "CheckSkip", "CheckScrambled", "CheckFav1", "CheckFav2",
                               "CheckFav3", "CheckFav4", "CheckFav5",      "CheckFav6"};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.tv ? "TV " : "radio ") << c.first << "-" << c.last);
    (c.tv ? RadioButton3 : RadioButton4)->click();
    StringGrid4->SetTopRow(c.first);
    Mark(c.first, c.last);
    ui.Dialogs.push_back([&](QDialog& dialog) {
      for (int i = 0; i < 9; ++i) {
        auto* box = dialog.findChild<QCheckBox*>(names[i]);
        ASSERT_NE(box, nullptr) << names[i];
        const Qt::CheckState expected = c.states[i] == '+'   ? Qt::Checked
                                        : c.states[i] == '-' ? Qt::Unchecked
                                                             : Qt::PartiallyChecked;
        EXPECT_EQ(box->checkState(), expected) << names[i];
        if (i >= 3) {
          EXPECT_EQ(box->text(), c.favourites[size_t(i - 3)]);
        }
      }
      dialog.reject();
    });
    Find<QAction>("SetFlags1")->trigger();
    EXPECT_TRUE(ui.AllAnswersUsed());
  }
}

// A partly checked box leaves each channel's flag as it is while the others
// change; a box pressed back to where it started changes nothing.
TEST_F(ManyChannels, APartlyCheckedBoxLeavesEachChannelsFlag) {
  OpenVersion(kVersion15);
  ShowPage(1);
  ExpectStep(
      [&] {
        StringGrid4->SetTopRow(25);
        Mark(25, 29);  // mixed lock, scrambled and group 1
        ui.Dialogs.push_back([&](QDialog& dialog) {
          auto* lock = dialog.findChild<QCheckBox*>("CheckLock");
          ASSERT_EQ(lock->checkState(), Qt::PartiallyChecked);
          for (int presses = 0; presses < 3; ++presses) PressCheckBox(*lock);
          EXPECT_EQ(lock->checkState(), Qt::PartiallyChecked);
          PressBoxes({{"CheckFav2", "1"}})(dialog);
        });
        Find<QAction>("SetFlags1")->trigger();
      },
      "Set Flags of 5 Channels", "set-flags", "--channels 25-29 --fav2 on");
}

// A box that starts set or clear toggles between the two with a click or
// Space; only a box whose channels differ reaches "leave as is", last.
TEST_F(ManyChannels, OnlyAMixedBoxHasTheThirdStateReachedLast) {
  OpenVersion(kVersion15);
  ShowPage(1);
  StringGrid4->SetTopRow(25);
  Mark(25, 29);  // mixed lock; skip clear on all five
  std::vector<Qt::CheckState> skip, lock;
  ui.Dialogs.push_back([&](QDialog& dialog) {
    auto* skipBox = dialog.findChild<QCheckBox*>("CheckSkip");
    auto* lockBox = dialog.findChild<QCheckBox*>("CheckLock");
    for (int presses = 0; presses < 3; ++presses) {
      PressCheckBox(*skipBox);
      skip.push_back(skipBox->checkState());
      lockBox->setFocus();
      QTest::keyClick(lockBox, Qt::Key_Space);
      lock.push_back(lockBox->checkState());
    }
    dialog.reject();
  });
  Find<QAction>("SetFlags1")->trigger();
  EXPECT_EQ(skip, (std::vector{Qt::Checked, Qt::Unchecked, Qt::Checked}));
  EXPECT_EQ(lock, (std::vector{Qt::Checked, Qt::Unchecked, Qt::PartiallyChecked}));
}

// OK with every box as the channels are stores nothing and says so.
TEST_F(ManyChannels, SetFlagsWithNothingToChangeSaysSo) {
  OpenVersion(kVersion15);
  ShowPage(1);
  Mark(3, 4);
  const QString undo = Undo1->text();
  ui.Dialogs.push_back(Enter({}));
  Find<QAction>("SetFlags1")->trigger();
  EXPECT_EQ(Undo1->text(), undo);
  EXPECT_EQ(StatusPanel1->text(), "Nothing to change: every box is as the marked channels are.");
}

// The channel dialog's skip box writes what set-flags writes for the same
// change.
TEST_F(ManyChannels, TheSkipBoxOfTheChannelDialogWritesWhatSetFlagsWrites) {
  struct Case {
    uint8_t version;
    bool tv;
    int number;
    const char* cliOptions;
  };
  const Case cases[] = {
      {kVersion15, true, 4, "--channels 4 --skip off"},  // WDR Koeln is skipped
      {kVersion15, true, 1, "--channels 1 --skip on"},
      {kVersion14, false, 8, "--channels 8 --radio --skip off"},  // NRK P1 is skipped
      {kVersion17, true, 29, "--channels 29 --skip on"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cliOptions);
    OpenVersion(c.version);
    ShowPage(1);
    if (!c.tv) RadioButton4->click();
    ExpectStep(
        [&] {
          StringGrid4->SetTopRow(c.number);
          Mark(c.number, c.number);
          ui.Dialogs.push_back([&](QDialog& dialog) {
            auto* skip = dialog.findChild<QCheckBox*>("CheckBox2");
            ASSERT_NE(skip, nullptr);
            ASSERT_TRUE(skip->isVisible());
            PressCheckBox(*skip);
            dialog.findChild<QPushButton*>("Button1")->click();
          });
          EditThisChannel2->trigger();
          EXPECT_TRUE(ui.AllAnswersUsed());
        },
        "Edit Channel", "set-flags", c.cliOptions);
  }
}

TEST_F(ManyChannels, SetFlagsShowsTheNewFlagsAndCancelOrLeavingAllAloneChangesNothing) {
  OpenVersion(kVersion15);
  ShowPage(1);
  Mark(3, 4);
  ui.Dialogs.push_back(Enter({{"CheckLock", "1"}}));
  Find<QAction>("SetFlags1")->trigger();
  EXPECT_EQ(StringGrid4->Cells(7, 3), kLockMark);
  EXPECT_EQ(StringGrid4->Cells(7, 4), kLockMark);
  EXPECT_EQ(StringGrid4->Cells(7, 5), kClearMark);

  const QString undo = Undo1->text();
  ui.Dialogs.push_back(Enter({{"CheckLock", "0"}}, false));
  Find<QAction>("SetFlags1")->trigger();
  ui.Dialogs.push_back(Enter({}));
  Find<QAction>("SetFlags1")->trigger();
  EXPECT_EQ(Undo1->text(), undo);
  EXPECT_EQ(StringGrid4->Cells(7, 3), kLockMark);
  EXPECT_TRUE(ui.AllAnswersUsed());

  // Offered only where the marked rows are shown.
  ShowPage(0);
  EXPECT_FALSE(Find<QAction>("SetFlags1")->isEnabled());
  ShowPage(1);
  EXPECT_TRUE(Find<QAction>("SetFlags1")->isEnabled());
}

// --- Delete Channels ---

TEST_F(ManyChannels, DeleteChannelsShowsWhatGoesAndDeletesItAsOneStep) {
  struct Case {
    std::vector<Entry> boxes;
    std::vector<QString> satellites;  // ticked in the list
    const char* cliOptions;
  };
  const Case cases[] = {
      {{{"CheckRadio", "0"}, {"CheckScrambled", "1"}}, {}, "--tv --scrambled"},
      {{{"CheckTv", "0"}, {"CheckSatellite", "1"}}, {"HOTBIRD"}, "--radio --satellite HOTBIRD"},
      {{{"CheckScrambled", "1"}, {"CheckSatellite", "1"}},
       {"ASTRA 28E", "TURKSAT"},
       "--scrambled --satellite 'ASTRA 28E' --satellite TURKSAT"},
      {{{"CheckDuplicates", "1"}, {"CheckUnnamed", "1"}}, {}, "--duplicates --unnamed"},
      {{{"CheckSatellite", "1"}}, {"ASTRA 19E"}, "--satellite 'astra 19e'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cliOptions);
    OpenFaulty();
    ShowPage(1);
    // What vantor-cli deletes: one line per channel, then the count.
    const QString out = Scratch("cli.bin");
    const CliResult listed = RunCli("delete " + Quoted(in) + " " + Quoted(out) + " " +
                                    c.cliOptions + " --date 2026-12-12");
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    std::vector<std::string> going = Lines(listed.out);
    going.resize(going.size() - 2);  // the count and the saved line
    const int n = int(going.size());

    ExpectStep(
        [&] {
          ui.Dialogs.push_back([&](QDialog& dialog) {
            auto* count = dialog.findChild<QLabel*>("CountLabel");
            auto* chosen = dialog.findChild<QListWidget*>("ChosenList");
            auto* sats = dialog.findChild<QListWidget*>("SatelliteList");
            ASSERT_TRUE(count && chosen && sats);
            EXPECT_EQ(count->text(), "No channel would go.");
            for (const Entry& e : c.boxes) MakeEntry(dialog, e);
            for (const QString& name : c.satellites) {
              auto found = sats->findItems(name, Qt::MatchExactly);
              ASSERT_EQ(found.size(), 1) << name.toStdString();
              found[0]->setCheckState(Qt::Checked);
            }
            EXPECT_EQ(count->text(), n == 1 ? QString("1 channel would go:")
                                            : QString("%1 channels would go:").arg(n));
            std::vector<std::string> first(going.begin(), going.begin() + std::min(n, 12));
            std::vector<std::string> shown = ListLines(*chosen);
            if (n > 12) {
              EXPECT_EQ(shown.back(), "... and " + std::to_string(n - 12) + " more");
              shown.pop_back();
            }
            EXPECT_EQ(shown, first);
            dialog.findChild<QPushButton*>("Button1")->click();
          });
          Find<QAction>("DeleteChannels1")->trigger();
        },
        n == 1 ? QString("Delete Channel") : QString("Delete %1 Channels").arg(n), "delete",
        c.cliOptions);
  }
}

TEST_F(ManyChannels, DeleteChannelsWithNothingChosenOrCancelledDeletesNothing) {
  OpenFaulty();
  const QString undo = Undo1->text();
  ui.Dialogs.push_back([](QDialog& dialog) {
    MakeEntry(dialog, {"CheckScrambled", "1"});
    MakeEntry(dialog, {"CheckTv", "0"});
    MakeEntry(dialog, {"CheckRadio", "0"});
    EXPECT_EQ(dialog.findChild<QLabel*>("CountLabel")->text(), "No channel would go.");
    EXPECT_FALSE(dialog.findChild<QPushButton*>("Button1")->isEnabled());
    // A satellite counts only while "On satellite" is ticked.
    MakeEntry(dialog, {"CheckTv", "1"});
    auto* sats = dialog.findChild<QListWidget*>("SatelliteList");
    sats->findItems("HOTBIRD", Qt::MatchExactly).value(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(dialog.findChild<QLabel*>("CountLabel")->text(), "3 channels would go:");
    MakeEntry(dialog, {"CheckScrambled", "0"});
    EXPECT_EQ(dialog.findChild<QLabel*>("CountLabel")->text(), "No channel would go.");
    MakeEntry(dialog, {"CheckSatellite", "1"});
    EXPECT_EQ(dialog.findChild<QLabel*>("CountLabel")->text(), "5 channels would go:");
  });
  ui.Dialogs.push_back(Enter({{"CheckScrambled", "1"}}, false));
  for (int i = 0; i < 2; ++i) Find<QAction>("DeleteChannels1")->trigger();
  EXPECT_EQ(Undo1->text(), undo);
  EXPECT_EQ(form->Data.TvCount, 29);
  EXPECT_TRUE(ui.AllAnswersUsed());
}

// --- Find Duplicates ---

TEST_F(ManyChannels, TheDuplicateListShowsTheGroupsAndGoesToAChannel) {
  OpenFaulty();
  const CliResult groups = RunCli("duplicates " + Quoted(in));
  ASSERT_EQ(groups.exitCode, 1) << groups.err;
  const uint16_t program = ChannelProgramNumber(form->Data.WorkingImage, form->Data.TvOrderList[0]);
  ui.Dialogs.push_back([&](QDialog& dialog) {
    auto* list = dialog.findChild<QTreeWidget*>("DuplicateList");
    ASSERT_NE(list, nullptr);
    // The groups as vantor-cli lists them: originals with their copies.
    std::string text;
    for (int g = 0; g < list->topLevelItemCount(); ++g) {
      if (g > 0) text += "\n";
      QTreeWidgetItem* original = list->topLevelItem(g);
      text += (original->text(0) + " " + original->text(1) + "\n").toStdString();
      for (int i = 0; i < original->childCount(); ++i)
        text +=
            (original->child(i)->text(0) + " " + original->child(i)->text(1) + "\n").toStdString();
    }
    EXPECT_EQ(text, groups.out);
    QTreeWidgetItem* copy = list->topLevelItem(0)->child(0);
    EXPECT_EQ(QStringList({copy->text(2), copy->text(3), copy->text(4), copy->text(5)}),
              QStringList({"ASTRA 19E", "11836", "H", QString::number(program)}));
    EXPECT_EQ(dialog.findChild<QLabel*>("CountLabel")->text(), "2 groups, 2 later copies");
    // A double click on hr3 (radio 2) closes the list and shows it.
    QTreeWidgetItem* hr3 = list->topLevelItem(1)->child(0);
    list->scrollToItem(hr3);
    const QPoint at = list->visualItemRect(hr3).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(dialog.isVisible());
  });
  Find<QAction>("FindDuplicates1")->trigger();
  EXPECT_TRUE(ui.AllAnswersUsed());
  EXPECT_EQ(PageControl1->currentIndex(), 1);
  EXPECT_TRUE(RadioButton4->isChecked());
  EXPECT_EQ(StringGrid4->SelectionTop(), 2);
  EXPECT_EQ(StringGrid4->SelectionBottom(), 2);
  EXPECT_EQ(StringGrid4->Cells(1, 2), "hr3");
  EXPECT_EQ(form->Data.TvCount, 29);
}

TEST_F(ManyChannels, DeleteLaterCopiesIsOneStep) {
  OpenFaulty();
  ExpectStep(
      [&] {
        ui.Dialogs.push_back(
            [](QDialog& dialog) { dialog.findChild<QPushButton*>("DeleteCopiesButton")->click(); });
        Find<QAction>("FindDuplicates1")->trigger();
      },
      "Delete 2 Channels", "delete", "--duplicates");
  // None left: the list says so and offers nothing to delete.
  ui.Dialogs.push_back([](QDialog& dialog) {
    EXPECT_EQ(dialog.findChild<QTreeWidget*>("DuplicateList")->topLevelItemCount(), 0);
    EXPECT_EQ(dialog.findChild<QLabel*>("CountLabel")->text(), "No duplicates.");
    EXPECT_FALSE(dialog.findChild<QPushButton*>("DeleteCopiesButton")->isEnabled());
  });
  Find<QAction>("FindDuplicates1")->trigger();
}

// --- Check Data ---

TEST_F(ManyChannels, CheckDataListsTheProblemsAndFixIsOneStep) {
  OpenFaulty();
  const CliResult found = RunCli("check " + Quoted(in));
  ASSERT_EQ(found.exitCode, 1) << found.err;
  const QString out = Scratch("fixed.bin");
  const CliResult fixed =
      RunCli("check " + Quoted(in) + " --fix " + Quoted(out) + " --date 2026-12-12");
  ASSERT_EQ(fixed.exitCode, 1) << fixed.err;
  std::vector<std::string> fixedLines = Lines(fixed.out);
  // vantor-cli names the file it saved after the listing.
  while (!fixedLines.empty() && fixedLines.back().rfind("saved ", 0) == 0) fixedLines.pop_back();

  ExpectStep(
      [&] {
        ui.Dialogs.push_back([&](QDialog& dialog) {
          auto* list = dialog.findChild<QListWidget*>("CheckList");
          auto* fix = dialog.findChild<QPushButton*>("FixButton");
          ASSERT_TRUE(list && fix);
          EXPECT_EQ(ListLines(*list), Lines(found.out));
          ASSERT_TRUE(fix->isEnabled());
          fix->click();
          EXPECT_EQ(ListLines(*list), fixedLines);
          EXPECT_EQ(dialog.findChild<QLabel*>("FixLabel")->text(), "2 problems fixed.");
          EXPECT_FALSE(fix->isEnabled());
        });
        Find<QAction>("CheckData1")->trigger();
      },
      "Fix Data", "check", "");

  // What remains has no safe repair: Fix is not offered.
  ui.Dialogs.push_back([](QDialog& dialog) {
    auto* list = dialog.findChild<QListWidget*>("CheckList");
    EXPECT_EQ(list->item(list->count() - 1)->text(), "2 problems");
    EXPECT_FALSE(dialog.findChild<QPushButton*>("FixButton")->isEnabled());
  });
  Find<QAction>("CheckData1")->trigger();
  EXPECT_EQ(Undo1->text(), "&Undo Fix Data");
}

TEST_F(ManyChannels, ADoubleClickOnACheckLineGoesToItsChannel) {
  OpenFaulty();
  int number = 0;
  QString name;
  ui.Dialogs.push_back([&](QDialog& dialog) {
    auto* list = dialog.findChild<QListWidget*>("CheckList");
    ASSERT_NE(list, nullptr);
    const auto doubleClick = [&](QListWidgetItem* item) {
      list->scrollToItem(item);
      const QPoint at = list->visualItemRect(item).center();
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    };
    // The count names no channel: the list stays.
    doubleClick(list->item(list->count() - 1));
    ASSERT_TRUE(dialog.isVisible());
    // "Radio N name: what" closes the list and shows radio N.
    const QList<QListWidgetItem*> radio = list->findItems("Radio ", Qt::MatchStartsWith);
    ASSERT_FALSE(radio.isEmpty());
    const QString line = radio.front()->text();
    number = line.section(' ', 1, 1).toInt();
    name = line.section(' ', 2).section(':', 0, 0);
    doubleClick(radio.front());
    EXPECT_FALSE(dialog.isVisible());
  });
  Find<QAction>("CheckData1")->trigger();
  EXPECT_TRUE(ui.AllAnswersUsed());
  ASSERT_GT(number, 0);
  EXPECT_EQ(PageControl1->currentIndex(), 1);
  EXPECT_TRUE(RadioButton4->isChecked());
  EXPECT_EQ(StringGrid4->SelectionTop(), number);
  EXPECT_EQ(StringGrid4->Cells(1, number), name);
}

// Fix is offered only where a problem has one safe repair: not for a clean
// document, nor for problems that only the user can settle.
TEST_F(ManyChannels, CheckDataOffersFixOnlyWhereItCanRepair) {
  const struct {
    const char* what;
    void (*edit)(UserData&);
    size_t lines;  // the problems and the count
    bool fix;
  } cases[] = {
      {"clean", [](UserData&) {}, 1, false},
      {"a later copy only",
       [](UserData& d) {
         ImageBuffer& img = d.WorkingImage;
         SetChannelProgramNumber(img, d.RadioOrderList[1],
                                 ChannelProgramNumber(img, d.RadioOrderList[0]));
       },
       2, false},
      {"faulty", MakeFaulty, 4, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OpenThroughDialog(WriteDocument(kVersion16, c.edit, "check.bin"));
    ui.Dialogs.push_back([&](QDialog& dialog) {
      EXPECT_EQ(ListLines(*dialog.findChild<QListWidget*>("CheckList")).size(), c.lines);
      EXPECT_EQ(dialog.findChild<QPushButton*>("FixButton")->isEnabled(), c.fix);
    });
    Find<QAction>("CheckData1")->trigger();
    EXPECT_TRUE(ui.AllAnswersUsed());
    EXPECT_FALSE(Undo1->isEnabled());
  }
}

TEST_F(ManyChannels, TheCommandsNeedADocument) {
  for (const char* name : {"Find1", "DeleteChannels1", "FindDuplicates1", "CheckData1"})
    EXPECT_FALSE(Find<QAction>(name)->isEnabled()) << name;
  OpenFaulty();
  for (const char* name : {"Find1", "DeleteChannels1", "FindDuplicates1", "CheckData1"})
    EXPECT_TRUE(Find<QAction>(name)->isEnabled()) << name;
}

}  // namespace
}  // namespace vantor::test
