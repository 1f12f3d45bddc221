#include "platform/grid_scroll_bar.h"

#include <QHoverEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <algorithm>

namespace vantor {

namespace {
// Rows of device pixels the raster painter still fills itself (it hands
// 96 rows and more to its threads).
constexpr int kBand = 95;
}  // namespace

QStyle::SubControl GridScrollBar::PartAt(const QPoint& at) const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  option.subControls = QStyle::SC_All;
  return style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, at, this);
}

bool GridScrollBar::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
      hovered_ = PartAt(static_cast<QHoverEvent*>(event)->position().toPoint());
      break;
    case QEvent::HoverLeave:
      hovered_ = QStyle::SC_None;
      break;
    case QEvent::Hide:
      pressed_ = QStyle::SC_None;
      break;
    default:
      break;
  }
  return QScrollBar::event(event);
}

void GridScrollBar::mousePressEvent(QMouseEvent* event) {
  // Only these buttons move the bar; another opens its menu.
  if (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton) {
    pressed_ = PartAt(event->position().toPoint());
    pressedUnderMouse_ = true;
  }
  QScrollBar::mousePressEvent(event);
}

void GridScrollBar::mouseMoveEvent(QMouseEvent* event) {
  if (pressed_ != QStyle::SC_None)
    pressedUnderMouse_ =
        pressed_ == QStyle::SC_ScrollBarSlider || PartAt(event->position().toPoint()) == pressed_;
  QScrollBar::mouseMoveEvent(event);
}

void GridScrollBar::mouseReleaseEvent(QMouseEvent* event) {
  pressed_ = QStyle::SC_None;
  QScrollBar::mouseReleaseEvent(event);
}

void GridScrollBar::paintEvent(QPaintEvent* event) {
  QStyleOptionSlider option;
  initStyleOption(&option);
  option.subControls = QStyle::SC_All;
  if (pressed_ != QStyle::SC_None) {
    option.activeSubControls = pressed_;
    if (pressedUnderMouse_) option.state |= QStyle::State_Sunken;
  } else {
    option.activeSubControls = hovered_;
  }
  // Each band is painted on an image of its own height (the style replaces
  // a painter's clip for some of its lines), then set in place.
  QPainter painter(this);
  const QRect dirty = event->rect();
  const qreal ratio = devicePixelRatioF();
  const int rows = std::max(1, int(kBand / ratio));
  for (int top = dirty.top(); top <= dirty.bottom(); top += rows) {
    const int height = std::min(rows, dirty.bottom() - top + 1);
    QImage band((QSizeF(width(), height) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    band.setDevicePixelRatio(ratio);
    band.fill(Qt::transparent);
    QPainter bandPainter(&band);
    bandPainter.translate(0, -top);
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &bandPainter, this);
    bandPainter.end();
    painter.drawImage(QPoint(0, top), band);
  }
}

}  // namespace vantor
