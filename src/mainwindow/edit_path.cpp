#include <QFileInfo>

#include "image/image_version.h"
#include "mainwindow/tform1.h"

namespace vantor {

bool TForm1::Edit(const QString& name, const std::function<bool(UserData&)>& edit) {
  return RunEdit(name, edit, false);
}

bool TForm1::ContinueEdit(const QString& name, const std::function<bool(UserData&)>& edit) {
  return RunEdit(name, edit, true);
}

bool TForm1::RunEdit(const QString& name, const std::function<bool(UserData&)>& edit,
                     bool continues) {
  if (!documentOpen_) return false;
  DocumentSnapshot before = SnapshotOf(Data);
  if (!edit(Data)) {
    // A declined edit leaves the document as it found it.
    Restore(Data, before);
    return false;
  }
  if (SameDocument(before, Data)) return false;
  if (continues)
    history_.Continue(name.toStdString(), std::move(before));
  else
    history_.Record(name.toStdString(), std::move(before));
  ShowEditedDocument();
  return true;
}

void TForm1::Undo1Click() {
  if (documentOpen_ && history_.Undo(Data)) ShowEditedDocument();
}

void TForm1::Redo1Click() {
  if (documentOpen_ && history_.Redo(Data)) ShowEditedDocument();
}

void TForm1::AddNewChannel() {
  browser_->AddNewChannelClick();
}

// After an edit, an undo or a redo: every view and the frame show the
// document as it now is.
void TForm1::ShowEditedDocument() {
  RefreshViews();
  DocumentChanged();
}

void TForm1::RefreshViews() {
  browser_->Refresh();
  allChannels_->Refresh();
  settings_->Refresh();
}

// Brings the frame up to date with the document: the undo and redo items,
// the title with its modified mark and the version field.
void TForm1::DocumentChanged() {
  bool canUndo = documentOpen_ && history_.CanUndo();
  bool canRedo = documentOpen_ && history_.CanRedo();
  Undo1->setEnabled(canUndo);
  Redo1->setEnabled(canRedo);
  Undo1->setText(canUndo ? "&Undo " + QString::fromStdString(history_.UndoName()) : "&Undo");
  Redo1->setText(canRedo ? "&Redo " + QString::fromStdString(history_.RedoName()) : "&Redo");

  QString title = kProgramTitle;
  if (documentOpen_) {
    QString name = Document.DataFromReceiver ? QStringLiteral("Receiver data")
                                             : QFileInfo(Document.FileName).fileName();
    title = name + "[*] \u2014 " + kProgramTitle;
  }
  setWindowTitle(title);
  setWindowModified(IsModified());
  StatusPanel2->setText(
      documentOpen_ ? "Version " + QString::fromStdString(VersionName(Data.Variant.ImageVersion))
                    : QString());
}

void TForm1::ShowStatus(const QString& text) {
  StatusPanel1->setText(text);
}

}  // namespace vantor
