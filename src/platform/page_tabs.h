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
//
// Measured with Qt 6.4.2 (bench_window, against BM_Baseline_RefillChangedList
// in the same run): BM_UndoRedoRangeDelete 0.33 of a refill with these tabs,
// 0.27 with Qt's (VANTOR_NO_QT_WORKAROUNDS=1); BM_RenameOneChannel/0 0.11
// against 0.11. The area repainted shrinks, the time of an edit does not.
class PageTabs : public QTabWidget {
 public:
  using QTabWidget::QTabWidget;

 protected:
  bool event(QEvent* event) override;

 private:
  QSize laidOutTabs_;  // the tab bar's size at the last layout
};

}  // namespace vantor
