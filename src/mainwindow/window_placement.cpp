#include "mainwindow/window_placement.h"

#include <QMainWindow>
#include <algorithm>

#include "platform/screen_fit.h"

namespace vantor {

namespace {

// Share of a large screen's height a first start takes; the width grows
// less, as only the last column of a grid takes more width.
constexpr double kHeightShare = 0.75;
constexpr double kWidthShare = 0.55;
constexpr double kMostWidthGrowth = 1.5;

}  // namespace

QRect FirstStartGeometry(const QSize& designed, const QRect& available) {
  QSize size = designed;
  size.setHeight(std::max(designed.height(), int(available.height() * kHeightShare)));
  size.setWidth(std::clamp(int(available.width() * kWidthShare), designed.width(),
                           int(designed.width() * kMostWidthGrowth)));
  QRect wanted(QPoint(), size);
  wanted.moveCenter(available.adjusted(0, kTitleBarAllowance, 0, 0).center());
  return FitOnScreen(wanted, available);
}

bool PlaceWindow(QMainWindow& window, const QSize& designed, const QRect& available,
                 const std::optional<WindowPlacement>& remembered) {
  const QRect wanted = remembered ? remembered->geometry : FirstStartGeometry(designed, available);
  window.setGeometry(FitOnScreen(wanted, available));
  return remembered && remembered->maximized;
}

WindowPlacement PlacementOf(const QMainWindow& window) {
  // A maximised window keeps the size it returns to.
  return {window.isMaximized() ? window.normalGeometry() : window.geometry(), window.isMaximized()};
}

}  // namespace vantor
