// What Enter answers to each of the window's questions. A question whose OK
// or Yes sends data to the receiver without the usual safeguard, replaces a
// file or discards work has the safe answer as its default, so Enter leaves
// everything as it was; where OK or Yes loses nothing (a delete, which Undo
// takes back; saving or recovering edits) Enter answers it.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <QPushButton>
#include <algorithm>

#include "demo_document.h"
#include "image/channel_deletes.h"
#include "image/image_version.h"
#include "receiver_window.h"
#include "session/document/document_session.h"
#include "session/document/recovery_file.h"
#include "session/edits/named_edits.h"
#include "test_texts.h"

namespace vantor::test {
namespace {

// What Enter answers to a question the log recorded: a box's default, or a
// choice's last button.
QString DefaultOf(const ScriptedUi::Shown& asked) {
  if (asked.kind == ScriptedUi::Kind::Choice)
    return asked.buttons.isEmpty() ? QString() : asked.buttons.back();
  if (!asked.byDefault) return {};
  switch (*asked.byDefault) {
    case BoxAnswer::Ok:
      return "OK";
    case BoxAnswer::Cancel:
      return "Cancel";
    case BoxAnswer::Yes:
      return "Yes";
    case BoxAnswer::No:
      return "No";
  }
  return {};
}

bool IsQuestion(const ScriptedUi::Shown& shown) {
  using enum ScriptedUi::Kind;
  return shown.kind == OkCancel || shown.kind == YesNo || shown.kind == YesNoCancel ||
         shown.kind == Choice;
}

class QuestionDefaults : public ReceiverWindow {
 protected:
  // Each question is asked in a window of its own.
  void NewWindow() {
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    form.reset();
    ui = ScriptedUi();
    form = std::make_unique<TForm1>(ui);
    FindControls();
    form->show();
    form->Receiver().SetBackupFolder(Scratch("backups"));
    form->Receiver().VerifyAfterWrite = false;
    QDir(Scratch("backups")).removeRecursively();
    QFile::remove(Scratch("user.bin"));
    QFile::remove(Scratch("default.bin"));
  }

  // A version 1.5 document of 2100 channels, more than version 1.7 stores.
  void OpenLargeDocument() {
    auto full = std::make_unique<UserData>();
    demo::BuildFullDocument(*full, kVersion15, 2100);
    ASSERT_EQ(PrepareFileImage(*full), ConvertResult::Ok);
    WriteBytes(Scratch("large.bin"),
               {full->FileImage.data(), full->FileImage.data() + full->FileImageLength});
    OpenThroughDialog(Scratch("large.bin"));
  }

  // A recovery file of an editor that no longer runs, of the 1.5 demo with
  // two channels deleted.
  QString LeaveRecoveryFile() {
    const QString folder = Scratch("recovery");
    QDir(folder).removeRecursively();
    DocumentSession left;
    EXPECT_TRUE(left.OpenFile(DemoFile(kVersion15).toStdString(), 0xFFFF).ok);
    left.Apply([](UserData& d) { return DeleteChannelsEdit(d, true, 2, 3); });
    const pid_t ended = [] {
      const pid_t child = fork();
      if (child == 0) _exit(0);
      waitpid(child, nullptr, 0);
      return child;
    }();
    EXPECT_TRUE(WriteRecoveryFile(folder.toStdString(), ended, left).ok);
    form->Recovery().SetFolder(folder);
    return folder;
  }

  const std::vector<std::string> receiver17_ = {"--info", "SA0704/1.7", "--user",
                                                DemoFile(kVersion17).toStdString()};
};

TEST_F(QuestionDefaults, EnterGivesTheSafeAnswer) {
  struct Question {
    const char* name;
    std::function<void()> ask;    // brings the question up; Enter answers it
    QString text;                 // the start of the question's text
    QString byDefault;            // what Enter answers
    std::function<void()> check;  // what Enter did
  };
  std::vector<uint8_t> largeFile;  // the large document's file as it was opened
  const std::vector<Question> questions = {
      {"SaveAsOverAnotherFile",
       [&] {
         OpenDemo(kVersion15);
         WriteBytes(Scratch("taken.bin"), {1, 2, 3});
         ui.FileNames.push_back(Scratch("taken.bin"));
         SaveAs1->trigger();
       },
       "File " + Scratch("taken.bin") + " already exist.", "Cancel",
       [&] {
         EXPECT_EQ(FileBytes(Scratch("taken.bin")), (std::vector<uint8_t>{1, 2, 3}));
       }},
      {"SaveLeavingChannelsOut",
       [&] {
         OpenLargeDocument();
         largeFile = FileBytes(Scratch("large.bin"));
         form->Edit([](UserData& d) {
           d.Variant.ImageVersion = kVersion17;
           return EditOutcome::Done(TestText("Version 1.7"));
         });
         Save1->trigger();
       },
       "Version 1.7 stores 2000 channels; 100 channels", "Cancel",
       [&] { EXPECT_EQ(FileBytes(Scratch("large.bin")), largeFile); }},
      {"WriteWithoutABackup",
       [&] {
         OpenDemo(kVersion15);
         WriteBytes(Scratch("afile"), {0});
         form->Receiver().SetBackupFolder(Scratch("afile/backups"));
         Start(receiver17_);
         ToolButton9->click();
       },
       "The receiver's data could not be backed up.", "Cancel",
       [&] { EXPECT_FALSE(QFileInfo::exists(Scratch("user.bin"))); }},
      {"WriteLeavingChannelsOut",
       [&] {
         OpenLargeDocument();
         form->Receiver().BackupBeforeWrite = false;
         Start({"--info", "SA0704/1.7"});
         ToolButton9->click();
       },
       "Version 1.7 stores 2000 channels; 100 channels", "Cancel",
       [&] { EXPECT_FALSE(QFileInfo::exists(Scratch("user.bin"))); }},
      {"WriteDefaultData",
       [&] {
         OpenDemo(kVersion15);
         Start(receiver17_);
         ToolButton10->click();
       },
       "Write the default data (37 channels) to the receiver? It replaces the list the "
       "receiver returns to on a factory reset.",
       "Cancel",
       [&] {
         EXPECT_TRUE(Backups().isEmpty());
         EXPECT_FALSE(QFileInfo::exists(Scratch("default.bin")));
       }},
      {"WriteBackTheBackupAfterABrokenOffWrite",
       [&] {
         OpenDemo(kVersion15);
         Start(receiver17_);
         // Backup read, version query, write: the write is cancelled.
         WhenGaugeReachesInTransfer(
             3, 30, [](TForm5& dialog) { dialog.findChild<QPushButton*>("Button2")->click(); });
         ToolButton9->click();
       },
       "The write was cancelled.\nThe receiver may now hold incomplete data.", "Cancel",
       [&] {
         EXPECT_EQ(Backups().size(), 1);
         EXPECT_FALSE(QFileInfo::exists(Scratch("user.bin")));
       }},
      {"DiscardRecoveredEdits",
       [&] {
         LeaveRecoveryFile();
         ui.Answers.push_front(BoxAnswer::No);  // not recovered
         form->Recovery().Offer();
       },
       "Discard the unsaved changes to demo-1.5.bin?", "No",
       [&] { EXPECT_EQ(QDir(Scratch("recovery")).entryList(QDir::Files).size(), 1); }},
      {"RecoverEdits",
       [&] {
         LeaveRecoveryFile();
         form->Recovery().Offer();
       },
       "Recover the unsaved changes to demo-1.5.bin from ", "Yes",
       [&] { EXPECT_TRUE(form->IsModified()); }},
      {"CloseWithUnsavedEdits",
       [&] {
         OpenDemo(kVersion15, "edited.bin");
         form->Edit([](UserData& d) { return DeleteChannelsEdit(d, true, 2, 2); });
         Close1->trigger();
       },
       kModified, "Yes",
       [&] {
         EXPECT_FALSE(form->Session().IsOpen());
         EXPECT_NE(FileBytes(Scratch("edited.bin")), FileBytes(DemoFile(kVersion15)));
       }},
      {"DeleteAChannel",
       [&] {
         OpenDemo(kVersion15);
         RightClick(StringGrid3, 1, 2);
         DeleteThisChannel->trigger();
       },
       "Delete this channel?", "OK",
       [&] { EXPECT_EQ(form->Session().UndoName().English(), "Delete Channel"); }},
  };
  for (const Question& q : questions) {
    SCOPED_TRACE(q.name);
    NewWindow();
    // A choice left unanswered takes its default, the last button, as Enter
    // does.
    ui.Answers.push_back(ScriptedUi::kEnter);
    q.ask();
    const auto asked = std::find_if(ui.Log.begin(), ui.Log.end(), [&](const ScriptedUi::Shown& s) {
      return IsQuestion(s) && s.text.startsWith(q.text);
    });
    ASSERT_NE(asked, ui.Log.end());
    EXPECT_EQ(DefaultOf(*asked), q.byDefault);
    q.check();
  }
}

}  // namespace
}  // namespace vantor::test
