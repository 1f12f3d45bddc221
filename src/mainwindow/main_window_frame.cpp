#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeySequence>
#include <QMenuBar>
#include <QStyle>
#include <algorithm>

#include "mainwindow/grid_texts.h"
#include "mainwindow/tform1.h"

namespace vantor {

namespace {

constexpr int kClientWidth = 618;
constexpr int kClientHeight = 579;
constexpr int kToolBarHeight = 33;

const QString kAntennaHint =
    "Mouse Right Button for Edit Menu,Left button double click for Edit Attena";
const QString kTransponderHint =
    "Mouse Right Button for Edit Menu,Left button double click for Edit Transponder";
const QString kChannelHint =
    "Mouse Right Button for Edit Menu,Left button double click for Edit Service";

template <typename T>
T* Named(T* object, const char* name) {
  object->setObjectName(QString::fromLatin1(name));
  return object;
}

QAction* AddItem(QMenu* menu, const char* name, const QString& caption) {
  return Named(menu->addAction(caption), name);
}

// The grids hold many narrow columns: a condensed face, where there is one,
// keeps them close to their laid-out widths.
QFont GridFont() {
  QFont f = QApplication::font();
  const QString condensed = QStringLiteral("DejaVu Sans Condensed");
  if (QFontDatabase::hasFamily(condensed)) f.setFamily(condensed);
  f.setPointSize(8);
  return f;
}

// The column widths are laid out for a narrow 8-point font; a wider one gets
// proportionally wider columns so that titles and values stay readable.
double GridWidthScale(const QFont& font) {
  constexpr double kLayoutWidthOfSatelliteName = 64.0;
  double needed = QFontMetrics(font).horizontalAdvance("Satellite Name") + 6;
  return std::max(1.0, needed / kLayoutWidthOfSatelliteName);
}

StringGrid* MakeGrid(QWidget* parent, const char* name, QRect geometry, const QString& hint,
                     const std::vector<int>& widths) {
  auto* g = Named(new StringGrid(parent), name);
  g->setGeometry(geometry);
  g->setToolTip(hint);
  g->setFont(GridFont());
  g->setFocusPolicy(Qt::ClickFocus);  // no tab stop
  // The toolkit's default size for a new grid: 5 columns, 5 rows.
  g->SetColCount(5);
  g->SetRowCount(5);
  g->SetFixedRows(1);
  g->SetWidthScale(GridWidthScale(g->font()));
  g->SetColWidths(widths);
  return g;
}

QRadioButton* MakeRadio(QWidget* parent, const char* name, QRect geometry, const QString& caption) {
  auto* r = Named(new QRadioButton(caption, parent), name);
  r->setGeometry(geometry);
  r->resize(std::max(geometry.width(), r->sizeHint().width()), geometry.height());
  return r;
}

QLabel* MakeLabel(QWidget* parent, const char* name, int left, const QString& caption) {
  auto* l = Named(new QLabel(caption, parent), name);
  l->move(left, 0);
  l->adjustSize();
  return l;
}

// A count label placed at its layout position, or just after its caption
// when the caption's font is wider than the layout expects.
QLabel* MakeValueLabel(QWidget* parent, const char* name, int left, const QLabel* caption) {
  QLabel* l = MakeLabel(parent, name, std::max(left, caption->geometry().right() + 5), "0");
  l->setMinimumWidth(40);
  return l;
}

}  // namespace

TForm1::TForm1(Ui& ui, QWidget* parent) : QMainWindow(parent), ui_(ui) {
  setObjectName("Form1");
  setWindowTitle(kProgramTitle);
  QFont f = font();
  f.setPointSize(8);
  setFont(f);
  setAcceptDrops(true);

  CreateMenus();
  CreateToolBar();
  CreatePages();
  StatusBar1 = Named(statusBar(), "StatusBar1");
  StatusBar1->setSizeGripEnabled(false);
  ConnectGrids();

  // A fixed frame, as a tool window: the page layout is laid out in pixels.
  adjustSize();
  setFixedSize(kClientWidth, menuBar()->sizeHint().height() + kClientHeight);
  FormCreate();
}

void TForm1::CreateMenus() {
  QMenu* file = Named(menuBar()->addMenu("&File"), "File1");
  Open1 = AddItem(file, "Open1", "&Open ...");
  Save1 = AddItem(file, "Save1", "&Save ...");
  SaveAs1 = AddItem(file, "SaveAs1", "Save &As ...");
  Close1 = AddItem(file, "Close1", "&Close ...");
  file->addSeparator();
  Exit1 = AddItem(file, "Exit1", "E&xit");
  Open1->setShortcut(QKeySequence::Open);
  Save1->setShortcut(QKeySequence::Save);
  SaveAs1->setShortcut(QKeySequence::SaveAs);
  Close1->setShortcut(QKeySequence::Close);
  Exit1->setShortcut(QKeySequence::Quit);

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

void TForm1::CreateFirstPage() {
  QFont groupFont = font();
  groupFont.setPointSize(10);
  GroupBox1 = Named(new QGroupBox(" Antenna ", TabSheet1), "GroupBox1");
  GroupBox1->setGeometry(0, 0, 321, 241);
  GroupBox1->setFont(groupFont);
  StringGrid1 = MakeGrid(GroupBox1, "StringGrid1", {8, 24, 305, 209}, kAntennaHint,
                         {25, 72, 58, 68, 31, 45, 75});
  GroupBox2 = Named(new QGroupBox(" Transponder ", TabSheet1), "GroupBox2");
  GroupBox2->setGeometry(322, 0, 259, 241);
  GroupBox2->setFont(groupFont);
  StringGrid2 =
      MakeGrid(GroupBox2, "StringGrid2", {8, 24, 241, 209}, kTransponderHint, {26, 44, 47, 43, 45});
  RadioButton1 = MakeRadio(TabSheet1, "RadioButton1", {8, 248, 41, 17}, "TV");
  RadioButton2 = MakeRadio(TabSheet1, "RadioButton2", {56, 248, 49, 17}, "Radio");
  RadioButton1->setChecked(true);
  StringGrid3 = MakeGrid(TabSheet1, "StringGrid3", {8, 268, 573, 213}, kChannelHint,
                         {25, 103, 61, 44, 45, 47, 46, 37, 37, 39, 38, 38});

  PopupMenu1 = Named(new QMenu(this), "PopupMenu1");
  EditAntennaData1 = AddItem(PopupMenu1, "EditAntennaData1", "Edit Antenna Data");
  EditSatelliteName1 = AddItem(PopupMenu1, "EditSatelliteName1", "Edit Satellite Name");
  AddANewTransponder1 = AddItem(PopupMenu1, "AddANewTransponder1", "Add a new transponder");
  PopupMenu2 = Named(new QMenu(this), "PopupMenu2");
  EditThisTransponder = AddItem(PopupMenu2, "EditThisTransponder", "Edit this transponder");
  AddANewTransponder2 = AddItem(PopupMenu2, "AddANewTransponder2", "Add a new transponder");
  DeleteThisTrnasponder = AddItem(PopupMenu2, "DeleteThisTrnasponder", "Detete this transponder");
  AddANewChannel = AddItem(PopupMenu2, "AddANewChannel", "Add a new channel");
  PopupMenu3 = Named(new QMenu(this), "PopupMenu3");
  EditThisChannel1 = AddItem(PopupMenu3, "EditThisChannel1", "Edit This Channel");
  AddNewChannel = AddItem(PopupMenu3, "AddNewChannel", "Add New Channel");
  DeleteThisChannel = AddItem(PopupMenu3, "DeleteThisChannel", "Delete This Channel");

  connect(EditAntennaData1, &QAction::triggered, this, &TForm1::EditAntennaData1Click);
  connect(EditSatelliteName1, &QAction::triggered, this, &TForm1::EditSatelliteName1Click);
  connect(AddANewTransponder1, &QAction::triggered, this, &TForm1::AddANewTransponder1Click);
  connect(EditThisTransponder, &QAction::triggered, this, &TForm1::EditThisTransponderClick);
  connect(AddANewTransponder2, &QAction::triggered, this, &TForm1::AddANewTransponder2Click);
  connect(DeleteThisTrnasponder, &QAction::triggered, this, &TForm1::DeleteThisTrnasponderClick);
  connect(AddANewChannel, &QAction::triggered, this, &TForm1::AddANewChannelClick);
  connect(EditThisChannel1, &QAction::triggered, this, &TForm1::EditThisChannel1Click);
  connect(AddNewChannel, &QAction::triggered, this, &TForm1::AddNewChannelClick);
  connect(DeleteThisChannel, &QAction::triggered, this, &TForm1::DeleteThisChannelClick);
  connect(RadioButton1, &QRadioButton::clicked, this, &TForm1::RadioButton1Click);
  connect(RadioButton2, &QRadioButton::clicked, this, &TForm1::RadioButton2Click);
}

void TForm1::CreateSecondPage() {
  RadioButton3 = MakeRadio(TabSheet2, "RadioButton3", {16, 4, 41, 17}, "TV");
  RadioButton4 = MakeRadio(TabSheet2, "RadioButton4", {56, 4, 57, 17}, "Radio");
  RadioButton3->setChecked(true);
  Label34 =
      MakeValueLabel(TabSheet2, "Label34", 200, MakeLabel(TabSheet2, "Label31", 144, "Total TV :"));
  Label35 = MakeValueLabel(TabSheet2, "Label35", 344,
                           MakeLabel(TabSheet2, "Label32", 272, "Total Radio :"));
  Label36 = MakeValueLabel(TabSheet2, "Label36", 473,
                           MakeLabel(TabSheet2, "Label33", 408, "All Channel :"));
  StringGrid4 = MakeGrid(TabSheet2, "StringGrid4", {4, 24, 573, 453}, kChannelHint,
                         {38, 101, 61, 44, 45, 47, 46, 37, 37, 39, 38, 38, 33, 75, 35, 47, 49, 42});
  StringGrid4->SetRangeSelect(true);
  StringGrid4->SetRowMoving(true);

  PopupMenu4 = Named(new QMenu(this), "PopupMenu4");
  EditThisChannel2 = AddItem(PopupMenu4, "EditThisChannel2", "Edit This Channel");
  AddNewCha1 = AddItem(PopupMenu4, "AddNewCha1", "Add a New Channel");
  DeleteThisChannel1 = AddItem(PopupMenu4, "DeleteThisChannel1", "Delete This Channel");
  MoveMark1 = AddItem(PopupMenu4, "MoveMark1", "Move Mark");
  MoveCancel1 = AddItem(PopupMenu4, "MoveCancel1", "Move Cancel");
  MoveTo1 = AddItem(PopupMenu4, "MoveTo1", "Move Here");
  Sort1 = Named(PopupMenu4->addMenu("Sort"), "Sort1");
  SetPopupMenu4Normal();

  struct SortItem {
    const char* name;
    const char* caption;
    int code;
  };
  static const SortItem kSortItems[] = {
      {"ByProgramNameAZ1", "By Program Name(A-Z)", 1},
      {"SortBy1", "By Program Name(Z-A)", 1},
      {"SortByFav11", "By Fav1", 8},
      {"SortByFav21", "By Fav2", 9},
      {"SortByFav31", "By Fav3", 10},
      {"SortByFav41", "By Fav4", 11},
      {"SortByFav51", "By Fav5", 12},
      {"SortByFav61", "By Fav6", 13},
      {"SortByAnt1", "By Ant", 14},
      {"SortByTp1", "By Tp", 16},
      {"SortByLock1", "By Lock", 7},
  };
  for (const SortItem& item : kSortItems) {
    QAction* a = AddItem(Sort1, item.name, item.caption);
    connect(a, &QAction::triggered, this, [this, code = item.code] { SortChannels(code); });
  }

  connect(EditThisChannel2, &QAction::triggered, this, &TForm1::EditThisChannel2Click);
  connect(AddNewCha1, &QAction::triggered, this, &TForm1::AddNewCha1Click);
  connect(DeleteThisChannel1, &QAction::triggered, this, &TForm1::DeleteThisChannel1Click);
  connect(MoveMark1, &QAction::triggered, this, &TForm1::MoveMark1Click);
  connect(MoveCancel1, &QAction::triggered, this, &TForm1::MoveCancel1Click);
  connect(MoveTo1, &QAction::triggered, this, &TForm1::MoveTo1Click);
  connect(RadioButton3, &QRadioButton::clicked, this, &TForm1::RadioButton3Click);
  connect(RadioButton4, &QRadioButton::clicked, this, &TForm1::RadioButton4Click);
}

void TForm1::CreatePages() {
  auto* client = Named(new QWidget(this), "Client");
  setCentralWidget(client);
  PageControl1 = Named(new QTabWidget(client), "PageControl1");
  PageControl1->setGeometry(12, 40 - kToolBarHeight, 593, 513);
  TabSheet1 = Named(new QWidget, "TabSheet1");
  TabSheet2 = Named(new QWidget, "TabSheet2");
  TabSheet3 = Named(new QWidget, "TabSheet3");
  PageControl1->addTab(TabSheet1, "Antenna+TP+Channel");
  PageControl1->addTab(TabSheet2, "All Channel Edit");
  PageControl1->addTab(TabSheet3, "System Setting");
  CreateFirstPage();
  CreateSecondPage();
}

void TForm1::ConnectGrids() {
  connect(StringGrid1, &StringGrid::MouseDown, this, &TForm1::StringGrid1MouseDown);
  connect(StringGrid1, &StringGrid::Click, this, &TForm1::StringGrid1Click);
  connect(StringGrid1, &StringGrid::DblClick, this, &TForm1::StringGrid1DblClick);
  connect(StringGrid2, &StringGrid::MouseDown, this, &TForm1::StringGrid2MouseDown);
  connect(StringGrid2, &StringGrid::Click, this, &TForm1::StringGrid2Click);
  connect(StringGrid2, &StringGrid::DblClick, this, &TForm1::StringGrid2DblClick);
  connect(StringGrid3, &StringGrid::MouseDown, this, &TForm1::StringGrid3MouseDown);
  connect(StringGrid3, &StringGrid::DblClick, this, &TForm1::StringGrid3DblClick);
  connect(StringGrid4, &StringGrid::MouseDown, this, &TForm1::StringGrid4MouseDown);
  connect(StringGrid4, &StringGrid::MouseUp, this, &TForm1::StringGrid4MouseUp);
  connect(StringGrid4, &StringGrid::DblClick, this, &TForm1::StringGrid4DblClick);
  connect(StringGrid4, &StringGrid::RowMoved, this, &TForm1::StringGrid4RowMoved);
  ConnectKeyboard();
}

void TForm1::ConnectKeyboard() {
  // Moving through a grid of the first page with the keys selects as a press
  // on the row would, and the context-menu key opens the row's menu, so
  // every command can be reached without a mouse.
  connect(StringGrid1, &StringGrid::KeyRowChanged, this, [this](int row) {
    Selection.AntennaGridRow = row;
    Selection.CurrentAntenna = row - 1;
  });
  connect(StringGrid2, &StringGrid::KeyRowChanged, this,
          [this](int row) { Selection.CurrentTransponderRow = row; });
  connect(StringGrid3, &StringGrid::KeyRowChanged, this, [this](int row) {
    int col = ChannelNumberColumn(HasSixFavouriteColumns());
    Selection.SelectedChannelNumber = StringGrid3->Cells(col, row).trimmed().toInt();
    Selection.ChannelIsTv = RadioButton1->isChecked();
  });
  const std::pair<StringGrid*, void (TForm1::*)(Qt::MouseButton, Qt::KeyboardModifiers, int, int)>
      menus[] = {{StringGrid1, &TForm1::StringGrid1MouseDown},
                 {StringGrid2, &TForm1::StringGrid2MouseDown},
                 {StringGrid3, &TForm1::StringGrid3MouseDown},
                 {StringGrid4, &TForm1::StringGrid4MouseDown}};
  for (auto [grid, handler] : menus) {
    connect(grid, &StringGrid::ContextKey, this, [this, grid, handler] {
      grid->scrollTo(grid->model()->index(grid->Row() - grid->FixedRows(), grid->FixedCols()));
      QPoint p = grid->CellRect(grid->FixedCols(), grid->Row()).center();
      (this->*handler)(Qt::RightButton, Qt::NoModifier, p.x(), p.y());
    });
  }
}

void TForm1::SetPopupMenu4Normal() {
  for (QAction* a : {EditThisChannel2, AddNewCha1, DeleteThisChannel1, MoveMark1})
    a->setEnabled(true);
  Sort1->menuAction()->setEnabled(true);
  MoveCancel1->setEnabled(false);
  MoveTo1->setEnabled(false);
}

}  // namespace vantor
