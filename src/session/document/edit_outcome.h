#pragma once

#include <utility>
#include <vector>

#include "image/core_text.h"

namespace vantor {

// What a named edit of the document did, told alike to the window and to
// vantor-cli: the name of its undo step ("Delete 3 Channels"), or the text
// of its refusal, and what the user is told it did. Every text is a core
// text: the window shows it translated, vantor-cli prints its English.
struct EditOutcome {
  // The step's name in the Edit menu; made by the edit, not its caller.
  CoreText step;
  // Whether the document changed; the session sets it when it runs the
  // edit (an edit that changed nothing records no step).
  bool changed = false;
  // Why the edit was refused; non-empty means nothing changed.
  CoreText refusal;
  // What the window says below a refusal, when there is more to say than
  // the refusal ("The lists are as they were.").
  CoreText refusalDetail;
  // What the edit did, a line or a few ("Imported 12 channels"), and the
  // details listed under it.
  std::vector<CoreText> summary;
  std::vector<CoreText> lines;
  // The record an add used; -1 for every other edit.
  int index = -1;

  bool Refused() const { return !refusal.empty(); }

  static EditOutcome Done(CoreText step, std::vector<CoreText> summary = {},
                          std::vector<CoreText> lines = {}) {
    EditOutcome o;
    o.step = std::move(step);
    o.summary = std::move(summary);
    o.lines = std::move(lines);
    return o;
  }
  static EditOutcome Refuse(CoreText refusal, CoreText detail = {}) {
    EditOutcome o;
    o.refusal = std::move(refusal);
    o.refusalDetail = std::move(detail);
    return o;
  }
};

}  // namespace vantor
