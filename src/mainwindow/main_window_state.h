#pragma once

namespace vantor {

// What the first page's grids have selected. The rows are always the
// highlighted ones.
struct SelectionState {
  int AntennaGridRow = 1;
  int CurrentAntenna = 0;
  int CurrentTransponderRow = 1;
  int CurrentTransponder = 0;     // -1: the transponder row is blank
  int SelectedChannelNumber = 0;  // 0: none
  bool ChannelIsTv = false;
};

}  // namespace vantor
