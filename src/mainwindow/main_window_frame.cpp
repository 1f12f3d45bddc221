#include <QKeySequence>
#include <QMenuBar>
#include <QStyle>
#include <QVBoxLayout>

#include "mainwindow/receiver_connection.h"
#include "mainwindow/tform1.h"
#include "mainwindow/widget_factory.h"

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

void TForm1::CreateMenus() {
  QMenu* file = Named(menuBar()->addMenu("&File"), "File1");
  Open1 = AddItem(file, "Open1", "&Open ...");
  Save1 = AddItem(file, "Save1", "&Save ...");
  SaveAs1 = AddItem(file, "SaveAs1", "Save &As ...");
  Close1 = AddItem(file, "Close1", "&Close ...");
  file->addSeparator();
  CreateListFileItems(file);
  file->addSeparator();
  Exit1 = AddItem(file, "Exit1", "E&xit");
  Open1->setShortcut(QKeySequence::Open);
  Save1->setShortcut(QKeySequence::Save);
  SaveAs1->setShortcut(QKeySequence::SaveAs);
  Close1->setShortcut(QKeySequence::Close);
  Exit1->setShortcut(QKeySequence::Quit);

  CreateEditMenu();
  Channel1 = Named(menuBar()->addMenu("&Channel"), "Channel1");

  QMenu* actions = Named(menuBar()->addMenu("&Actions"), "Actions1");
  R1 = Named(actions->addMenu("&Read From Receiver"), "R1");
  ReadDefaultData = AddItem(R1, "ReadDefaultData", "&Default Data");
  ReadUserData = AddItem(R1, "ReadUserData", "&User Data");
  W1 = Named(actions->addMenu("&Write To Receiver"), "W1");
  WriteDefaultData = AddItem(W1, "WriteDefaultData", "&Default Data");
  WriteUserData = AddItem(W1, "WriteUserData", "&User Data");
  QMenu* tools = Named(menuBar()->addMenu("&Tools"), "Tools1");
  Options1 = AddItem(tools, "Options1", "&Options");
  QMenu* help = Named(menuBar()->addMenu("&Help"), "Help1");
  About1 = AddItem(help, "About1", "&About");

  connect(Open1, &QAction::triggered, this, &TForm1::Open1Click);
  connect(Save1, &QAction::triggered, this, &TForm1::Save1Click);
  connect(SaveAs1, &QAction::triggered, this, [this] { SaveAs1Click(); });
  connect(Close1, &QAction::triggered, this, [this] { Close1Click(); });
  connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
  connect(ReadDefaultData, &QAction::triggered, this, &TForm1::ReadDefaultDataClick);
  connect(ReadUserData, &QAction::triggered, this, &TForm1::ReadUserDataClick);
  connect(WriteDefaultData, &QAction::triggered, this, &TForm1::WriteDefaultDataClick);
  connect(WriteUserData, &QAction::triggered, this, &TForm1::WriteUserDataClick);
  connect(Options1, &QAction::triggered, this, &TForm1::Options1Click);
  connect(About1, &QAction::triggered, this, &TForm1::About1Click);
}

void TForm1::CreateEditMenu() {
  QMenu* edit = Named(menuBar()->addMenu("&Edit"), "Edit1");
  Undo1 = AddItem(edit, "Undo1", "&Undo");
  Redo1 = AddItem(edit, "Redo1", "&Redo");
  Undo1->setShortcut(QKeySequence::Undo);
  Redo1->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  Undo1->setEnabled(false);
  Redo1->setEnabled(false);
  connect(Undo1, &QAction::triggered, this, &TForm1::Undo1Click);
  connect(Redo1, &QAction::triggered, this, &TForm1::Redo1Click);
}

void TForm1::CreateToolBar() {
  ToolBar1 = Named(addToolBar("ToolBar1"), "ToolBar1");
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setFixedHeight(kToolBarHeight);
  ToolBar1->setIconSize(QSize(18, 18));
  ToolBar1->toggleViewAction()->setVisible(false);
  setContextMenuPolicy(Qt::NoContextMenu);

  auto button = [this](const char* name, const QString& hint, QStyle::StandardPixmap icon,
                       auto handler) {
    auto* b = Named(new QToolButton(ToolBar1), name);
    b->setIcon(style()->standardIcon(icon));
    b->setToolTip(hint);
    b->setText(hint);
    b->setAutoRaise(true);
    b->setFixedSize(33, 25);
    ToolBar1->addWidget(b);
    connect(b, &QToolButton::clicked, this, handler);
    return b;
  };
  ToolButton1 =
      button("ToolButton1", "Open ...", QStyle::SP_DialogOpenButton, &TForm1::ToolButton1Click);
  ToolButton3 =
      button("ToolButton3", "Close ...", QStyle::SP_DialogCloseButton, &TForm1::ToolButton3Click);
  ToolButton2 = button("ToolButton2", "Save ...", QStyle::SP_DialogSaveButton,
                       [this] { ToolButton2Click(); });
  ToolButton5 =
      button("ToolButton5", "Save As ...", QStyle::SP_DriveFDIcon, &TForm1::ToolButton5Click);
  ToolBar1->addSeparator();
  ToolButton7 = button("ToolButton7", "Read Default Data From Reciver", QStyle::SP_ArrowDown,
                       &TForm1::ReadDefaultDataClick);
  ToolButton10 = button("ToolButton10", "Write Default Data To Receiver", QStyle::SP_ArrowUp,
                        &TForm1::WriteDefaultDataClick);
  ToolButton8 = button("ToolButton8", "Read User Data From Receiver", QStyle::SP_ArrowBack,
                       &TForm1::ReadUserDataClick);
  ToolButton9 = button("ToolButton9", "Write User Data To Reciver", QStyle::SP_ArrowForward,
                       &TForm1::WriteUserDataClick);
  ToolBar1->addSeparator();
  ToolButton6 =
      button("ToolButton6", "Option", QStyle::SP_FileDialogDetailedView, &TForm1::Options1Click);
  ToolButton4 =
      button("ToolButton4", "About", QStyle::SP_MessageBoxInformation, &TForm1::About1Click);
}

void TForm1::CreatePages() {
  auto* client = Named(new QWidget(this), "Client");
  setCentralWidget(client);
  PageControl1 = Named(new QTabWidget(client), "PageControl1");
  auto* l = new QVBoxLayout(client);
  l->setContentsMargins(12, 7, 12, 4);
  l->addWidget(PageControl1);
  browser_ = new BrowserPage(*this);
  allChannels_ = new AllChannelPage(*this);
  settings_ = new SettingsPage(*this);
  PageControl1->addTab(browser_, "Antenna+TP+Channel");
  PageControl1->addTab(allChannels_, "All Channel Edit");
  PageControl1->addTab(settings_, "System Setting");
  allChannels_->AddCommandsTo(Channel1);
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
    RefreshShownPage();
    ShowChannelMenuState();
  });
}

void TForm1::CreateStatusBar() {
  StatusBar1 = Named(statusBar(), "StatusBar1");
  // Permanent fields: hover tips and passing messages never erase them.
  StatusPanel1 = Named(new QLabel(StatusBar1), "StatusPanel1");
  StatusPanel2 = Named(new QLabel(StatusBar1), "StatusPanel2");
  BackupPanel = Named(new QLabel(StatusBar1), "BackupPanel");
  StatusPanel1->setMinimumWidth(120);
  StatusBar1->addPermanentWidget(StatusPanel1, 1);
  StatusBar1->addPermanentWidget(BackupPanel);
  StatusBar1->addPermanentWidget(StatusPanel2);
}

}  // namespace vantor
