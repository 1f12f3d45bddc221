#pragma once

#include <string>

namespace vantor {

// What a named edit with a precondition did: done, or refused with the
// text for the user and nothing changed. `index` is the record it used.
struct NamedEditResult {
  bool ok = false;
  std::string message;
  int index = -1;

  explicit operator bool() const { return ok; }
};

}  // namespace vantor
