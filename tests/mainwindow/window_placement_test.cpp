// The window and its dialogs fit the screen they open on: at a large scale
// factor, on a small screen, on a screen that changed since the last run.

#include <QDialog>
#include <QTest>
#include <QVBoxLayout>

#include "mainwindow/window_placement.h"
#include "platform/screen_fit.h"
#include "window_fixture.h"

namespace vantor::test {
namespace {

// 1280×900 at twice the scale, less a 36-pixel panel: what Qt lays out in.
const QRect kDoubleScale1280x900(0, 0, 640, 432);
const QRect kScreen1600x1000(0, 0, 1600, 1000);
const QSize kDesigned(618, 600);

bool Fits(const QRect& window, const QRect& available) {
  return available.adjusted(0, kTitleBarAllowance, 0, 0).contains(window);
}

TEST(ScreenFit, KeepsWhatFitsAndShrinksAndCentresWhatDoesNot) {
  struct Case {
    const char* what;
    QRect wanted, available, fitted;
  } cases[] = {
      {"inside stays", {100, 100, 618, 600}, {0, 0, 1600, 1000}, {100, 100, 618, 600}},
      {"taller than the screen", {0, 0, 618, 600}, kDoubleScale1280x900, {11, 32, 618, 400}},
      {"wider and taller", {0, 0, 2000, 2000}, {0, 0, 800, 600}, {0, 32, 800, 568}},
      {"title bar above the top", {100, 0, 400, 300}, {0, 0, 800, 600}, {200, 166, 400, 300}},
      {"on a screen that is gone", {3000, 200, 400, 300}, {0, 0, 800, 600}, {200, 166, 400, 300}},
      {"second screen", {50, 50, 400, 300}, {1920, 0, 1280, 1024}, {2360, 378, 400, 300}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitOnScreen(c.wanted, c.available), c.fitted) << c.what;
  }
}

// Two thirds of the screen, or what the window needs when that is more,
// never more than the screen.
TEST(ScreenFit, AFirstStartTakesTwoThirdsOfTheScreenOrWhatTheWindowNeeds) {
  struct Case {
    const char* what;
    QSize needed;
    QRect available;
    QSize size;
  } cases[] = {
      {"1280x900: two thirds", kDesigned, {0, 0, 1280, 900}, {853, 600}},
      {"1600x1000: two thirds", kDesigned, kScreen1600x1000, {1067, 667}},
      {"1024x768: the window needs more", {700, 560}, {0, 0, 1024, 768}, {700, 560}},
      {"twice the scale: capped by the screen", kDesigned, kDoubleScale1280x900, {618, 400}},
      {"needs more than the screen", {900, 700}, {0, 0, 800, 600}, {800, 568}},
  };
  for (const Case& c : cases) {
    const QRect placed = FirstStartGeometry(c.needed, c.available);
    EXPECT_EQ(placed.size(), c.size) << c.what;
    EXPECT_TRUE(Fits(placed, c.available)) << c.what;
    EXPECT_EQ(placed.center(), c.available.adjusted(0, kTitleBarAllowance, 0, 0).center())
        << c.what;
  }
}

using Placement = WindowTest;

TEST_F(Placement, TheWindowFitsAScreenAtTwiceTheScale) {
  EXPECT_FALSE(PlaceWindow(*form, kDesigned, kDoubleScale1280x900, std::nullopt));
  EXPECT_TRUE(Fits(form->geometry(), kDoubleScale1280x900)) << form->geometry().height();
}

// Closing the window remembers where it was; the next one opens there, or
// on the screen that is there now.
TEST_F(Placement, TheWindowOpensWhereItClosedOrOnTheScreenThatIsThereNow) {
  form->setGeometry(300, 200, 700, 650);
  ASSERT_TRUE(form->close());
  const std::optional<WindowPlacement> remembered = RememberedWindowPlacement();
  ASSERT_TRUE(remembered);
  EXPECT_FALSE(remembered->maximized);

  TForm1 next(ui);
  EXPECT_FALSE(PlaceWindow(next, kDesigned, kScreen1600x1000, remembered));
  EXPECT_EQ(next.geometry(), QRect(300, 200, 700, 650));

  TForm1 smaller(ui);
  PlaceWindow(smaller, kDesigned, kDoubleScale1280x900, remembered);
  EXPECT_TRUE(Fits(smaller.geometry(), kDoubleScale1280x900));
}

TEST_F(Placement, AMaximisedWindowIsRememberedWithTheSizeItReturnsTo) {
  form->setGeometry(300, 200, 700, 650);
  form->showMaximized();
  QTest::qWait(50);
  ASSERT_TRUE(form->close());
  TForm1 next(ui);
  EXPECT_TRUE(PlaceWindow(next, kDesigned, kScreen1600x1000, RememberedWindowPlacement()));
  EXPECT_EQ(next.geometry(), QRect(300, 200, 700, 650));
}

TEST_F(Placement, ADialogLargerThanItsScreenIsFittedToIt) {
  QDialog dialog(form.get());
  auto* layout = new QVBoxLayout(&dialog);
  auto* content = new QWidget(&dialog);
  content->setMinimumSize(100, 100);
  layout->addWidget(content);
  dialog.resize(5000, 5000);
  FitDialogOnScreen(dialog);
  EXPECT_TRUE(Fits(dialog.geometry(), AvailableArea(dialog))) << dialog.geometry().width();
}

}  // namespace
}  // namespace vantor::test
