/*
 * Drives the browser tab's three linked grids: the antennas, the transponders of the highlighted
 * antenna's satellite, and the channels on the highlighted transponder of the list the TV or Radio
 * button picks. Mouse and click handlers keep `Selection` up to date: the antenna row and index,
 * the transponder row and index, and the picked channel number. A click on an antenna refills the
 * transponder grid, which then refills the channel grid and the count labels. The edit and add
 * commands set `Selection.DialogMode` before opening the edit dialog. Each delete compacts the
 * order lists and then refills the grids that show the change.
 */
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/order_lists.h"
#include "mainwindow/grid_texts.h"
#include "mainwindow/tform1.h"
#include "mainwindow/transponder_removal.h"

namespace vantor {

namespace {

// The number in a cell that handlers read back; `fallback` when it is blank
// or not a number (the blank row of an empty list).
int CellNumber(const StringGrid& grid, int col, int row, int fallback) {
  // A row outside the grid, or a cell that trims to nothing or holds no integer, gives `fallback`.
  // The blank " " cells that BlankRow writes trim to empty, so they read as `fallback`.
  if (row < 0 || row >= grid.RowCount()) return fallback;
  bool ok = false;
  int n = grid.Cells(col, row).trimmed().toInt(&ok);
  return ok ? n : fallback;
}

// The data cell under a grid position, or false when it is the title row or
// outside the cells.
bool DataCellAt(const StringGrid& grid, int x, int y, int& col, int& row) {
  // MouseToCell fills `col` and `row` from the pixel position. Row 0 is the title row, so it never
  // counts as a data cell.
  grid.MouseToCell(x, y, col, row);
  return row >= 1 && row < grid.RowCount() && col >= 0 && col < grid.ColCount();
}

// Writes a space into every column of the row. CellNumber then reads its number cells as blank and
// returns its fallback.
void BlankRow(StringGrid& grid, int row) {
  for (int c = 0; c < grid.ColCount(); ++c) grid.SetCells(c, row, " ");
}

}  // namespace

void TForm1::ShowPopup(QMenu* menu, StringGrid* grid, int x, int y) {
  menu->popup(grid->mapToGlobal(QPoint(x, y)));
}

void TForm1::FillAntennaGrid() {
  StringGrid::Update update(*StringGrid1);
  // One title row plus one row per antenna record; antenna `a` shows on row a + 1.
  StringGrid1->SetRowCount(layout::kAntennaCount + 1);
  for (int a = 0; a < layout::kAntennaCount; ++a)
    StringGrid1->SetRowTexts(a + 1, AntennaRowTexts(Data.WorkingImage, a));
}

int TForm1::AntennaOfGridRow() const {
  // Column 0 shows the antenna number, starting at 1, so subtracting 1 gives the index. A blank or
  // unreadable cell gives 0 - 1 = -1, which the callers reject with their `a < 0` checks.
  return CellNumber(*StringGrid1, 0, Selection.AntennaGridRow, 0) - 1;
}

int TForm1::TransponderOfGridRow(int row) const {
  // Column 4 shows the transponder's record index; -1 marks the blank row.
  return CellNumber(*StringGrid2, 4, row, -1);
}

void TForm1::StringGrid1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  int col = -1;
  int row = -1;
  if (!DataCellAt(*StringGrid1, x, y, col, row)) return;
  Selection.AntennaGridRow = row;
  // Row r shows antenna r - 1, matching FillAntennaGrid's numbering.
  Selection.CurrentAntenna = row - 1;
  StringGrid1->SetRow(row);
  if (button == Qt::RightButton) ShowPopup(PopupMenu1, StringGrid1, x, y);
}

void TForm1::StringGrid1Click() {
  int a = AntennaOfGridRow();
  if (a < 0 || a >= layout::kAntennaCount) return;
  Selection.CurrentAntenna = a;
  BlankRow(*StringGrid2, 1);
  uint8_t satellite = AntennaSatellite(Data.WorkingImage, a);
  GroupBox2->setTitle("Transponder [ " + StringGrid1->Cells(1, Selection.AntennaGridRow) + " ] ");
  FillTransponderGrid(satellite);
  // Refills the channel grid for the transponder row Selection still holds.
  StringGrid2Click();
}

void TForm1::StringGrid1DblClick() {
  EditAntennaData1Click();
}

void TForm1::FillTransponderGrid(uint8_t satellite) {
  StringGrid::Update update(*StringGrid2);
  int r = 1;
  // `r` is the next grid row to fill. The grid gains one row whenever a matching transponder needs
  // it, and the row number is passed on for the texts.
  for (int t = 0; t < layout::kTransponderCount; ++t) {
    if (TransponderSatellite(Data.WorkingImage, t) != satellite) continue;
    if (r >= StringGrid2->RowCount()) StringGrid2->SetRowCount(r + 1);
    StringGrid2->SetRowTexts(r, TransponderRowTexts(Data.WorkingImage, r, t));
    ++r;
  }
  if (r > 1) {
    // Cuts rows left over from a longer earlier list: 7 old rows and 3 matches leave r = 4, so
    // RowCount becomes 4.
    StringGrid2->SetRowCount(r);
  } else {
    // An empty list is one blank row, whoever asked for the refill: a stale
    // transponder number there would make the commands act on it.
    StringGrid2->SetRowCount(2);
    BlankRow(*StringGrid2, 1);
  }
}

void TForm1::StringGrid2MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  int col = -1;
  int row = -1;
  if (!DataCellAt(*StringGrid2, x, y, col, row)) return;
  Selection.CurrentTransponderRow = row;
  StringGrid2->SetRow(row);
  Selection.CurrentTransponder = TransponderOfGridRow(row);
  if (button == Qt::RightButton) ShowPopup(PopupMenu2, StringGrid2, x, y);
}

void TForm1::StringGrid2Click() {
  int a = AntennaOfGridRow();
  if (a < 0 || a >= layout::kAntennaCount) return;
  {
    StringGrid::Update update(*StringGrid3);
    // The grid starts as one blank row, so the early return below leaves no stale channel numbers
    // behind.
    StringGrid3->SetRowCount(2);
    BlankRow(*StringGrid3, 1);
    Selection.CurrentTransponder = TransponderOfGridRow(Selection.CurrentTransponderRow);
    if (Selection.CurrentTransponder < 0) return;
    bool tv = RadioButton1->isChecked();
    bool six = HasSixFavouriteColumns();
    const ImageBuffer& img = Data.WorkingImage;
    int r = 1;
    for (int c = 0; c < layout::kChannelCount; ++c) {
      // Free records carry antenna 63 and transponder 1023; they are no channels.
      if (!ChannelInUse(img, c)) continue;
      if (ChannelAntenna(img, c) != a || ChannelTransponder(img, c) != Selection.CurrentTransponder)
        continue;
      // With TV chosen, radio records are skipped, and with Radio chosen, TV records are skipped.
      if (ChannelIsRadio(img, c) == tv) continue;
      // The first match fills the blank row 1, and each later match adds a row. Three matches end
      // with RowCount 4.
      if (r > 1) StringGrid3->SetRowCount(r + 1);
      StringGrid3->SetRowTexts(r, ChannelRowTexts(img, r, c, six));
      ++r;
    }
  }
  SetCountLabels();
}

void TForm1::StringGrid2DblClick() {
  EditThisTransponderClick();
}

void TForm1::StringGrid3MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  int col = -1;
  int row = -1;
  if (!DataCellAt(*StringGrid3, x, y, col, row)) return;
  StringGrid3->SetRow(row);
  Selection.SelectedChannelNumber =
      CellNumber(*StringGrid3, ChannelNumberColumn(HasSixFavouriteColumns()), row, 0);
  Selection.ChannelIsTv = RadioButton1->isChecked();
  if (button == Qt::RightButton) ShowPopup(PopupMenu3, StringGrid3, x, y);
}

void TForm1::StringGrid3DblClick() {
  Selection.ChannelIsTv = RadioButton1->isChecked();
  EditThisChannel1Click();
}

void TForm1::RadioButton1Click() {
  StringGrid2Click();
}
void TForm1::RadioButton2Click() {
  StringGrid2Click();
}

void TForm1::EditAntennaData1Click() {
  ShowEditDialog(EditDialog::Antenna);
  StringGrid2Click();
}

void TForm1::EditSatelliteName1Click() {
  ShowEditDialog(EditDialog::SatelliteName);
}

void TForm1::AddANewTransponder1Click() {
  // In these handlers, DialogMode 1 means add and 0 means edit.
  Selection.DialogMode = 1;
  ShowEditDialog(EditDialog::Transponder);
}

void TForm1::AddANewTransponder2Click() {
  AddANewTransponder1Click();
}

void TForm1::EditThisTransponderClick() {
  if (Selection.CurrentTransponder < 0) return;
  Selection.DialogMode = 0;
  ShowEditDialog(EditDialog::Transponder);
}

void TForm1::AddANewChannelClick() {
  AddNewChannelClick();
}

void TForm1::AddNewChannelClick() {
  if (Selection.CurrentTransponder < 0) return;
  // TV and radio channels share the one pool of channel records.
  if (Data.TvCount + Data.RadioCount >= layout::kChannelCount) {
    ui_.ShowMessage(kProgramTitle, "Channel number full!");
    return;
  }
  bool tv = RadioButton1->isChecked();
  Selection.DialogMode = 1;
  // A new channel is numbered one past the end of its list.
  Selection.DialogChannelNumber = (tv ? Data.TvCount : Data.RadioCount) + 1;
  Selection.ChannelIsTv = tv;
  ShowEditDialog(EditDialog::Channel);
}

void TForm1::EditThisChannel1Click() {
  if (Selection.SelectedChannelNumber == 0) return;
  Selection.DialogMode = 0;
  Selection.DialogChannelNumber = Selection.SelectedChannelNumber;
  ShowEditDialog(EditDialog::Channel);
}

void TForm1::DeleteThisChannelClick() {
  if (Selection.SelectedChannelNumber == 0) return;
  Selection.ChannelIsTv = RadioButton1->isChecked();
  if (!ui_.AskOkCancel(kProgramTitle, "Delete this channel?")) return;
  ClearChannel(Data, Selection.ChannelIsTv, Selection.SelectedChannelNumber);
  // After the clear, the order lists are compacted, then both the browser channel grid and the
  // all-channel grid are refilled.
  CompactOrderLists(Data);
  StringGrid2Click();
  RefillAllChannelGridKeepingPlace();
}

void TForm1::RefillAllChannelGrid() {
  if (RadioButton3->isChecked())
    RadioButton3Click();
  else
    RadioButton4Click();
}

void TForm1::RefillAllChannelGridKeepingPlace() {
  // Keeps the row and the top row. If the refill leaves either past the new last row, it steps
  // back one: row 120 of 120, after a delete, becomes row 119.
  int row = AllChannelPage.AllChannelGridRow;
  int top = StringGrid4->TopRow();
  RefillAllChannelGrid();
  int last = StringGrid4->RowCount() - 1;
  if (row > last) --row;
  if (top > last) --top;
  AllChannelPage.AllChannelGridRow = row;
  StringGrid4->SetRow(row);
  StringGrid4->SetTopRow(top);
}

void TForm1::DeleteThisTrnasponderClick() {
  if (Selection.CurrentTransponder < 0) return;
  int t = Selection.CurrentTransponder;
  if (!ui_.AskOkCancel(kProgramTitle, "Confirm to delete this transponder")) return;
  // The channels are chosen before any transponder index changes.
  ClearTransponderChannels(Data, Selection.CurrentAntenna, t);
  RemoveTransponder(Data, t);
  CompactOrderLists(Data);
  // Refills the transponder and channel grids of the current antenna.
  StringGrid1Click();
  RefillAllChannelGrid();
}

}  // namespace vantor
