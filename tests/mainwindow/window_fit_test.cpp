// The window at the size of a first start on a 1280×900 desktop, at the
// scale this process runs at (CTest runs it at 1× and at 2×), in English,
// German and Arabic: every label, box, field and button has the room it
// asks for, none overlaps another, and a page that does not fit scrolls.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <memory>

#include "image/image_version.h"
#include "mainwindow/window_placement.h"
#include "platform/eliding_label.h"
#include "platform/screen_fit.h"
#include "platform/window_language.h"
#include "window_fixture.h"

namespace vantor::test {
namespace {

// Characters the channel name field shows whole: a record's name, in the
// widest letter.
constexpr int kNameCharacters = 13;

// The controls a user reads or works: those that must never be cut.
bool IsControl(const QWidget& w) {
  return qobject_cast<const QLabel*>(&w) || qobject_cast<const QComboBox*>(&w) ||
         qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
         qobject_cast<const QAbstractButton*>(&w);
}

// Qt's own parts of a control (a tab bar's arrows, a combo box's line edit,
// a tool bar's extension) are laid out by the control itself.
bool IsQtPart(const QWidget& w) {
  const QWidget* parent = w.parentWidget();
  return w.objectName().startsWith("qt_") || qobject_cast<const QTabBar*>(parent) ||
         qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent) ||
         qobject_cast<const QScrollBar*>(parent);
}

QString Described(const QWidget& w) {
  QString text;
  if (const auto* label = qobject_cast<const QLabel*>(&w)) text = label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) text = button->text();
  if (const auto* box = qobject_cast<const QComboBox*>(&w)) text = box->currentText();
  return QString("%1 %2 \"%3\"").arg(w.metaObject()->className(), w.objectName(), text);
}

// What is cut or overlaps in `top` as shown: a control smaller than its
// minimum size hint or standing outside its parent, two visible sibling
// controls on top of each other, a scroll area hiding part of its page
// without a scroll bar.
QStringList LayoutFaults(const QWidget& top) {
  QStringList faults;
  QList<const QWidget*> controls;
  for (const QWidget* w : top.findChildren<QWidget*>()) {
    if (!w->isVisible() || w->isWindow() || IsQtPart(*w) || !IsControl(*w)) continue;
    controls << w;
    const QSize least = w->minimumSizeHint();
    if (w->width() < least.width() || w->height() < least.height())
      faults << QString("%1 is %2x%3, needs %4x%5")
                    .arg(Described(*w))
                    .arg(w->width())
                    .arg(w->height())
                    .arg(least.width())
                    .arg(least.height());
    if (!w->parentWidget()->rect().contains(w->geometry()))
      faults << Described(*w) + " stands outside " + Described(*w->parentWidget());
  }
  for (qsizetype i = 0; i < controls.size(); ++i)
    for (qsizetype j = i + 1; j < controls.size(); ++j)
      if (controls[i]->parentWidget() == controls[j]->parentWidget() &&
          controls[i]->geometry().intersects(controls[j]->geometry()))
        faults << Described(*controls[i]) + " overlaps " + Described(*controls[j]);
  for (const QScrollArea* area : top.findChildren<QScrollArea*>()) {
    if (!area->isVisible() || !area->widget()) continue;
    const QSize page = area->widget()->size(), room = area->viewport()->size();
    if (page.height() > room.height() && !area->verticalScrollBar()->isVisible())
      faults << area->objectName() + " hides part of its page and has no vertical scroll bar";
    if (page.width() > room.width() && !area->horizontalScrollBar()->isVisible())
      faults << area->objectName() + " hides part of its page and has no horizontal scroll bar";
  }
  return faults;
}

// The window made in one language, placed as on a first start.
class FirstSizeWindow : public WindowTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    const QString code = GetParam();
    if (code != "en") language = std::make_unique<WindowLanguage>(QLocale(code));
    // Qt mirrors the application for Arabic when it handles the change.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    WindowTest::SetUp();
    PlaceWindow(*form, form->size(), AvailableArea(*form), std::nullopt);
    QApplication::processEvents();
  }
  void TearDown() override {
    WindowTest::TearDown();
    language.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }
  // Where the faults were found: the language, the scale and the screen.
  std::string Where(const char* what) const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return QString("%1 in %2 at %3x on a %4x%5 screen, window %6x%7")
        .arg(what, GetParam())
        .arg(screen->devicePixelRatio())
        .arg(screen->geometry().width())
        .arg(screen->geometry().height())
        .arg(form->width())
        .arg(form->height())
        .toStdString();
  }
  std::unique_ptr<WindowLanguage> language;
};

TEST_P(FirstSizeWindow, EveryPageShowsItsControlsWhole) {
  OpenDemo(kVersion15);
  const struct {
    const char* what;
    int page;
  } pages[] = {{"the Antenna+TP+Channel page", 0},
               {"the All Channel Edit page", 1},
               {"the System Setting page", 2}};
  for (const auto& p : pages) {
    ShowPage(p.page);
    EXPECT_EQ(LayoutFaults(*form), QStringList()) << Where(p.what);
  }
}

TEST_P(FirstSizeWindow, CopyChannelsFromShowsBothListsWhole) {
  const QString source = WriteDocument(
      kVersion15, [](UserData&) {}, "source.bin");
  OpenDemo(kVersion15);
  ui.FileNames.push_back(source);
  Find<QAction>("CopyChannelsFrom1")->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(Find<QWidget>("SourceListPane")->isVisible());
  EXPECT_EQ(LayoutFaults(*form), QStringList()) << Where("Copy Channels From");
}

// The message after a load keeps how it starts and the file's size at its
// end, however narrow the window.
TEST_P(FirstSizeWindow, TheStatusBarShowsHowTheMessageStartsAndEnds) {
  OpenDemo(kVersion15);
  const auto* panel = Find<ElidingLabel>("StatusPanel1");
  const QString message = panel->text();
  ASSERT_FALSE(message.isEmpty());
  const QString shown = panel->ShownText();
  EXPECT_TRUE(shown.startsWith(message.section(' ', 0, 0)) &&
              shown.endsWith(message.section(QChar(u' '), -1)))
      << Where("the status bar") << ": " << shown.toStdString();
  EXPECT_LE(panel->fontMetrics().horizontalAdvance(shown), panel->contentsRect().width());
}

TEST_P(FirstSizeWindow, TheChannelDialogShowsItsControlsAndAWholeName) {
  OpenDemo(kVersion15);
  QStringList faults;
  int nameWidth = 0, wanted = 0;
  ui.Dialogs.push_back([&](QDialog& dialog) {
    FitDialogOnScreen(dialog);
    QApplication::processEvents();
    faults = LayoutFaults(dialog);
    const auto* name = dialog.findChild<QLineEdit*>("Edit2");
    nameWidth = name->width();
    wanted = name->fontMetrics().horizontalAdvance(QString(kNameCharacters, 'W'));
  });
  form->EditChannel(true, 1);
  EXPECT_EQ(faults, QStringList()) << Where("the channel dialog");
  EXPECT_GE(nameWidth, wanted) << Where("the channel name field");
}

INSTANTIATE_TEST_SUITE_P(Languages, FirstSizeWindow, ::testing::Values("en", "de", "ar"));

}  // namespace
}  // namespace vantor::test
