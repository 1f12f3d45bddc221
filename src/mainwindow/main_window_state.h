#pragma once

#include <QString>

namespace vantor {

// The document as a file or the receiver gave it.
struct DocumentState {
  QString FileName;  // not cleared by Close
  bool DataFromReceiver = false;
};

// Whether an edit dialog changes the record it is handed or makes a new one.
enum class DialogMode { Edit, Add };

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
