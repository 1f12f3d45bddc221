#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QSplitter>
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
#include "mainwindow/channel_list_print.h"
#include "mainwindow/document_files.h"
#include "mainwindow/edit_dialogs.h"
#include "mainwindow/list_tools.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/page_host.h"
#include "mainwindow/receiver_window_commands.h"
#include "mainwindow/recovery_keeper.h"
#include "mainwindow/remembered_settings.h"
#include "mainwindow/settings_page.h"
#include "mainwindow/source_list_pane.h"
#include "platform/ui.h"
#include "session/document/document_session.h"

namespace vantor {

class TForm6;
class TForm7;
class CheckDialog;
class DeleteKindsDialog;
class DuplicatesDialog;
class TForm5;

// The main window: the frame (menus, tool bar, status bar, the three
// pages) around a DocumentSession, with the one edit path and undo and
// redo. Its parts, each given the session and a small host interface that
// the frame implements: the document's files (DocumentFiles), the receiver
// commands (ReceiverWindowCommands), the commands across lists (ListTools),
// printing (ChannelListPrint), the recovery file (RecoveryKeeper) and the
// edit dialogs (EditDialogs). Every host asks and tells the user through
// the one UserHost the frame answers. The pages own their grids and
// handlers. Controls keep their designer names as object names.
class TForm1 : public QMainWindow,
               public PageHost,
               public ReceiverHost,
               public RecoveryHost,
               public ListToolsHost,
               public DocumentFilesHost,
               public ChannelListPrintHost {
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

  // --- Document lifecycle (document_files.h) -------------------------------
  DocumentFiles& Files() { return files_; }
  void Exit();

  void FormCreate();
  bool IsModified() const;
  void Open1Click();
  void Save1Click();
  bool SaveAs1Click();
  CloseOutcome Close1Click();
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

  // --- Receiver commands (receiver_window_commands.h) ---------------------
  ReceiverWindowCommands& Receiver() { return *receiver_; }
  void ReadDefaultDataClick();
  void ReadUserDataClick();
  void WriteDefaultDataClick();
  void WriteUserDataClick();
  // Actions > Restore From Backup...: writes a chosen backup back.
  void RestoreFromBackupClick();

  // --- Commands across lists (list_tools.h) --------------------------------
  ListTools& Lists() { return *listTools_; }
  void ApplyOrderFromClick();
  void ImportFromCsvClick();
  void CompareWithFileClick();
  void ImportTranspondersClick();
  // File > "Copy Channels From...": another file's list beside the
  // all-channel list, to copy channels from.
  void CopyChannelsFromClick();

  // --- Printing the shown list (channel_list_print.h) ----------------------
  ChannelListPrint& Printing() { return *print_; }
  void Print1Click();
  void ExportPdf1Click();

  // --- Crash recovery (recovery_keeper.h) ----------------------------------
  RecoveryKeeper& Recovery() { return *recovery_; }

  // --- Acting on many channels -------------------------------------------
  void Find1Click();
  void DeleteChannels1Click();
  void FindDuplicates1Click();
  void CheckData1Click();
  // Shows the all-channel page with `ch` marked and in view.
  void ShowListedChannel(const ListedChannel& ch) override;

  // --- Commands whose dialogs come with later work ------------------------
  void Options1Click();
  void ChooseOptions();
  void About1Click();
  void KeyboardShortcutsClick();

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
  void ShowDocument();
  void SetDocumentOpenState();
  // Every command's enabled state, from the session's state.
  void ShowCommandState();
  void ShowChannelMenuState();
  void FillChannelMenu(const QList<QAction*>& commands);
  // The counts of the document in the status bar.
  void ShowCounts();
  void ShowFilterCount();
  static QString CountsText(int tv, int radio, int free);
  void DocumentChanged();
  void ShowEditedDocument(const DocumentChanges& changed);
  void RefreshViews(const DocumentChanges& changed);
  void RefreshShownPage();
  EditOutcome RunEdit(const NamedEdit& edit, bool continues);
  // A command's message: it holds until the next edit, undo, redo or
  // change of the filter, which give the field back to the document's own
  // line (what its load or save said).
  void ShowStatus(const QString& text) override;
  void ShowDocumentStatus(const QString& text);
  void ClearPassingStatus();

  // --- DocumentFilesHost, RecoveryHost -------------------------------------
  void ShowOpened(const SessionResult& opened) override;
  void ShowSaved(const QString& path) override;
  void ShowClosed() override;

  // --- ReceiverHost -------------------------------------------------------
  bool AskToKeepEdits() override;
  void ShowReceivedDocument(std::unique_ptr<UserData> received) override;
  void ShowBackupPath(const QString& path) override;
  void ShowDataCheck() override { CheckData1Click(); }

  // --- ChannelListPrintHost -----------------------------------------------
  PrintableChannels ChannelsToPrint() override;

  void CreateListFileItems(QMenu* file);
  void CreateRecentFilesMenu(QMenu* file);
  void FillRecentFiles();
  void CreateListToolItems(QMenu* tools, QAction* before);
  void CreatePrintItems(QMenu* file);

  Ui& ui_;
  DocumentFiles files_{session_, *this};
  // Pages whose data changed while another page was shown; each refreshes
  // when it is shown.
  DocumentChanges hiddenChanges_[3];
  // The views show an open document (not while they are being filled).
  bool documentOpen_ = false;
  QString documentStatus_;
  bool passingStatus_ = false;
  RecoveryKeeper* recovery_;
  ReceiverWindowCommands* receiver_;
  ListTools* listTools_;
  ChannelListPrint* print_;

  BrowserPage* browser_;
  AllChannelPage* allChannels_;
  // What the Channel menu holds for each of the two list pages.
  QList<QAction*> allChannelCommands_;
  QList<QAction*> browserChannelCommands_;
  // The all-channel page's tab: the list and, when opened, the source list
  // beside it.
  QSplitter* channelLists_;
  SourceListPane* sourceList_;
  SettingsPage* settings_;

  // The antenna, transponder and channel dialogs the pages ask for.
  EditDialogs editDialogs_{*this, Data, this};
  // The other dialogs, made when first shown and kept, as they remember
  // choices.
  TForm6* Form6 = nullptr;
  TForm7* Form7 = nullptr;
  DeleteKindsDialog* deleteKinds_ = nullptr;
  DuplicatesDialog* duplicates_ = nullptr;
  CheckDialog* check_ = nullptr;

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
    QAction* Print1;
    QAction* ExportPdf1;
    QAction* CopyChannelsFrom1;
    QMenu* RecentFiles1;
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
    QAction* KeyboardShortcuts1;
    QAction* Find1;
    QAction* DeleteChannels1;
    QAction* FindDuplicates1;
    QAction* CheckData1;
    QAction* CompareWithFile1;
    QAction* ImportTransponders1;

    QTabWidget* PageControl1;
    QStatusBar* StatusBar1;
    QLabel* StatusPanel1;      // the file's text
    QLabel* StatusPanel2;      // the layout version
    QLabel* BackupPanel;       // where the last backup of the receiver's data went
    QLabel* CountsPanel;       // the lists' counts and the room left
    QLabel* TransponderPanel;  // the transponders in use, on the first page
    QLabel* FilterPanel;       // the channels a filtered list shows, on its page
  } ui;
};

}  // namespace vantor
