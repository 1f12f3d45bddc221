#pragma once

#include <QScrollBar>
#include <QStyle>

namespace vantor {

// A grid's scroll bar. Qt's raster painter hands a fill taller than about a
// hundred rows of pixels to a pool of threads, and a scroll bar's groove is
// such a fill; on a machine with few cores the hand-off costs more than the
// fill, and a grid's bar is repainted whenever its row count changes (every
// key in the filter). This bar paints itself in bands low enough to be
// filled where they are painted: the same pixels, the part under the mouse
// and the part pressed shown as Qt's bar shows them.
//
// Measured with Qt 6.4.2 (bench_window, BM_PairedRatiosToRefill, a filter
// key against a refill of the grid in the same iteration): key_ratio 0.51
// with this bar, 1.25 with Qt's (VANTOR_NO_QT_WORKAROUNDS=1); Copy Missing
// 3.0-3.6 against 4.0. Worth keeping while a newer Qt does not close that
// gap; the same benchmark with the switch set tells.
class GridScrollBar : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QStyle::SubControl PartAt(const QPoint& at) const;

  QStyle::SubControl hovered_ = QStyle::SC_None;
  QStyle::SubControl pressed_ = QStyle::SC_None;
  bool pressedUnderMouse_ = false;
};

}  // namespace vantor
