/*
 * A horizontal header that measures its size hint once and keeps it until the model, its header
 * data, its section count, its layout, the font, the style or the layout direction changes.
 */
#include "platform/title_header.h"

#include <QEvent>

namespace vantor {

TitleHeader::TitleHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  connect(this, &QHeaderView::sectionCountChanged, this, &TitleHeader::Forget);
}

QSize TitleHeader::sizeHint() const {
  // An invalid QSize means no measure is kept, so the base class measures again.
  if (!measured_.isValid()) measured_ = QHeaderView::sizeHint();
  return measured_;
}

void TitleHeader::setModel(QAbstractItemModel* model) {
  // Drops every connection to the previous model, so its signals stop clearing the measure.
  if (QAbstractItemModel* old = this->model()) disconnect(old, nullptr, this, nullptr);
  QHeaderView::setModel(model);
  Forget();
  if (!model) return;
  connect(model, &QAbstractItemModel::headerDataChanged, this, &TitleHeader::Forget);
  connect(model, &QAbstractItemModel::modelReset, this, &TitleHeader::Forget);
  connect(model, &QAbstractItemModel::layoutChanged, this, &TitleHeader::Forget);
}

bool TitleHeader::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
      Forget();
      break;
    default:
      break;
  }
  return QHeaderView::event(event);
}

}  // namespace vantor
