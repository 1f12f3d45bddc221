#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>
#include <optional>

#include "dialogs/port_choice.h"
#include "image/listed_channels.h"
#include "image/user_data.h"
#include "mainwindow/all_channel_page.h"
#include "mainwindow/browser_page.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/page_host.h"
#include "mainwindow/remembered_settings.h"
#include "mainwindow/settings_page.h"
#include "platform/ui.h"
#include "receiver/receiver_commands.h"
#include "receiver/receiver_write.h"
#include "session/apply_order.h"
#include "session/document_session.h"
#include "session/recovery_writer.h"

namespace vantor {

class TForm2;
class TForm3;
class TForm4;
class TForm6;
class TForm7;
class CheckDialog;
class CompareDialog;
class DeleteKindsDialog;
class DuplicatesDialog;
struct ReceiverConnection;
class TForm5;

// How Close ended: the document closed, the user cancelled, or it stays open
// because its file could not be reached or written.
enum class CloseOutcome { Closed, Cancelled, Failed };

// The main window: frame, menus, tool bar, status bar, the document
// lifecycle and the one edit path with undo and redo. The three pages own
// their grids and handlers. Controls keep their designer names as object
// names.
class TForm1 : public QMainWindow, public PageHost {
  Q_OBJECT

  // The open document, its undo history, saved point and source; the
  // window is the frame around it.
  DocumentSession session_;

 public:
  explicit TForm1(Ui& ui, QWidget* parent = nullptr);
  ~TForm1() override;

  const DocumentSession& Session() const { return session_; }
  // The session's document, as every view shows it; it changes only
  // through the session.
  const UserData& Data = session_.Data();
  SelectionState Selection;
  // The serial port of the receiver commands, as Options last chose it.
  PortChoice Port = RememberedPortChoice();

  // Opens `path` as Open does after the dialog (command line, dropped file),
  // asking first about unsaved changes.
  bool OpenFile(const QString& path);
  // Opens the file dropped on the window; false when the drop holds none.
  bool OpenDropped(const QMimeData& mime);
  // Opens user data as they came from the receiver, with a file's checks.
  bool OpenReceivedImage(const ImageBuffer& fileImage);

  // --- Document lifecycle -------------------------------------------------
  // The operations; the designer-named handlers below are their entries
  // from the menu and the tool bar.
  void Open();
  bool Save();
  bool SaveAs();
  CloseOutcome CloseDocument();
  void Exit();

  void FormCreate();
  bool LoadUserData();
  bool IsModified() const;
  void Open1Click();
  void ToolButton1Click();
  void Save1Click();
  bool ToolButton2Click();
  bool SaveAs1Click();
  void ToolButton5Click();
  CloseOutcome Close1Click();
  void ToolButton3Click();
  void Exit1Click();
  void SetUpGrids();

  // --- The edit path ------------------------------------------------------
  void Undo();
  void Redo();
  void Undo1Click();
  void Redo1Click();

  // --- PageHost -----------------------------------------------------------
  const UserData& EditedData() override { return Data; }
  void AmendOpened(const std::function<void(UserData&)>& change) override;
  SelectionState& SharedSelection() override { return Selection; }
  Ui& Asker() override { return ui_; }
  EditOutcome Edit(const NamedEdit& edit) override;
  EditOutcome ContinueEdit(const NamedEdit& edit) override;
  void EditAntenna(int antenna) override;
  void EditSatelliteName(int antenna) override;
  void EditTransponder(int transponder) override;
  void AddTransponder(int antenna) override;
  void EditChannel(bool tv, int number) override;
  void AddChannel(bool tv) override;

  // --- Receiver commands (receiver_commands_window.cpp) -------------------
  void ReadDefaultDataClick();
  void ReadUserDataClick();
  void WriteDefaultDataClick();
  void WriteUserDataClick();
  // Actions > Restore From Backup...: writes a chosen backup back.
  void RestoreFromBackupClick();
  // The transfer dialog every receiver command runs its transfers in.
  TForm5& TransferDialog();
  // Whether a write first reads the receiver's data into a backup file (as
  // Options last chose, on at first), and the folder the backups go to.
  void SetBackupBeforeWrite(bool on) { backupBeforeWrite_ = on; }
  void SetBackupFolder(const QString& folder) { backupFolder_ = folder; }
  QString BackupFolder() const;
  // Whether a write is followed by reading the receiver's data back and
  // comparing them with what was sent (as Options last chose, on at first).
  void SetVerifyAfterWrite(bool on) { verifyAfterWrite_ = on; }

  // --- Commands across lists (list_tools_window.cpp) ----------------------
  void ApplyOrderFromClick();
  void ImportFromCsvClick();
  // Tools > "Compare With File..." and "Import Transponders...".
  void CompareWithFileClick();
  void ImportTranspondersClick();

  // --- Crash recovery (recovery_window.cpp) -------------------------------
  // Where this editor keeps the recovery file of its unsaved edits; empty
  // (the default) keeps none.
  void SetRecoveryFolder(const QString& folder);
  // Offers, one after another, the unsaved edits of editors that ended
  // without saving; true when one was recovered and is the open document.
  bool OfferRecovery();

  // --- Acting on many channels (many_channels_window.cpp) ----------------
  void Find1Click();
  void DeleteChannels1Click();
  void FindDuplicates1Click();
  void CheckData1Click();
  // Shows the all-channel page with `ch` marked and in view.
  void ShowListedChannel(const ListedChannel& ch);

  // --- Commands whose dialogs come with later work ------------------------
  void Options1Click();
  void ChooseOptions();
  void About1Click();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Frame construction.
  void CreateMenus();
  void CreateEditMenu();
  void CreateToolBar();
  void CreatePages();
  void CreateStatusBar();
  void CreatePageKeys();
  void CreateManyChannelCommands();

  // Ctrl+PgDown / Ctrl+PgUp: the next or previous page, its first grid
  // focused.
  void StepPage(int step);
  void FocusPage();

  // Document steps.
  bool AskToKeepEdits();
  void ShowOpened(const SessionResult& opened);
  void ShowDocument();
  bool WriteDocument(const QString& path, bool saveAs);
  uint16_t EditDate();
  void SetDocumentOpenState();
  // Every command's enabled state, from the session's state (command_state.cpp).
  void ShowCommandState();
  void DocumentChanged();
  void ShowEditedDocument(const DocumentChanges& changed);
  void RefreshViews(const DocumentChanges& changed);
  void RefreshShownPage();
  EditOutcome RunEdit(const NamedEdit& edit, bool continues, const QString& refusalDetail = {});
  void ShowStatus(const QString& text) override;

  // Receiver command steps.
  ReceiverConnection& Receiver();
  using ReceiverCommand = std::function<ReceiverResult(ReceiverLink&)>;
  void WithReceiverLink(const std::function<void(ReceiverLink&)>& command);
  ReceiverResult RunReceiverCommand(const ReceiverCommand& command);
  using DocumentCommand = std::function<ReceiverResult(ReceiverLink&, UserData&)>;
  void ReadFromReceiver(const DocumentCommand& read);
  void WriteToReceiver(ReceiverData kind);
  void WriteDocumentToReceiver(const UserData& d, ReceiverData kind, bool backupFirst);
  void WriteBackupToReceiver(const QString& path, ReceiverData kind, bool backupFirst);
  void ReportReceiverResult(const ReceiverResult& result);
  void ReportWrite(const WriteRun& run, ReceiverData kind);
  void ReportIncompleteWrite(const WriteRun& run, ReceiverData kind);
  QString ReadBackText(const ReceiverResult& readBack, const WriteVerification& verification) const;
  QString VerifyAdvice(const WriteRun& run) const;
  bool ConfirmChannelsNotSent(const UserData& prepared);
  void ShowReceivedDocument(std::unique_ptr<UserData> received);
  void CreateListFileItems(QMenu* file);
  // The list tools' steps (list_tools_window.cpp).
  void ApplyOrderFromFile();
  void ShowApplyOrderSummary(const EditOutcome& applied, const ApplyOrderResult& result);
  void ImportFromCsvFile();
  void CreateListToolItems(QMenu* tools, QAction* before);

  // Recovery file steps.
  void KeepRecovery();
  void WriteRecovery();
  void WriteDueRecovery();
  void DropRecovery();
  // After a load or a save: a recovery file only while there is something
  // unsaved to keep.
  void FollowRecovery();

  Ui& ui_;
  // Pages whose data changed while another page was shown; each refreshes
  // when it is shown.
  DocumentChanges hiddenChanges_[3];
  // The views show an open document (not while they are being filled).
  bool documentOpen_ = false;
  std::unique_ptr<RecoveryWriter> recovery_;
  // At most one recovery write every two seconds; the last edit of a burst
  // is written when the two seconds are over.
  QTimer recoveryPause_;
  bool recoveryDue_ = false;
  std::unique_ptr<ReceiverConnection> receiver_;
  bool receiverBusy_ = false;
  // Channels the running write leaves out, as its confirmation counted them.
  int channelsLeftOut_ = 0;
  bool backupBeforeWrite_ = RememberedBackupBeforeWrite();
  bool verifyAfterWrite_ = RememberedVerifyAfterWrite();
  QString backupFolder_;

  BrowserPage* browser_;
  AllChannelPage* allChannels_;
  SettingsPage* settings_;

  // The dialogs, made when first shown and kept, as they remember choices.
  TForm2* Form2 = nullptr;
  TForm3* Form3 = nullptr;
  TForm4* Form4 = nullptr;
  TForm6* Form6 = nullptr;
  TForm7* Form7 = nullptr;
  DeleteKindsDialog* deleteKinds_ = nullptr;
  DuplicatesDialog* duplicates_ = nullptr;
  CheckDialog* check_ = nullptr;
  CompareDialog* compare_ = nullptr;

  // The frame's controls, under their designer names (their object names).
  struct Controls {
    QToolBar* ToolBar1;
    QToolButton* ToolButton1;   // Open
    QToolButton* ToolButton3;   // Close
    QToolButton* ToolButton2;   // Save
    QToolButton* ToolButton5;   // Save As
    QToolButton* ToolButton7;   // Read Default Data
    QToolButton* ToolButton10;  // Write Default Data
    QToolButton* ToolButton8;   // Read User Data
    QToolButton* ToolButton9;   // Write User Data
    QToolButton* ToolButton6;   // Option
    QToolButton* ToolButton4;   // About

    QAction* Open1;
    QAction* Save1;
    QAction* SaveAs1;
    QAction* Close1;
    QAction* ApplyOrderFrom1;
    QAction* ImportFromCsv1;
    QAction* Exit1;
    QAction* Undo1;
    QAction* Redo1;
    QMenu* Channel1;  // the all-channel page's commands
    QMenu* R1;        // Read From Receiver
    QMenu* W1;        // Write To Receiver
    QAction* ReadDefaultData;
    QAction* ReadUserData;
    QAction* WriteDefaultData;
    QAction* WriteUserData;
    QAction* RestoreFromBackup;
    QAction* Options1;
    QAction* About1;
    QAction* Find1;
    QAction* DeleteChannels1;
    QAction* FindDuplicates1;
    QAction* CheckData1;
    QAction* CompareWithFile1;
    QAction* ImportTransponders1;

    QTabWidget* PageControl1;
    QStatusBar* StatusBar1;
    QLabel* StatusPanel1;  // the file's text
    QLabel* StatusPanel2;  // the layout version
    QLabel* BackupPanel;   // where the last backup of the receiver's data went
  } ui;
};

}  // namespace vantor
