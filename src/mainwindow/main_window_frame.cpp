/*
 * Builds the main window and its frame: the menus, the tool bar, the three tab pages and the
 * status bar. It also wires each menu command to a handler, and most handlers only forward to a
 * helper object made in the constructor. The receiver commands, list tools and print helpers all
 * share the window's session_ and use the window itself as their host. The construction order
 * matters. The tool buttons reuse the menu actions, so the menus must exist first. The
 * many-channel commands look up the "Edit1" and "Tools1" menus by name and use the all-channel
 * page, so they come after CreateMenus and CreatePages.
 */
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenuBar>
#include <QStyle>
#include <QVBoxLayout>

#include "dialogs/shortcuts_dialog.h"
#include "mainwindow/remembered_settings.h"
#include "mainwindow/tform1.h"
#include "mainwindow/widget_factory.h"
#include "platform/eliding_label.h"
#include "platform/page_tabs.h"

namespace vantor {

namespace {

constexpr int kClientWidth = 618;
constexpr int kClientHeight = 579;
constexpr int kToolBarHeight = 33;

}  // namespace

// The 8-point font is set before any page is made, so every child measures itself in it.
TForm1::TForm1(Ui& ui, QWidget* parent) : QMainWindow(parent), ui_(ui) {
  setObjectName("Form1");
  QFont f = font();
  f.setPointSize(8);
  setFont(f);
  setAcceptDrops(true);

  // The helpers are children of the window, so Qt deletes them with it. ListTools gets *this
  // twice: once as its edit path and once as its host.
  receiver_ = new ReceiverWindowCommands(session_, *this, this);
  recovery_ = new RecoveryKeeper(session_, *this, this);
  listTools_ = new ListTools(session_, *this, *this, this);
  print_ = new ChannelListPrint(session_, *this, ui_, this);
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
  // The list-file items and the print items each sit between separators, inside the File menu
  // between Recent Files and Exit.
  CreateListFileItems(file);
  file->addSeparator();
  CreatePrintItems(file);
  file->addSeparator();
  ui.Exit1 = AddItem(file, "Exit1", tr("E&xit"));
  // Standard key sequences give each platform's usual shortcut for open, save, close and quit.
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
  // The menu is rebuilt each time it is about to show. The first fill here gives it contents
  // before it is ever opened.
  connect(ui.RecentFiles1, &QMenu::aboutToShow, this, &TForm1::FillRecentFiles);
  FillRecentFiles();
}

void TForm1::FillRecentFiles() {
  // The menu is cleared first, so each fill replaces the old items instead of adding to them.
  ui.RecentFiles1->clear();
  const QStringList recent = RecentFiles();
  for (int i = 0; i < recent.size(); ++i) {
    const QString path = recent[i];
    QAction* item = ui.RecentFiles1->addAction(
        QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
    item->setToolTip(QDir::toNativeSeparators(path));
    // The path is captured by value, so each item opens its own file even after the list it came
    // from is gone.
    connect(item, &QAction::triggered, this, [this, path] { files_.OpenRecent(path); });
  }
  // An empty history shows one disabled placeholder, so the submenu never opens empty.
  if (recent.isEmpty()) ui.RecentFiles1->addAction(tr("No recent files"))->setEnabled(false);
}

// The Channel menu is read as the all-channel page fills it, whichever
// page is shown, so its commands are listed under it.
void TForm1::KeyboardShortcutsClick() {
  // The entries are gathered while the Channel menu holds the all-channel commands. The menu is
  // then set back for the shown page before the dialog opens.
  FillChannelMenu(allChannelCommands_);
  const QList<ShortcutEntry> entries = ShortcutEntries(*menuBar(), findChildren<QAction*>());
  ShowChannelMenuState();
  ShortcutsDialog dialog(this);
  dialog.ShowShortcuts(ui_, entries);
}

void TForm1::CreateListFileItems(QMenu* file) {
  // The three File items each forward to a handler that does nothing without an open document.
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

// Both actions go in just before `before`, followed by a separator. When `before` is Options, they
// stay grouped above it.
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
  // Redo answers to both Ctrl+Shift+Z and Ctrl+Y. Undo uses the platform's standard key.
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
  // The tool bar can't be moved, floated or hidden from its own menu. The window also offers no
  // context menu.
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
  // These lines read ui.Open1 and the other menu actions, so CreateMenus must have run first. The
  // buttons run left to right in this order: Open, Close, Save, Save As, then the four receiver
  // transfers, then Options and About.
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
  ui.PageControl1 = Named(new PageTabs(client), "PageControl1");
  auto* l = new QVBoxLayout(client);
  // The page control fills the central widget inside fixed margins of 12, 7, 12 and 4 pixels.
  l->setContentsMargins(12, 7, 12, 4);
  l->addWidget(ui.PageControl1);
  // Each page is made inside the window, in the window's font: a control
  // that measured itself in another font would keep asking for that room.
  browser_ = new BrowserPage(*this, ui.PageControl1);
  // The all-channel grid and the source list share a splitter whose panes can't collapse to
  // nothing. The source list stays hidden until Copy Channels From shows one.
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
  // Each page switch refreshes the page now shown and then updates which commands are enabled.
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
  // Each field is sized once, from a sample of its widest text using 8888 for every number. The
  // size is then fixed and the field cleared, so changing counts never make the status bar lay
  // itself out again.
  for (auto [field, widest] :
       {std::pair{ui.CountsPanel, CountsText(8888, 8888, 8888)},
        std::pair{ui.FilterPanel, AllChannelPage::ShowingText(8888, 8888)}}) {
    field->setText(widest);
    field->setFixedSize(field->sizeHint());
    field->clear();
  }
  // Only StatusPanel1 has a stretch factor, so it takes all the width the others leave.
  ui.StatusBar1->addPermanentWidget(ui.StatusPanel1, 1);
  ui.StatusBar1->addPermanentWidget(ui.BackupPanel);
  ui.StatusBar1->addPermanentWidget(ui.TransponderPanel);
  ui.StatusBar1->addPermanentWidget(ui.FilterPanel);
  ui.StatusBar1->addPermanentWidget(ui.CountsPanel);
  ui.StatusBar1->addPermanentWidget(ui.StatusPanel2);
}

void TForm1::ShowBackupPath(const QString& path) {
  // The label may elide its text, so the whole path is also the tool tip.
  ui.BackupPanel->setText(tr("Backup: ") + path);
  ui.BackupPanel->setToolTip(path);
}

// These handlers only forward to the receiver commands helper, which does its own checks.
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

// These four forward to the list tools, which ask for the file and run the edit.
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
  // OpenOther gives back nothing when no second document is opened, and then nothing changes.
  if (!documentOpen_) return;
  std::unique_ptr<DocumentSession> source = files_.OpenOther();
  if (!source) return;
  // The path is read before the session is moved, because source is empty after the std::move.
  const QString path = QString::fromStdString(source->FileName());
  // The source list lives on the All Channel Edit page, so that page is shown before the source
  // list takes ownership of the session.
  ui.PageControl1->setCurrentWidget(channelLists_);
  sourceList_->ShowSource(std::move(source), path);
}

}  // namespace vantor
