// The window's receiver commands end to end: the real window and serial
// component, a pseudo-terminal and vantor-receiver-sim.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "demo_document.h"
#include "dialog_driver.h"
#include "dialogs/port_choice.h"
#include "image/channel_deletes.h"
#include "image/document.h"
#include "image/image_fields.h"
#include "image/image_version.h"
#include "receiver/receiver_write.h"
#include "receiver_window.h"
#include "serial/serial_port.h"
#include "serial/transfer_dialog.h"
#include "session/document/backup_files.h"
#include "session/document/document_session.h"
#include "simulator_process.h"
#include "test_texts.h"
#include "uncompressible_document.h"
#include "window_fixture.h"

namespace vantor::test {
namespace {

namespace fs = std::filesystem;

const QString kTimeOut = "Commnunication time out!";

TEST_F(ReceiverWindow, ReadUserDataShowsTheReceiversDocument) {
  // What the grids show of the receiver's data when opened as a file.
  OpenDemo(kVersion17);
  const QStringList antenna = Row(StringGrid1, 1), channel = Row(StringGrid4, 1);
  const std::vector<uint8_t> fromFile = Working();
  Close1->trigger();
  Start({"--info", "SA0704/1.7", "--user", DemoFile(kVersion17).toStdString()});
  ui.Log.clear();
  // A command asked for while a transfer runs does nothing.
  WhenGaugeReachesInTransfer(1, 20, [this](TForm5&) {
    form->ReadUserDataClick();
    form->ReadDefaultDataClick();
  });

  ToolButton8->click();

  EXPECT_TRUE(ui.Log.empty()) << ui.Log.front().text.toStdString();
  EXPECT_EQ(StatusPanel1->text(), "Got data from receiver");
  EXPECT_EQ(form->windowTitle(), "Receiver data[*] \u2014 Vantor");
  EXPECT_EQ(Working(), fromFile);
  EXPECT_EQ(Row(StringGrid1, 1), antenna);
  EXPECT_EQ(Row(StringGrid4, 1), channel);
  EXPECT_TRUE(W1->isEnabled());
  EXPECT_FALSE(form->Session().CanUndo());
}

TEST_F(ReceiverWindow, WriteUserDataSendsTheDocumentInTheReceiversVersionAfterABackup) {
  OpenDemo(kVersion15);
  Start({"--info", "SA0704/1.7", "--user", DemoFile(kVersion17).toStdString()});
  auto expected = std::make_unique<UserData>(form->Data);
  expected->Variant.ImageVersion = kVersion17;
  ASSERT_EQ(PrepareFileImage(*expected), ConvertResult::Ok);
  ui.Log.clear();

  // Every box opens once the transfer dialog has gone, never behind it.
  std::vector<bool> dialogShown;
  ui.OnShow = [&](const ScriptedUi::Shown&) { dialogShown.push_back(Dialog().isVisible()); };

  ToolButton9->click();

  EXPECT_EQ(ui.Messages(), std::vector<QString>{"Data write OK"});
  EXPECT_EQ(dialogShown, std::vector<bool>{false});
  const std::vector<uint8_t> stored = Stored("user.bin");
  ASSERT_EQ(stored.size(), 0x1C000u);
  EXPECT_TRUE(std::equal(stored.begin(), stored.end(), expected->FileImage.data()));
  EXPECT_EQ(StatusPanel1->text(), WrittenStatus("1.7"));
  // The backup holds what the receiver held before.
  ASSERT_EQ(Backups().size(), 1);
  const QString backup = Scratch("backups") + "/" + Backups().front();
  EXPECT_EQ(FileBytes(backup), FileBytes(DemoFile(kVersion17)));
  EXPECT_TRUE(Find<QLabel>("BackupPanel")->text().contains(backup));
}

EditOutcome DeleteSecondChannel(UserData& d) {
  DeleteChannelRange(d, true, 2, 2);
  return EditOutcome::Done(TestText("Delete 1 Channel"));
}

// A write, whole or broken off, sends the document but never replaces it:
// it keeps its file, version, undo history and unsaved mark.
struct KeptDocument {
  const char* name;
  std::vector<std::string> faults;
  bool cancel;
  std::vector<QString> messages;  // the start of every box shown
  QString status;                 // the start of the status text
};

void PrintTo(const KeptDocument& c, std::ostream* os) {
  *os << c.name;
}

class WriteKeepsTheDocument : public ReceiverWindow,
                              public testing::WithParamInterface<KeptDocument> {};

TEST_P(WriteKeepsTheDocument, WithItsFileVersionHistoryAndUnsavedMark) {
  const KeptDocument& c = GetParam();
  const QString path = OpenDemo(kVersion15);
  ASSERT_TRUE(form->Edit(DeleteSecondChannel).changed);
  const std::vector<uint8_t> before = Working();
  form->Receiver().BackupBeforeWrite = false;
  std::vector<std::string> options = {"--info", "SA0704/1.7"};
  for (const std::string& f : c.faults) options.insert(options.end(), {"--fault", f});
  Start(options);
  if (c.cancel)
    WhenGaugeReachesInTransfer(
        2, 30, [](TForm5& dialog) { dialog.findChild<QPushButton*>("Button2")->click(); });
  ui.Log.clear();

  ToolButton9->click();

  const std::vector<QString> shown = ui.Messages();
  ASSERT_EQ(shown.size(), c.messages.size());
  for (size_t i = 0; i < shown.size(); ++i)
    EXPECT_TRUE(shown[i].startsWith(c.messages[i])) << shown[i].toStdString();
  EXPECT_TRUE(StatusPanel1->text().startsWith(c.status)) << StatusPanel1->text().toStdString();
  EXPECT_EQ(Working(), before);
  EXPECT_EQ(form->Data.Variant.ImageVersion, kVersion15);
  EXPECT_FALSE(form->Session().FromReceiver());
  EXPECT_EQ(form->windowTitle(), "demo.bin[*] \u2014 Vantor");
  EXPECT_TRUE(form->isWindowModified());
  ASSERT_TRUE(form->Session().CanUndo());
  EXPECT_EQ(form->Session().UndoName().English(), "Delete 1 Channel");

  // Save goes to the document's own file, without asking for a name.
  ui.Log.clear();
  ToolButton2->click();
  EXPECT_TRUE(ui.AllAnswersUsed());
  EXPECT_FALSE(form->isWindowModified());
  auto saved = std::make_unique<UserData>();
  ASSERT_EQ(LoadFileImage(*saved, OverlayFileBytes(saved->FileImage, FileBytes(path)), 0),
            LoadResult::Ok);
  EXPECT_EQ(saved->Variant.ImageVersion, kVersion15);
  EXPECT_EQ(saved->TvCount, form->Data.TvCount);
}

INSTANTIATE_TEST_SUITE_P(
    Window, WriteKeepsTheDocument,
    testing::Values(
        KeptDocument{"Completed", {}, false, {"Data write OK"}, "Written to the receiver: "},
        KeptDocument{"Failed",
                     {"crc:3:99"},
                     false,
                     {kTimeOut},
                     "Write not completed: the receiver may hold incomplete data."},
        KeptDocument{"Cancelled",
                     {},
                     true,
                     {"The write was cancelled.\nThe receiver may now hold incomplete data."},
                     "Write not completed: the receiver may hold incomplete data."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReceiverWindow, DefaultDataWrittenAndReadBackKeepTheReceiversVersion) {
  OpenDemo(kVersion15);
  form->Receiver().BackupBeforeWrite = false;
  const std::vector<uint8_t> written = AsWrittenIn(kVersion17);
  {
    Start({"--info", "SA0704/1.7"});
    ui.Log.clear();
    ui.Choices.push_back("Write");
    ToolButton10->click();
    EXPECT_EQ(ui.Messages(), std::vector<QString>{"Data write OK"});
    ASSERT_EQ(Stored("default.bin").size(), 65536u);
    EXPECT_TRUE(StatusPanel1->text().endsWith("; 37 channels in 5.5 of 64 KiB"))
        << StatusPanel1->text().toStdString();
  }
  Close1->trigger();
  fs::rename(Scratch("default.bin").toStdString(), Scratch("served.bin").toStdString());
  Start({"--info", "SA0704/1.7", "--default", Scratch("served.bin").toStdString()});
  ui.Log.clear();

  ToolButton7->click();

  EXPECT_TRUE(ui.Log.empty());
  EXPECT_EQ(form->Data.Variant.ImageVersion, kVersion17);
  EXPECT_EQ(Working(), written);
  EXPECT_EQ(StatusPanel1->text(), "Got data from receiver");
}

// A write first runs the data check: with a problem the user is asked, and
// only "Write Anyway" sends anything.
TEST_F(ReceiverWindow, AWriteWithAProblemAsksFirst) {
  OpenDemo(kVersion15);
  form->Receiver().BackupBeforeWrite = false;
  form->Edit([](UserData& d) {
    SetChannelPidWord(d.WorkingImage, d.TvOrderList[0], ChannelPid::Video, 0xFFFF);
    return EditOutcome::Done(TestText("Plant"));
  });
  Start({"--info", "SA0704/1.5"});
  ui.Log.clear();

  ToolButton9->click();  // not answered: Cancel, the default

  ASSERT_EQ(ui.Log.size(), 1u);
  const ScriptedUi::Shown asked = ui.Log.front();
  EXPECT_EQ(asked.kind, ScriptedUi::Kind::Choice);
  EXPECT_EQ(asked.text,
            "The list has 1 problem that can make the receiver show or tune channels wrongly:");
  EXPECT_TRUE(asked.detail.contains("8191")) << asked.detail.toStdString();
  EXPECT_EQ(asked.buttons, (QStringList{"Check Data...", "Write Anyway", "Cancel"}));

  // "Check Data..." opens the check instead of writing.
  ui.Log.clear();
  ui.Choices = {"Write", "Check Data..."};
  ToolButton10->click();
  ASSERT_EQ(ui.Log.size(), 3u);
  EXPECT_EQ(ui.Log.back().text, "CheckDialog");
  EXPECT_FALSE(QFileInfo::exists(Scratch("user.bin")));
  EXPECT_FALSE(QFileInfo::exists(Scratch("default.bin")));

  ui.Log.clear();
  ui.Choices.push_back("Write Anyway");
  ToolButton9->click();
  EXPECT_EQ(ui.Messages(), std::vector<QString>{"Data write OK"});
  EXPECT_FALSE(Stored("user.bin").empty());
}

// Default data that cannot fit into the receiver are refused with what to
// delete, before anything is read or sent: no backup, nothing stored.
TEST_F(ReceiverWindow, DefaultDataThatDoNotFitAreRefusedBeforeTheReceiverIsTouched) {
  auto full = UncompressibleDocument();
  ASSERT_EQ(PrepareFileImage(*full), ConvertResult::Ok);
  WriteBytes(
      Scratch("full.bin"),
      std::vector<uint8_t>(full->FileImage.data(), full->FileImage.data() + full->FileImageLength));
  OpenThroughDialog(Scratch("full.bin"));
  Start({"--info", "SA0704/1.5", "--user", DemoFile(kVersion15).toStdString()});
  ui.Log.clear();
  ui.Choices.push_back("Write");

  ToolButton10->click();

  ASSERT_EQ(ui.Log.size(), 2u);
  EXPECT_EQ(ui.Log.back().caption, "Message");
  EXPECT_TRUE(ui.Log.back().text.contains("The document holds 4000 channels"))
      << ui.Log.back().text.toStdString();
  EXPECT_EQ(StatusPanel1->text(), "Nothing was sent to the receiver.");
  EXPECT_TRUE(Backups().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(Scratch("default.bin")));
}

// Reading back after a write: what the receiver stores is compared with
// what was sent; a receiver that changes a byte of it is caught, and both
// documents are kept in the backup folder.
struct Verification {
  const char* name;
  bool user;
  std::vector<std::string> faults;
  QString message;   // the one box at the end: the write's text, then the read-back's
  QStringList kept;  // the start of every file name kept in the backup folder
};

void PrintTo(const Verification& c, std::ostream* os) {
  *os << c.name;
}

class VerifyAfterWrite : public ReceiverWindow, public testing::WithParamInterface<Verification> {};

const QString kVerified = "Verified: the receiver holds the list as written.";
const QString kDiffer = "The receiver's data differ from what was written:";
const QString kAlteredName = kDiffer + "\nrenamed Radio 1 \"Bayern 3\" -> \"Baxern 3\"";

TEST_P(VerifyAfterWrite, ComparesWhatTheReceiverHoldsWithWhatWasSent) {
  const Verification& c = GetParam();
  OpenDemo(kVersion15);
  form->Receiver().BackupBeforeWrite = false;
  form->Receiver().VerifyAfterWrite = true;
  std::vector<std::string> options = {"--info", "SA0704/1.6"};
  for (const std::string& f : c.faults) options.insert(options.end(), {"--fault", f});
  Start(options);
  ui.Log.clear();
  if (!c.user) ui.Choices.push_back("Write");

  (c.user ? ToolButton9 : ToolButton10)->click();

  EXPECT_EQ(ui.Messages(), std::vector<QString>{c.message});
  EXPECT_EQ(ui.Log.back().kind,
            c.kept.isEmpty() ? ScriptedUi::Kind::Message : ScriptedUi::Kind::Error);
  // Default data add how full they are.
  EXPECT_EQ(StatusPanel1->text(),
            WrittenStatus("1.6") + (c.user ? "" : "; 37 channels in 5.5 of 64 KiB"));
  QStringList kept = Backups();
  ASSERT_EQ(kept.size(), c.kept.size()) << kept.join(" ").toStdString();
  kept.sort();
  for (qsizetype i = 0; i < kept.size(); ++i)
    EXPECT_TRUE(kept[i].startsWith(c.kept[i])) << kept[i].toStdString();
  if (kept.isEmpty()) return;
  // The box names both files; they are the document as sent and as read.
  const ScriptedUi::Shown& box = ui.Log.back();
  for (const QString& name : kept) EXPECT_TRUE(box.detail.contains(name)) << name.toStdString();
  auto readBack = std::make_unique<UserData>();
  const std::vector<uint8_t> bytes = FileBytes(Scratch("backups") + "/" + kept[0]);
  ASSERT_EQ(LoadFileImage(*readBack, OverlayFileBytes(readBack->FileImage, bytes), 0),
            LoadResult::Ok);
  auto written = std::make_unique<UserData>();
  const std::vector<uint8_t> sent = FileBytes(Scratch("backups") + "/" + kept[1]);
  ASSERT_EQ(LoadFileImage(*written, OverlayFileBytes(written->FileImage, sent), 0), LoadResult::Ok);
  EXPECT_EQ(
      "Data write OK\n" + QString::fromStdString(VerifyWrittenData(*written, *readBack).Message()),
      c.message);
  EXPECT_EQ(std::vector<uint8_t>(written->WorkingImage.data(),
                                 written->WorkingImage.data() + written->WorkingImage.size()),
            AsWrittenIn(kVersion16));
  // The box says what to do next.
  EXPECT_TRUE(box.detail.contains("Restore From Backup")) << box.detail.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Window, VerifyAfterWrite,
    testing::Values(Verification{"UserClean", true, {}, "Data write OK\n" + kVerified, {}},
                    Verification{"UserAltered",
                                 true,
                                 {"alter:15204"},
                                 "Data write OK\n" + kAlteredName,
                                 {"read-back-user-data-", "written-user-data-"}},
                    Verification{"DefaultClean", false, {}, "Data write OK\n" + kVerified, {}},
                    Verification{"DefaultAltered",
                                 false,
                                 {"alter:15204"},
                                 "Data write OK\n" + kAlteredName,
                                 {"read-back-default-data-", "written-default-data-"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReceiverWindow, CancelDuringTheReadBackEndsInOneBoxThatSaysSo) {
  OpenDemo(kVersion15);
  form->Receiver().BackupBeforeWrite = false;
  form->Receiver().VerifyAfterWrite = true;
  Start({"--info", "SA0704/1.6"});
  ui.Log.clear();
  // The read-back runs in the transfer dialog's third showing (version,
  // write, read-back) and is cancelled part way; no box comes between.
  WhenGaugeReachesInTransfer(
      3, 30, [](TForm5& dialog) { dialog.findChild<QPushButton*>("Button2")->click(); });

  ToolButton9->click();

  EXPECT_EQ(ui.Messages(),
            std::vector<QString>{
                "Data write OK\nThe read-back was cancelled; the written data were not checked."});
  EXPECT_EQ(StatusPanel1->text(), WrittenStatus("1.6"));
  EXPECT_FALSE(form->Session().FromReceiver());
  EXPECT_EQ(form->Data.Variant.ImageVersion, kVersion15);
  EXPECT_TRUE(Backups().isEmpty());
}

// A write broken off after a backup offers to write the backup back; the
// receiver then holds again what it held before.
TEST_F(ReceiverWindow, ABrokenOffWriteOffersToWriteBackTheBackup) {
  OpenDemo(kVersion15);
  Start({"--info", "SA0704/1.7", "--user", DemoFile(kVersion17).toStdString()});
  // Backup read, version query, write: the write is cancelled.
  WhenGaugeReachesInTransfer(
      3, 30, [](TForm5& dialog) { dialog.findChild<QPushButton*>("Button2")->click(); });
  ui.Log.clear();
  ui.Answers.push_back(BoxAnswer::Ok);

  ToolButton9->click();

  ASSERT_EQ(Backups().size(), 1);
  const QString backup = Scratch("backups") + "/" + Backups().front();
  ASSERT_GE(ui.Log.size(), 2u);
  EXPECT_EQ(ui.Log[0].kind, ScriptedUi::Kind::OkCancel);
  EXPECT_EQ(ui.Log[0].text, "The write was cancelled.\nThe receiver may now hold incomplete data.");
  // The backup is named by its time, as Restore From Backup lists it.
  EXPECT_TRUE(ui.Log[0].detail.contains(QString::fromStdString(BackupTaken(backup.toStdString()))))
      << ui.Log[0].detail.toStdString();
  EXPECT_EQ(ui.Messages(), std::vector<QString>{"Data write OK"});
  ExpectWrittenBack(backup);
  EXPECT_EQ(form->Data.Variant.ImageVersion, kVersion15);
}

TEST_F(ReceiverWindow, RestoreFromBackupListsTheBackupsAndWritesTheChosenOne) {
  form->Receiver().BackupBeforeWrite = false;
  QDir().mkpath(Scratch("backups"));
  const QString older = Scratch("backups") + "/user-data-2026-12-01-101010.bin";
  const QString newer = Scratch("backups") + "/user-data-2026-12-02-090000.bin";
  QFile::copy(DemoFile(kVersion16), older);
  QFile::copy(DemoFile(kVersion17), newer);
  // Neither a verify's copy nor a file that is not user data is offered.
  QFile::copy(DemoFile(kVersion17),
              Scratch("backups") + "/written-user-data-2026-12-02-090000.bin");
  WriteBytes(Scratch("backups") + "/user-data-2026-12-03-090000.bin", {1, 2, 3});
  Start({"--info", "SA0704/1.6"});
  QStringList offered;
  ui.Dialogs.push_back([&](QDialog& dialog) {
    auto* list = dialog.findChild<QComboBox*>("ChoiceList");
    for (int i = 0; i < list->count(); ++i) offered << list->itemText(i);
    Enter({{"ChoiceList", "#1"}})(dialog);
  });
  ui.Log.clear();

  Find<QAction>("RestoreFromBackup")->trigger();

  ASSERT_EQ(offered.size(), 2);
  EXPECT_TRUE(offered[0].startsWith("2026-12-02 09:00:00  user data, version 1.7, "))
      << offered[0].toStdString();
  EXPECT_TRUE(offered[1].startsWith("2026-12-01 10:10:10  user data, version 1.6, "))
      << offered[1].toStdString();
  EXPECT_TRUE(offered[1].endsWith(" radio channels"));
  EXPECT_EQ(ui.Messages(), std::vector<QString>{"Data write OK"});
  auto chosen = std::make_unique<UserData>();
  const std::vector<uint8_t> stored = Stored("user.bin");
  ASSERT_EQ(LoadFileImage(*chosen, OverlayFileBytes(chosen->FileImage, stored), 0), LoadResult::Ok);
  auto backup = std::make_unique<UserData>();
  ASSERT_EQ(LoadFileImage(*backup, OverlayFileBytes(backup->FileImage, FileBytes(older)), 0),
            LoadResult::Ok);
  EXPECT_TRUE(VerifyWrittenData(*backup, *chosen).Same());
  EXPECT_FALSE(form->Session().IsOpen());
}

// Commands that end early leave the document exactly as it was.
struct Interrupted {
  const char* name;
  std::vector<std::string> simOptions;
  bool write;
  // What happens during the transfer, at 30 per cent.
  enum { Nothing, CancelButton, Escape, KillReceiver } action;
  std::vector<QString> messages;  // the start of every box shown, in order
  QString status;                 // the start of the status bar's text afterwards
};

void PrintTo(const Interrupted& c, std::ostream* os) {
  *os << c.name;
}

class InterruptedCommand : public ReceiverWindow,
                           public testing::WithParamInterface<Interrupted> {};

TEST_P(InterruptedCommand, LeavesTheDocumentAsItWas) {
  const Interrupted& c = GetParam();
  const QString opened = OpenDemo(kVersion15);
  form->Receiver().BackupBeforeWrite = false;
  SimulatorProcess& sim = Start(c.simOptions);
  const std::vector<uint8_t> before = Working();
  ui.Log.clear();
  if (c.action != Interrupted::Nothing) {
    // A write's data go in its second transfer, after the version query.
    WhenGaugeReachesInTransfer(c.write ? 2 : 1, 30, [&](TForm5& dialog) {
      if (c.action == Interrupted::CancelButton)
        dialog.findChild<QPushButton*>("Button2")->click();
      else if (c.action == Interrupted::Escape)
        QTest::keyClick(&dialog, Qt::Key_Escape);
      else
        sim.Kill();
    });
  }

  std::vector<bool> dialogShown;
  ui.OnShow = [&](const ScriptedUi::Shown&) { dialogShown.push_back(Dialog().isVisible()); };

  (c.write ? ToolButton9 : ToolButton8)->click();

  const std::vector<QString> shown = ui.Messages();
  ASSERT_EQ(shown.size(), c.messages.size());
  for (size_t i = 0; i < shown.size(); ++i)
    EXPECT_TRUE(shown[i].startsWith(c.messages[i])) << shown[i].toStdString();
  EXPECT_EQ(dialogShown, std::vector<bool>(shown.size(), false));
  EXPECT_TRUE(StatusPanel1->text().startsWith(c.status)) << StatusPanel1->text().toStdString();
  EXPECT_EQ(Working(), before);
  EXPECT_FALSE(form->Session().FromReceiver());
  EXPECT_EQ(form->windowTitle(), "demo.bin[*] \u2014 Vantor");
  EXPECT_FALSE(QFileInfo::exists(Scratch("user.bin")));

  // However the command ended, the next one runs: the port was let go and
  // nothing of the stop is left over.
  ui.OnShow = nullptr;
  if (c.action != Interrupted::KillReceiver) {
    SerialPort other;
    ASSERT_TRUE(other.Open(Scratch("rx").toStdString(), 115200).ok);
    other.Close();
  }
  Start({"--info", "SA0704/1.7", "--user", DemoFile(kVersion17).toStdString()});
  ui.Log.clear();
  ToolButton8->click();
  EXPECT_EQ(ui.Messages(), std::vector<QString>{});
  EXPECT_EQ(StatusPanel1->text(), "Got data from receiver");
  EXPECT_TRUE(form->Session().FromReceiver());
  EXPECT_EQ(form->Data.Variant.ImageVersion, kVersion17);
}

const std::vector<std::string> kReceiver = {"--info", "SA0704/1.7", "--user",
                                            DemoFile(kVersion17).toStdString()};

INSTANTIATE_TEST_SUITE_P(
    Window, InterruptedCommand,
    testing::Values(
        Interrupted{"SilentReceiver",
                    {"--fault", "silent"},
                    false,
                    Interrupted::Nothing,
                    {kTimeOut},
                    "File "},
        Interrupted{"CancelMidWrite",
                    kReceiver,
                    true,
                    Interrupted::CancelButton,
                    {"The write was cancelled.\nThe receiver may now hold incomplete data."},
                    "Write not completed: "},
        Interrupted{"EscapeMidRead", kReceiver, false, Interrupted::Escape, {}, "Cancelled."},
        Interrupted{"ReceiverGoneMidRead",
                    kReceiver,
                    false,
                    Interrupted::KillReceiver,
                    {"The serial port "},
                    "Stopped: "}),
    [](const auto& info) { return std::string(info.param.name); });

// A write broken off because the port went away: the offer to write the
// backup back says to reconnect the receiver first and names the backup by
// its time. OK opens the port again, and while it still does not open the
// offer stands; once the receiver is back the backup goes to it.
TEST_F(ReceiverWindow, AfterThePortWentAwayTheBackupGoesBackOnceTheReceiverIsReconnected) {
  OpenDemo(kVersion15);
  SimulatorProcess& sim = Start(kReceiver);
  // Backup read, version query, write: the receiver goes away mid-write.
  WhenGaugeReachesInTransfer(3, 30, [&sim](TForm5&) { sim.Kill(); });
  ui.Log.clear();
  ui.Answers = {BoxAnswer::Ok, BoxAnswer::Ok};
  int offers = 0;
  // The first OK finds no receiver yet; it is back for the second.
  ui.OnShow = [&](const ScriptedUi::Shown& shown) {
    if (shown.kind == ScriptedUi::Kind::OkCancel && ++offers == 2) Start(kReceiver);
  };

  ToolButton9->click();

  ui.OnShow = nullptr;
  ASSERT_EQ(Backups().size(), 1);
  const QString backup = Scratch("backups") + "/" + Backups().front();
  const QString taken = QString::fromStdString(BackupTaken(backup.toStdString()));
  ASSERT_FALSE(taken.isEmpty());
  const QString advice = "Reconnect the receiver, then press OK to write back the backup of " +
                         taken +
                         " taken before the write.\nCancel keeps that backup for Actions \u203a "
                         "Restore From Backup...";
  ASSERT_EQ(ui.Log.size(), 3u);
  EXPECT_EQ(ui.Log[0].kind, ScriptedUi::Kind::OkCancel);
  EXPECT_TRUE(ui.Log[0].text.startsWith("The serial port ")) << ui.Log[0].text.toStdString();
  EXPECT_TRUE(ui.Log[0].text.endsWith("\nThe receiver may now hold incomplete data."));
  EXPECT_EQ(ui.Log[0].detail, advice);
  EXPECT_EQ(ui.Log[1].kind, ScriptedUi::Kind::OkCancel);
  EXPECT_TRUE(ui.Log[1].text.startsWith("Cannot open ")) << ui.Log[1].text.toStdString();
  EXPECT_EQ(ui.Log[1].detail, advice);
  EXPECT_EQ(ui.Log[2].text, "Data write OK");
  ExpectWrittenBack(backup);
}

// Each showing of the transfer dialog says in its first line what the
// command is doing: a write its backup, its writing (the version query and
// the data) and its read-back, a read the transfer's caption. The bytes
// done are grouped.
TEST_F(ReceiverWindow, TheTransferDialogNamesTheWritesPhases) {
  OpenDemo(kVersion15);
  form->Receiver().VerifyAfterWrite = true;
  Start({"--info", "SA0704/1.5", "--user", DemoFile(kVersion15).toStdString()});
  TForm5& dialog = Dialog();
  const auto* firstLine = dialog.findChild<QLabel*>("Label2");
  const auto* count = dialog.findChild<QLabel*>("Label1");
  ASSERT_NE(firstLine, nullptr);
  // Each transfer's caption and first line, once; and the counts shown.
  QStringList shown, counts;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!dialog.isVisible()) return;
    const QString now = dialog.windowTitle() + " | " + firstLine->text();
    if (shown.isEmpty() || shown.back() != now) shown << now;
    if (counts.isEmpty() || counts.back() != count->text()) counts << count->text();
  });
  watch.start(2);
  ui.Log.clear();

  ToolButton9->click();
  ToolButton8->click();

  EXPECT_EQ(ui.Messages(), std::vector<QString>{
                               "Data write OK\nVerified: the receiver holds the list as written."});
  EXPECT_EQ(shown, (QStringList{
                       "Read user data from receiver | Backing up the receiver's user data",
                       "Read software version from receiver | Writing\u2026",
                       "Write user data to receiver | Writing\u2026",
                       "Read user data from receiver | Reading back to verify\u2026",
                       "Read user data from receiver | Read user data from receiver",
                   }));
  const QRegularExpression grouped(
      "^([0-9]{1,3}(,[0-9]{3})* of [0-9]{1,3}(,[0-9]{3})* bytes, )?115200 baud$");
  for (const QString& c : counts) EXPECT_TRUE(grouped.match(c).hasMatch()) << c.toStdString();
  EXPECT_TRUE(counts.filter(QRegularExpression("^[0-9]{1,3},[0-9]{3} of 180,224 bytes")).size() > 0)
      << counts.join('\n').toStdString();
}

TEST_F(ReceiverWindow, MenuAcceleratorsReachTheFourCommands) {
  OpenDemo(kVersion15);
  form->Receiver().Port = PortChoiceForPath("/dev/vantor-no-such-port");
  for (const char* keys : {"RD", "RU", "WD", "WU"}) {
    ui.Log.clear();
    ui.Choices = {"Write"};  // Write Default Data asks first
    QTest::keyClick(form.get(), Qt::Key_A, Qt::AltModifier);
    for (const char* k = keys; *k; ++k) {
      QWidget* popup = QApplication::activePopupWidget();
      ASSERT_NE(popup, nullptr) << keys;
      QTest::keyClick(popup, Qt::Key(*k));
    }
    // Every command starts by opening the port.
    ASSERT_FALSE(ui.Log.empty()) << keys;
    EXPECT_TRUE(ui.Log.back().text.startsWith("Cannot open /dev/vantor-no-such-port")) << keys;
  }
}

TEST_F(ReceiverWindow, ChannelsTheVersionDoesNotStoreAreNamedBeforeAWriteOrASave) {
  auto full = std::make_unique<UserData>();
  demo::BuildFullDocument(*full, kVersion15, 2100);
  ASSERT_EQ(PrepareFileImage(*full), ConvertResult::Ok);
  const QString path = Scratch("full.bin");
  WriteBytes(path, {full->FileImage.data(), full->FileImage.data() + full->FileImageLength});
  OpenThroughDialog(path);
  const std::vector<uint8_t> before = Working();
  form->Receiver().BackupBeforeWrite = false;
  Start({"--info", "SA0704/1.7"});
  const QString warning =
      "Version 1.7 stores 2000 channels; 100 channels of this document are not written.";
  ui.Log.clear();
  ui.Answers.push_back(BoxAnswer::Cancel);

  ToolButton9->click();

  ASSERT_EQ(ui.Log.size(), 1u);
  EXPECT_EQ(ui.Log[0].kind, ScriptedUi::Kind::OkCancel);
  EXPECT_EQ(ui.Log[0].text, warning);
  EXPECT_EQ(Working(), before);
  EXPECT_FALSE(QFileInfo::exists(Scratch("user.bin")));

  // Written all the same, the receiver holds 2000 channels; the document
  // keeps all of them and stays the file's.
  ui.Log.clear();
  ui.Answers.push_back(BoxAnswer::Ok);
  ToolButton9->click();
  EXPECT_EQ(ui.Messages(), std::vector<QString>{"Data write OK"});
  EXPECT_EQ(Stored("user.bin").size(), 0x1C000u);
  EXPECT_EQ(Working(), before);
  EXPECT_FALSE(form->Session().FromReceiver());
  EXPECT_EQ(form->Data.TvCount + form->Data.RadioCount, 2100);
  EXPECT_TRUE(StatusPanel1->text().startsWith("Written to the receiver: "));
  EXPECT_TRUE(StatusPanel1->text().endsWith("; 100 channels left out"));

  // A "1.7" document cannot grow past what its files hold (the add is
  // refused), and the session keeps a save that leaves channels out
  // modified: both are tested where they are decided.
}

TEST_F(ReceiverWindow, APortThatCannotBeOpenedShowsTheSystemsReasonWithoutTheDialog) {
  OpenDemo(kVersion15);
  const std::vector<uint8_t> before = Working();
  form->Receiver().Port = PortChoiceForPath("/dev/vantor-no-such-port");
  int shown = 0;
  Dialog().installEventFilter(new ShowCounter(&shown, &Dialog()));
  ui.Log.clear();

  for (QToolButton* command : {ToolButton8, ToolButton9, ToolButton7, ToolButton10}) {
    ui.Choices = {"Write"};  // Write Default Data asks first
    command->click();
    ASSERT_FALSE(ui.Log.empty());
    EXPECT_EQ(ui.Log.back().kind, ScriptedUi::Kind::Error);
    EXPECT_TRUE(ui.Log.back().text.startsWith("Cannot open /dev/vantor-no-such-port: "))
        << ui.Log.back().text.toStdString();
  }
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(Working(), before);
}

}  // namespace
}  // namespace vantor::test
