// The frame's side of the document lifecycle: the designer-named entries
// of the File commands, what the views show after an open, a save or a
// close, and the window's own close and drop.

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include "dialogs/shown_core_texts.h"
#include "mainwindow/tform1.h"
#include "mainwindow/window_placement.h"

namespace vantor {

void TForm1::FormCreate() {
  SetUpGrids();
  DocumentChanged();
}

bool TForm1::IsModified() const {
  return session_.IsModified();
}

void TForm1::Open1Click() {
  files_.Open();
}

bool TForm1::AskToKeepEdits() {
  return files_.AskToKeepEdits();
}

void TForm1::ShowReceivedDocument(std::unique_ptr<UserData> received) {
  files_.AdoptReceived(std::move(received));
}

void TForm1::ShowOpened(const SessionResult& opened) {
  ShowDocumentStatus(ShownText(opened.message));
  ShowDocument();
}

void TForm1::ShowDocument() {
  SetUpGrids();
  browser_->ShowDocument();
  settings_->FillSettingsPage();
  allChannels_->ShowDocument();
  sourceList_->ShowPresentChannels();
  for (DocumentChanges& pending : hiddenChanges_) pending = {};
  SetDocumentOpenState();
  DocumentChanged();
  recovery_->Follow();
}

void TForm1::AmendOpened(const std::function<void(UserData&)>& change) {
  session_.AmendOpened(change);
}

void TForm1::Save1Click() {
  files_.Save();
}

bool TForm1::SaveAs1Click() {
  return files_.SaveAs();
}

CloseOutcome TForm1::Close1Click() {
  return files_.Close();
}

void TForm1::Exit1Click() {
  Exit();
}

void TForm1::Exit() {
  // Close asks nothing about data read from the receiver; leaving the
  // program must not drop them unasked.
  if (session_.FromReceiver() && !files_.AskToKeepEdits()) return;
  if (files_.Close() == CloseOutcome::Cancelled) return;
  close();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!files_.AskToKeepEdits()) {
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
  if (!event->mimeData() || !files_.OpenDropped(*event->mimeData())) return;
  event->acceptProposedAction();
}

void TForm1::ShowSaved(const QString& path) {
  ShowDocumentStatus(tr("Saved %1").arg(path));
  DocumentChanged();
  recovery_->Follow();
}

void TForm1::ShowClosed() {
  recovery_->Drop();
  SetUpGrids();
  ShowDocumentStatus(QString());
  browser_->Clear();
  sourceList_->CloseSource();
  DocumentChanged();
}

}  // namespace vantor
