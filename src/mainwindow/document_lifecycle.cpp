#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>

#include "image/document.h"
#include "image/image_version.h"
#include "mainwindow/edit_date.h"
#include "mainwindow/file_names.h"
#include "mainwindow/receiver_texts.h"
#include "mainwindow/tform1.h"
#include "mainwindow/window_placement.h"

namespace vantor {

namespace {

// The filters' descriptions are translated, their patterns are not.
QString OpenFilter() {
  return TForm1::tr("Binary files") + QStringLiteral(" (*.bin )|*.BIN");
}
QString SaveFilter() {
  return TForm1::tr("Binary files") + QStringLiteral(" (*.bin)|*.bin");
}

QString ModifiedQuestion() {
  return TForm1::tr("This file has been modified .Do you want to save ?");
}

QString NotFound(const QString& path) {
  return TForm1::tr("Opened file not found : %1").arg(path);
}

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

void TForm1::FormCreate() {
  SetUpGrids();
  DocumentChanged();
}

bool TForm1::IsModified() const {
  return session_.IsModified();
}

uint16_t TForm1::EditDate() {
  return TodayEditDate(ui_);
}

// Asks the Close question about unsaved edits before they would be lost;
// false when the user cancelled or the save failed.
bool TForm1::AskToKeepEdits() {
  if (!IsModified()) return true;
  BoxAnswer answer = ui_.AskYesNoCancel(kProgramTitle, ModifiedQuestion());
  if (answer == BoxAnswer::Cancel) return false;
  return answer == BoxAnswer::No || Save();
}

void TForm1::Open1Click() {
  Open();
}

void TForm1::Open() {
  if (!AskToKeepEdits()) return;
  LoadUserData();
}

bool TForm1::LoadUserData() {
  std::optional<QString> chosen = ui_.OpenFileName(OpenFilter());
  // Cancelling the dialog keeps the open document and its unsaved edits.
  if (!chosen || chosen->isEmpty()) return false;
  return OpenFile(*chosen);
}

bool TForm1::OpenFile(const QString& path) {
  if (!HasBinExtension(path)) {
    ui_.ShowMessage(kProgramTitle,
                    tr("The file %1 cannot be opened: only .bin files hold user data.").arg(path));
    return false;
  }
  const SessionResult opened = session_.OpenFile(path.toStdString(), EditDate());
  if (!opened.ok) {
    ui_.ShowError(kProgramTitle, Text(opened.message), Text(opened.RefusalDetail()));
    return false;
  }
  ShowOpened(opened);
  return true;
}

bool TForm1::OpenReceivedImage(const ImageBuffer& fileImage) {
  const SessionResult opened = session_.OpenFileImage(fileImage, SourceKind::Received, EditDate());
  if (!opened.ok) {
    ui_.ShowError(kProgramTitle, Text(opened.message), Text(opened.detail));
    return false;
  }
  ShowOpened(opened);
  return true;
}

void TForm1::ShowOpened(const SessionResult& opened) {
  ShowStatus(Text(opened.message));
  ShowDocument();
}

void TForm1::ShowDocument() {
  SetUpGrids();
  browser_->ShowDocument();
  settings_->FillSettingsPage();
  allChannels_->ShowDocument();
  for (DocumentChanges& pending : hiddenChanges_) pending = {};
  SetDocumentOpenState();
  DocumentChanged();
  recovery_->Follow();
}

void TForm1::AmendOpened(const std::function<void(UserData&)>& change) {
  session_.AmendOpened(change);
}

void TForm1::Save1Click() {
  Save();
}

bool TForm1::Save() {
  if (session_.FromReceiver()) return SaveAs();
  return WriteDocument(Text(session_.FileName()), false);
}

bool TForm1::SaveAs1Click() {
  return SaveAs();
}

bool TForm1::SaveAs() {
  // The dialog starts at the document's own folder and name.
  std::optional<QString> chosen = ui_.SaveFileName(SaveFilter(), Text(session_.FileName()));
  if (!chosen || chosen->isEmpty()) return false;
  QString name = WithBinExtension(*chosen);
  if (QFileInfo::exists(name) &&
      !ui_.AskOkCancel(kProgramTitle,
                       tr("File %1 already exist.\nDo you want to overwrite it?").arg(name)))
    return false;
  return WriteDocument(name, true);
}

bool TForm1::WriteDocument(const QString& path, bool saveAs) {
  if (int notStored = ChannelsNotStored(Data);
      notStored > 0 &&
      !ui_.AskOkCancel(kProgramTitle, ChannelsNotStoredText(Data, notStored),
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
    if (!saved.reason.empty()) detail << Text(saved.reason) + '.';
    detail << (saveAs ? tr("Choose another folder or name.")
                      : tr("Save it elsewhere with Save As."));
    ui_.ShowError(kProgramTitle, Text(saved.message), detail.join('\n'));
    return false;
  }
  ui_.ShowMessage(kProgramTitle, Text(saved.message));
  ShowStatus(tr("Saved %1").arg(path));
  DocumentChanged();
  recovery_->Follow();
  return true;
}

CloseOutcome TForm1::Close1Click() {
  return CloseDocument();
}

CloseOutcome TForm1::CloseDocument() {
  const QString fileName = Text(session_.FileName());
  if (session_.IsOpen() && !session_.FromReceiver() && !fileName.isEmpty()) {
    if (!QFile(fileName).open(QIODevice::ReadOnly)) {
      ui_.ShowMessage(kProgramTitle, NotFound(fileName));
      return CloseOutcome::Failed;
    }
    if (IsModified()) {
      BoxAnswer answer = ui_.AskYesNoCancel(kProgramTitle, ModifiedQuestion());
      if (answer == BoxAnswer::Cancel) return CloseOutcome::Cancelled;
      if (answer == BoxAnswer::Yes && !WriteDocument(fileName, false)) return CloseOutcome::Failed;
    }
  }
  session_.Close();
  recovery_->Drop();
  SetUpGrids();
  ShowStatus(QString());
  browser_->Clear();
  DocumentChanged();
  return CloseOutcome::Closed;
}

void TForm1::Exit1Click() {
  Exit();
}

void TForm1::Exit() {
  // Close asks nothing about data read from the receiver; leaving the
  // program must not drop them unasked.
  if (session_.FromReceiver() && !AskToKeepEdits()) return;
  if (CloseDocument() == CloseOutcome::Cancelled) return;
  close();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!AskToKeepEdits()) {
    event->ignore();
    return;
  }
  // A normal end keeps no recovery file: the edits were saved or given up.
  recovery_->Drop();
  RememberWindowPlacement(PlacementOf(*this));
  event->accept();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  const QMimeData* mime = event->mimeData();
  if (mime->hasUrls() && mime->urls().size() == 1 && mime->urls().front().isLocalFile())
    event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
  if (!event->mimeData() || !OpenDropped(*event->mimeData())) return;
  event->acceptProposedAction();
}

bool TForm1::OpenDropped(const QMimeData& mime) {
  if (!mime.hasUrls() || mime.urls().isEmpty() || !mime.urls().front().isLocalFile()) return false;
  if (!AskToKeepEdits()) return true;
  OpenFile(mime.urls().front().toLocalFile());
  return true;
}

// A receiver read has loaded what arrived into `received`: the session
// takes it as it is, in the receiver's layout version.
void TForm1::ShowReceivedDocument(std::unique_ptr<UserData> received) {
  session_.Adopt(std::move(*received), SourceKind::Received);
  ShowStatus(tr("Got data from receiver"));
  ShowDocument();
}

}  // namespace vantor
