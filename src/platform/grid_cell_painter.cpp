/*
 * Paints grid cells from a StringGridModel, taking each cell's text and greyed state from the
 * model. paint fills the selection or the model's background, draws the text left-aligned and
 * vertically centred inside a margin, then draws the focus frame. LaidOut supplies that text from
 * a per-text cache of QStaticText, starting the cache afresh whenever the font or direction
 * changes.
 */
#include "platform/grid_cell_painter.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include "platform/string_grid_model.h"

namespace vantor {

namespace {
// More than the distinct texts of a full list (names and numbers), few
// enough that the cache stays a few megabytes.
constexpr qsizetype kMostTexts = 40000;
}  // namespace

// The model is held by reference and must outlive the painter.
GridCellPainter::GridCellPainter(const StringGridModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {}

void GridCellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  const QWidget* view = option.widget;
  QStyle* style = view ? view->style() : QApplication::style();
  const bool selected = option.state & QStyle::State_Selected;
  // A disabled cell uses the Disabled group whatever its focus; an enabled one uses Normal in an
  // active window and Inactive otherwise.
  const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                     : (option.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
  if (selected) {
    painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
  } else if (const QVariant back = model_.data(index, Qt::BackgroundRole); back.isValid()) {
    painter->fillRect(option.rect, back.value<QBrush>());
  }

  const int row = model_.GridRow(index);
  const QString& text = model_.Cell(index.column(), row);
  if (!text.isEmpty()) {
    // The text keeps the focus frame's horizontal margin plus one pixel on each side; alignedRect
    // mirrors the left alignment in a right-to-left view.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QRect room = option.rect.adjusted(margin, 0, -margin, 0);
    const QStaticText& laidOut = LaidOut(text, option);
    const QSize size = laidOut.size().toSize();
    const QRect at =
        QStyle::alignedRect(option.direction, Qt::AlignLeft | Qt::AlignVCenter, size, room);
    // The selection colour wins over greying, and a greyed row takes the Disabled text colour even
    // when the window is active.
    const QColor color = selected ? option.palette.color(group, QPalette::HighlightedText)
                         : model_.RowGreyed(row)
                             ? option.palette.color(QPalette::Disabled, QPalette::Text)
                             : option.palette.color(group, QPalette::Text);
    // Saved and restored so that the pen and clip do not reach the focus frame or the next cell.
    painter->save();
    painter->setPen(color);
    // A text wider than its column is cut at the column's edge.
    if (size.width() > room.width()) painter->setClipRect(room, Qt::IntersectClip);
    painter->drawStaticText(at.topLeft(), laidOut);
    painter->restore();
  }

  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.rect = option.rect;
    focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    focus.backgroundColor =
        option.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, view);
  }
}

const QStaticText& GridCellPainter::LaidOut(const QString& text,
                                            const QStyleOptionViewItem& option) const {
  // The size check runs before inserting, so the cache can hold one text beyond kMostTexts until
  // the next call empties it.
  if (option.font != font_ || option.direction != direction_ || laidOut_.size() > kMostTexts) {
    laidOut_.clear();
    font_ = option.font;
    direction_ = option.direction;
  }
  auto it = laidOut_.find(text);
  if (it == laidOut_.end()) {
    QStaticText t(text);
    t.setTextFormat(Qt::PlainText);
    QTextOption o;
    o.setTextDirection(option.direction);
    o.setWrapMode(QTextOption::NoWrap);
    t.setTextOption(o);
    t.prepare(QTransform(), option.font);
    it = laidOut_.insert(text, t);
  }
  // The reference points into the hash and holds only until the next call, which may insert or
  // clear; paint is done with it before calling again.
  return *it;
}

}  // namespace vantor
