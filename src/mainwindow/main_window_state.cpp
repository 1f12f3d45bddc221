/*
 * SnapshotOf copies the working image, both order lists and both counts into a valid
 * SavedDocument. SameDocument compares exactly those fields, and an invalid snapshot never
 * matches.
 */
#include "mainwindow/main_window_state.h"

namespace vantor {

SavedDocument SnapshotOf(const UserData& d) {
  SavedDocument s;
  s.Valid = true;
  s.WorkingImage = d.WorkingImage;
  s.TvOrderList = d.TvOrderList;
  s.RadioOrderList = d.RadioOrderList;
  s.TvCount = d.TvCount;
  s.RadioCount = d.RadioCount;
  return s;
}

bool SameDocument(const SavedDocument& saved, const UserData& d) {
  // The counts are compared first; with &&, a count mismatch skips the list and image comparisons.
  return saved.Valid && saved.TvCount == d.TvCount && saved.RadioCount == d.RadioCount &&
         saved.TvOrderList == d.TvOrderList && saved.RadioOrderList == d.RadioOrderList &&
         saved.WorkingImage == d.WorkingImage;
}

}  // namespace vantor
