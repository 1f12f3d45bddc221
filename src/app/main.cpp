#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

#include "mainwindow/tform1.h"
#include "platform/qt_ui.h"
#include "platform/scripted_ui.h"

namespace {

struct Options {
  QString file;
  QString screenshot;
  int page = 0;
  bool maximized = false;
};

Options ParseOptions(const QApplication& app) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Editor for the user data of a DVB-S satellite receiver.");
  parser.addHelpOption();
  QCommandLineOption screenshot("screenshot",
                                "Open FILE, write a picture of the window to PNG and exit.", "PNG");
  QCommandLineOption page("page", "Page shown by --screenshot: 0, 1 or 2.", "N", "0");
  QCommandLineOption maximized("maximized", "Open the window maximised.");
  parser.addOption(screenshot);
  parser.addOption(page);
  parser.addOption(maximized);
  parser.addPositionalArgument("FILE", "A user-data image (.bin) to open.", "[FILE]");
  parser.process(app);
  Options o;
  if (!parser.positionalArguments().isEmpty()) o.file = parser.positionalArguments().front();
  o.screenshot = parser.value(screenshot);
  o.page = parser.value(page).toInt();
  o.maximized = parser.isSet(maximized);
  return o;
}

// The application's own icon, every size drawn; windows and dialogs inherit it.
QIcon ApplicationIcon() {
  const QDir icons(":/icons");
  QIcon icon;
  for (const QString& name : icons.entryList({"vantor-*.png"})) icon.addFile(icons.filePath(name));
  return icon;
}

// Renders the window as it stands and writes it to `path`.
bool WriteScreenshot(vantor::TForm1& form, const QString& path, int page) {
  auto* pages = form.findChild<QTabWidget*>("PageControl1");
  if (pages && pages->isEnabled()) pages->setCurrentIndex(page);
  QApplication::processEvents();
  return form.grab().save(path, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("vantor");
  QApplication::setApplicationDisplayName("Vantor");
  QApplication::setDesktopFileName("vantor");
  QApplication::setWindowIcon(ApplicationIcon());
  Options options = ParseOptions(app);

  // A screenshot runs unattended (often under Xvfb): nothing may wait for an
  // answer, so boxes are written to standard error instead of shown.
  vantor::QtUi qtUi;
  vantor::ScriptedUi unattended;
  bool shooting = !options.screenshot.isEmpty();
  vantor::Ui& ui = shooting ? static_cast<vantor::Ui&>(unattended) : qtUi;
  vantor::TForm1 form(ui);
  qtUi.SetParent(&form);
  if (QScreen* screen = QGuiApplication::primaryScreen())
    form.move(screen->availableGeometry().center() - form.rect().center());
  if (options.maximized)
    form.showMaximized();
  else
    form.show();
  if (!options.file.isEmpty()) form.OpenFile(options.file);

  if (shooting) {
    for (const QString& message : unattended.Messages())
      std::fprintf(stderr, "vantor: %s\n", qPrintable(message));
    bool written = WriteScreenshot(form, options.screenshot, options.page);
    if (!written) std::fprintf(stderr, "vantor: cannot write %s\n", qPrintable(options.screenshot));
    return written ? 0 : 1;
  }
  return app.exec();
}
