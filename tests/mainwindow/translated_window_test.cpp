#include <gtest/gtest.h>

#include <QDialog>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <memory>

#include "image/user_data.h"
#include "platform/window_language.h"
#include "window_fixture.h"

namespace vantor::test {
namespace {

// The menus (and the menu bar) of `window` in which two items share an
// access key, each as "menu: key".
QStringList SharedAccessKeys(const QWidget& window) {
  QStringList shared;
  for (const QWidget* menu : window.findChildren<QWidget*>()) {
    if (!qobject_cast<const QMenu*>(menu) && !qobject_cast<const QMenuBar*>(menu)) continue;
    QString keys;
    for (const QAction* action : menu->actions()) {
      const QString text = action->text();
      const qsizetype amp = text.indexOf('&');
      if (amp < 0 || amp + 1 >= text.size()) continue;
      const QChar key = text[amp + 1].toLower();
      if (keys.contains(key)) shared << menu->objectName() + ": " + key;
      keys += key;
    }
  }
  return shared;
}

// The window made on a German desktop: the translation is installed before
// the window exists, as the program does at start.
class GermanWindow : public WindowTest {
 protected:
  void SetUp() override {
    german = std::make_unique<WindowLanguage>(QLocale("de_DE"));
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    german.reset();
  }
  std::unique_ptr<WindowLanguage> german;
};

TEST_F(WindowTest, EachMenuItemHasItsOwnAccessKey) {
  EXPECT_EQ(SharedAccessKeys(*form), QStringList());
  for (const QString desktop : {"de_DE", "it_IT", "es_ES", "fr_FR"}) {
    SCOPED_TRACE(desktop.toStdString());
    const WindowLanguage language{QLocale(desktop)};
    ASSERT_EQ(language.Language(), desktop.left(2));
    form = std::make_unique<TForm1>(ui);
    EXPECT_EQ(SharedAccessKeys(*form), QStringList());
  }
}

TEST_F(GermanWindow, MenusDialogsAndMessagesSpeakGerman) {
  ASSERT_EQ(german->Language(), "de");
  EXPECT_EQ(Find<QMenu>("File1")->title(), "&Datei");
  EXPECT_EQ(Open1->text(), "&Öffnen ...");
  EXPECT_EQ(Undo1->text(), "&Rückgängig");

  QString caption, language;
  ui.Dialogs.push_back([&](QDialog& dialog) {
    caption = dialog.windowTitle();
    language = dialog.findChild<QGroupBox*>("LanguageGroup")->title();
    dialog.reject();
  });
  Options1->trigger();
  EXPECT_EQ(caption, "Optionen");
  EXPECT_EQ(language, "Sprache");

  OpenDemo(kVersion15);
  RightClick(StringGrid3, 1, 2);
  ui.Answers.push_back(BoxAnswer::Cancel);
  DeleteThisChannel->trigger();
  EXPECT_EQ(ui.Log.back().text, "Diesen Kanal löschen?");
  // The box's own buttons come from Qt's German translation.
  QMessageBox box(QMessageBox::Question, ui.Log.back().caption, ui.Log.back().text,
                  QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Abbrechen");
}

}  // namespace
}  // namespace vantor::test
