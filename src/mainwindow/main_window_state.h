#pragma once

#include <QString>

#include "image/user_data.h"

namespace vantor {

// The document as a file or the receiver gave it.
struct DocumentState {
  QString FileName;  // not cleared by Close
  bool DataFromReceiver = false;
};

// What the first page's grids have selected, and what the edit dialogs are
// handed. Only mouse presses change the rows; refills and loads keep them.
struct SelectionState {
  int AntennaGridRow = 1;
  int CurrentAntenna = 0;
  int CurrentTransponderRow = 1;
  int CurrentTransponder = 0;     // -1: the transponder row is blank
  int SelectedChannelNumber = 0;  // 0: none
  bool ChannelIsTv = false;
  int DialogMode = 0;  // 1 add, 0 edit
  int DialogChannelNumber = 0;
};

// The marked range and the pressed rows of the all-channel list.
struct AllChannelPageState {
  int RangeStart = 0;
  int RangeEnd = 0;
  int RangeTopRow = 0;
  int LastPressedColumn = 0;
  int AllChannelGridRow = 1;
};

// The document as last loaded or saved: the working image and both lists.
// The modified test compares the current document with it.
struct SavedDocument {
  bool Valid = false;
  ImageBuffer WorkingImage{0xFF};
  ChannelOrderList TvOrderList{};
  ChannelOrderList RadioOrderList{};
  int32_t TvCount = 0;
  int32_t RadioCount = 0;
};

SavedDocument SnapshotOf(const UserData& d);
bool SameDocument(const SavedDocument& saved, const UserData& d);

}  // namespace vantor
