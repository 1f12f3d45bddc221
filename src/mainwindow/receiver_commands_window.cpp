// The window's receiver commands: each runs the receiver-command sequence
// over the serial component, with every transfer inside the transfer dialog,
// and shows what it brought.

#include <QStandardPaths>
#include <algorithm>

#include "image/default_data.h"
#include "image/document.h"
#include "image/image_version.h"
#include "mainwindow/receiver_connection.h"
#include "mainwindow/receiver_texts.h"
#include "mainwindow/tform1.h"
#include "session/image_diff.h"

namespace vantor {

TForm1::~TForm1() = default;

ReceiverConnection& TForm1::Receiver() {
  if (!receiver_) {
    receiver_ = std::make_unique<ReceiverConnection>(this);
    ReceiverConnection& rx = *receiver_;
    rx.host.onPortLost = [&rx](std::string_view reason) {
      rx.lostReason = QString::fromUtf8(reason.data(), qsizetype(reason.size()));
    };
  }
  return *receiver_;
}

TForm5& TForm1::TransferDialog() {
  return Receiver().dialog;
}

namespace {

// The session's port name for the window's choice: COM1..COM4 by index,
// any other port by its path.
void UsePort(LinkSession& session, const PortChoice& choice) {
  if (choice.ComPortIndex >= 0 && choice.ComPortIndex <= 3)
    SetComPortIndex(session, choice.ComPortIndex);
  else
    session.CommName = choice.PortPath.toStdString();
}

}  // namespace

QString TForm1::BackupFolder() const {
  if (!backupFolder_.isEmpty()) return backupFolder_;
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/vantor/backups";
}

ReceiverResult TForm1::RunReceiverCommand(const ReceiverCommand& command) {
  ReceiverConnection& rx = Receiver();
  rx.lostReason.clear();
  rx.dialog.ForgetCancel();
  UsePort(rx.session, Port);
  const CalendarDate today = ui_.Today();
  ReceiverLink link(rx.session, rx.port, rx.host, EditDateFor(today.year, today.month, today.day));
  link.runTransfer = [&rx](TransferKind) { return rx.dialog.Run(); };
  link.cancelRequested = [&rx] { return rx.dialog.CancelPressed() || !rx.lostReason.isEmpty(); };
  link.confirmWrite = [this](const UserData& prepared) { return ConfirmChannelsNotSent(prepared); };
  ReceiverResult result = command(link);
  // Between commands the port is free for other programs (vantor-cli, a
  // terminal); the next command opens it again.
  ClosePort(rx.session, rx.port);
  ReportReceiverResult(result);
  return result;
}

void TForm1::ReportReceiverResult(const ReceiverResult& result) {
  ReceiverConnection& rx = Receiver();
  // The transfer and its dialog are over: every box opens in front of the
  // window, the transfer's own text first.
  if (!result.transferMessage.empty())
    ui_.ShowMessage(kProgramTitle, QString::fromStdString(result.transferMessage));
  const QString message = QString::fromStdString(result.message);
  switch (result.outcome) {
    case ReceiverOutcome::Done:
    case ReceiverOutcome::TransferFailed:
      return;
    case ReceiverOutcome::PortFailed:
      ui_.ShowError(kProgramTitle, message,
                    rx.port.AccessDenied() ? PortAccessHint(rx.port.DevicePath()) : QString());
      return;
    case ReceiverOutcome::Cancelled:
      if (rx.lostReason.isEmpty()) {
        ShowStatus("Cancelled.");
        return;
      }
      ShowStatus("Stopped: the serial port went away.");
      ui_.ShowError(kProgramTitle,
                    PortLostText(QString::fromStdString(rx.session.CommName), rx.port.DevicePath(),
                                 rx.lostReason),
                    "The transfer was stopped; the document is as it was.");
      return;
    case ReceiverOutcome::DefaultDataRefused:
      ui_.ShowMessage(kDefaultDataMessageTitle, message);
      return;
    case ReceiverOutcome::NotLoaded:
      ui_.ShowError(kProgramTitle, message, "the receiver");
      return;
    case ReceiverOutcome::NoVersion:
    case ReceiverOutcome::NotPrepared:
      ui_.ShowMessage(kProgramTitle, message);
      return;
  }
}

bool TForm1::ConfirmChannelsNotSent(const UserData& prepared) {
  const int lost = ChannelsNotStored(prepared);
  channelsLeftOut_ = std::max(lost, 0);
  if (lost <= 0) return true;
  return ui_.AskOkCancel(kProgramTitle, ChannelsNotStoredText(prepared, lost),
                         "Press OK to write the channels that fit, Cancel to write nothing.");
}

// The command has loaded what arrived (or what was sent) into `received`:
// the session takes it as it is, in the receiver's layout version.
void TForm1::ShowReceivedDocument(std::unique_ptr<UserData> received) {
  session_.Adopt(std::move(*received), SourceKind::Received);
  ShowStatus("Got data from receiver");
  ShowDocument();
}

// Reads what the receiver holds of the kind a write replaces into a new file
// of the backup folder; false when the write must not go ahead.
bool TForm1::BackUpReceiverData(TransferKind kind) {
  if (!backupBeforeWrite_) return true;
  const bool user = kind == TransferKind::ReadUser;
  auto scratch = std::make_unique<UserData>();
  const ReceiverResult read = RunReceiverCommand([&](ReceiverLink& link) {
    return user ? vantor::ReadUserData(link, *scratch) : vantor::ReadDefaultData(link, *scratch);
  });
  if (read.outcome == ReceiverOutcome::Cancelled || read.outcome == ReceiverOutcome::PortFailed)
    return false;

  // User data are kept as they came; default data as the document they hold,
  // in the receiver's version, so that Open brings either back.
  QByteArray bytes;
  if (user) {
    bytes = QByteArray(reinterpret_cast<const char*>(read.received.data()),
                       qsizetype(read.received.size()));
  } else if (read.ok() && PrepareFileImage(*scratch) == ConvertResult::Ok) {
    bytes = QByteArray(reinterpret_cast<const char*>(scratch->FileImage.data()),
                       qsizetype(scratch->FileImageLength));
  }
  const QString path = bytes.isEmpty() ? QString() : WriteBackup(BackupFolder(), kind, bytes);
  if (!path.isEmpty()) {
    ui.BackupPanel->setText("Backup: " + path);
    ui.BackupPanel->setToolTip(path);
    return true;
  }
  return ui_.AskOkCancel(kProgramTitle, "The receiver's data could not be backed up.",
                         "Press OK to write without a backup, Cancel to write nothing.");
}

void TForm1::ReadFromReceiver(const DocumentCommand& read) {
  if (receiverBusy_ || !AskToKeepEdits()) return;
  receiverBusy_ = true;
  // Read into a document of its own: the open one stays as it is unless
  // the data arrive and load.
  auto received = std::make_unique<UserData>();
  if (RunReceiverCommand([&](ReceiverLink& link) { return read(link, *received); }).ok())
    ShowReceivedDocument(std::move(received));
  receiverBusy_ = false;
}

void TForm1::WriteToReceiver(TransferKind backupKind, const DocumentCommand& write) {
  if (receiverBusy_ || !session_.IsOpen()) return;
  receiverBusy_ = true;
  if (BackUpReceiverData(backupKind)) {
    // The command works on a copy; once the transfer has run, the copy is
    // the document as sent.
    auto sent = std::make_unique<UserData>(Data);
    channelsLeftOut_ = 0;
    const ReceiverResult written =
        RunReceiverCommand([&](ReceiverLink& link) { return write(link, *sent); });
    const bool ran = written.ok() || written.outcome == ReceiverOutcome::TransferFailed;
    std::unique_ptr<UserData> verify;
    if (written.ok() && verifyAfterWrite_) verify = std::make_unique<UserData>(*sent);
    if (ran && channelsLeftOut_ > 0) {
      // The receiver holds less than the document: the document stays as it
      // was, with its file and edits, so the channels left out are not lost.
      ShowStatus(QString("Written without %1 channels").arg(channelsLeftOut_));
    } else if (ran) {
      ShowReceivedDocument(std::move(sent));
    }
    if (verify) VerifyWrite(backupKind, *verify);
  }
  receiverBusy_ = false;
}

namespace {

// A document as the backups keep it: its file image in its own version.
QByteArray FileBytes(const UserData& d) {
  auto copy = std::make_unique<UserData>(d);
  if (PrepareFileImage(*copy) != ConvertResult::Ok) return {};
  return QByteArray(reinterpret_cast<const char*>(copy->FileImage.data()),
                    qsizetype(copy->FileImageLength));
}

}  // namespace

// Reads back at once what the receiver now holds of the kind just written
// and compares it with `sent`, the document as it was sent. A difference
// keeps both in the backup folder, so that they can be opened and compared.
void TForm1::VerifyWrite(TransferKind kind, const UserData& sent) {
  const bool user = kind == TransferKind::ReadUser;
  auto back = std::make_unique<UserData>();
  back->Variant = sent.Variant;
  const ReceiverResult read =
      RunReceiverCommand([&](ReceiverLink& link) { return ReadBackWritten(link, user, *back); });
  if (!read.ok()) return;  // what ended the read has been shown
  const WriteVerification verification = VerifyWrittenData(sent, *back);
  const QString message = QString::fromStdString(verification.Message());
  if (verification.Same()) {
    ShowStatus(message);
    ui_.ShowMessage(kProgramTitle, message);
    return;
  }
  ShowStatus(message.section('\n', 0, 0));
  const QString folder = BackupFolder();
  const QString written = WriteBackup(folder, kind, FileBytes(sent), "written-");
  const QString readBack = WriteBackup(folder, kind, FileBytes(*back), "read-back-");
  QString kept = "The written data and the data read back could not be kept in " + folder + ".";
  if (!written.isEmpty() && !readBack.isEmpty())
    kept = "Kept in the backup folder:\nwritten: " + written + "\nread back: " + readBack;
  ui_.ShowError(kProgramTitle, message, kept);
}

void TForm1::ReadUserDataClick() {
  ReadFromReceiver(vantor::ReadUserData);
}

void TForm1::ReadDefaultDataClick() {
  ReadFromReceiver(vantor::ReadDefaultData);
}

void TForm1::WriteUserDataClick() {
  WriteToReceiver(TransferKind::ReadUser, vantor::WriteUserData);
}

void TForm1::WriteDefaultDataClick() {
  WriteToReceiver(TransferKind::ReadDefault, vantor::WriteDefaultData);
}

}  // namespace vantor
