#pragma once

#include <vector>

#include "image/image_layout.h"
#include "image/user_data.h"
#include "session/document/edit_history.h"

namespace vantor {

// Which records of one table changed: none, or a mark per record.
class ChangedRecords {
 public:
  explicit ChangedRecords(int capacity) : capacity_(capacity) {}

  void Add(int record);
  bool Has(int record) const {
    return record >= 0 && size_t(record) < marks_.size() && marks_[size_t(record)];
  }
  bool Any() const { return !marks_.empty(); }
  void Merge(const ChangedRecords& other);
  bool operator==(const ChangedRecords&) const = default;

 private:
  int capacity_;
  std::vector<bool> marks_;  // empty while no record changed
};

// The positions of an order list whose entries changed (first..last, none
// when first is -1), and whether its count changed.
struct ChangedRange {
  int first = -1;
  int last = -1;
  bool countChanged = false;

  bool Any() const { return first >= 0 || countChanged; }
  void Merge(const ChangedRange& other);
  bool operator==(const ChangedRange&) const = default;
};

// What an edit, an undo or a redo changed, by the part of the document a
// view shows. Every byte of the working image belongs to exactly one flag,
// so Any() is true exactly when the document changed; the records and
// ranges below say which rows of those parts changed.
struct DocumentChanges {
  bool channelRecords = false;  // channel records, their type and provider tables, providers
  bool tvList = false;          // the TV order list or its count
  bool radioList = false;       // the radio order list or its count
  bool transponders = false;
  bool antennas = false;  // antenna records and satellite names
  bool settings = false;  // either copy of the system settings, favourite names included

  // Channels whose fields changed: the record, its provider entry or its
  // type entry. The stored channel number alone is not counted: it follows
  // the channel's place in its list, which the list ranges report.
  ChangedRecords changedChannels{layout::kChannelCount};
  bool providerNames = false;  // the provider table: its count, marker or names
  ChangedRange tvRange{};
  ChangedRange radioRange{};
  ChangedRecords changedTransponders{layout::kTransponderCount};
  ChangedRecords changedAntennas{layout::kAntennaCount};
  ChangedRecords changedSatellites{layout::kSatelliteCount};

  bool Any() const {
    return channelRecords || tvList || radioList || transponders || antennas || settings;
  }
  // Adds what `later` changed, as a view that missed both would need it.
  void Merge(const DocumentChanges& later);
  bool operator==(const DocumentChanges&) const = default;
};

// Compares the document `before` an edit with `after`, one region of the
// image at a time, and within a region that changed, record by record.
DocumentChanges ChangesBetween(const DocumentSnapshot& before, const UserData& after);

}  // namespace vantor
