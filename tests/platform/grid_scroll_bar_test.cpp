/*
 * Checks GridScrollBar against a plain QScrollBar given the same range, page step, value and size:
 * the grabbed images of the two must be equal pixel for pixel. This is checked at rest over
 * several heights and slider positions, and again while the slider or the down arrow is held and
 * after it is released.
 */
#include "platform/grid_scroll_bar.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QStyleOptionSlider>
#include <QTest>

namespace vantor::test {
namespace {

// Painted in bands, the bar shows the very pixels of Qt's own bar, tall and
// short, at either end and between.
TEST(GridScrollBar, PaintsTheSamePixelsAsQtsBar) {
  // Each case is a bar height in pixels and a value in the range 0 to 1000. The 60-pixel bar is
  // the short one; values 0, 300, 500 and 950 put the slider at the top, between and near the
  // bottom.
  const struct {
    int height, value;
  } cases[] = {{400, 0}, {400, 300}, {400, 950}, {1000, 500}, {60, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    QScrollBar plain(Qt::Vertical);
    GridScrollBar banded(Qt::Vertical);
    // The cast gives the braced list one element type; from here on both bars are set up the same
    // way, so any difference in their images comes from painting alone.
    for (QScrollBar* bar : {&plain, static_cast<QScrollBar*>(&banded)}) {
      bar->setRange(0, 1000);
      bar->setPageStep(50);
      bar->setValue(c.value);
      bar->resize(16, c.height);
    }
    const QImage expected = plain.grab().toImage();
    // Two empty grabs would compare equal, so the reference image must exist before the comparison
    // means anything.
    ASSERT_FALSE(expected.isNull());
    EXPECT_TRUE(banded.grab().toImage() == expected) << c.value;
  }
}

// A pressed slider and a pressed arrow are shown as Qt's bar shows them.
TEST(GridScrollBar, ShowsThePressedPartAsQtsBarDoes) {
  QScrollBar plain(Qt::Vertical);
  GridScrollBar banded(Qt::Vertical);
  for (QScrollBar* bar : {&plain, static_cast<QScrollBar*>(&banded)}) {
    bar->setRange(0, 1000);
    bar->setPageStep(50);
    bar->setValue(500);
    bar->resize(16, 300);
  }
  // The option mirrors the bars' settings so the style can say where the slider and the add-line
  // arrow lie on the plain bar; both bars have the same size, so the same point hits the same part
  // on the banded one.
  QStyleOptionSlider option;
  option.initFrom(&plain);
  option.orientation = Qt::Vertical;
  option.minimum = 0;
  option.maximum = 1000;
  option.pageStep = 50;
  option.sliderPosition = option.sliderValue = 500;
  for (QStyle::SubControl part : {QStyle::SC_ScrollBarSlider, QStyle::SC_ScrollBarAddLine}) {
    SCOPED_TRACE(int(part));
    const QPoint at =
        plain.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &plain).center();
    // Images are compared while the button is held and again after release, so both the pressed
    // look and the return to the normal look must match.
    QTest::mousePress(&plain, Qt::LeftButton, {}, at);
    QTest::mousePress(&banded, Qt::LeftButton, {}, at);
    EXPECT_TRUE(banded.grab().toImage() == plain.grab().toImage());
    QTest::mouseRelease(&plain, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&banded, Qt::LeftButton, {}, at);
    EXPECT_TRUE(banded.grab().toImage() == plain.grab().toImage());
  }
}

}  // namespace
}  // namespace vantor::test
