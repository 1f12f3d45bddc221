#pragma once

#include <QLabel>

namespace vantor {

// A one-line label for the status bar that gives up room when the window
// is narrow (a large scale, a small screen, a long translation): a text
// that does not fit loses its middle to "…", so that it keeps how it starts
// and how it ends (a file's size, a count, a path's file name), and the
// whole text is its tool tip. text() stays the whole text.
class ElidingLabel : public QLabel {
 public:
  using QLabel::QLabel;

  QSize minimumSizeHint() const override;
  // The text as it is shown in the label's present width.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  bool IsElided() const;
};

}  // namespace vantor
