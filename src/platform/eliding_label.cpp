/*
 * Shows a single-line label whose middle is elided when the text is wider than the contents
 * rectangle. IsElided decides this from the font's advance, and painting, ShownText and the tool
 * tip all follow its answer.
 */
#include "platform/eliding_label.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace vantor {

QSize ElidingLabel::minimumSizeHint() const {
  const QMargins m = contentsMargins();
  // The narrowest useful width is one letter plus the ellipsis, capped at the width the full text
  // asks for.
  const int least = fontMetrics().horizontalAdvance(QStringLiteral("W\u2026"));
  return {std::min(sizeHint().width(), least + m.left() + m.right()), sizeHint().height()};
}

void ElidingLabel::paintEvent(QPaintEvent* event) {
  if (!IsElided()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  drawFrame(&painter);
  // The frame is drawn first, then the elided text in the label's own alignment.
  painter.drawText(contentsRect(), int(alignment()) | Qt::TextSingleLine, ShownText());
}

QString ElidingLabel::ShownText() const {
  if (!IsElided()) return text();
  return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

// The tool tip of an elided text is the text itself, unless one was set.
bool ElidingLabel::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && IsElided()) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
    return true;
  }
  return QLabel::event(event);
}

bool ElidingLabel::IsElided() const {
  return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

}  // namespace vantor
