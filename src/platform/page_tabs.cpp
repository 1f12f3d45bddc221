#include "platform/page_tabs.h"

#include <QEvent>
#include <QTabBar>

namespace vantor {

bool PageTabs::event(QEvent* event) {
  if (event->type() == QEvent::LayoutRequest) {
    const QSize tabs = tabBar()->sizeHint();
    if (tabs == laidOutTabs_) {
      // The pages' size hints may have changed: the window hears of it as
      // the tab widget's own layout would tell it.
      updateGeometry();
      return true;
    }
    laidOutTabs_ = tabs;
  }
  return QTabWidget::event(event);
}

}  // namespace vantor
