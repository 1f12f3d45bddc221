#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QSaveFile>
#include <span>

#include "image/document.h"
#include "image/image_version.h"
#include "image/order_lists.h"
#include "mainwindow/file_names.h"
#include "mainwindow/receiver_texts.h"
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

// A file's bytes as a file image: read into a zero-filled scratch image, so
// nothing of an earlier document shows through a short or empty file.
struct FileRead {
  bool ok = false;
  qint64 size = 0;
  ImageBuffer image{0x00};
};

FileRead ReadFileImage(const QString& path) {
  FileRead r;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return r;
  r.size = file.size();
  QByteArray bytes = file.read(qint64(kUserDataSize));
  if (file.error() != QFileDevice::NoError) return r;
  auto* first = reinterpret_cast<const uint8_t*>(bytes.constData());
  r.image =
      OverlayFileBytes(ImageBuffer(0x00), std::span<const uint8_t>(first, size_t(bytes.size())));
  r.ok = true;
  return r;
}

// The length a file of the image's version must have; 0 when the version
// is not recognised (the load then says so).
qint64 ExpectedFileLength(const ImageBuffer& fileImage) {
  ImageVariant v;
  return DetectImageVersion(v, fileImage) ? qint64(FileImageLengthOf(v.ImageVersion)) : 0;
}

}  // namespace

void TForm1::FormCreate() {
  Data.WorkingImage.Fill(0xFF);
  Data.ReferenceImage.Fill(0xFF);
  SetUpGrids();
  DocumentChanged();
}

bool TForm1::IsModified() const {
  // Without a saved point (a save that left channels out) the document is
  // held nowhere whole.
  return documentOpen_ && (!saved_ || !SameDocument(*saved_, Data));
}

// Asks the Close question about unsaved edits before they would be lost;
// false when the user cancelled or the save failed.
bool TForm1::AskToKeepEdits() {
  if (!IsModified()) return true;
  BoxAnswer answer = ui_.AskYesNoCancel(kProgramTitle, kModifiedQuestion);
  if (answer == BoxAnswer::Cancel) return false;
  return answer == BoxAnswer::No || ToolButton2Click();
}

void TForm1::Open1Click() {
  ToolButton1Click();
}

void TForm1::ToolButton1Click() {
  if (!AskToKeepEdits()) return;
  // A document read from the receiver stays one until another load succeeds;
  // otherwise a later Save would write it over an unrelated file.
  bool fromReceiver = Document.DataFromReceiver;
  Document.DataFromReceiver = false;
  if (!LoadUserData()) Document.DataFromReceiver = fromReceiver;
}

bool TForm1::LoadUserData() {
  if (Document.DataFromReceiver)
    return LoadCandidate(Data.FileImage, "Got data from receiver", "the receiver");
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
  FileRead file = ReadFileImage(path);
  if (!file.ok) {
    ui_.ShowError(kProgramTitle, NotFound(path));
    return false;
  }
  qint64 expected = ExpectedFileLength(file.image);
  if (file.size < expected) {
    ui_.ShowError(kProgramTitle, "The file " + path + " is cut off.",
                  QString("It holds %1 bytes; a user-data file of its version holds %2 bytes.")
                      .arg(file.size)
                      .arg(expected));
    return false;
  }
  QString status = "File " + path + " Opened.  Size : " + QString::number(file.size);
  if (!LoadCandidate(file.image, status, "File: " + path)) return false;
  // The name changes only with the document, so Save never writes the old
  // document over a file that failed to load.
  Document.FileName = path;
  Document.DataFromReceiver = false;
  DocumentChanged();
  return true;
}

bool TForm1::LoadCandidate(const ImageBuffer& fileImage, const QString& status,
                           const QString& source) {
  CalendarDate today = ui_.Today();
  LoadResult result =
      LoadFileImage(Data, fileImage, EditDateFor(today.year, today.month, today.day));
  if (result != LoadResult::Ok) {
    ui_.ShowError(kProgramTitle, QString::fromStdString(LoadResultMessage(result)), source);
    return false;
  }
  ShowStatus(status);
  ShowDocument();
  return true;
}

void TForm1::ShowDocument() {
  SetUpGrids();
  browser_->ShowDocument();
  settings_->FillSettingsPage();
  RebuildOrderLists(Data);
  allChannels_->ShowDocument();
  SetDocumentOpenState();
  saved_ = SnapshotOf(Data);
  history_.Clear();
  DocumentChanged();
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
  DocumentChanged();
  return true;
}

bool TForm1::WriteDocument(const QString& path, const QString& failure, bool failureIsError) {
  const int notStored = ChannelsNotStored(Data);
  const bool partial = notStored > 0;
  if (partial &&
      !ui_.AskOkCancel(kProgramTitle, ChannelsNotStoredText(Data, notStored),
                       "Press OK to save the channels that fit, Cancel to save nothing."))
    return false;
  PrepareFileImage(Data);
  uint32_t length = Data.FileImageLength;
  // The image goes to a temporary file that replaces the target only once
  // every byte is written, so a failure leaves the old file whole. Where the
  // folder takes no new file but the file itself is writable, it is written
  // in place.
  QSaveFile file(path);
  file.setDirectWriteFallback(true);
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
  ShowStatus("Saved " + path);
  // A file that leaves channels out does not hold the document: it stays
  // modified, so Close and Exit still ask.
  if (partial)
    saved_.reset();
  else
    saved_ = SnapshotOf(Data);
  DocumentChanged();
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
  history_.Clear();
  saved_.reset();
  ShowStatus(QString());
  browser_->Clear();
  DocumentChanged();
  return CloseOutcome::Closed;
}

void TForm1::Exit1Click() {
  // Close asks nothing about data read from the receiver; leaving the
  // program must not drop them unasked.
  if (Document.DataFromReceiver && !AskToKeepEdits()) return;
  if (Close1Click() == CloseOutcome::Cancelled) return;
  close();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!AskToKeepEdits()) {
    event->ignore();
    return;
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
  if (!AskToKeepEdits()) return true;
  OpenFile(mime.urls().front().toLocalFile());
  return true;
}

}  // namespace vantor
