#include "mainwindow/browser_page.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/image_version.h"
#include "image/order_lists.h"
#include "image/transponder_removal.h"
#include "mainwindow/confirmation_texts.h"
#include "mainwindow/grid_cells.h"
#include "mainwindow/grid_texts.h"
#include "mainwindow/widget_factory.h"
#include "session/edits/named_edits.h"

namespace vantor {

namespace {

const char* const kAntennaHint =
    QT_TRANSLATE_NOOP("vantor::BrowserPage",
                      "Mouse Right Button for Edit Menu,Left button double click for Edit Attena");
const char* const kTransponderHint = QT_TRANSLATE_NOOP(
    "vantor::BrowserPage",
    "Mouse Right Button for Edit Menu,Left button double click for Edit Transponder");
const char* const kChannelHint =
    QT_TRANSLATE_NOOP("vantor::BrowserPage",
                      "Mouse Right Button for Edit Menu,Left button double click for Edit Service");

// A satellite index that names no satellite: its transponder records are free.
constexpr uint8_t kNoSatellite = 63;

// The data cell under a grid position, or false when it is the title row or
// outside the cells.
// A press on a data cell highlights its row, so that the row a menu or a
// command then acts on is the one shown; false for a press elsewhere.
bool HighlightPressedRow(StringGrid& grid, int x, int y) {
  int col = -1;
  int row = -1;
  grid.MouseToCell(x, y, col, row);
  if (row < 1 || row >= grid.RowCount() || col < 0 || col >= grid.ColCount()) return false;
  grid.SetRow(row);
  return true;
}

}  // namespace

BrowserPage::BrowserPage(PageHost& host, QWidget* parent)
    : QWidget(parent), host_(host), data_(host.EditedData()), selection_(host.SharedSelection()) {
  setObjectName("TabSheet1");
  CreateControls();
  ConnectControls();
  EnableGrids(false);  // no document yet
}

void BrowserPage::CreateControls() {
  QFont groupFont = font();
  groupFont.setPointSize(10);
  ui.GroupBox1 = Named(new QGroupBox(tr(" Antenna "), this), "GroupBox1");
  ui.GroupBox1->setFont(groupFont);
  // The tone column (22K) is wide enough for the word for "None" in each language.
  ui.StringGrid1 =
      MakeGrid(ui.GroupBox1, "StringGrid1", tr(kAntennaHint), {25, 72, 58, 68, 38, 45, 75});
  ui.StringGrid1->SetTextFitColumns({1});  // satellite names
  ui.GroupBox2 = Named(new QGroupBox(tr(" Transponder "), this), "GroupBox2");
  ui.GroupBox2->setFont(groupFont);
  ui.StringGrid2 =
      MakeGrid(ui.GroupBox2, "StringGrid2", tr(kTransponderHint), {26, 44, 47, 43, 45});
  ui.RadioButton1 = MakeRadio(this, "RadioButton1", tr("TV"));
  ui.RadioButton2 = MakeRadio(this, "RadioButton2", tr("Radio"));
  ui.RadioButton1->setChecked(true);
  ui.StringGrid3 = MakeGrid(this, "StringGrid3", tr(kChannelHint),
                            {25, 103, 61, 44, 45, 47, 46, 37, 37, 39, 38, 38});

  // The grids grow with the window; at the designed size they stand where
  // the page was laid out (antenna 321 and transponder 259 pixels wide, the
  // channel grid below them).
  for (auto [box, grid] :
       {std::pair{ui.GroupBox1, ui.StringGrid1}, std::pair{ui.GroupBox2, ui.StringGrid2}}) {
    auto* l = new QVBoxLayout(box);
    l->setContentsMargins(8, 6, 8, 8);
    l->addWidget(grid);
  }
  auto* boxes = new QHBoxLayout;
  boxes->setSpacing(1);
  boxes->addWidget(ui.GroupBox1, 321);
  boxes->addWidget(ui.GroupBox2, 259);
  auto* radios = new QHBoxLayout;
  radios->setContentsMargins(8, 0, 0, 0);
  radios->addWidget(ui.RadioButton1);
  radios->addWidget(ui.RadioButton2);
  radios->addStretch(1);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 4, 4);
  page->setSpacing(2);
  page->addLayout(boxes, 241);
  page->addLayout(radios);
  auto* channels = new QHBoxLayout;
  channels->setContentsMargins(8, 0, 0, 0);
  channels->addWidget(ui.StringGrid3);
  page->addLayout(channels, 213);

  ui.PopupMenu1 = Named(new QMenu(this), "PopupMenu1");
  ui.EditAntennaData1 = AddItem(ui.PopupMenu1, "EditAntennaData1", tr("Edit Antenna Data"));
  ui.EditSatelliteName1 = AddItem(ui.PopupMenu1, "EditSatelliteName1", tr("Edit Satellite Name"));
  ui.AddANewTransponder1 =
      AddItem(ui.PopupMenu1, "AddANewTransponder1", tr("Add a new transponder"));
  ui.PopupMenu2 = Named(new QMenu(this), "PopupMenu2");
  ui.EditThisTransponder =
      AddItem(ui.PopupMenu2, "EditThisTransponder", tr("Edit this transponder"));
  ui.AddANewTransponder2 =
      AddItem(ui.PopupMenu2, "AddANewTransponder2", tr("Add a new transponder"));
  ui.DeleteThisTrnasponder =
      AddItem(ui.PopupMenu2, "DeleteThisTrnasponder", tr("Detete this transponder"));
  ui.AddANewChannel = AddItem(ui.PopupMenu2, "AddANewChannel", tr("Add a new channel"));
  ui.PopupMenu3 = Named(new QMenu(this), "PopupMenu3");
  ui.EditThisChannel1 = AddItem(ui.PopupMenu3, "EditThisChannel1", tr("Edit This Channel"));
  ui.AddNewChannel = AddItem(ui.PopupMenu3, "AddNewChannel", tr("Add New Channel"));
  ui.DeleteThisChannel = AddItem(ui.PopupMenu3, "DeleteThisChannel", tr("Delete This Channel"));
}

void BrowserPage::ConnectControls() {
  connect(ui.EditAntennaData1, &QAction::triggered, this, &BrowserPage::EditAntennaData1Click);
  connect(ui.EditSatelliteName1, &QAction::triggered, this, &BrowserPage::EditSatelliteName1Click);
  connect(ui.AddANewTransponder1, &QAction::triggered, this,
          &BrowserPage::AddANewTransponder1Click);
  connect(ui.EditThisTransponder, &QAction::triggered, this,
          &BrowserPage::EditThisTransponderClick);
  connect(ui.AddANewTransponder2, &QAction::triggered, this,
          &BrowserPage::AddANewTransponder2Click);
  connect(ui.DeleteThisTrnasponder, &QAction::triggered, this,
          &BrowserPage::DeleteThisTrnasponderClick);
  connect(ui.AddANewChannel, &QAction::triggered, this, &BrowserPage::AddANewChannelClick);
  // The channel menu acts on the highlighted channel row, however it was
  // highlighted.
  connect(ui.EditThisChannel1, &QAction::triggered, this, [this] {
    TakeChannelOfHighlightedRow();
    EditThisChannel1Click();
  });
  connect(ui.AddNewChannel, &QAction::triggered, this, &BrowserPage::AddNewChannelClick);
  connect(ui.DeleteThisChannel, &QAction::triggered, this, [this] {
    TakeChannelOfHighlightedRow();
    DeleteThisChannelClick();
  });
  connect(ui.RadioButton1, &QRadioButton::clicked, this, &BrowserPage::RadioButton1Click);
  connect(ui.RadioButton2, &QRadioButton::clicked, this, &BrowserPage::RadioButton2Click);

  connect(ui.StringGrid1, &StringGrid::MouseDown, this, &BrowserPage::StringGrid1MouseDown);
  connect(ui.StringGrid1, &StringGrid::Click, this, &BrowserPage::StringGrid1Click);
  connect(ui.StringGrid1, &StringGrid::DblClick, this, &BrowserPage::StringGrid1DblClick);
  connect(ui.StringGrid2, &StringGrid::MouseDown, this, &BrowserPage::StringGrid2MouseDown);
  connect(ui.StringGrid2, &StringGrid::Click, this, &BrowserPage::StringGrid2Click);
  connect(ui.StringGrid2, &StringGrid::DblClick, this, &BrowserPage::StringGrid2DblClick);
  connect(ui.StringGrid3, &StringGrid::MouseDown, this, &BrowserPage::StringGrid3MouseDown);
  connect(ui.StringGrid3, &StringGrid::DblClick, this, &BrowserPage::StringGrid3DblClick);
  connect(ui.StringGrid3, &StringGrid::Click, this, &BrowserPage::ChannelRowChanged);
  connect(ui.StringGrid3, &StringGrid::KeyRowChanged, this,
          [this] { TakeChannelOfHighlightedRow(); });
  // Enter and F2 edit the highlighted row, as a double click does.
  connect(ui.StringGrid1, &StringGrid::EditKey, this, &BrowserPage::StringGrid1DblClick);
  connect(ui.StringGrid2, &StringGrid::EditKey, this, &BrowserPage::StringGrid2DblClick);
  connect(ui.StringGrid3, &StringGrid::EditKey, this, &BrowserPage::StringGrid3DblClick);
  connect(ui.StringGrid2, &StringGrid::DeleteKey, this, &BrowserPage::DeleteThisTrnasponderClick);
  connect(ui.StringGrid3, &StringGrid::DeleteKey, this, [this] {
    TakeChannelOfHighlightedRow();
    DeleteThisChannelClick();
  });
  // The context-menu key opens the highlighted row's menu.
  const std::pair<StringGrid*,
                  void (BrowserPage::*)(Qt::MouseButton, Qt::KeyboardModifiers, int, int)>
      menus[] = {{ui.StringGrid1, &BrowserPage::StringGrid1MouseDown},
                 {ui.StringGrid2, &BrowserPage::StringGrid2MouseDown},
                 {ui.StringGrid3, &BrowserPage::StringGrid3MouseDown}};
  for (auto [grid, handler] : menus) {
    connect(grid, &StringGrid::ContextKey, this, [this, grid, handler] {
      QPoint p = grid->HighlightedRowPoint();
      (this->*handler)(Qt::RightButton, Qt::NoModifier, p.x(), p.y());
    });
  }
}

void BrowserPage::SetUpGrids(bool sixFavourites) {
  ResetGrid(*ui.StringGrid1, AntennaGridTitles(), 20);
  ResetGrid(*ui.StringGrid2, TransponderGridTitles(), 20);
  ResetGrid(*ui.StringGrid3, ChannelGridTitles(sixFavourites), 20);
}

void BrowserPage::Clear() {
  ui.GroupBox2->setTitle(tr(" Transponder "));
  EnableGrids(false);
}

// The grids and the switch take input while a document is open; they are
// switched only when that changes, as each switch restyles them whole.
void BrowserPage::EnableGrids(bool on) {
  for (QWidget* w : std::initializer_list<QWidget*>{ui.StringGrid1, ui.StringGrid2, ui.StringGrid3,
                                                    ui.RadioButton1, ui.RadioButton2})
    w->setEnabled(on);
}

bool BrowserPage::HasSixFavouriteColumns() const {
  // The channel grids follow the layout SetUpGrids gave them, not the version
  // of whatever image is current now.
  return ui.StringGrid3->ColCount() == ChannelGridColumns(true);
}

void BrowserPage::ShowDocument() {
  FillAntennaGrid();
  EnableGrids(true);
  // Another document starts at its first antenna and transponder.
  selection_.CurrentTransponderRow = 1;
  SelectAntennaRow(1);
}

void BrowserPage::Refresh(const DocumentChanges& changed) {
  // The antenna grid's rows are the 64 records, so its highlighted row stays.
  if (changed.antennas) FillAntennaGrid();
  const int a = AntennaOfGridRow();
  // The transponder box's title names the antenna's satellite.
  const bool transponders = changed.changedAntennas.Has(a) || changed.changedSatellites.Any() ||
                            ShowsChangedTransponder(changed);
  if (!transponders && !changed.channelRecords && !changed.tvList && !changed.radioList) return;
  if (transponders)
    SelectAntennaRow(selection_.AntennaGridRow);
  else
    ShowChannelsOfTransponder();
}

// A changed transponder of the shown satellite, or one the grid showed
// before the edit.
bool BrowserPage::ShowsChangedTransponder(const DocumentChanges& changed) const {
  if (!changed.changedTransponders.Any()) return false;
  const int a = AntennaOfGridRow();
  if (a < 0 || a >= layout::kAntennaCount) return false;
  const uint8_t satellite = AntennaSatellite(data_.WorkingImage, a);
  for (int t = 0; t < layout::kTransponderCount; ++t)
    if (changed.changedTransponders.Has(t) &&
        TransponderSatellite(data_.WorkingImage, t) == satellite)
      return true;
  for (int r = 1; r < ui.StringGrid2->RowCount(); ++r)
    if (changed.changedTransponders.Has(TransponderOfGridRow(r))) return true;
  return false;
}

void BrowserPage::ShowPopup(QMenu* menu, StringGrid* grid, int x, int y) {
  menu->popup(grid->mapToGlobal(QPoint(x, y)));
}

void BrowserPage::FillAntennaGrid() {
  StringGrid::Update update(*ui.StringGrid1);
  ui.StringGrid1->SetRowCount(layout::kAntennaCount + 1);
  for (int a = 0; a < layout::kAntennaCount; ++a)
    ui.StringGrid1->SetRowTexts(a + 1, AntennaRowTexts(data_.WorkingImage, a), a);
}

int BrowserPage::AntennaOfGridRow() const {
  return int(ui.StringGrid1->Key(selection_.AntennaGridRow));
}

int BrowserPage::TransponderOfGridRow(int row) const {
  return int(ui.StringGrid2->Key(row));
}

// Highlights antenna row `row` and shows its transponders and channels.
void BrowserPage::SelectAntennaRow(int row) {
  {
    QSignalBlocker quiet(ui.StringGrid1);
    ui.StringGrid1->SetRow(std::clamp(row, 1, ui.StringGrid1->RowCount() - 1));
  }
  ShowTranspondersOfAntenna();
}

// Highlights transponder row `row` (the last one when the list is shorter)
// and shows its channels.
void BrowserPage::SelectTransponderRow(int row) {
  {
    QSignalBlocker quiet(ui.StringGrid2);
    ui.StringGrid2->SetRow(std::clamp(row, 1, ui.StringGrid2->RowCount() - 1));
  }
  ShowChannelsOfTransponder();
}

void BrowserPage::StringGrid1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x,
                                       int y) {
  if (HighlightPressedRow(*ui.StringGrid1, x, y) && button == Qt::RightButton)
    ShowPopup(ui.PopupMenu1, ui.StringGrid1, x, y);
}

void BrowserPage::StringGrid1Click() {
  ShowTranspondersOfAntenna();
}

// The highlighted antenna's transponders, and the channels of the one
// highlighted among them.
void BrowserPage::ShowTranspondersOfAntenna() {
  selection_.AntennaGridRow = ui.StringGrid1->Row();
  int a = AntennaOfGridRow();
  if (a < 0 || a >= layout::kAntennaCount) return;
  selection_.CurrentAntenna = a;
  uint8_t satellite = AntennaSatellite(data_.WorkingImage, a);
  ui.GroupBox2->setTitle(
      tr("Transponder [ %1 ] ").arg(ui.StringGrid1->Cells(1, selection_.AntennaGridRow)));
  FillTransponderGrid(satellite);
  // The transponder row stays where it was, within the new list.
  SelectTransponderRow(selection_.CurrentTransponderRow);
}

void BrowserPage::StringGrid1DblClick() {
  EditAntennaData1Click();
}

void BrowserPage::FillTransponderGrid(uint8_t satellite) {
  StringGrid::Update update(*ui.StringGrid2);
  int r = 1;
  // The records of satellite 63 are free records, not transponders of an
  // unused antenna.
  for (int t = 0; satellite != kNoSatellite && t < layout::kTransponderCount; ++t) {
    if (TransponderSatellite(data_.WorkingImage, t) != satellite) continue;
    if (r >= ui.StringGrid2->RowCount()) ui.StringGrid2->SetRowCount(r + 1);
    ui.StringGrid2->SetRowTexts(r, TransponderRowTexts(data_.WorkingImage, r, t), t);
    ++r;
  }
  if (r > 1) {
    ui.StringGrid2->SetRowCount(r);
  } else {
    // An empty list is one blank row: a stale transponder number there would
    // make the commands act on it.
    ui.StringGrid2->SetRowCount(2);
    ui.StringGrid2->ShowBlankRow(1);
  }
}

void BrowserPage::StringGrid2MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x,
                                       int y) {
  if (HighlightPressedRow(*ui.StringGrid2, x, y) && button == Qt::RightButton)
    ShowPopup(ui.PopupMenu2, ui.StringGrid2, x, y);
}

void BrowserPage::StringGrid2Click() {
  ShowChannelsOfTransponder();
}

// The channels of the highlighted transponder, of the list the switch names.
void BrowserPage::ShowChannelsOfTransponder() {
  FillChannelGrid();
  emit ChannelRowChanged();
}

void BrowserPage::FillChannelGrid() {
  selection_.CurrentTransponderRow = ui.StringGrid2->Row();
  int a = AntennaOfGridRow();
  if (a < 0 || a >= layout::kAntennaCount) return;
  {
    StringGrid::Update update(*ui.StringGrid3);
    ui.StringGrid3->SetRowCount(2);
    ui.StringGrid3->ShowBlankRow(1);
    selection_.CurrentTransponder = TransponderOfGridRow(selection_.CurrentTransponderRow);
    if (selection_.CurrentTransponder < 0) return;
    bool tv = ui.RadioButton1->isChecked();
    bool six = HasSixFavouriteColumns();
    int r = 1;
    for (int c : ChannelsOfTransponder(data_, a, selection_.CurrentTransponder, tv)) {
      if (r > 1) ui.StringGrid3->SetRowCount(r + 1);
      ui.StringGrid3->SetRowTexts(r, ChannelRowTexts(data_.WorkingImage, r, c, six),
                                  ChannelRowKey(tv, ChannelNumber(data_.WorkingImage, c)));
      ++r;
    }
  }
}

void BrowserPage::StringGrid2DblClick() {
  EditThisTransponderClick();
}

QList<QAction*> BrowserPage::ChannelCommands() const {
  return {ui.EditThisChannel1, ui.AddNewChannel, ui.DeleteThisChannel};
}

bool BrowserPage::ChannelHighlighted() const {
  return HighlightedChannel() > 0;
}

// The channel number the highlighted row of the channel grid shows; 0 on
// the blank row of a transponder without channels.
int BrowserPage::HighlightedChannel() const {
  return ChannelOfKey(ui.StringGrid3->Key(ui.StringGrid3->Row()), ui.RadioButton1->isChecked());
}

void BrowserPage::TakeChannelOfHighlightedRow() {
  selection_.SelectedChannelNumber = HighlightedChannel();
  selection_.ChannelIsTv = ui.RadioButton1->isChecked();
}

void BrowserPage::StringGrid3MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x,
                                       int y) {
  if (!HighlightPressedRow(*ui.StringGrid3, x, y)) return;
  TakeChannelOfHighlightedRow();
  if (button == Qt::RightButton) ShowPopup(ui.PopupMenu3, ui.StringGrid3, x, y);
}

void BrowserPage::StringGrid3DblClick() {
  TakeChannelOfHighlightedRow();
  EditThisChannel1Click();
}

void BrowserPage::RadioButton1Click() {
  ShowChannelsOfTransponder();
}
void BrowserPage::RadioButton2Click() {
  ShowChannelsOfTransponder();
}

void BrowserPage::EditAntennaData1Click() {
  host_.EditAntenna(selection_.CurrentAntenna);
  ShowChannelsOfTransponder();
}

void BrowserPage::EditSatelliteName1Click() {
  host_.EditSatelliteName(selection_.CurrentAntenna);
}

void BrowserPage::AddANewTransponder1Click() {
  host_.AddTransponder(selection_.CurrentAntenna);
}

void BrowserPage::AddANewTransponder2Click() {
  AddANewTransponder1Click();
}

void BrowserPage::EditThisTransponderClick() {
  if (selection_.CurrentTransponder < 0) return;
  host_.EditTransponder(selection_.CurrentTransponder);
}

void BrowserPage::AddANewChannelClick() {
  AddNewChannelClick();
}

void BrowserPage::AddNewChannelClick() {
  // A new channel goes on the transponder shown, so one must be.
  if (selection_.CurrentTransponder < 0) return;
  host_.AddChannel(ui.RadioButton1->isChecked());
}

void BrowserPage::EditThisChannel1Click() {
  host_.EditChannel(selection_.ChannelIsTv, selection_.SelectedChannelNumber);
}

void BrowserPage::DeleteThisChannelClick() {
  DeleteShownChannel();
}

void BrowserPage::DeleteShownChannel() {
  int n = selection_.SelectedChannelNumber;
  if (n == 0) return;
  bool tv = selection_.ChannelIsTv = ui.RadioButton1->isChecked();
  // Undo takes a delete back: Enter deletes.
  if (!host_.Asker().AskOkCancel(kProgramTitle, tr("Delete this channel?"),
                                 ChannelsGoing(data_, tv, n, n), BoxAnswer::Ok))
    return;
  host_.Edit([&](UserData& d) { return DeleteChannelsEdit(d, tv, n, n); });
}

void BrowserPage::DeleteThisTrnasponderClick() {
  DeleteShownTransponder();
}

void BrowserPage::DeleteShownTransponder() {
  int t = selection_.CurrentTransponder;
  if (t < 0) return;
  int a = selection_.CurrentAntenna;
  // Undo takes a delete back: Enter deletes.
  if (!host_.Asker().AskOkCancel(kProgramTitle, tr("Confirm to delete this transponder"),
                                 ChannelsOfTransponderGoing(data_, a, t), BoxAnswer::Ok))
    return;
  host_.Edit([&](UserData& d) { return DeleteTransponderEdit(d, a, t); });
}

}  // namespace vantor
