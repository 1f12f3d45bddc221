/*
 * Fills the all-channel grid with the TV or radio order list and turns mouse presses on it into a
 * marked range of rows held in the page state. A left press starts the range and a release or
 * Shift press ends it, swapping the ends so the start is never below the end. A right press on a
 * data row opens the popup, whose delete acts on that range and then puts the highlight back near
 * where the range was.
 */
#include "image/image_layout.h"
#include "image/order_lists.h"
#include "mainwindow/grid_texts.h"
#include "mainwindow/tform1.h"

namespace vantor {

namespace {

// Reads the number in column 0 of a row; 0 stands for a row outside the grid or a cell that is not
// a number.
int ChannelNumberInRow(const StringGrid& grid, int row) {
  if (row < 0 || row >= grid.RowCount()) return 0;
  bool ok = false;
  int n = grid.Cells(0, row).trimmed().toInt(&ok);
  return ok ? n : 0;
}

}  // namespace

void TForm1::FillAllChannelGrid(bool isTv) {
  {
    StringGrid::Update update(*StringGrid4);
    StringGrid4->SetFixedRows(1);
    const ChannelOrderList& list = isTv ? Data.TvOrderList : Data.RadioOrderList;
    int n = std::clamp(int(isTv ? Data.TvCount : Data.RadioCount), 0, layout::kChannelCount);
    bool six = StringGrid4->ColCount() == AllChannelGridColumns(true);
    // Rows are made for every counted channel first and cut back below once an empty entry shows
    // where the list really ends.
    StringGrid4->SetRowCount(n + 1);
    int r = 1;
    for (int k = 0; k < n; ++k, ++r) {
      int c = list[k];
      if (c >= layout::kChannelCount) break;  // an empty entry ends the list
      StringGrid4->SetRowTexts(r, AllChannelRowTexts(Data.WorkingImage, r, c, six));
    }
    // At least two rows stay, so the fixed title row always has one data row under it; an empty
    // list gets a row of blanks.
    StringGrid4->SetRowCount(std::max(r, 2));
    if (r == 1)
      for (int col = 0; col < StringGrid4->ColCount(); ++col) StringGrid4->SetCells(col, 1, " ");
  }
  // Runs after the update scope has closed, once the grid is filled.
  SetCountLabels();
}

void TForm1::RadioButton3Click() {
  FillAllChannelGrid(true);
  StringGrid4->SetFixedCols(2);
}

void TForm1::RadioButton4Click() {
  FillAllChannelGrid(false);
  StringGrid4->SetFixedCols(2);
}

void TForm1::StringGrid4MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                  int y) {
  int col = -1;
  int row = -1;
  StringGrid4->MouseToCell(x, y, col, row);
  AllChannelPage.LastPressedColumn = col;
  AllChannelPageState& page = AllChannelPage;
  // A right press outside the data rows, including the title row, opens nothing.
  if (button == Qt::RightButton) {
    if (row <= 0 || row >= StringGrid4->RowCount() || col < 0 || col >= StringGrid4->ColCount())
      return;
    page.AllChannelGridRow = row;
    DeleteThisChannel1->setText(page.RangeStart == page.RangeEnd ? "Delete This Channel"
                                                                 : "Delete Those Channel");
    // Outside move mode the marked range stays highlighted.
    if (InMoveMode()) StringGrid4->SetRow(row);
    Selection.SelectedChannelNumber = ChannelNumberInRow(*StringGrid4, row);
    Selection.ChannelIsTv = RadioButton3->isChecked();
    ShowPopup(PopupMenu4, StringGrid4, x, y);
    return;
  }
  if (button != Qt::LeftButton || InMoveMode()) return;
  if (shift & Qt::ShiftModifier) {
    // A press below the last row (row -1) takes the range to the end, e.g. 80 rows and a start of
    // 5 give 5..80.
    page.RangeEnd = row < 0 ? StringGrid4->RowCount() : row;
    if (page.RangeEnd < page.RangeStart) std::swap(page.RangeStart, page.RangeEnd);
  } else {
    page.RangeStart = row;
    page.RangeTopRow = StringGrid4->TopRow();
  }
}

void TForm1::StringGrid4MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
  int col = -1;
  int row = -1;
  StringGrid4->MouseToCell(x, y, col, row);
  AllChannelPageState& page = AllChannelPage;
  if (InMoveMode()) {
    if (row >= 1 && row < StringGrid4->RowCount()) StringGrid4->SetRow(row);
    return;
  }
  // A press on row 8 and a release on row 3 give RangeEnd 3, and the swap makes the range 3..8.
  page.RangeEnd = row < 0 ? StringGrid4->RowCount() : row;
  if (page.RangeEnd < page.RangeStart) std::swap(page.RangeStart, page.RangeEnd);
}

void TForm1::StringGrid4DblClick() {
  if (InMoveMode()) return;
  Selection.ChannelIsTv = RadioButton3->isChecked();
  if (AllChannelPage.RangeStart > 0) {
    Selection.SelectedChannelNumber = ChannelNumberInRow(*StringGrid4, AllChannelPage.RangeStart);
    EditThisChannel1Click();
  } else if (AllChannelPage.RangeStart == 0) {
    SortChannels(AllChannelPage.LastPressedColumn);
  }
}

void TForm1::EditThisChannel2Click() {
  Selection.ChannelIsTv = RadioButton3->isChecked();
  EditThisChannel1Click();
}

void TForm1::AddNewCha1Click() {
  AddNewChannelClick();
}

void TForm1::DeleteThisChannel1Click() {
  DeleteThisChannelGrid3();
}

void TForm1::DeleteThisChannelGrid3() {
  if (Selection.SelectedChannelNumber == 0) return;
  bool tv = RadioButton3->isChecked();
  Selection.ChannelIsTv = tv;
  if (!ui_.AskOkCancel(kProgramTitle, "Delete this channel?")) return;
  int count = tv ? Data.TvCount : Data.RadioCount;
  // The range marked with the left button is deleted, not the row under the menu.
  for (int p = AllChannelPage.RangeStart; p <= AllChannelPage.RangeEnd; ++p)
    if (p >= 1 && p <= count) ClearChannel(Data, tv, p);
  CompactOrderLists(Data);
  StringGrid2Click();
  RefillAllChannelGrid();
  PlaceSelectionAfterRangeDelete();
}

void TForm1::PlaceSelectionAfterRangeDelete() {
  const AllChannelPageState& page = AllChannelPage;
  int rows = StringGrid4->RowCount();
  // The range started past the rows left after the delete: the highlight goes up one row, and the
  // old top row is kept while it still exists, moved back 26 rows on a list of more than 27 rows,
  // and set to 1 otherwise.
  if (page.RangeStart >= rows) {
    StringGrid4->SetRow(page.RangeStart - 1);
    if (page.RangeTopRow < rows)
      StringGrid4->SetTopRow(page.RangeTopRow);
    else if (rows > 27)
      StringGrid4->SetTopRow(page.RangeTopRow - 26);
    else
      StringGrid4->SetTopRow(1);
  } else {
    StringGrid4->SetRow(page.RangeStart);
    StringGrid4->SetTopRow(page.RangeTopRow);
  }
}

}  // namespace vantor
