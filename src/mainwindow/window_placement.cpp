#include "mainwindow/window_placement.h"

#include <QMainWindow>

#include "platform/screen_fit.h"

namespace vantor {

namespace {

// Share of the screen a first start takes, when the window needs less:
// room for the grids and for the source list beside the channel list.
constexpr int kShareNumerator = 2;
constexpr int kShareDenominator = 3;

}  // namespace

QRect FirstStartGeometry(const QSize& needed, const QRect& available) {
  const QSize share = available.size() * kShareNumerator / kShareDenominator;
  QRect wanted(QPoint(), needed.expandedTo(share));
  wanted.moveCenter(available.adjusted(0, kTitleBarAllowance, 0, 0).center());
  return FitOnScreen(wanted, available);
}

bool PlaceWindow(QMainWindow& window, const QSize& designed, const QRect& available,
                 const std::optional<WindowPlacement>& remembered) {
  const QRect wanted =
      remembered ? remembered->geometry
                 : FirstStartGeometry(designed.expandedTo(window.minimumSizeHint()), available);
  window.setGeometry(FitOnScreen(wanted, available));
  return remembered && remembered->maximized;
}

WindowPlacement PlacementOf(const QMainWindow& window) {
  // A maximised window keeps the size it returns to.
  return {window.isMaximized() ? window.normalGeometry() : window.geometry(), window.isMaximized()};
}

}  // namespace vantor
