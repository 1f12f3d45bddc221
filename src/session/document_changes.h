#pragma once

#include "image/user_data.h"
#include "session/edit_history.h"

namespace vantor {

// What an edit, an undo or a redo changed, by the part of the document a
// view shows. Every byte of the working image belongs to exactly one flag,
// so Any() is true exactly when the document changed.
struct DocumentChanges {
  bool channelRecords = false;  // channel records, their type and provider tables, providers
  bool tvList = false;          // the TV order list or its count
  bool radioList = false;       // the radio order list or its count
  bool transponders = false;
  bool antennas = false;  // antenna records and satellite names
  bool settings = false;  // either copy of the system settings, favourite names included

  bool Any() const {
    return channelRecords || tvList || radioList || transponders || antennas || settings;
  }
  bool operator==(const DocumentChanges&) const = default;
};

// Compares the document `before` an edit with `after`, one region of the
// image at a time.
DocumentChanges ChangesBetween(const DocumentSnapshot& before, const UserData& after);

}  // namespace vantor
