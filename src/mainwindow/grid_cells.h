#pragma once

#include <QStringList>

#include "platform/string_grid.h"

namespace vantor {

// The number in a cell that handlers read back; `fallback` when it is blank
// or not a number (the blank row of an empty list).
int CellNumber(const StringGrid& grid, int col, int row, int fallback);

// Lays out `grid` with `titles` in row 0 and every cell below it empty;
// `rows` 0 keeps the row count.
void ResetGrid(StringGrid& grid, const QStringList& titles, int rows);

}  // namespace vantor
