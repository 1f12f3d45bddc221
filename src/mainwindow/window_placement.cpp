#include "mainwindow/window_placement.h"

#include <QMainWindow>
#include <QSettings>
#include <algorithm>

#include "platform/screen_fit.h"

namespace vantor {

namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kMaximizedKey = QStringLiteral("window/maximized");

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

bool RestoreWindowPlacement(QMainWindow& window, const QSize& designed, const QRect& available,
                            QSettings& settings) {
  const QRect remembered = settings.value(kGeometryKey).toRect();
  const QRect wanted = remembered.isValid() ? remembered : FirstStartGeometry(designed, available);
  window.setGeometry(FitOnScreen(wanted, available));
  return settings.value(kMaximizedKey, false).toBool();
}

void RememberWindowPlacement(const QMainWindow& window, QSettings& settings) {
  // A maximised window keeps the size it returns to.
  const QRect normal = window.isMaximized() ? window.normalGeometry() : window.geometry();
  if (normal.isValid()) settings.setValue(kGeometryKey, normal);
  settings.setValue(kMaximizedKey, window.isMaximized());
}

}  // namespace vantor
