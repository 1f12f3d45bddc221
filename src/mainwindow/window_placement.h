#pragma once

#include <QRect>
#include <QSize>

class QMainWindow;
class QSettings;

namespace vantor {

// Where the main window opens on a first start: its designed client size,
// grown on a large screen so that the grids take the room, never larger
// than the screen, centred on it.
QRect FirstStartGeometry(const QSize& designed, const QRect& available);

// Opens `window` where it was when it last closed (size, position,
// maximised), fitted to `available` in case the screen changed since; on a
// first start, FirstStartGeometry. Returns whether it closed maximised.
bool RestoreWindowPlacement(QMainWindow& window, const QSize& designed, const QRect& available,
                            QSettings& settings);
// Remembers the window's size, position and maximised state.
void RememberWindowPlacement(const QMainWindow& window, QSettings& settings);

}  // namespace vantor
