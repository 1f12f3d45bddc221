#include "mainwindow/grid_cells.h"

namespace vantor {

namespace {
// The radio list's keys lie above every channel number of the TV list's.
constexpr StringGrid::RowKey kRadioKeys = StringGrid::RowKey(1) << 32;
}  // namespace

StringGrid::RowKey ChannelRowKey(bool tv, int number) {
  if (number <= 0) return StringGrid::kNoKey;
  return (tv ? 0 : kRadioKeys) + number;
}

int ChannelOfKey(StringGrid::RowKey key, bool tv) {
  if (key <= 0) return 0;
  const bool radioKey = key >= kRadioKeys;
  if (radioKey == tv) return 0;
  return int(radioKey ? key - kRadioKeys : key);
}

void ResetGrid(StringGrid& grid, const QStringList& titles, int rows) {
  StringGrid::Update update(grid);
  grid.SetColCount(int(titles.size()));
  if (rows > 0) grid.SetRowCount(rows);
  grid.SetRowTexts(0, titles, StringGrid::kNoKey);
  grid.ClearRows(1);
}

}  // namespace vantor
