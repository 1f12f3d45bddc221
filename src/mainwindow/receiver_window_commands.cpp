// The window's receiver commands: each runs the receiver-command sequence
// over the serial component, with every transfer inside the transfer dialog,
// and shows what it brought.

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QStandardPaths>
#include <algorithm>

#include "dialogs/choice_dialog.h"
#include "dialogs/shown_core_texts.h"
#include "image/consistency_check.h"
#include "image/default_data.h"
#include "image/document.h"
#include "image/image_version.h"
#include "mainwindow/edit_date.h"
#include "mainwindow/receiver_connection.h"
#include "mainwindow/receiver_texts.h"
#include "mainwindow/receiver_window_commands.h"
#include "receiver/default_data_room.h"
#include "receiver/receiver_write.h"
#include "session/document/backup_files.h"
#include "session/document/document_session.h"

namespace vantor {

ReceiverWindowCommands::ReceiverWindowCommands(const DocumentSession& session, ReceiverHost& host,
                                               QWidget* window)
    : QObject(window), session_(session), host_(host), ui_(host.Asker()), window_(window) {}

ReceiverWindowCommands::~ReceiverWindowCommands() = default;

ReceiverConnection& ReceiverWindowCommands::Receiver() {
  if (!receiver_) {
    receiver_ = std::make_unique<ReceiverConnection>(window_);
    ReceiverConnection& rx = *receiver_;
    rx.host.onPortLost = [&rx](std::string_view reason) {
      rx.lostReason = QString::fromUtf8(reason.data(), qsizetype(reason.size()));
    };
  }
  return *receiver_;
}

TForm5& ReceiverWindowCommands::TransferDialog() {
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

QString ReceiverWindowCommands::BackupFolder() const {
  if (!backupFolder_.isEmpty()) return backupFolder_;
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/vantor/backups";
}

void ReceiverWindowCommands::WithReceiverLink(const std::function<void(ReceiverLink&)>& command) {
  ReceiverConnection& rx = Receiver();
  rx.lostReason.clear();
  rx.dialog.ForgetCancel();
  UsePort(rx.session, Port);
  ReceiverLink link(rx.session, rx.port, rx.host, TodayEditDate(ui_));
  link.runTransfer = [&rx, &link](TransferKind) {
    return rx.dialog.Run(link.phase.empty() ? QString() : ShownCoreMessage(link.phase));
  };
  link.cancelRequested = [&rx] { return rx.dialog.CancelPressed() || !rx.lostReason.isEmpty(); };
  link.confirmWrite = [this](const UserData& prepared) { return ConfirmChannelsNotSent(prepared); };
  command(link);
  // Between commands the port is free for other programs (vantor-cli, a
  // terminal); the next command opens it again.
  ClosePort(rx.session, rx.port);
}

ReceiverResult ReceiverWindowCommands::RunReceiverCommand(const ReceiverCommand& command) {
  ReceiverResult result;
  WithReceiverLink([&](ReceiverLink& link) { result = command(link); });
  ReportReceiverResult(result);
  return result;
}

void ReceiverWindowCommands::ReportReceiverResult(const ReceiverResult& result) {
  ReceiverConnection& rx = Receiver();
  // The transfer and its dialog are over: every box opens in front of the
  // window, the transfer's own text first.
  if (!result.transferMessage.empty())
    ui_.ShowMessage(kProgramTitle, ShownCoreMessage(result.transferMessage));
  const QString message = ShownCoreMessage(result.message);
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
        host_.ShowStatus(tr("Cancelled."));
        return;
      }
      host_.ShowStatus(tr("Stopped: the serial port went away."));
      ui_.ShowError(kProgramTitle,
                    PortLostText(QString::fromStdString(rx.session.CommName), rx.port.DevicePath(),
                                 rx.lostReason),
                    tr("The transfer was stopped; the document is as it was."));
      return;
    case ReceiverOutcome::DefaultDataRefused:
      ui_.ShowMessage(QCoreApplication::translate("ReceiverTexts", kDefaultDataMessageTitle),
                      message);
      return;
    case ReceiverOutcome::NotLoaded:
      ui_.ShowError(kProgramTitle, message, tr("the receiver"));
      return;
    case ReceiverOutcome::NoVersion:
    case ReceiverOutcome::NotPrepared:
      ui_.ShowMessage(kProgramTitle, message);
      return;
  }
}

bool ReceiverWindowCommands::ConfirmChannelsNotSent(const UserData& prepared) {
  const int lost = ChannelsNotStored(prepared);
  channelsLeftOut_ = std::max(lost, 0);
  if (lost <= 0) return true;
  return ui_.AskOkCancel(kProgramTitle, ChannelsNotStoredText(prepared, lost),
                         tr("Press OK to write the channels that fit, Cancel to write nothing."));
}

void ReceiverWindowCommands::ReadFromReceiver(const DocumentCommand& read) {
  if (busy_ || !host_.AskToKeepEdits()) return;
  busy_ = true;
  // Read into a document of its own: the open one stays as it is unless
  // the data arrive and load.
  auto received = std::make_unique<UserData>();
  if (RunReceiverCommand([&](ReceiverLink& link) { return read(link, *received); }).ok())
    host_.ShowReceivedDocument(std::move(received));
  busy_ = false;
}

void ReceiverWindowCommands::WriteToReceiver(ReceiverData kind) {
  if (busy_ || !session_.IsOpen()) return;
  const UserData& d = session_.Data();
  defaultDataRoom_.clear();
  if (kind == ReceiverData::Default && (!DefaultDataWriteConfirmed(d) || !DefaultDataFit(d)))
    return;
  if (!ProblemsAccepted(d)) return;
  WriteDocumentToReceiver(d, kind, BackupBeforeWrite);
}

// The default data are what the receiver returns to on a factory reset, and
// their command stands first in its menu: the user confirms, Cancel the
// default.
bool ReceiverWindowCommands::DefaultDataWriteConfirmed(const UserData& d) {
  QLocale grouping = window_->locale();
  grouping.setNumberOptions(QLocale::DefaultNumberOptions);
  const int channels = d.TvCount + d.RadioCount;
  const QString question =
      channels == 1 ? tr("Write the default data (1 channel) to the receiver? It replaces the list "
                         "the receiver returns to on a factory reset.")
                    : tr("Write the default data (%1 channels) to the receiver? It replaces the "
                         "list the receiver returns to on a factory reset.")
                          .arg(grouping.toString(channels));
  return ui_.AskChoice(kProgramTitle, question, QString(), {tr("Write"), tr("Cancel")}) == 0;
}

// Packs the default data once before the receiver is touched: the status
// bar says how full they are, and a list that does not fit is refused with
// what to delete.
bool ReceiverWindowCommands::DefaultDataFit(const UserData& d) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const DefaultDataRoom room = MeasureDefaultDataRoom(d);
  QApplication::restoreOverrideCursor();
  if (!room.Fits()) {
    host_.ShowStatus(tr("Nothing was sent to the receiver."));
    ui_.ShowMessage(QCoreApplication::translate("ReceiverTexts", kDefaultDataMessageTitle),
                    ShownCoreMessage(room.packed.message));
    return false;
  }
  defaultDataRoom_ = ShownText(room.Text());
  host_.ShowStatus(defaultDataRoom_);
  return true;
}

// The data check before a write: with problems the user chooses to look at
// them (nothing is sent), to write anyway or to cancel.
bool ReceiverWindowCommands::ProblemsAccepted(const UserData& d) {
  constexpr int kShownProblems = 5;
  const CheckReport report = CheckDocument(d);
  const int count = int(report.problems.size());
  if (count == 0) return true;
  const QString question =
      count == 1
          ? tr("The list has 1 problem that can make the receiver show or tune channels wrongly:")
          : tr("The list has %1 problems that can make the receiver show or tune channels "
               "wrongly:")
                .arg(count);
  QStringList lines;
  for (int i = 0; i < std::min(count, kShownProblems); ++i)
    lines << ShownText(report.problems[size_t(i)].text);
  if (count > kShownProblems) lines << tr("and %1 more").arg(count - kShownProblems);
  const QString checkData = tr("Check Data...");
  const QString writeAnyway = tr("Write Anyway");
  const int pressed = ui_.AskChoice(kProgramTitle, question, lines.join('\n'),
                                    {checkData, writeAnyway, tr("Cancel")});
  if (pressed == 0) host_.ShowDataCheck();
  return pressed == 1;
}

void ReceiverWindowCommands::WriteDocumentToReceiver(const UserData& d, ReceiverData kind,
                                                     bool backupFirst) {
  ReportWrite(WriteDocument(d, kind, backupFirst), kind);
}

WriteRun ReceiverWindowCommands::WriteDocument(const UserData& d, ReceiverData kind,
                                               bool backupFirst) {
  busy_ = true;
  WriteSteps steps;
  steps.kind = kind;
  steps.folder = BackupFolder().toStdString();
  steps.backupFirst = backupFirst;
  steps.verify = VerifyAfterWrite;
  steps.writeWithoutBackup = [this](const std::string& why) {
    return ui_.AskOkCancel(
        kProgramTitle,
        tr("The receiver's data could not be backed up.") + "\n" + ShownCoreMessage(why),
        tr("Press OK to write without a backup, Cancel to write nothing."));
  };
  channelsLeftOut_ = 0;
  WriteRun run;
  WithReceiverLink([&](ReceiverLink& link) { run = vantor::WriteToReceiver(link, d, steps); });
  busy_ = false;
  return run;
}

// One box at the end of a write: the transfer's own text first, then what
// the read-back found. The document stays the user's, whatever was sent.
void ReceiverWindowCommands::ReportWrite(const WriteRun& run, ReceiverData kind) {
  if (!run.backupPath.empty()) {
    host_.ShowBackupPath(QString::fromStdString(run.backupPath));
  }
  if (!run.asSent) {
    ReportReceiverResult(run.write);
    return;
  }
  if (run.Incomplete()) {
    ReportIncompleteWrite(run, kind);
    return;
  }
  QString status = tr("Written to the receiver: %1").arg(ShownText(WrittenSummary(*run.asSent)));
  if (channelsLeftOut_ > 0) status += tr("; %1 channels left out").arg(channelsLeftOut_);
  if (kind == ReceiverData::Default && !defaultDataRoom_.isEmpty())
    status += "; " + defaultDataRoom_;
  host_.ShowStatus(status);
  const QString written = ShownCoreMessage(run.write.transferMessage);
  if (!run.readBackRan) {
    ui_.ShowMessage(kProgramTitle, written);
  } else if (run.Verified()) {
    ui_.ShowMessage(kProgramTitle, written + "\n" + ShownCoreMessage(run.verification.Message()));
  } else {
    ui_.ShowError(kProgramTitle, written + "\n" + ReadBackText(run.readBack, run.verification),
                  VerifyAdvice(run));
  }
}

// The read-back's finding when it does not confirm the write.
QString ReceiverWindowCommands::ReadBackText(const ReceiverResult& readBack,
                                             const WriteVerification& verification) const {
  if (readBack.ok()) return ShownCoreMessage(verification.Message());
  if (readBack.outcome == ReceiverOutcome::Cancelled)
    return tr("The read-back was cancelled; the written data were not checked.");
  const std::string why =
      !readBack.transferMessage.empty() ? readBack.transferMessage : readBack.message;
  return tr("The written data could not be read back: %1").arg(ShownCoreMessage(why));
}

// What to do after a read-back that did not confirm the write.
QString ReceiverWindowCommands::VerifyAdvice(const WriteRun& run) const {
  QString advice;
  if (!run.writtenCopy.empty() && !run.readBackCopy.empty())
    advice =
        tr("Kept in the backup folder:\nwritten: %1\nread back: %2\n")
            .arg(QString::fromStdString(run.writtenCopy), QString::fromStdString(run.readBackCopy));
  else if (run.readBack.ok())
    advice = tr("The written data and the data read back could not be kept in %1.\n")
                 .arg(BackupFolder());
  return advice + tr("Write the data again, or write back a backup with Actions \u203a "
                     "Restore From Backup.");
}

// A write that began but did not end: the receiver may hold part of the
// new data. The backup taken before it can go back at once.
void ReceiverWindowCommands::ReportIncompleteWrite(const WriteRun& run, ReceiverData kind) {
  ReceiverConnection& rx = Receiver();
  const bool portLost = run.write.outcome == ReceiverOutcome::Cancelled && !rx.lostReason.isEmpty();
  QString ended = ShownCoreMessage(run.write.transferMessage);
  if (run.write.outcome == ReceiverOutcome::Cancelled)
    ended = portLost ? PortLostText(QString::fromStdString(rx.session.CommName),
                                    rx.port.DevicePath(), rx.lostReason)
                     : tr("The write was cancelled.");
  host_.ShowStatus(tr("Write not completed: the receiver may hold incomplete data."));
  if (run.backupPath.empty()) {
    ui_.ShowError(kProgramTitle, ended + "\n" + IncompleteDataText(),
                  tr("Write the data again before the receiver is used."));
    return;
  }
  OfferBackupBack(QString::fromStdString(run.backupPath), kind, ended, portLost);
}

QString ReceiverWindowCommands::IncompleteDataText() const {
  return tr("The receiver may now hold incomplete data.");
}

// Offers to write back `backup`, named by its time. After a port that went
// away the receiver is reconnected first; OK then opens the port again, and
// while it still does not open the offer stands. Cancel keeps the backup
// for Restore From Backup.
void ReceiverWindowCommands::OfferBackupBack(const QString& backup, ReceiverData kind,
                                             QString ended, bool reconnect) {
  QString taken = QString::fromStdString(BackupTaken(backup.toStdString()));
  if (taken.isEmpty()) taken = backup;
  for (;;) {
    const QString writeBack =
        reconnect
            ? tr("Reconnect the receiver, then press OK to write back the backup of %1 "
                 "taken before the write.")
                  .arg(taken)
            : tr("Press OK to write back the backup of %1 taken before the write.").arg(taken);
    if (!ui_.AskOkCancel(kProgramTitle, ended + "\n" + IncompleteDataText(),
                         writeBack + "\n" +
                             tr("Cancel keeps that backup for Actions \u203a Restore From "
                                "Backup...")))
      return;
    const std::optional<WriteRun> again = WriteBackupDocument(backup, kind, false);
    if (!again) return;
    if (again->write.outcome != ReceiverOutcome::PortFailed) {
      ReportWrite(*again, kind);
      return;
    }
    ended = ShownCoreMessage(again->write.message);
    reconnect = true;
  }
}

// Writes a backup file back to the receiver, as the kind it was taken of.
void ReceiverWindowCommands::WriteBackupToReceiver(const QString& path, ReceiverData kind,
                                                   bool backupFirst) {
  if (const std::optional<WriteRun> run = WriteBackupDocument(path, kind, backupFirst))
    ReportWrite(*run, kind);
}

std::optional<WriteRun> ReceiverWindowCommands::WriteBackupDocument(const QString& path,
                                                                    ReceiverData kind,
                                                                    bool backupFirst) {
  defaultDataRoom_.clear();
  auto backup = std::make_unique<DocumentSession>();
  const SessionResult opened = backup->OpenFile(path.toStdString(), TodayEditDate(ui_));
  if (!opened.ok) {
    ui_.ShowError(kProgramTitle, ShownText(opened.message), ShownText(opened.detail));
    return std::nullopt;
  }
  return WriteDocument(backup->Data(), kind, backupFirst);
}

void ReceiverWindowCommands::RestoreFromBackup() {
  if (busy_) return;
  const std::vector<BackupEntry> backups = ListBackups(BackupFolder().toStdString());
  if (backups.empty()) {
    ui_.ShowMessage(kProgramTitle, tr("There is no backup in %1.").arg(BackupFolder()));
    return;
  }
  QStringList items;
  for (const BackupEntry& b : backups) items << ShownText(b.Description());
  ChoiceDialog ask(window_, "RestoreBackupChoice", tr("Restore From Backup"));
  const std::optional<Choice> chosen = ask.Ask(ui_, tr("Backup to write to the receiver:"), items);
  if (!chosen) return;
  const BackupEntry& backup = backups[size_t(chosen->item)];
  // What the receiver holds now is backed up first, as before any write.
  WriteBackupToReceiver(QString::fromStdString(backup.path), backup.kind, BackupBeforeWrite);
}

void ReceiverWindowCommands::ReadUserData() {
  ReadFromReceiver(vantor::ReadUserData);
}

void ReceiverWindowCommands::ReadDefaultData() {
  ReadFromReceiver(vantor::ReadDefaultData);
}

void ReceiverWindowCommands::WriteUserData() {
  WriteToReceiver(ReceiverData::User);
}

void ReceiverWindowCommands::WriteDefaultData() {
  WriteToReceiver(ReceiverData::Default);
}

}  // namespace vantor
