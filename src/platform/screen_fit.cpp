/*
 * Clamps a dialog to the available area of its parent window's screen, recentring it when it would
 * stick out, then resizes it within its own size limits.
 */
#include "platform/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace vantor {

QRect FitOnScreen(const QRect& wanted, const QRect& available) {
  // The top strip is kept free for the title bar.
  const QRect room = available.adjusted(0, kTitleBarAllowance, 0, 0);
  QRect fitted(wanted.topLeft(), wanted.size().boundedTo(room.size()));
  // The size is bounded first, so only the position can still be off; a rectangle that crosses an
  // edge moves whole to the centre instead of being nudged inside.
  if (!room.contains(fitted)) fitted.moveCenter(room.center());
  return fitted;
}

QRect AvailableArea(const QWidget& widget) {
  const QWidget* shown = widget.parentWidget() ? widget.parentWidget()->window() : &widget;
  QScreen* screen = shown->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

void FitDialogOnScreen(QWidget& dialog) {
  const QRect available = AvailableArea(dialog);
  if (available.isEmpty()) return;
  dialog.ensurePolished();
  if (dialog.layout()) dialog.adjustSize();
  QRect wanted(dialog.geometry().topLeft(), dialog.size());
  // A dialog not yet placed opens centred over its parent, as Qt would.
  if (!dialog.isVisible() && dialog.parentWidget()) {
    wanted.moveCenter(dialog.parentWidget()->window()->geometry().center());
  }
  const QRect fitted = FitOnScreen(wanted, available);
  // The dialog's own minimum size wins over the screen, so it may still exceed the area.
  const QSize size = fitted.size().expandedTo(dialog.minimumSize()).boundedTo(dialog.maximumSize());
  dialog.resize(size);
  dialog.move(fitted.topLeft());
}

}  // namespace vantor
