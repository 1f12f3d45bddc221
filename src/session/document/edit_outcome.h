#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vantor {

// What a named edit of the document did, told alike to the window and to
// vantor-cli: the name of its undo step ("Delete 3 Channels"), or the text
// of its refusal, and what the user is told it did.
struct EditOutcome {
  // The step's name in the Edit menu; made by the edit, not its caller.
  std::string step;
  // Whether the document changed; the session sets it when it runs the
  // edit (an edit that changed nothing records no step).
  bool changed = false;
  // Why the edit was refused; non-empty means nothing changed.
  std::string refusal;
  // What the window says below a refusal, when there is more to say than
  // the refusal ("The lists are as they were.").
  std::string refusalDetail;
  // What the edit did, a line or a few ("Imported 12 channels"), and the
  // details listed under it.
  std::vector<std::string> summary;
  std::vector<std::string> lines;
  // The record an add used; -1 for every other edit.
  int index = -1;

  bool Refused() const { return !refusal.empty(); }

  static EditOutcome Done(std::string step, std::vector<std::string> summary = {},
                          std::vector<std::string> lines = {}) {
    EditOutcome o;
    o.step = std::move(step);
    o.summary = std::move(summary);
    o.lines = std::move(lines);
    return o;
  }
  static EditOutcome Refuse(std::string refusal, std::string detail = {}) {
    EditOutcome o;
    o.refusal = std::move(refusal);
    o.refusalDetail = std::move(detail);
    return o;
  }
};

}  // namespace vantor
