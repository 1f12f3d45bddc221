#include "platform/page_tabs.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPaintEvent>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

namespace vantor::test {
namespace {

// The region of a widget its paints covered.
struct PaintedRegion : QObject {
  QRegion painted;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

// A control of a page that changes its size is placed again by the page's
// own layout, and only where it stood and stands is repainted, not the tabs
// or the rest of the frame; tabs that change their size are laid out again.
TEST(PageTabs, LaysOutTheTabsOnlyWhenTheyChangeSize) {
  PageTabs tabs;
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* label = new QLabel("7");
  layout->addWidget(label);
  layout->addStretch();
  tabs.addTab(page, "Channels");
  tabs.addTab(new QWidget, "Settings");
  tabs.resize(400, 300);
  tabs.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
  QTest::qWait(50);

  PaintedRegion frame;
  tabs.installEventFilter(&frame);
  const QRect oldLabel(label->mapTo(&tabs, QPoint()), label->size());
  label->setText("4000 channels of 4000");
  QTest::qWait(50);
  EXPECT_GE(label->width(), label->sizeHint().width());
  const QRect newLabel(label->mapTo(&tabs, QPoint()), label->size());
  EXPECT_TRUE((frame.painted - oldLabel - newLabel).isEmpty());

  const int before = tabs.tabBar()->width();
  tabs.tabBar()->setTabText(1, "Settings of the receiver");
  QTest::qWait(50);
  EXPECT_GT(tabs.tabBar()->width(), before);
  EXPECT_EQ(tabs.tabBar()->width(), tabs.tabBar()->sizeHint().width());
}

}  // namespace
}  // namespace vantor::test
