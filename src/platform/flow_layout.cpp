#include "platform/flow_layout.h"

#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace vantor {

namespace {

// Between two controls of a line, and between two lines.
constexpr int kDefaultGap = 6;
constexpr int kLineGap = 2;

// The least size of an item, asked of its control itself: an item keeps
// the size its control asked for when it was laid out last, and a combo box
// that fits its items asks for more once they change.
QSize LeastSize(const QLayoutItem& item) {
  QSize least = item.minimumSize();
  if (const QWidget* w = item.widget()) least = least.expandedTo(w->minimumSizeHint());
  return least.expandedTo(item.widget() ? item.widget()->minimumSize() : QSize());
}

// The size an item takes on a line: what it asks for, never less than its
// least size.
QSize WantedSize(const QLayoutItem& item) {
  QSize wanted = item.sizeHint();
  if (const QWidget* w = item.widget()) wanted = wanted.expandedTo(w->sizeHint());
  return wanted.boundedTo(item.maximumSize()).expandedTo(LeastSize(item));
}

}  // namespace

FlowLayout::FlowLayout(QWidget* parent) : QLayout(parent) {
  setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) {
  items_.append(item);
}

QLayoutItem* FlowLayout::itemAt(int index) const {
  return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int width) const {
  return Arrange(QRect(0, 0, width, 0), false);
}

// As narrow as the widest control; as tall as that control's line.
QSize FlowLayout::minimumSize() const {
  QSize least;
  for (const QLayoutItem* item : items_)
    if (!item->isEmpty()) least = least.expandedTo(LeastSize(*item));
  const QMargins m = contentsMargins();
  return least + QSize(m.left() + m.right(), m.top() + m.bottom());
}

// Every control on one line.
QSize FlowLayout::sizeHint() const {
  int width = 0, height = 0, shown = 0;
  for (const QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    const QSize hint = WantedSize(*item);
    width += hint.width();
    height = std::max(height, hint.height());
    ++shown;
  }
  const QMargins m = contentsMargins();
  return {width + std::max(shown - 1, 0) * HorizontalGap() + m.left() + m.right(),
          height + m.top() + m.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  Arrange(rect, true);
}

int FlowLayout::HorizontalGap() const {
  return spacing() >= 0 ? spacing() : kDefaultGap;
}

int FlowLayout::Arrange(const QRect& rect, bool place) const {
  const QRect room = rect.marginsRemoved(contentsMargins());
  const bool mirrored = parentWidget() && parentWidget()->isRightToLeft();
  const int gap = HorizontalGap();
  int top = room.top();
  // Items of the line being filled, with their widths; placed when it ends,
  // so that each is centred on the line's height.
  QList<std::pair<QLayoutItem*, int>> line;
  int lineWidth = 0, lineHeight = 0;
  auto endLine = [&] {
    int x = room.left();
    for (auto [item, width] : line) {
      const int height = std::min(WantedSize(*item).height(), lineHeight);
      QRect at(x, top + (lineHeight - height) / 2, width, height);
      if (mirrored) at.moveRight(room.right() - (x - room.left()));
      if (place) item->setGeometry(at);
      x += width + gap;
    }
    if (!line.isEmpty()) top += lineHeight + kLineGap;
    line.clear();
    lineWidth = lineHeight = 0;
  };
  for (QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    const int least = LeastSize(*item).width();
    const int width = std::min(WantedSize(*item).width(), std::max(room.width(), least));
    if (!line.isEmpty() && lineWidth + gap + width > room.width()) endLine();
    line.append({item, width});
    lineWidth += (line.size() > 1 ? gap : 0) + width;
    lineHeight = std::max(lineHeight, WantedSize(*item).height());
  }
  endLine();
  const int used = top > room.top() ? top - kLineGap - room.top() : 0;
  return used + contentsMargins().top() + contentsMargins().bottom();
}

}  // namespace vantor
