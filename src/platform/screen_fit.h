#pragma once

#include <QRect>

class QWidget;

namespace vantor {

// Room the window manager takes above a window for its title bar, which a
// window does not know before it is shown.
inline constexpr int kTitleBarAllowance = 32;

// The client rectangle of a window that wants `wanted` inside `available`
// (a screen's area without panels): no larger than the area less the title
// bar, kept where it is when it lies wholly inside, else centred on it.
QRect FitOnScreen(const QRect& wanted, const QRect& available);

// The available area of the screen `widget` shows on: its parent's screen,
// else the primary screen.
QRect AvailableArea(const QWidget& widget);

// Before a dialog is shown: it fits the available area of its screen and
// opens centred on it when it would not fit where it stands.
void FitDialogOnScreen(QWidget& dialog);

}  // namespace vantor
