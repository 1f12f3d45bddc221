#pragma once

#include <QLayout>
#include <QList>

namespace vantor {

// A row of controls that continues on a further line when the room is
// narrower than the row: a filter bar or a row of counts keeps every
// control at its own size beside a second list, at a large scale or in a
// long translation, instead of squeezing them into each other. Each control
// takes its size hint (never more than the line); a right-to-left window
// fills each line from the right.
class FlowLayout : public QLayout {
 public:
  explicit FlowLayout(QWidget* parent = nullptr);
  ~FlowLayout() override;
  FlowLayout(const FlowLayout&) = delete;
  FlowLayout& operator=(const FlowLayout&) = delete;

  void addItem(QLayoutItem* item) override;
  int count() const override { return int(items_.size()); }
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;

  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;

 private:
  // Lays the items out in `rect` (placing them when `place`); returns the
  // height the lines take, margins included.
  int Arrange(const QRect& rect, bool place) const;
  int HorizontalGap() const;

  QList<QLayoutItem*> items_;
};

}  // namespace vantor
