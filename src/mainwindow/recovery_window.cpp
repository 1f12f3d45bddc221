// The editor's recovery file: the document is kept after each edit step, so
// that unsaved edits outlive a crash, and offered again at the next start.

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "mainwindow/tform1.h"

namespace vantor {

namespace {

constexpr int kRecoveryPauseMs = 2000;

int OwnPid() {
  return int(QCoreApplication::applicationPid());
}

}  // namespace

void TForm1::SetRecoveryFolder(const QString& folder) {
  recovery_.reset();
  if (folder.isEmpty()) return;
  recovery_ = std::make_unique<RecoveryWriter>(folder.toStdString(), OwnPid());
  recoveryPause_.setSingleShot(true);
  recoveryPause_.setInterval(kRecoveryPauseMs);
  // A member function, not a lambda: Qt makes a unique connection only to
  // a member function, and refuses a lambda outright.
  connect(&recoveryPause_, &QTimer::timeout, this, &TForm1::WriteDueRecovery, Qt::UniqueConnection);
}

// The end of the pause: the last edit of a burst is written now.
void TForm1::WriteDueRecovery() {
  if (recoveryDue_) WriteRecovery();
}

void TForm1::KeepRecovery() {
  if (!recovery_) return;
  if (recoveryPause_.isActive()) {
    recoveryDue_ = true;
    return;
  }
  WriteRecovery();
}

// Only the copy of the document costs the edit; the file is prepared and
// written on the writer's thread.
void TForm1::WriteRecovery() {
  recoveryDue_ = false;
  if (!session_.IsOpen()) return;
  recovery_->Submit(TakeRecoverySnapshot(session_));
  recoveryPause_.start();
}

void TForm1::DropRecovery() {
  if (!recovery_) return;
  recoveryPause_.stop();
  recoveryDue_ = false;
  recovery_->Remove();
}

void TForm1::FollowRecovery() {
  if (session_.IsModified())
    KeepRecovery();
  else
    DropRecovery();
}

bool TForm1::OfferRecovery() {
  if (!recovery_) return false;
  for (const LeftRecoveryFile& left : FindLeftRecoveryFiles(recovery_->Folder())) {
    const RecoveredDocument found = ReadRecoveryFile(left.path);
    if (!found.ok) continue;
    const QString name = found.source == SourceKind::File
                             ? QFileInfo(QString::fromStdString(found.fileName)).fileName()
                             : QStringLiteral("Receiver data");
    const QString when =
        QFileInfo(QString::fromStdString(left.path)).lastModified().toString("yyyy-MM-dd HH:mm");
    if (ui_.AskYesNo(kProgramTitle,
                     QString("Recover the unsaved changes to %1 from %2?").arg(name, when)) ==
        BoxAnswer::Yes) {
      // The file becomes this editor's, so that no other editor takes it.
      if (!TakeRecoveryFile(recovery_->Folder(), left, OwnPid())) continue;
      const SessionResult recovered = Recover(session_, found, EditDate());
      if (!recovered.ok) {
        ui_.ShowError(kProgramTitle, QString::fromStdString(recovered.message),
                      QString::fromStdString(recovered.detail));
        continue;
      }
      ShowOpened(recovered);
      return true;
    }
    if (ui_.AskYesNo(kProgramTitle, "Discard the unsaved changes to " + name + "?") ==
        BoxAnswer::Yes)
      QFile::remove(QString::fromStdString(left.path));
  }
  return false;
}

}  // namespace vantor
