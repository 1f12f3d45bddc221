#pragma once

#include <QHeaderView>
#include <QSize>

namespace vantor {

// A grid's title row. Qt's header measures every title again after any
// column changes its width, and a grid asks for the header's size after every
// change of its row count; the size comes from the titles and the font alone,
// so this header keeps its measure until one of those changes.
class TitleHeader : public QHeaderView {
 public:
  explicit TitleHeader(QWidget* parent);

  QSize sizeHint() const override;
  void setModel(QAbstractItemModel* model) override;

 protected:
  bool event(QEvent* event) override;

 private:
  void Forget() { measured_ = QSize(); }

  mutable QSize measured_;
};

}  // namespace vantor
