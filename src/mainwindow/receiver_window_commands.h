#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "dialogs/port_choice.h"
#include "dialogs/user_host.h"
#include "mainwindow/remembered_settings.h"
#include "platform/ui.h"
#include "receiver/receiver_commands.h"
#include "receiver/receiver_write.h"
#include "session/document/document_session.h"

namespace vantor {

struct ReceiverConnection;
class TForm5;

// What the receiver commands are given by the window: the Ui, the question
// about unsaved edits before a read replaces them, and where what they
// brought is shown.
class ReceiverHost : public virtual UserHost {
 public:
  // False when the user keeps the unsaved edits (cancelled, or the save
  // failed): the read does not start.
  virtual bool AskToKeepEdits() = 0;
  // Shows the document a read brought as the open one.
  virtual void ShowReceivedDocument(std::unique_ptr<UserData> received) = 0;
  // Names the file the last backup of the receiver's data went to.
  virtual void ShowBackupPath(const QString& path) = 0;
  // Opens the data check of the document (Check Data...).
  virtual void ShowDataCheck() = 0;
};

// The window's receiver commands (Read and Write of the user and the
// default data, Restore From Backup): each runs the core's receiver
// sequence over the serial component, with every transfer inside the
// transfer dialog, and shows what it brought. Writes send a copy of the
// session's document; the document stays as it is.
class ReceiverWindowCommands : public QObject {
  Q_OBJECT

 public:
  ReceiverWindowCommands(const DocumentSession& session, ReceiverHost& host, QWidget* window);
  ~ReceiverWindowCommands() override;

  void ReadUserData();
  void ReadDefaultData();
  void WriteUserData();
  void WriteDefaultData();
  // Writes a backup the user chooses from the backup folder.
  void RestoreFromBackup();

  // The serial port of the commands, as Options last chose it.
  PortChoice Port = RememberedPortChoice();
  // Whether a write first reads the receiver's data into a backup file (as
  // Options last chose, on at first), and the folder the backups go to.
  bool BackupBeforeWrite = RememberedBackupBeforeWrite();
  void SetBackupFolder(const QString& folder) { backupFolder_ = folder; }
  QString BackupFolder() const;
  // Whether a write is followed by reading the receiver's data back and
  // comparing them with what was sent (as Options last chose, on at first).
  bool VerifyAfterWrite = RememberedVerifyAfterWrite();

  // The transfer dialog every command runs its transfers in.
  TForm5& TransferDialog();

 private:
  ReceiverConnection& Receiver();
  using ReceiverCommand = std::function<ReceiverResult(ReceiverLink&)>;
  void WithReceiverLink(const std::function<void(ReceiverLink&)>& command);
  ReceiverResult RunReceiverCommand(const ReceiverCommand& command);
  using DocumentCommand = std::function<ReceiverResult(ReceiverLink&, UserData&)>;
  void ReadFromReceiver(const DocumentCommand& read);
  void WriteToReceiver(ReceiverData kind);
  bool DefaultDataWriteConfirmed(const UserData& d);
  bool DefaultDataFit(const UserData& d);
  bool ProblemsAccepted(const UserData& d);
  void WriteDocumentToReceiver(const UserData& d, ReceiverData kind, bool backupFirst);
  WriteRun WriteDocument(const UserData& d, ReceiverData kind, bool backupFirst);
  void WriteBackupToReceiver(const QString& path, ReceiverData kind, bool backupFirst);
  // Nothing when the backup does not open (the box has said why).
  std::optional<WriteRun> WriteBackupDocument(const QString& path, ReceiverData kind,
                                              bool backupFirst);
  void ReportReceiverResult(const ReceiverResult& result);
  void ReportWrite(const WriteRun& run, ReceiverData kind);
  void ReportIncompleteWrite(const WriteRun& run, ReceiverData kind);
  QString IncompleteDataText() const;
  void OfferBackupBack(const QString& backup, ReceiverData kind, QString ended, bool reconnect);
  QString ReadBackText(const ReceiverResult& readBack, const WriteVerification& verification) const;
  QString VerifyAdvice(const WriteRun& run) const;
  bool ConfirmChannelsNotSent(const UserData& prepared);

  const DocumentSession& session_;
  ReceiverHost& host_;
  Ui& ui_;
  QWidget* window_;
  std::unique_ptr<ReceiverConnection> receiver_;
  bool busy_ = false;
  // Channels the running write leaves out, as its confirmation counted them.
  int channelsLeftOut_ = 0;
  // How full the default data of the running write are ("3,102 channels in
  // 61.3 of 64 KiB"); empty for other writes.
  QString defaultDataRoom_;
  QString backupFolder_;
};

}  // namespace vantor
