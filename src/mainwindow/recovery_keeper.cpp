// The editor's recovery file: the document is kept after each edit step, so
// that unsaved edits outlive a crash, and offered again at the next start.

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "mainwindow/recovery_keeper.h"

#include "dialogs/shown_core_texts.h"
#include "mainwindow/edit_date.h"

namespace vantor {

namespace {

int OwnPid() {
  return int(QCoreApplication::applicationPid());
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(DocumentSession& session, RecoveryHost& host, QObject* parent)
    : QObject(parent), session_(session), host_(host) {}

RecoveryKeeper::~RecoveryKeeper() = default;

void RecoveryKeeper::SetFolder(const QString& folder) {
  writer_.reset();
  if (folder.isEmpty()) return;
  writer_ = std::make_unique<RecoveryWriter>(folder.toStdString(), OwnPid());
}

// Every finished edit is handed to the writer at once: only the copy of the
// document costs the edit. The writer's thread writes the newest snapshot
// whenever it is free, so a burst of edits coalesces there and the last one
// always reaches the file.
void RecoveryKeeper::Keep() {
  if (!writer_ || !session_.IsOpen()) return;
  writer_->Submit(TakeRecoverySnapshot(session_));
}

void RecoveryKeeper::Drop() {
  if (!writer_) return;
  writer_->Remove();
}

void RecoveryKeeper::Follow() {
  if (session_.IsModified())
    Keep();
  else
    Drop();
}

bool RecoveryKeeper::Offer() {
  if (!writer_) return false;
  for (const LeftRecoveryFile& left : FindLeftRecoveryFiles(writer_->Folder())) {
    const RecoveredDocument found = ReadRecoveryFile(left.path);
    if (!found.ok) continue;
    const QString name = found.source == SourceKind::File
                             ? QFileInfo(QString::fromStdString(found.fileName)).fileName()
                             : tr("Receiver data");
    const QString when =
        QFileInfo(QString::fromStdString(left.path)).lastModified().toString("yyyy-MM-dd HH:mm");
    // Recovering keeps the edits: Enter recovers, and discarding asks again.
    if (host_.Asker().AskYesNo(kProgramTitle,
                               tr("Recover the unsaved changes to %1 from %2?").arg(name, when),
                               BoxAnswer::Yes) == BoxAnswer::Yes) {
      // The file becomes this editor's, so that no other editor takes it.
      if (!TakeRecoveryFile(writer_->Folder(), left, OwnPid())) continue;
      const SessionResult recovered = Recover(session_, found, TodayEditDate(host_.Asker()));
      if (!recovered.ok) {
        host_.Asker().ShowError(kProgramTitle, ShownText(recovered.message),
                                ShownText(recovered.detail));
        continue;
      }
      host_.ShowOpened(recovered);
      return true;
    }
    if (host_.Asker().AskYesNo(kProgramTitle, tr("Discard the unsaved changes to %1?").arg(name)) ==
        BoxAnswer::Yes)
      QFile::remove(QString::fromStdString(left.path));
  }
  return false;
}

}  // namespace vantor
