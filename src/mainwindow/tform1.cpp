#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStyle>
#include <QVBoxLayout>
#include <iterator>
#include <utility>

#include "dialogs/about_dialog.h"
#include "dialogs/check_dialog.h"
#include "dialogs/delete_kinds_dialog.h"
#include "dialogs/duplicates_dialog.h"
#include "dialogs/options_dialog.h"
#include "dialogs/shortcuts_dialog.h"
#include "dialogs/shown_core_texts.h"
#include "image/count_texts.h"
#include "image/image_layout.h"
#include "image/image_version.h"
#include "mainwindow/edit_dialogs.h"
#include "mainwindow/remembered_settings.h"
#include "mainwindow/tform1.h"
#include "mainwindow/widget_factory.h"
#include "mainwindow/window_placement.h"
#include "platform/eliding_label.h"
#include "platform/shown_numbers.h"
#include "platform/string_grid.h"

namespace vantor {

namespace {

constexpr int kClientWidth = 618;
constexpr int kClientHeight = 579;
constexpr int kToolBarHeight = 33;

}  // namespace

TForm1::TForm1(Ui& ui, QWidget* parent) : QMainWindow(parent), ui_(ui) {
  setObjectName("Form1");
  QFont f = font();
  f.setPointSize(8);
  setFont(f);
  setAcceptDrops(true);

  receiver_ = new ReceiverWindowCommands(session_, *this, this);
  recovery_ = new RecoveryKeeper(session_, *this, this);
  listTools_ = new ListTools(session_, *this, *this, this);
  print_ = new ChannelListPrint(session_, *this, this);
  CreateMenus();
  CreateToolBar();
  CreatePages();
  CreateManyChannelCommands();
  CreatePageKeys();
  CreateStatusBar();

  // The window opens at its designed size and may be resized or maximised;
  // the grids grow with it.
  resize(kClientWidth, menuBar()->sizeHint().height() + kClientHeight);
  setMinimumSize(480, 400);
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::CreateMenus() {
  QMenu* file = Named(menuBar()->addMenu(tr("&File")), "File1");
  ui.Open1 = AddItem(file, "Open1", tr("&Open ..."));
  ui.Save1 = AddItem(file, "Save1", tr("&Save ..."));
  ui.SaveAs1 = AddItem(file, "SaveAs1", tr("Save &As ..."));
  ui.Close1 = AddItem(file, "Close1", tr("&Close ..."));
  CreateRecentFilesMenu(file);
  file->addSeparator();
  CreateListFileItems(file);
  file->addSeparator();
  CreatePrintItems(file);
  file->addSeparator();
  ui.Exit1 = AddItem(file, "Exit1", tr("E&xit"));
  ui.Open1->setShortcut(QKeySequence::Open);
  ui.Save1->setShortcut(QKeySequence::Save);
  ui.SaveAs1->setShortcut(QKeySequence::SaveAs);
  ui.Close1->setShortcut(QKeySequence::Close);
  ui.Exit1->setShortcut(QKeySequence::Quit);

  CreateEditMenu();
  ui.Channel1 = Named(menuBar()->addMenu(tr("&Channel")), "Channel1");

  QMenu* actions = Named(menuBar()->addMenu(tr("&Actions")), "Actions1");
  ui.R1 = Named(actions->addMenu(tr("&Read From Receiver")), "R1");
  ui.ReadDefaultData = AddItem(ui.R1, "ReadDefaultData", tr("&Default Data"));
  ui.ReadUserData = AddItem(ui.R1, "ReadUserData", tr("&User Data"));
  ui.W1 = Named(actions->addMenu(tr("&Write To Receiver")), "W1");
  ui.WriteDefaultData = AddItem(ui.W1, "WriteDefaultData", tr("&Default Data"));
  ui.WriteUserData = AddItem(ui.W1, "WriteUserData", tr("&User Data"));
  ui.RestoreFromBackup = AddItem(actions, "RestoreFromBackup", tr("Restore From &Backup..."));
  QMenu* tools = Named(menuBar()->addMenu(tr("&Tools")), "Tools1");
  ui.Options1 = AddItem(tools, "Options1", tr("&Options"));
  QMenu* help = Named(menuBar()->addMenu(tr("&Help")), "Help1");
  ui.KeyboardShortcuts1 = AddItem(help, "KeyboardShortcuts1", tr("&Keyboard Shortcuts"));
  ui.About1 = AddItem(help, "About1", tr("&About"));

  connect(ui.Open1, &QAction::triggered, this, &TForm1::Open1Click);
  connect(ui.Save1, &QAction::triggered, this, &TForm1::Save1Click);
  connect(ui.SaveAs1, &QAction::triggered, this, [this] { SaveAs1Click(); });
  connect(ui.Close1, &QAction::triggered, this, [this] { Close1Click(); });
  connect(ui.Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
  connect(ui.ReadDefaultData, &QAction::triggered, this, &TForm1::ReadDefaultDataClick);
  connect(ui.ReadUserData, &QAction::triggered, this, &TForm1::ReadUserDataClick);
  connect(ui.WriteDefaultData, &QAction::triggered, this, &TForm1::WriteDefaultDataClick);
  connect(ui.WriteUserData, &QAction::triggered, this, &TForm1::WriteUserDataClick);
  connect(ui.RestoreFromBackup, &QAction::triggered, this, &TForm1::RestoreFromBackupClick);
  connect(ui.Options1, &QAction::triggered, this, &TForm1::Options1Click);
  connect(ui.About1, &QAction::triggered, this, &TForm1::About1Click);
  connect(ui.KeyboardShortcuts1, &QAction::triggered, this, &TForm1::KeyboardShortcutsClick);
}

// The last documents opened or saved, read afresh each time the menu opens;
// each item's tool tip is the whole path.
void TForm1::CreateRecentFilesMenu(QMenu* file) {
  ui.RecentFiles1 = Named(file->addMenu(tr("Recent &Files")), "RecentFiles1");
  ui.RecentFiles1->setToolTipsVisible(true);
  connect(ui.RecentFiles1, &QMenu::aboutToShow, this, &TForm1::FillRecentFiles);
  FillRecentFiles();
}

void TForm1::FillRecentFiles() {
  ui.RecentFiles1->clear();
  const QStringList recent = RecentFiles();
  for (int i = 0; i < recent.size(); ++i) {
    const QString path = recent[i];
    QAction* item = ui.RecentFiles1->addAction(
        QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
    item->setToolTip(QDir::toNativeSeparators(path));
    connect(item, &QAction::triggered, this, [this, path] { files_.OpenRecent(path); });
  }
  if (recent.isEmpty()) ui.RecentFiles1->addAction(tr("No recent files"))->setEnabled(false);
}

// The Channel menu is read as the all-channel page fills it, whichever
// page is shown, so its commands are listed under it.
void TForm1::KeyboardShortcutsClick() {
  FillChannelMenu(allChannelCommands_);
  const QList<ShortcutEntry> entries = ShortcutEntries(*menuBar(), findChildren<QAction*>());
  ShowChannelMenuState();
  ShortcutsDialog dialog(this);
  dialog.ShowShortcuts(ui_, entries);
}

void TForm1::CreateListFileItems(QMenu* file) {
  ui.ApplyOrderFrom1 = AddItem(file, "ApplyOrderFrom1", tr("Apply Or&der From..."));
  ui.ImportFromCsv1 = AddItem(file, "ImportFromCsv1", tr("&Import From CSV..."));
  ui.CopyChannelsFrom1 = AddItem(file, "CopyChannelsFrom1", tr("Cop&y Channels From..."));
  connect(ui.ApplyOrderFrom1, &QAction::triggered, this, &TForm1::ApplyOrderFromClick);
  connect(ui.ImportFromCsv1, &QAction::triggered, this, &TForm1::ImportFromCsvClick);
  connect(ui.CopyChannelsFrom1, &QAction::triggered, this, &TForm1::CopyChannelsFromClick);
}

void TForm1::CreatePrintItems(QMenu* file) {
  ui.Print1 = AddItem(file, "Print1", tr("&Print..."));
  ui.ExportPdf1 = AddItem(file, "ExportPdf1", tr("&Export PDF..."));
  ui.Print1->setShortcut(QKeySequence::Print);
  connect(ui.Print1, &QAction::triggered, this, &TForm1::Print1Click);
  connect(ui.ExportPdf1, &QAction::triggered, this, &TForm1::ExportPdf1Click);
}

void TForm1::Print1Click() {
  print_->Print();
}

void TForm1::ExportPdf1Click() {
  print_->ExportPdf();
}

PrintableChannels TForm1::ChannelsToPrint() {
  return allChannels_->ChannelsToPrint();
}

void TForm1::CreateListToolItems(QMenu* tools, QAction* before) {
  ui.CompareWithFile1 = Named(new QAction(tr("Co&mpare With File..."), tools), "CompareWithFile1");
  ui.ImportTransponders1 =
      Named(new QAction(tr("&Import Transponders..."), tools), "ImportTransponders1");
  tools->insertActions(before, {ui.CompareWithFile1, ui.ImportTransponders1});
  tools->insertSeparator(before);
  connect(ui.CompareWithFile1, &QAction::triggered, this, &TForm1::CompareWithFileClick);
  connect(ui.ImportTransponders1, &QAction::triggered, this, &TForm1::ImportTranspondersClick);
}

void TForm1::CreateEditMenu() {
  QMenu* edit = Named(menuBar()->addMenu(tr("&Edit")), "Edit1");
  ui.Undo1 = AddItem(edit, "Undo1", tr("&Undo"));
  ui.Redo1 = AddItem(edit, "Redo1", tr("&Redo"));
  ui.Undo1->setShortcut(QKeySequence::Undo);
  ui.Redo1->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  connect(ui.Undo1, &QAction::triggered, this, &TForm1::Undo1Click);
  connect(ui.Redo1, &QAction::triggered, this, &TForm1::Redo1Click);
}

void TForm1::CreateToolBar() {
  ui.ToolBar1 = Named(addToolBar("ToolBar1"), "ToolBar1");
  ui.ToolBar1->setMovable(false);
  ui.ToolBar1->setFloatable(false);
  ui.ToolBar1->setFixedHeight(kToolBarHeight);
  ui.ToolBar1->setIconSize(QSize(18, 18));
  ui.ToolBar1->toggleViewAction()->setVisible(false);
  setContextMenuPolicy(Qt::NoContextMenu);

  // Each button is its menu command's action: one handler, one enabled
  // state. The button's hint is the action's tool tip; menus show no tool
  // tips and no icons, so the menu items look as before.
  auto button = [this](const char* name, QAction* command, const QString& hint,
                       QStyle::StandardPixmap icon) {
    command->setToolTip(hint);
    command->setIcon(style()->standardIcon(icon));
    command->setIconVisibleInMenu(false);
    auto* b = Named(new QToolButton(ui.ToolBar1), name);
    b->setDefaultAction(command);
    b->setAutoRaise(true);
    b->setFixedSize(33, 25);
    ui.ToolBar1->addWidget(b);
    return b;
  };
  ui.ToolButton1 = button("ToolButton1", ui.Open1, tr("Open ..."), QStyle::SP_DialogOpenButton);
  ui.ToolButton3 = button("ToolButton3", ui.Close1, tr("Close ..."), QStyle::SP_DialogCloseButton);
  ui.ToolButton2 = button("ToolButton2", ui.Save1, tr("Save ..."), QStyle::SP_DialogSaveButton);
  ui.ToolButton5 = button("ToolButton5", ui.SaveAs1, tr("Save As ..."), QStyle::SP_DriveFDIcon);
  ui.ToolBar1->addSeparator();
  ui.ToolButton7 = button("ToolButton7", ui.ReadDefaultData, tr("Read Default Data From Reciver"),
                          QStyle::SP_ArrowDown);
  ui.ToolButton10 = button("ToolButton10", ui.WriteDefaultData,
                           tr("Write Default Data To Receiver"), QStyle::SP_ArrowUp);
  ui.ToolButton8 = button("ToolButton8", ui.ReadUserData, tr("Read User Data From Receiver"),
                          QStyle::SP_ArrowBack);
  ui.ToolButton9 = button("ToolButton9", ui.WriteUserData, tr("Write User Data To Reciver"),
                          QStyle::SP_ArrowForward);
  ui.ToolBar1->addSeparator();
  ui.ToolButton6 =
      button("ToolButton6", ui.Options1, tr("Option"), QStyle::SP_FileDialogDetailedView);
  ui.ToolButton4 = button("ToolButton4", ui.About1, tr("About"), QStyle::SP_MessageBoxInformation);
}

void TForm1::CreatePages() {
  auto* client = Named(new QWidget(this), "Client");
  setCentralWidget(client);
  ui.PageControl1 = Named(new QTabWidget(client), "PageControl1");
  auto* l = new QVBoxLayout(client);
  l->setContentsMargins(12, 7, 12, 4);
  l->addWidget(ui.PageControl1);
  // Each page is made inside the window, in the window's font: a control
  // that measured itself in another font would keep asking for that room.
  browser_ = new BrowserPage(*this, ui.PageControl1);
  channelLists_ = Named(new QSplitter(Qt::Horizontal, ui.PageControl1), "ChannelLists");
  channelLists_->setChildrenCollapsible(false);
  allChannels_ = new AllChannelPage(*this, channelLists_);
  sourceList_ = new SourceListPane(*this, *allChannels_, channelLists_);
  channelLists_->addWidget(allChannels_);
  channelLists_->addWidget(sourceList_);
  sourceList_->hide();
  settings_ = new SettingsPage(*this, ui.PageControl1);
  ui.PageControl1->addTab(browser_, tr("Antenna+TP+Channel"));
  ui.PageControl1->addTab(channelLists_, tr("All Channel Edit"));
  // Tab goes from the list to the source list beside it, Shift+Tab back.
  QWidget::setTabOrder(allChannels_->ChannelGrid(), sourceList_->findChild<QWidget*>("SourceGrid"));
  ui.PageControl1->addTab(settings_, tr("System Setting"));
  allChannels_->AddCommandsTo(ui.Channel1);
  // On the first page the menu offers that page's channel commands instead.
  allChannelCommands_ = ui.Channel1->actions();
  browserChannelCommands_ = browser_->ChannelCommands();
  connect(browser_, &BrowserPage::ChannelRowChanged, this, &TForm1::ShowChannelMenuState);
  connect(allChannels_, &AllChannelPage::ShownRowsChanged, this, &TForm1::ShowFilterCount);
  connect(allChannels_, &AllChannelPage::FilterApplied, this, &TForm1::ClearPassingStatus);
  connect(ui.PageControl1, &QTabWidget::currentChanged, this, [this] {
    RefreshShownPage();
    ShowCommandState();
  });
}

void TForm1::CreateStatusBar() {
  ui.StatusBar1 = Named(statusBar(), "StatusBar1");
  // Permanent fields: hover tips and passing messages never erase them.
  // The messages and the backup's path give up room first when the window
  // is narrow; their whole text is then the tool tip.
  ui.StatusPanel1 = Named(new ElidingLabel(ui.StatusBar1), "StatusPanel1");
  ui.StatusPanel2 = Named(new QLabel(ui.StatusBar1), "StatusPanel2");
  ui.BackupPanel = Named(new ElidingLabel(ui.StatusBar1), "BackupPanel");
  ui.CountsPanel = Named(new QLabel(ui.StatusBar1), "CountsPanel");
  ui.TransponderPanel = Named(new QLabel(ui.StatusBar1), "TransponderPanel");
  // The counts change with every edit, undo and redo: a field as wide as
  // the widest counts keeps the status bar from laying itself out anew
  // each time; the filter's count changes with every key typed into it.
  ui.FilterPanel = Named(new QLabel(ui.StatusBar1), "FilterPanel");
  ui.FilterPanel->setToolTip(AllChannelPage::MovesOffHint());
  for (auto [field, widest] :
       {std::pair{ui.CountsPanel, CountsText(8888, 8888, 8888)},
        std::pair{ui.FilterPanel, AllChannelPage::ShowingText(8888, 8888)}}) {
    field->setText(widest);
    field->setFixedSize(field->sizeHint());
    field->clear();
  }
  ui.StatusBar1->addPermanentWidget(ui.StatusPanel1, 1);
  ui.StatusBar1->addPermanentWidget(ui.BackupPanel);
  ui.StatusBar1->addPermanentWidget(ui.TransponderPanel);
  ui.StatusBar1->addPermanentWidget(ui.FilterPanel);
  ui.StatusBar1->addPermanentWidget(ui.CountsPanel);
  ui.StatusBar1->addPermanentWidget(ui.StatusPanel2);
}

void TForm1::ShowBackupPath(const QString& path) {
  ui.BackupPanel->setText(tr("Backup: ") + path);
  ui.BackupPanel->setToolTip(path);
}

void TForm1::ReadUserDataClick() {
  receiver_->ReadUserData();
}

void TForm1::ReadDefaultDataClick() {
  receiver_->ReadDefaultData();
}

void TForm1::WriteUserDataClick() {
  receiver_->WriteUserData();
}

void TForm1::WriteDefaultDataClick() {
  receiver_->WriteDefaultData();
}

void TForm1::RestoreFromBackupClick() {
  receiver_->RestoreFromBackup();
}

void TForm1::ApplyOrderFromClick() {
  listTools_->ApplyOrderFromFile();
}

void TForm1::ImportFromCsvClick() {
  listTools_->ImportFromCsvFile();
}

void TForm1::CompareWithFileClick() {
  listTools_->CompareWithFile();
}

void TForm1::ImportTranspondersClick() {
  listTools_->ImportTranspondersFromFile();
}

void TForm1::CopyChannelsFromClick() {
  if (!documentOpen_) return;
  std::unique_ptr<DocumentSession> source = files_.OpenOther();
  if (!source) return;
  const QString path = QString::fromStdString(source->FileName());
  ui.PageControl1->setCurrentWidget(channelLists_);
  sourceList_->ShowSource(std::move(source), path);
}

// Moving between the three pages from the keyboard, wherever the focus is,
// and where the focus lands on a page.

void TForm1::CreatePageKeys() {
  auto* next = new QAction(tr("Next Page"), this);
  next->setObjectName("NextPage1");
  next->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_PageDown), QKeySequence(Qt::CTRL | Qt::Key_Tab)});
  auto* previous = new QAction(tr("Previous Page"), this);
  previous->setObjectName("PreviousPage1");
  previous->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_PageUp),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
  for (QAction* a : {next, previous}) {
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
  }
  connect(next, &QAction::triggered, this, [this] { StepPage(1); });
  connect(previous, &QAction::triggered, this, [this] { StepPage(-1); });
}

void TForm1::StepPage(int step) {
  if (!ui.PageControl1->isEnabled()) return;
  const int count = ui.PageControl1->count();
  ui.PageControl1->setCurrentIndex((ui.PageControl1->currentIndex() + step + count) % count);
  FocusPage();
}

// The page's first grid (the antenna grid, the channel list) or, on a page
// without one, its first control that takes the focus.
void TForm1::FocusPage() {
  QWidget* page = ui.PageControl1->currentWidget();
  if (!page) return;
  static const char* const kFirstGrid[] = {"StringGrid1", "StringGrid4"};
  const int index = ui.PageControl1->currentIndex();
  if (index < int(std::size(kFirstGrid))) {
    if (auto* grid = page->findChild<StringGrid*>(kFirstGrid[index]); grid && grid->isEnabled()) {
      grid->setFocus(Qt::TabFocusReason);
      return;
    }
  }
  for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
    if (page->isAncestorOf(w) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

// The window's commands that act on many channels at once: find (Edit ›
// Find...), delete by kind (Edit › Delete Channels...), the duplicate list
// and the data check (Tools). Each change they make is one step of the
// edit path.

void TForm1::CreateManyChannelCommands() {
  auto* edit = findChild<QMenu*>("Edit1");
  auto* tools = findChild<QMenu*>("Tools1");
  edit->addSeparator();
  ui.Find1 = AddItem(edit, "Find1", tr("&Find..."));
  ui.Find1->setShortcut(QKeySequence::Find);
  edit->addAction(allChannels_->SetFlagsAction());
  ui.DeleteChannels1 = AddItem(edit, "DeleteChannels1", tr("&Delete Channels..."));

  QAction* options = tools->actions().value(0);
  ui.FindDuplicates1 = Named(new QAction(tr("Find &Duplicates"), tools), "FindDuplicates1");
  ui.CheckData1 = Named(new QAction(tr("&Check Data"), tools), "CheckData1");
  tools->insertActions(options, {ui.FindDuplicates1, ui.CheckData1});
  tools->insertSeparator(options);
  CreateListToolItems(tools, options);

  connect(ui.Find1, &QAction::triggered, this, &TForm1::Find1Click);
  connect(ui.DeleteChannels1, &QAction::triggered, this, &TForm1::DeleteChannels1Click);
  connect(ui.FindDuplicates1, &QAction::triggered, this, &TForm1::FindDuplicates1Click);
  connect(ui.CheckData1, &QAction::triggered, this, &TForm1::CheckData1Click);
}

void TForm1::Find1Click() {
  if (!documentOpen_) return;
  // In the source list, its own find: the list beside keeps its place.
  if (sourceList_->IsOpen() && sourceList_->isAncestorOf(focusWidget()))
    return sourceList_->OpenFindBar();
  ui.PageControl1->setCurrentWidget(channelLists_);
  allChannels_->OpenFindBar();
}

void TForm1::DeleteChannels1Click() {
  if (!documentOpen_) return;
  if (!deleteKinds_) deleteKinds_ = new DeleteKindsDialog(*this, Data, this);
  deleteKinds_->DeleteChannels();
}

void TForm1::FindDuplicates1Click() {
  if (!documentOpen_) return;
  if (!duplicates_) duplicates_ = new DuplicatesDialog(*this, Data, this);
  if (std::optional<ListedChannel> ch = duplicates_->ShowDuplicates()) ShowListedChannel(*ch);
}

void TForm1::ShowListedChannel(const ListedChannel& ch) {
  ui.PageControl1->setCurrentWidget(channelLists_);
  allChannels_->ShowChannel(ch.isTv, ch.number);
}

void TForm1::CheckData1Click() {
  if (!documentOpen_) return;
  if (!check_) check_ = new CheckDialog(*this, Data, this);
  if (std::optional<ListedChannel> ch = check_->CheckData()) ShowListedChannel(*ch);
}

void TForm1::EditAntenna(int antenna) {
  if (documentOpen_) editDialogs_.EditAntenna(antenna);
}

void TForm1::EditSatelliteName(int antenna) {
  if (documentOpen_) editDialogs_.EditSatelliteName(antenna);
}

void TForm1::EditTransponder(int transponder) {
  if (documentOpen_) editDialogs_.EditTransponder(transponder);
}

void TForm1::AddTransponder(int antenna) {
  if (documentOpen_) editDialogs_.AddTransponder(antenna);
}

void TForm1::EditChannel(bool tv, int number) {
  if (documentOpen_) editDialogs_.EditChannel(tv, number);
}

void TForm1::AddChannel(bool tv) {
  if (documentOpen_) editDialogs_.AddChannel(tv);
}

void TForm1::Options1Click() {
  ChooseOptions();
}

// Options: the port, the write steps and the language, remembered for the
// next run.
void TForm1::ChooseOptions() {
  TForm7& options = MadeOnce(Form7, this);
  ReceiverWindowCommands& rx = *receiver_;
  options.SetBackupBeforeWrite(rx.BackupBeforeWrite);
  options.SetVerifyAfterWrite(rx.VerifyAfterWrite);
  options.SetLanguage(RememberedLanguage());
  if (!options.ChoosePort(ui_, rx.Port)) return;
  RememberPortChoice(rx.Port);
  rx.BackupBeforeWrite = options.BackupBeforeWrite();
  RememberBackupBeforeWrite(rx.BackupBeforeWrite);
  rx.VerifyAfterWrite = options.VerifyAfterWrite();
  RememberVerifyAfterWrite(rx.VerifyAfterWrite);
  RememberLanguage(options.Language());
}

void TForm1::About1Click() {
  MadeOnce(Form6, this).ShowAbout(ui_);
}

// The frame's side of the document lifecycle: the designer-named entries
// of the File commands, what the views show after an open, a save or a
// close, and the window's own close and drop.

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

// Which commands the window offers, set in one place from the session's
// state: whether a document is open, which page is shown, what can be
// undone and redone. The tool buttons are the menu commands' actions, so
// they follow them.

void TForm1::SetDocumentOpenState() {
  documentOpen_ = true;
  ShowCommandState();
  // The page takes the focus once it is enabled.
  FocusPage();
}

void TForm1::ShowCommandState() {
  const bool open = documentOpen_;
  // Set Flags acts on the rows marked on the all-channel page, so it is
  // offered while that page is shown.
  const bool channelPage = open && ui.PageControl1->currentWidget() == channelLists_;
  ui.PageControl1->setEnabled(open);
  for (QAction* a :
       {ui.Close1, ui.Save1, ui.SaveAs1, ui.W1->menuAction(), ui.WriteDefaultData, ui.WriteUserData,
        ui.Find1, ui.DeleteChannels1, ui.FindDuplicates1, ui.CheckData1, ui.CompareWithFile1,
        ui.ImportTransponders1, ui.Print1, ui.ExportPdf1, ui.CopyChannelsFrom1})
    a->setEnabled(open);
  ShowChannelMenuState();
  allChannels_->ShowSetFlagsState(channelPage);

  const bool canUndo = session_.CanUndo();
  const bool canRedo = session_.CanRedo();
  ui.Undo1->setEnabled(canUndo);
  ui.Redo1->setEnabled(canRedo);
  ui.Undo1->setText(canUndo ? tr("&Undo %1").arg(ShownText(session_.UndoName())) : tr("&Undo"));
  ui.Redo1->setText(canRedo ? tr("&Redo %1").arg(ShownText(session_.RedoName())) : tr("&Redo"));
  ShowCounts();
}

// The Channel menu acts on the page shown: on the all-channel page on its
// marked rows, on the first page on the channel highlighted there (offered
// only while there is one).
void TForm1::ShowChannelMenuState() {
  QWidget* shown = ui.PageControl1->currentWidget();
  const bool browserPage = shown == browser_;
  FillChannelMenu(browserPage ? browserChannelCommands_ : allChannelCommands_);
  const bool offered =
      documentOpen_ && (shown == channelLists_ || (browserPage && browser_->ChannelHighlighted()));
  ui.Channel1->menuAction()->setEnabled(offered);
}

void TForm1::FillChannelMenu(const QList<QAction*>& commands) {
  if (ui.Channel1->actions() == commands) return;
  for (QAction* a : ui.Channel1->actions()) ui.Channel1->removeAction(a);
  ui.Channel1->addActions(commands);
}

// The channels and the room left, on the first page the transponders in
// use and on a filtered list how many of its channels it shows; all empty
// without a document.
void TForm1::ShowCounts() {
  const bool open = session_.IsOpen() && documentOpen_;
  const bool browserPage = open && ui.PageControl1->currentWidget() == browser_;
  const ListCounts counts = CountLists(Data);
  ui.CountsPanel->setText(open ? CountsText(counts.tv, counts.radio, counts.free) : QString());
  ui.TransponderPanel->setText(
      browserPage
          ? tr("%1 of %2 transponders").arg(TranspondersInUse(Data)).arg(layout::kTransponderCount)
          : QString());
  ui.TransponderPanel->setVisible(browserPage);
  ShowFilterCount();
}

// Follows every key typed into the filter: only this field changes, and
// only when its text does, so typing does not lay out or repaint the rest
// of the status bar.
void TForm1::ShowFilterCount() {
  const bool filtered = session_.IsOpen() && documentOpen_ &&
                        ui.PageControl1->currentWidget() == channelLists_ &&
                        allChannels_->Filtering();
  const QString text = filtered ? allChannels_->ShownRowsText() : QString();
  if (ui.FilterPanel->text() != text) ui.FilterPanel->setText(text);
  if (ui.FilterPanel->isVisibleTo(ui.StatusBar1) != filtered) ui.FilterPanel->setVisible(filtered);
}

QString TForm1::CountsText(int tv, int radio, int free) {
  const auto grouped = [](int n) { return Isolated(ShownCount(n)); };
  return tr("TV %1 \u00b7 Radio %2 \u00b7 %3 free").arg(grouped(tv), grouped(radio), grouped(free));
}

void TForm1::SetUpGrids() {
  bool six = HasSixFavourites(Data.Variant);
  browser_->SetUpGrids(six);
  allChannels_->SetUpGrids(six);
  ui.PageControl1->setCurrentIndex(0);
  documentOpen_ = false;
  ShowCommandState();
}

}  // namespace vantor
