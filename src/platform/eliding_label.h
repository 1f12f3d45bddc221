#pragma once

#include <QLabel>

namespace vantor {

// A one-line label for the status bar that gives up room when the window
// is narrow (a large scale, a small screen, a long translation): the text
// that does not fit ends in "…" and the whole text is its tool tip. text()
// stays the whole text.
class ElidingLabel : public QLabel {
 public:
  using QLabel::QLabel;

  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  bool IsElided() const;
};

}  // namespace vantor
