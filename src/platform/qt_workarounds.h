#pragma once

namespace vantor {

// Whether the window puts its workarounds of Qt internals in place (the
// grids' banded scroll bars). VANTOR_NO_QT_WORKAROUNDS=1 leaves Qt's own
// widgets, so the benchmarks time both in the same build and a workaround
// whose gain no longer holds with a newer Qt shows it.
bool QtWorkaroundsOn();

}  // namespace vantor
