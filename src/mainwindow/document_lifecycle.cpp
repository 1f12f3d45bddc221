#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QSaveFile>
#include <span>

#include "image/document.h"
#include "image/order_lists.h"
#include "mainwindow/file_names.h"
#include "mainwindow/tform1.h"

namespace vantor {

namespace {

const QString kOpenFilter = QStringLiteral("Binary files (*.bin )|*.BIN");
const QString kSaveFilter = QStringLiteral("Binary files (*.bin)|*.bin");
const QString kModifiedQuestion =
    QStringLiteral("This file has been modified .Do you want to save ?");

QString NotFound(const QString& path) {
  return "Opened file not found : " + path;
}

}  // namespace

void TForm1::FormCreate() {
  Data.WorkingImage.Fill(0xFF);
  Data.ReferenceImage.Fill(0xFF);
  SetUpGrids();
}

bool TForm1::IsModified() const {
  return documentOpen_ && !SameDocument(saved_, Data);
}

void TForm1::Open1Click() {
  ToolButton1Click();
}

void TForm1::ToolButton1Click() {
  // A document read from the receiver stays one until another load succeeds;
  // otherwise a later Save would write it over an unrelated file.
  bool fromReceiver = Document.DataFromReceiver;
  Document.DataFromReceiver = false;
  if (!LoadUserData()) Document.DataFromReceiver = fromReceiver;
}

bool TForm1::LoadUserData() {
  if (Document.DataFromReceiver) return LoadCandidate(Data.FileImage, "Got data from receiver");
  std::optional<QString> chosen = ui_.OpenFileName(kOpenFilter);
  // Cancelling the dialog keeps the open document and its unsaved edits.
  if (!chosen || chosen->isEmpty()) return false;
  return OpenFile(*chosen);
}

bool TForm1::OpenFile(const QString& path) {
  if (!HasBinExtension(path)) {
    ui_.ShowMessage(kProgramTitle,
                    "The file " + path + " cannot be opened: only .bin files hold user data.");
    return false;
  }
  ImageBuffer fileImage;
  QString status;
  if (!ReadFileImage(path, fileImage, status)) {
    ui_.ShowMessage(kProgramTitle, NotFound(path));
    return false;
  }
  if (!LoadCandidate(fileImage, status)) return false;
  // The name changes only with the document, so Save never writes the old
  // document over a file that failed to load.
  Document.FileName = path;
  Document.DataFromReceiver = false;
  return true;
}

bool TForm1::ReadFileImage(const QString& path, ImageBuffer& fileImage, QString& status) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  qint64 size = file.size();
  QByteArray bytes = file.read(qint64(kUserDataSize));
  if (file.error() != QFileDevice::NoError) return false;
  auto* first = reinterpret_cast<const uint8_t*>(bytes.constData());
  fileImage =
      OverlayFileBytes(Data.FileImage, std::span<const uint8_t>(first, size_t(bytes.size())));
  status = "File " + path + " Opened.  Size : " + QString::number(size);
  return true;
}

bool TForm1::LoadCandidate(const ImageBuffer& fileImage, const QString& status) {
  CalendarDate today = ui_.Today();
  LoadResult result =
      LoadFileImage(Data, fileImage, EditDateFor(today.year, today.month, today.day));
  if (result != LoadResult::Ok) {
    ui_.ShowMessage(kProgramTitle, QString::fromStdString(LoadResultMessage(result)));
    return false;
  }
  StatusBar1->showMessage(status);
  ShowDocument();
  return true;
}

void TForm1::ShowDocument() {
  SetUpGrids();
  FillAntennaGrid();
  FillSettingsPage();
  StringGrid1Click();
  for (QWidget* w : std::initializer_list<QWidget*>{StringGrid1, StringGrid2, StringGrid3,
                                                    RadioButton1, RadioButton2})
    w->setEnabled(true);
  RebuildOrderLists(Data);
  // The page's switch must name the list it shows: deletes act on the list
  // the switch selects.
  RadioButton3->setChecked(true);
  RadioButton3Click();
  SetDocumentOpenState();
  saved_ = SnapshotOf(Data);
}

void TForm1::Save1Click() {
  ToolButton2Click();
}

bool TForm1::ToolButton2Click() {
  if (Document.DataFromReceiver) return SaveAs1Click();
  return WriteDocument(Document.FileName, "Cannot create file " + Document.FileName, true);
}

void TForm1::ToolButton5Click() {
  SaveAs1Click();
}

bool TForm1::SaveAs1Click() {
  std::optional<QString> chosen = ui_.SaveFileName(kSaveFilter);
  if (!chosen || chosen->isEmpty()) return false;
  QString name = WithBinExtension(*chosen);
  if (QFileInfo::exists(name) &&
      !ui_.AskOkCancel(kProgramTitle,
                       "File " + name + " already exist.\nDo you want to overwrite it?"))
    return false;
  if (!WriteDocument(name, "Cannot create new file : " + name, false)) return false;
  Document.FileName = name;
  return true;
}

bool TForm1::WriteDocument(const QString& path, const QString& failure, bool failureIsError) {
  PrepareFileImage(Data);
  uint32_t length = Data.FileImageLength;
  // The image goes to a temporary file that replaces the target only once
  // every byte is written, so a failure leaves the old file whole.
  QSaveFile file(path);
  bool written =
      file.open(QIODevice::WriteOnly) &&
      file.write(reinterpret_cast<const char*>(Data.FileImage.data()), length) == qint64(length) &&
      file.commit();
  if (!written) {
    if (failureIsError)
      ui_.ShowError(kProgramTitle, failure);
    else
      ui_.ShowMessage(kProgramTitle, failure);
    return false;
  }
  ui_.ShowMessage(kProgramTitle, "The binary file has been saved  OK");
  Data.ReferenceImage.CopyFrom(Data.FileImage, 0, 0, length);
  saved_ = SnapshotOf(Data);
  return true;
}

void TForm1::ToolButton3Click() {
  Close1Click();
}

CloseOutcome TForm1::Close1Click() {
  if (documentOpen_ && !Document.DataFromReceiver && !Document.FileName.isEmpty()) {
    if (!QFile(Document.FileName).open(QIODevice::ReadOnly)) {
      ui_.ShowMessage(kProgramTitle, NotFound(Document.FileName));
      return CloseOutcome::Failed;
    }
    if (IsModified()) {
      BoxAnswer answer = ui_.AskYesNoCancel(kProgramTitle, kModifiedQuestion);
      if (answer == BoxAnswer::Cancel) return CloseOutcome::Cancelled;
      if (answer == BoxAnswer::Yes &&
          !WriteDocument(Document.FileName, "Cannot create file " + Document.FileName, true))
        return CloseOutcome::Failed;
    }
  }
  SetUpGrids();
  Document.DataFromReceiver = false;
  return CloseOutcome::Closed;
}

void TForm1::Exit1Click() {
  if (Close1Click() == CloseOutcome::Cancelled) return;
  close();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (IsModified()) {
    BoxAnswer answer = ui_.AskYesNoCancel(kProgramTitle, kModifiedQuestion);
    if (answer == BoxAnswer::Cancel || (answer == BoxAnswer::Yes && !ToolButton2Click())) {
      event->ignore();
      return;
    }
  }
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
  OpenFile(mime.urls().front().toLocalFile());
  return true;
}

}  // namespace vantor
