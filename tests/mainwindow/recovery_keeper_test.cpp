// Unsaved edits outlive an editor that is killed, the last edit of a burst
// included even when the kill follows it closely: a second editor, started
// before the killed one is collected, offers them, opens them as the modified
// document of the original file and saves the same bytes a save of the first
// editor would have written.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdlib>

#include "image/document.h"
#include "session/document/document_session.h"
#include "session/document/recovery_file.h"
#include "session/edits/named_edits.h"
#include "window_fixture.h"

extern char** environ;

namespace vantor::test {
namespace {

// Set in the environment of the editor the test kills: "FOLDER|FILE|MARK".
constexpr char kChildVariable[] = "VANTOR_RECOVERY_CHILD";

EditOutcome DeleteSecondAndThird(UserData& d) {
  return DeleteChannelsEdit(d, true, 2, 3);
}

EditOutcome DeleteFifth(UserData& d) {
  return DeleteChannelsEdit(d, true, 5, 5);
}

// The editor that is killed: it opens FILE and makes a burst of two edits
// 0.4 s apart, creates MARK when the second is done, then waits to be
// killed.
TEST_F(WindowTest, RecoveryChildEditsAndWaits) {
  const char* setting = std::getenv(kChildVariable);
  if (!setting) GTEST_SKIP() << "runs only as the editor that the recovery test kills";
  const QStringList parts = QString(setting).split('|');
  ASSERT_EQ(parts.size(), 3);
  form->Recovery().SetFolder(parts[0]);
  ASSERT_TRUE(form->Files().OpenFile(parts[1]));
  ASSERT_TRUE(form->Edit(DeleteSecondAndThird).changed);
  QTest::qWait(400);
  ASSERT_TRUE(form->Edit(DeleteFifth).changed);
  QFile(parts[2]).open(QIODevice::WriteOnly);
  for (;;) QTest::qWait(50);
}

class Recovery : public WindowTest {
 protected:
  // Starts this test program as the editor above; its pid.
  pid_t StartEditor(const QString& folder, const QString& file, const QString& mark) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(kChildVariable) + "=" +
                  (folder + "|" + file + "|" + mark).toStdString());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string self = QFile::symLinkTarget("/proc/self/exe").toStdString();
    std::string filter = "--gtest_filter=WindowTest.RecoveryChildEditsAndWaits";
    char* argv[] = {self.data(), filter.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
    return pid;
  }
};

TEST_F(Recovery, EditsOfAKilledEditorAreRecoveredAndSavedToTheOriginalFile) {
  const QString folder = Scratch("recovery");
  const QString path = Scratch("list.bin");
  QFile::copy(DemoFile(kVersion15), path);
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

  // What an editor that was not killed writes after the same edit.
  ASSERT_TRUE(form->Files().OpenFile(path));
  ASSERT_TRUE(form->Edit(DeleteSecondAndThird).changed);
  ASSERT_TRUE(form->Edit(DeleteFifth).changed);
  ui.FileNames.push_back(Scratch("expected.bin"));
  ASSERT_TRUE(form->SaveAs1Click());
  ASSERT_EQ(form->Close1Click(), CloseOutcome::Closed);
  ui.Log.clear();

  const QString mark = Scratch("second-edit-done");
  const pid_t editor = StartEditor(folder, path, mark);
  ASSERT_GT(editor, 0);
  const bool edited = QTest::qWaitFor([&] { return QFile::exists(mark); }, 20000);
  // Killed 0.3 s after its last edit, and not yet collected (a zombie, as
  // it is until its parent notices) when the next editor starts.
  QTest::qWait(300);
  kill(editor, SIGKILL);
  ASSERT_TRUE(edited) << "the editor never made its second edit";
  EXPECT_TRUE(QTest::qWaitFor([&] { return !ProcessRuns(editor); }, 5000))
      << "a killed editor its parent has not collected still counts as running";

  form->Recovery().SetFolder(folder);
  ui.Answers.push_back(BoxAnswer::Yes);
  const bool offered = form->Recovery().Offer();
  waitpid(editor, nullptr, 0);
  ASSERT_TRUE(offered);
  ASSERT_EQ(ui.Log.size(), 1u);
  EXPECT_EQ(ui.Log[0].kind, ScriptedUi::Kind::YesNo);
  EXPECT_TRUE(ui.Log[0].text.startsWith("Recover the unsaved changes to list.bin from "))
      << ui.Log[0].text.toStdString();
  EXPECT_TRUE(form->IsModified());
  EXPECT_EQ(form->windowTitle(), "list.bin[*] \u2014 Vantor");
  EXPECT_TRUE(form->isWindowModified());
  // The file is this editor's now: nobody else is offered it.
  EXPECT_TRUE(FindLeftRecoveryFiles(folder.toStdString()).empty());

  ui.Log.clear();
  Save1->trigger();
  EXPECT_EQ(FileBytes(path), FileBytes(Scratch("expected.bin")));
  EXPECT_FALSE(form->IsModified());
  EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

// No, then No again keeps the file for the next start; No, then Yes
// discards it.
TEST_F(Recovery, DeclinedEditsAreKeptOrDiscardedAsAsked) {
  const QString folder = Scratch("recovery");
  DocumentSession left;
  ASSERT_TRUE(left.OpenFile(DemoFile(kVersion15).toStdString(), 0xFFFF).ok);
  left.Apply(DeleteSecondAndThird);
  const int ended = [] {
    pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return int(child);
  }();
  ASSERT_TRUE(WriteRecoveryFile(folder.toStdString(), ended, left).ok);
  form->Recovery().SetFolder(folder);

  ui.Answers = {BoxAnswer::No, BoxAnswer::No};
  EXPECT_FALSE(form->Recovery().Offer());
  ASSERT_EQ(ui.Log.size(), 2u);
  EXPECT_EQ(ui.Log[1].text, "Discard the unsaved changes to demo-1.5.bin?");
  EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);
  EXPECT_FALSE(form->Session().IsOpen());

  ui.Answers = {BoxAnswer::No, BoxAnswer::Yes};
  EXPECT_FALSE(form->Recovery().Offer());
  EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

}  // namespace
}  // namespace vantor::test
