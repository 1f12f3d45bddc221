/*
 * Snapshots copy the working image, both order lists and both counts; Restore writes them back and
 * SameDocument compares them. EditHistory keeps an undo deque and a redo deque. Each step holds
 * the document as it was on the other side of that step. Undo and Redo move the last step from one
 * deque to the other, trading its snapshot for the current document.
 */
#include "session/document/edit_history.h"

#include <utility>

namespace vantor {

DocumentSnapshot SnapshotOf(const UserData& d) {
  DocumentSnapshot s;
  s.WorkingImage = d.WorkingImage;
  s.TvOrderList = d.TvOrderList;
  s.RadioOrderList = d.RadioOrderList;
  s.TvCount = d.TvCount;
  s.RadioCount = d.RadioCount;
  return s;
}

void Restore(UserData& d, const DocumentSnapshot& s) {
  d.WorkingImage = s.WorkingImage;
  d.TvOrderList = s.TvOrderList;
  d.RadioOrderList = s.RadioOrderList;
  d.TvCount = s.TvCount;
  d.RadioCount = s.RadioCount;
}

bool SameDocument(const DocumentSnapshot& s, const UserData& d) {
  // The counts and lists are compared before the full working image, so most differences are found
  // without comparing the whole image.
  return s.TvCount == d.TvCount && s.RadioCount == d.RadioCount && s.TvOrderList == d.TvOrderList &&
         s.RadioOrderList == d.RadioOrderList && s.WorkingImage == d.WorkingImage;
}

void EditHistory::Record(CoreText name, DocumentSnapshot before) {
  redo_.clear();
  undo_.push_back({std::move(name), std::move(before)});
  while (undo_.size() > kMaxSteps) undo_.pop_front();
}

void EditHistory::Continue(CoreText name, DocumentSnapshot before) {
  // A joined step keeps its own older `before`, and the new one is discarded, so one undo goes
  // back past every continued edit.
  if (redo_.empty() && !undo_.empty() && undo_.back().name == name) return;
  Record(std::move(name), std::move(before));
}

bool EditHistory::Swap(std::deque<Step>& from, std::deque<Step>& to, UserData& d) {
  if (from.empty()) return false;
  Step step = std::move(from.back());
  from.pop_back();
  // The current document is saved before Restore overwrites it, so the moved step can later carry
  // the document back the other way.
  DocumentSnapshot now = SnapshotOf(d);
  Restore(d, step.other);
  step.other = std::move(now);
  to.push_back(std::move(step));
  return true;
}

bool EditHistory::Undo(UserData& d) {
  return Swap(undo_, redo_, d);
}

bool EditHistory::Redo(UserData& d) {
  return Swap(redo_, undo_, d);
}

void EditHistory::Clear() {
  undo_.clear();
  redo_.clear();
}

}  // namespace vantor
