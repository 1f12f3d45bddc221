#pragma once

#include <QStringList>

#include "platform/string_grid.h"

namespace vantor {

// The key of a grid row that shows channel `number` of the TV or the radio
// list.
StringGrid::RowKey ChannelRowKey(bool tv, int number);
// The channel number of the list `tv` names that a row keyed `key` shows; 0
// for a row that shows none (the blank row of an empty list, a title) or a
// channel of the other list.
int ChannelOfKey(StringGrid::RowKey key, bool tv);

// Lays out `grid` with `titles` in row 0 and every cell below it empty;
// `rows` 0 keeps the row count.
void ResetGrid(StringGrid& grid, const QStringList& titles, int rows);

}  // namespace vantor
