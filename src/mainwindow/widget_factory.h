#pragma once

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QString>
#include <utility>
#include <vector>

#include "platform/named.h"
#include "platform/string_grid.h"

namespace vantor {

QAction* AddItem(QMenu* menu, const char* name, const QString& caption);

// A grid with its column widths in layout pixels, scaled to the grid font,
// the mouse hint as tool tip, reachable with Tab.
StringGrid* MakeGrid(QWidget* parent, const char* name, const QString& hint,
                     const std::vector<int>& widths);
QRadioButton* MakeRadio(QWidget* parent, const char* name, const QString& caption);
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption);

// The dialog in `slot`, made on first use and kept, as a dialog remembers
// its choices between showings.
template <typename Dialog, typename... Args>
Dialog& MadeOnce(Dialog*& slot, Args&&... args) {
  if (!slot) slot = new Dialog(std::forward<Args>(args)...);
  return *slot;
}

}  // namespace vantor
