#include <QFileInfo>
#include <utility>

#include "dialogs/shown_core_texts.h"
#include "image/image_version.h"
#include "mainwindow/tform1.h"

namespace vantor {

namespace {

// The pages, in the order of their tabs.
enum Page { kBrowserPage, kAllChannelPage, kSettingsPage };

// What a page shows of the document, by the parts an edit reports.
bool Shows(Page page, const DocumentChanges& c) {
  switch (page) {
    case kBrowserPage:
      return c.antennas || c.transponders || c.channelRecords || c.tvList || c.radioList;
    case kAllChannelPage:
      return c.antennas || c.transponders || c.channelRecords || c.tvList || c.radioList;
    case kSettingsPage:
      return c.settings;
  }
  return false;
}

}  // namespace

EditOutcome TForm1::Edit(const NamedEdit& edit) {
  return RunEdit(edit, false);
}

EditOutcome TForm1::ContinueEdit(const NamedEdit& edit) {
  return RunEdit(edit, true);
}

// A refusal is a message box; with a detail (what stayed as it was) an
// error box that says so below it.
EditOutcome TForm1::RunEdit(const NamedEdit& edit, bool continues) {
  if (!documentOpen_) return {};
  const AppliedEdit applied = continues ? session_.ContinueApply(edit) : session_.Apply(edit);
  const EditOutcome& outcome = applied.outcome;
  if (outcome.Refused()) {
    const QString refusal = ShownText(outcome.refusal);
    // The lines of a refused edit say why each part of it was not done.
    const QStringList lines = ShownTexts(outcome.lines);
    if (!outcome.refusalDetail.empty())
      ui_.ShowError(kProgramTitle, refusal, ShownText(outcome.refusalDetail));
    else if (!lines.isEmpty())
      ui_.ShowError(kProgramTitle, refusal, lines.join('\n'));
    else
      ui_.ShowMessage(kProgramTitle, refusal);
  }
  if (outcome.changed) ShowEditedDocument(applied.changes);
  return outcome;
}

void TForm1::Undo1Click() {
  Undo();
}

void TForm1::Redo1Click() {
  Redo();
}

void TForm1::Undo() {
  if (const DocumentChanges changed = session_.Undo(); changed.Any()) ShowEditedDocument(changed);
}

void TForm1::Redo() {
  if (const DocumentChanges changed = session_.Redo(); changed.Any()) ShowEditedDocument(changed);
}

// After an edit, an undo or a redo: the views that show what changed and
// the frame show the document as it now is.
void TForm1::ShowEditedDocument(const DocumentChanges& changed) {
  ClearPassingStatus();
  RefreshViews(changed);
  sourceList_->ShowPresentChannels();
  DocumentChanged();
  recovery_->Follow();
}

// The shown page refreshes at once; a hidden page that shows what changed
// refreshes when it is shown.
void TForm1::RefreshViews(const DocumentChanges& changed) {
  for (Page page : {kBrowserPage, kAllChannelPage, kSettingsPage})
    if (Shows(page, changed)) hiddenChanges_[page].Merge(changed);
  RefreshShownPage();
}

void TForm1::RefreshShownPage() {
  const int shown = ui.PageControl1->currentIndex();
  // A document loaded while the all-channel page was hidden is shown whole.
  if (shown == kAllChannelPage && allChannels_->ShowPendingDocument()) hiddenChanges_[shown] = {};
  if (shown < 0 || shown > kSettingsPage || !hiddenChanges_[shown].Any()) return;
  const DocumentChanges changed = std::exchange(hiddenChanges_[shown], {});
  switch (shown) {
    case kBrowserPage:
      browser_->Refresh(changed);
      break;
    case kAllChannelPage:
      allChannels_->Refresh(changed);
      break;
    case kSettingsPage:
      settings_->Refresh();
      break;
  }
}

// Brings the frame up to date with the document: the commands (undo and
// redo among them), the title with its modified mark and the version field.
void TForm1::DocumentChanged() {
  ShowCommandState();

  QString title = kProgramTitle;
  if (session_.IsOpen()) {
    QString name = session_.FromReceiver()
                       ? tr("Receiver data")
                       : QFileInfo(QString::fromStdString(session_.FileName())).fileName();
    title = name + "[*] \u2014 " + kProgramTitle;
  }
  setWindowTitle(title);
  setWindowModified(IsModified());
  ui.StatusPanel2->setText(
      session_.IsOpen()
          ? tr("Version %1").arg(QString::fromStdString(VersionName(Data.Variant.ImageVersion)))
          : QString());
}

void TForm1::ShowStatus(const QString& text) {
  ui.StatusPanel1->setText(text);
  passingStatus_ = true;
}

void TForm1::ShowDocumentStatus(const QString& text) {
  documentStatus_ = text;
  ui.StatusPanel1->setText(text);
  passingStatus_ = false;
}

void TForm1::ClearPassingStatus() {
  if (!passingStatus_) return;
  ui.StatusPanel1->setText(documentStatus_);
  passingStatus_ = false;
}

}  // namespace vantor
