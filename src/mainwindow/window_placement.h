#pragma once

#include <QRect>
#include <QSize>
#include <optional>

#include "mainwindow/remembered_settings.h"

class QMainWindow;

namespace vantor {

// Where the main window opens on a first start: two thirds of the screen,
// or the size the window needs when that is larger, never larger than the
// screen, centred on it.
QRect FirstStartGeometry(const QSize& needed, const QRect& available);

// Places `window` where it was when it last closed (size, position), fitted
// to `available` in case the screen changed since; on a first start (no
// `remembered`), FirstStartGeometry of its designed size or the least size
// its layout needs, whichever is larger. Returns whether it closed maximised.
bool PlaceWindow(QMainWindow& window, const QSize& designed, const QRect& available,
                 const std::optional<WindowPlacement>& remembered);
// The window's size and position as it returns to them, and whether it is
// maximised.
WindowPlacement PlacementOf(const QMainWindow& window);

}  // namespace vantor
