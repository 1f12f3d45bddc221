#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "image/core_text.h"
#include "image/user_data.h"

namespace vantor {

// What an edit can change: the working image and both order lists with
// their counts. The file and reference buffers and the variant belong to
// loads and saves, never to an edit.
struct DocumentSnapshot {
  ImageBuffer WorkingImage{0xFF};
  ChannelOrderList TvOrderList{};
  ChannelOrderList RadioOrderList{};
  int32_t TvCount = 0;
  int32_t RadioCount = 0;
};

DocumentSnapshot SnapshotOf(const UserData& d);
void Restore(UserData& d, const DocumentSnapshot& s);
bool SameDocument(const DocumentSnapshot& s, const UserData& d);

// The undo and redo steps of the one edit path. Each step keeps the whole
// document as it was on the other side of the step: a full image is 180 KiB,
// so the deepest history (kMaxSteps) stays below 20 MiB however large the
// edits are, and undoing is one copy.
class EditHistory {
 public:
  static constexpr size_t kMaxSteps = 100;

  // Records a step named `name` ("Delete 3 Channels") that changed the
  // document away from `before`. Forgets every redo step.
  void Record(CoreText name, DocumentSnapshot before);
  // Records a step that continues the last one when that has the same name
  // and nothing was undone since: the last step then reaches from its own
  // `before` to the document now.
  void Continue(CoreText name, DocumentSnapshot before);

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  const CoreText& UndoName() const { return undo_.back().name; }
  const CoreText& RedoName() const { return redo_.back().name; }

  // Takes back the last step of `d`; false when there is none.
  bool Undo(UserData& d);
  // Does the last undone step again; false when there is none.
  bool Redo(UserData& d);

  void Clear();
  size_t StepCount() const { return undo_.size() + redo_.size(); }

 private:
  struct Step {
    CoreText name;
    DocumentSnapshot other;  // the document on the other side of the step
  };
  static bool Swap(std::deque<Step>& from, std::deque<Step>& to, UserData& d);

  std::deque<Step> undo_;
  std::deque<Step> redo_;
};

}  // namespace vantor
