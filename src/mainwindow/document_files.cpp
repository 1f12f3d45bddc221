#include "mainwindow/document_files.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "dialogs/shown_core_texts.h"
#include "image/document.h"
#include "mainwindow/edit_date.h"
#include "mainwindow/file_names.h"
#include "mainwindow/receiver_texts.h"
#include "mainwindow/remembered_settings.h"
#include "session/document/session_texts.h"

namespace vantor {

namespace {

// The filters' descriptions are translated, their patterns are not.
QString OpenFilter() {
  return DocumentFiles::tr("Binary files") + QStringLiteral(" (*.bin )|*.BIN");
}
QString SaveFilter() {
  return DocumentFiles::tr("Binary files") + QStringLiteral(" (*.bin)|*.bin");
}

QString ModifiedQuestion() {
  return DocumentFiles::tr("This file has been modified .Do you want to save ?");
}

QString NotFound(const QString& path) {
  return DocumentFiles::tr("Opened file not found : %1").arg(path);
}

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

DocumentFiles::DocumentFiles(DocumentSession& session, DocumentFilesHost& host)
    : session_(session), host_(host), ui_(host.Asker()) {}

bool DocumentFiles::AskToKeepEdits() {
  if (!session_.IsModified()) return true;
  BoxAnswer answer = ui_.AskYesNoCancel(kProgramTitle, ModifiedQuestion());
  if (answer == BoxAnswer::Cancel) return false;
  return answer == BoxAnswer::No || Save();
}

void DocumentFiles::Open() {
  if (!AskToKeepEdits()) return;
  AskAndOpen();
}

// Where a file dialog starts: the open document's folder, else the one a
// document was last opened from or saved to.
QString DocumentFiles::DialogFolder() const {
  if (session_.Source() == SourceKind::File) {
    const QFileInfo file(Text(session_.FileName()));
    if (file.dir().exists()) return file.absolutePath();
  }
  const QString remembered = RememberedFolder();
  return QFileInfo(remembered).isDir() ? remembered : QString();
}

bool DocumentFiles::AskAndOpen() {
  std::optional<QString> chosen = ui_.OpenFileName(OpenFilter(), DialogFolder());
  // Cancelling the dialog keeps the open document and its unsaved edits.
  if (!chosen || chosen->isEmpty()) return false;
  return OpenFile(*chosen);
}

bool DocumentFiles::OpenFile(const QString& path) {
  SessionResult opened;
  if (!OpenChecked(session_, path, opened)) return false;
  RememberFileUsed(path);
  host_.ShowOpened(opened);
  return true;
}

bool DocumentFiles::OpenRecent(const QString& path) {
  if (!QFileInfo::exists(path)) {
    ui_.ShowMessage(kProgramTitle,
                    tr("%1 is no longer there; it leaves the recent files.").arg(path));
    ForgetRecentFile(path);
    return false;
  }
  if (!AskToKeepEdits()) return false;
  return OpenFile(path);
}

std::unique_ptr<DocumentSession> DocumentFiles::OpenOther() {
  std::optional<QString> chosen = ui_.OpenFileName(OpenFilter(), DialogFolder());
  if (!chosen || chosen->isEmpty()) return nullptr;
  auto other = std::make_unique<DocumentSession>();
  SessionResult opened;
  if (!OpenChecked(*other, *chosen, opened)) return nullptr;
  return other;
}

bool DocumentFiles::OpenChecked(DocumentSession& session, const QString& path,
                                SessionResult& opened) {
  if (!HasBinExtension(path)) {
    ui_.ShowMessage(kProgramTitle,
                    tr("The file %1 cannot be opened: only .bin files hold user data.").arg(path));
    return false;
  }
  opened = session.OpenFile(path.toStdString(), TodayEditDate(ui_));
  if (!opened.ok) {
    ui_.ShowError(kProgramTitle, ShownText(opened.message), ShownText(opened.RefusalDetail()));
    return false;
  }
  return true;
}

bool DocumentFiles::OpenReceivedImage(const ImageBuffer& fileImage) {
  const SessionResult opened =
      session_.OpenFileImage(fileImage, SourceKind::Received, TodayEditDate(ui_));
  if (!opened.ok) {
    ui_.ShowError(kProgramTitle, ShownText(opened.message), ShownText(opened.detail));
    return false;
  }
  host_.ShowOpened(opened);
  return true;
}

bool DocumentFiles::OpenDropped(const QMimeData& mime) {
  if (!mime.hasUrls() || mime.urls().isEmpty() || !mime.urls().front().isLocalFile()) return false;
  if (!AskToKeepEdits()) return true;
  OpenFile(mime.urls().front().toLocalFile());
  return true;
}

// A receiver read has loaded what arrived into `received`: the session
// takes it as it is, in the receiver's layout version.
void DocumentFiles::AdoptReceived(std::unique_ptr<UserData> received) {
  session_.Adopt(std::move(*received), SourceKind::Received);
  SessionResult adopted;
  adopted.ok = true;
  adopted.message = CoreText(kGotDataText);
  host_.ShowOpened(adopted);
}

bool DocumentFiles::Save() {
  if (session_.FromReceiver()) return SaveAs();
  return WriteDocument(Text(session_.FileName()), false);
}

// A document's file proposes itself; data from the receiver, which have
// none, a name with the day they are saved in the folder last used.
QString DocumentFiles::ProposedSaveName() const {
  if (session_.Source() == SourceKind::File && !session_.FileName().empty())
    return Text(session_.FileName());
  const CalendarDate today = ui_.Today();
  const QString name = QStringLiteral("receiver-%1.bin")
                           .arg(QDate(today.year, today.month, today.day).toString(Qt::ISODate));
  const QString folder = DialogFolder();
  return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

bool DocumentFiles::SaveAs() {
  std::optional<QString> chosen = ui_.SaveFileName(SaveFilter(), ProposedSaveName());
  if (!chosen || chosen->isEmpty()) return false;
  QString name = WithBinExtension(*chosen);
  if (!MayReplaceFile(ui_, name)) return false;
  return WriteDocument(name, true);
}

bool DocumentFiles::WriteDocument(const QString& path, bool saveAs) {
  const UserData& data = session_.Data();
  if (int notStored = ChannelsNotStored(data);
      notStored > 0 &&
      !ui_.AskOkCancel(kProgramTitle, ChannelsNotStoredText(data, notStored),
                       tr("Press OK to save the channels that fit, Cancel to save nothing.")))
    return false;
  // The session writes a temporary file that replaces the target only once
  // every byte is written (or, where the folder takes no new file, writes
  // the file in place), so a failure leaves the old file whole.
  const SaveResult saved =
      saveAs ? session_.SaveAs(path.toStdString()) : session_.Save(path.toStdString());
  if (!saved.ok) {
    // Below the refusal: why the system refused, and where to go from here.
    QStringList detail;
    if (!saved.reason.empty()) detail << ShownText(saved.reason) + '.';
    detail << (saveAs ? tr("Choose another folder or name.")
                      : tr("Save it elsewhere with Save As."));
    ui_.ShowError(kProgramTitle, ShownText(saved.message), detail.join('\n'));
    return false;
  }
  ui_.ShowMessage(kProgramTitle, ShownText(saved.message));
  RememberFileUsed(path);
  host_.ShowSaved(path);
  return true;
}

CloseOutcome DocumentFiles::Close() {
  const QString fileName = Text(session_.FileName());
  if (session_.IsOpen() && !session_.FromReceiver() && !fileName.isEmpty()) {
    if (!QFile(fileName).open(QIODevice::ReadOnly)) {
      ui_.ShowMessage(kProgramTitle, NotFound(fileName));
      return CloseOutcome::Failed;
    }
    if (session_.IsModified()) {
      BoxAnswer answer = ui_.AskYesNoCancel(kProgramTitle, ModifiedQuestion());
      if (answer == BoxAnswer::Cancel) return CloseOutcome::Cancelled;
      if (answer == BoxAnswer::Yes && !WriteDocument(fileName, false)) return CloseOutcome::Failed;
    }
  }
  session_.Close();
  host_.ShowClosed();
  return CloseOutcome::Closed;
}

}  // namespace vantor
