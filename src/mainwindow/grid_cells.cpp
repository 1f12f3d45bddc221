#include "mainwindow/grid_cells.h"

namespace vantor {

int CellNumber(const StringGrid& grid, int col, int row, int fallback) {
  if (row < 0 || row >= grid.RowCount()) return fallback;
  bool ok = false;
  int n = grid.Cells(col, row).trimmed().toInt(&ok);
  return ok ? n : fallback;
}

void ResetGrid(StringGrid& grid, const QStringList& titles, int rows) {
  StringGrid::Update update(grid);
  grid.SetColCount(int(titles.size()));
  if (rows > 0) grid.SetRowCount(rows);
  grid.SetRowTexts(0, titles);
  grid.ClearRows(1);
}

}  // namespace vantor
