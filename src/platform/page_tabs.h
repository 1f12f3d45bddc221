#pragma once

#include <QSize>
#include <QTabWidget>

namespace vantor {

// The window's tabbed pages. A tab widget answers every layout request,
// however it came, by laying out its tab bar again and repainting itself
// whole; a page's layout asks whenever one of its controls changes its size
// hint (a count label after an edit, a filter box given new choices), so
// every edit repainted every control of the page. These pages lay out their
// tabs again only when the tabs' size changed; the page's own layout has
// already placed its controls.
class PageTabs : public QTabWidget {
 public:
  using QTabWidget::QTabWidget;

 protected:
  bool event(QEvent* event) override;

 private:
  QSize laidOutTabs_;  // the tab bar's size at the last layout
};

}  // namespace vantor
