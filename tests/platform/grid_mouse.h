#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "platform/string_grid.h"

namespace vantor::test {

// Sends a real mouse event to whichever part of the grid (cells, fixed
// columns, title row) shows the cell, at the cell's centre.
inline QWidget* TargetAt(StringGrid& g, int col, int row, QPoint& local) {
  QRect r = g.CellRect(col, row);
  QPoint centre = r.center();
  QWidget* w = g.childAt(centre);
  if (!w) w = &g;
  local = w->mapFrom(&g, centre);
  return w;
}

inline void PressCell(StringGrid& g, int col, int row, Qt::MouseButton b = Qt::LeftButton,
                      Qt::KeyboardModifiers m = Qt::NoModifier) {
  QPoint p;
  QWidget* w = TargetAt(g, col, row, p);
  QTest::mousePress(w, b, m, p);
}

inline void ReleaseCell(StringGrid& g, int col, int row, Qt::MouseButton b = Qt::LeftButton,
                        Qt::KeyboardModifiers m = Qt::NoModifier) {
  QPoint p;
  QWidget* w = TargetAt(g, col, row, p);
  QTest::mouseRelease(w, b, m, p);
}

inline void ClickCell(StringGrid& g, int col, int row, Qt::MouseButton b = Qt::LeftButton,
                      Qt::KeyboardModifiers m = Qt::NoModifier) {
  PressCell(g, col, row, b, m);
  ReleaseCell(g, col, row, b, m);
}

// Moves the mouse over the cell, with the buttons pressed before held.
inline void MoveToCell(StringGrid& g, int col, int row) {
  QPoint p;
  QWidget* w = TargetAt(g, col, row, p);
  QTest::mouseMove(w, p);
}

inline void DoubleClickCell(StringGrid& g, int col, int row) {
  QPoint p;
  QWidget* w = TargetAt(g, col, row, p);
  QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, p);
}

// Popup menus grab the mouse; tests close them before the next press.
inline void ClosePopups() {
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

}  // namespace vantor::test
