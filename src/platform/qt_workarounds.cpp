/*
 * Reads VANTOR_NO_QT_WORKAROUNDS once; unset, empty or "0" keeps the workarounds on.
 */
#include "platform/qt_workarounds.h"

#include <cstdlib>
#include <cstring>

namespace vantor {

bool QtWorkaroundsOn() {
  static const bool on = [] {
    const char* off = std::getenv("VANTOR_NO_QT_WORKAROUNDS");
    return !off || !*off || std::strcmp(off, "0") == 0;
  }();
  return on;
}

}  // namespace vantor
