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
