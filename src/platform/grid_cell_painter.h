#pragma once

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace vantor {

class StringGridModel;

// Paints the cells of a string grid as the style paints a plain item's
// text, but keeps each text laid out once: a grid of thousands of rows is
// repainted with every refill, scroll and filter key, and laying the same
// texts out again for every paint was most of its cost. Backgrounds, the
// selection, greyed rows and the focus frame are the style's and the
// model's, as before.
class GridCellPainter : public QStyledItemDelegate {
 public:
  explicit GridCellPainter(const StringGridModel& model, QObject* parent = nullptr);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  const QStaticText& LaidOut(const QString& text, const QStyleOptionViewItem& option) const;

  const StringGridModel& model_;
  // Texts as laid out in one font and direction; dropped when either
  // changes, or when the cache grows past the texts of a full list.
  mutable QHash<QString, QStaticText> laidOut_;
  mutable QFont font_;
  mutable Qt::LayoutDirection direction_ = Qt::LeftToRight;
};

}  // namespace vantor
