/*
 * Tests for the main window's Options and About dialogs, driven by scripted callbacks. Each check
 * queues a callback in ui.Dialogs and then triggers Options1 or ToolButton4. When the modal dialog
 * opens, the callback copies what it shows into fixture fields or locals, then answers through
 * Enter with OK or Cancel. Remembering across runs is checked by building a new TForm1 and calling
 * FindControls again, which stands for the next start. TakeOverSettings is tested on its own with
 * INI files in a scratch folder.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <cstdlib>

#include "dialog_driver.h"
#include "dialogs/port_choice.h"
#include "files.h"
#include "mainwindow/remembered_settings.h"
#include "window_fixture.h"

namespace vantor::test {
namespace {

class OptionsTest : public WindowTest {
 protected:
  void SetUp() override {
    // Settings are cleared before the base SetUp so the form it builds starts from defaults, as on
    // a first run.
    QSettings().clear();  // the first run of the program
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    // Clearing after the base teardown keeps anything saved during the test or teardown out of the
    // next test.
    QSettings().clear();
  }
  // Opens Options, notes what the box shows, then makes `entries`.
  void Choose(std::vector<Entry> entries, bool ok = true) {
    // The callback runs only later, when the trigger opens the dialog, so the entries and ok flag
    // are captured by value.
    ui.Dialogs.push_back([this, entries, ok](QDialog& dialog) {
      auto* box = dialog.findChild<QComboBox*>("ComboBox1");
      shown = box->currentText();
      // items is never cleared here and grows with every call, so callers read a slice or clear it
      // first.
      for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
      Enter(entries, ok)(dialog);
    });
    Options1->trigger();
  }
  QString shown;
  QStringList items;
  bool shownBackup = false;
};

TEST_F(OptionsTest, TheChosenComPortIsKeptAndRemembered) {
  // A fresh start has index 0, shown as COM1. Choosing COM3 gives index 2 and /dev/ttyS2, so index
  // n maps to /dev/ttySn.
  EXPECT_EQ(form->Receiver().Port.ComPortIndex, 0);
  Choose({{"ComboBox1", "COM3"}});
  EXPECT_EQ(shown, "COM1");
  EXPECT_EQ(items.mid(0, 4), (QStringList{"COM1", "COM2", "COM3", "COM4"}));
  EXPECT_EQ(form->Receiver().Port.ComPortIndex, 2);
  EXPECT_EQ(form->Receiver().Port.PortPath, "/dev/ttyS2");
  Choose({{"ComboBox1", "~COM2"}});  // typed
  EXPECT_EQ(form->Receiver().Port.ComPortIndex, 1);
  Choose({{"ComboBox1", "COM3"}});
  // Cancel keeps index 2 from the previous choice, and the box opened showing COM3.
  Choose({{"ComboBox1", "COM4"}}, false);  // CANCEL
  EXPECT_EQ(shown, "COM3");
  EXPECT_EQ(form->Receiver().Port.ComPortIndex, 2);

  // The next run starts with the choice.
  form = std::make_unique<TForm1>(ui);
  // The new form has new controls, so Options1 and the others must be looked up again before use.
  FindControls();
  EXPECT_EQ(form->Receiver().Port.ComPortIndex, 2);
  Choose({});
  EXPECT_EQ(shown, "COM3");
}

// The backup before a write and the read-back after it: each box is on
// until turned off, and remembered.
TEST_F(OptionsTest, TheReceiverWriteBoxesAreOnUntilTurnedOffAndRemembered) {
  // The same sequence runs for both boxes, each with a new form. The boxes are separate settings,
  // so the first box's final state does not affect the second.
  for (const char* name : {"BackupCheckBox", "VerifyCheckBox"}) {
    SCOPED_TRACE(name);
    form = std::make_unique<TForm1>(ui);
    FindControls();
    auto setBox = [this, name](bool on, bool ok) {
      ui.Dialogs.push_back([this, name, on, ok](QDialog& dialog) {
        auto* box = dialog.findChild<QCheckBox*>(name);
        shownBackup = box->isChecked();
        box->setChecked(on);
        Enter({}, ok)(dialog);
      });
      Options1->trigger();
    };
    // Cancel after unticking must leave the box ticked at the next opening. Unticking with OK is
    // remembered, so the next run shows it off and shownBackup becomes false.
    setBox(false, false);  // CANCEL keeps it on
    EXPECT_TRUE(shownBackup);
    setBox(false, true);
    form = std::make_unique<TForm1>(ui);  // the next run
    FindControls();
    setBox(true, true);
    EXPECT_FALSE(shownBackup);
  }
}

TEST_F(OptionsTest, TheLanguageIsOfferedInItsOwnNameAndRememberedForTheNextStart) {
  QStringList languages;
  QString note;
  auto chooseLanguage = [&](const QString& language, bool ok) {
    ui.Dialogs.push_back([&, language, ok](QDialog& dialog) {
      auto* box = dialog.findChild<QComboBox*>("LanguageBox");
      shown = box->currentText();
      languages.clear();
      for (int i = 0; i < box->count(); ++i) languages << box->itemText(i);
      note = dialog.findChild<QLabel*>("LanguageNote")->text();
      Enter({{"LanguageBox", language}}, ok)(dialog);
    });
    Options1->trigger();
  };
  chooseLanguage("Deutsch", false);  // CANCEL
  EXPECT_EQ(shown, "System");
  EXPECT_EQ(languages, (QStringList{"System", "English", "Deutsch", "Español de España", "Français",
                                    "Italiano"}));
  EXPECT_EQ(note, "A new language is used from the next start.");
  // Keeping System stores an empty language. Deutsch stores "de", English "en", and choosing
  // System clears it again.
  EXPECT_EQ(RememberedLanguage(), "");
  chooseLanguage("Deutsch", true);
  EXPECT_EQ(RememberedLanguage(), "de");
  form = std::make_unique<TForm1>(ui);  // the next run
  FindControls();
  chooseLanguage("English", true);
  EXPECT_EQ(shown, "Deutsch");
  EXPECT_EQ(RememberedLanguage(), "en");
  chooseLanguage("System", true);
  EXPECT_EQ(RememberedLanguage(), "");
}

TEST_F(OptionsTest, ATypedDevicePathIsThePort) {
  // A pseudo-terminal gives a real device path that is not among the COM entries, so the chosen
  // port has index -1 and keeps the path as typed.
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  QString pty = QString::fromLocal8Bit(ptsname(master));
  Choose({{"ComboBox1", pty}});
  EXPECT_EQ(form->Receiver().Port.ComPortIndex, -1);
  EXPECT_EQ(form->Receiver().Port.PortPath, pty);

  form = std::make_unique<TForm1>(ui);
  FindControls();
  EXPECT_EQ(form->Receiver().Port.PortPath, pty);
  // items is cleared so that contains() looks only at this dialog's list.
  items.clear();
  Choose({{"ComboBox1", ""}});  // an empty box keeps the port
  EXPECT_EQ(shown, pty);
  EXPECT_TRUE(items.contains(pty));
  EXPECT_EQ(form->Receiver().Port.PortPath, pty);
  close(master);
}

// Settings of earlier runs are taken over once, and never over newer ones.
TEST(SettingsPlace, EarlierSettingsAreTakenOverOnceIntoAnEmptyFile) {
  const QString dir = QString::fromStdString(ScratchDir("settings"));
  const QString old = dir + "/Unknown Organization/vantor.conf";
  {
    QSettings before(old, QSettings::IniFormat);
    before.setValue("receiver/port", "/dev/ttyUSB0");
    before.setValue("receiver/backupBeforeWrite", false);
  }
  QSettings now(dir + "/vantor/vantor.conf", QSettings::IniFormat);
  // The first takeover copies both keys into the empty file.
  TakeOverSettings(old, now);
  EXPECT_EQ(now.value("receiver/port").toString(), "/dev/ttyUSB0");
  EXPECT_FALSE(now.value("receiver/backupBeforeWrite", true).toBool());

  now.setValue("receiver/port", "/dev/ttyS1");
  // The file is no longer empty, so the newer port is kept over the old one. A missing source
  // leaves an empty target with no keys.
  TakeOverSettings(old, now);
  EXPECT_EQ(now.value("receiver/port").toString(), "/dev/ttyS1");

  QSettings fresh(dir + "/other.conf", QSettings::IniFormat);
  TakeOverSettings(dir + "/none.conf", fresh);
  EXPECT_TRUE(fresh.allKeys().isEmpty());
}

// AllAnswersUsed confirms that the queued callback was used, so the About dialog really opened.
TEST_F(WindowTest, AboutShowsTheProgramAndItsPicture) {
  ui.Dialogs.push_back([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "About Vantor");
    auto text = [&](const char* name) { return dialog.findChild<QLabel*>(name)->text(); };
    EXPECT_EQ(text("Label1"), "Vantor");
    EXPECT_EQ(text("Label3"), "Version 1.3");
    EXPECT_EQ(text("Label4"), "For IRD Sattilite Data Editor");
    QFont title = dialog.findChild<QLabel*>("Label1")->font();
    EXPECT_EQ(title.pixelSize(), 48);
    EXPECT_TRUE(title.bold());
    QPixmap picture = dialog.findChild<QLabel*>("Image1")->pixmap();
    EXPECT_EQ(picture.size(), QSize(85, 117));
    EXPECT_TRUE(dialog.isModal());
    // An empty Enter accepts the dialog, which the result check below confirms.
    Enter({})(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  });
  ToolButton4->click();
  EXPECT_TRUE(ui.AllAnswersUsed());
}

}  // namespace
}  // namespace vantor::test
