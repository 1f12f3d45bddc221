/*
 * Starts the editor: the command line is parsed into Options, the application is named so that its
 * version and settings resolve, and the main window TForm1 is built over either a Qt interface or
 * a scripted one. A run with --screenshot is unattended: the window takes its designed or
 * first-start size, the named file is opened, gathered messages go to standard error, and a
 * picture is written, with the exit status telling whether it was. Any other run places the window
 * where it was remembered and offers unsaved edits before opening the named file. Then the event
 * loop runs. NameApplication runs before ParseOptions on both paths, so --version has a version to
 * print.
 */
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QScreen>
#include <cstdio>

#include "app/screenshots.h"
#include "dialogs/port_choice.h"
#include "mainwindow/remembered_settings.h"
#include "mainwindow/tform1.h"
#include "mainwindow/window_placement.h"
#include "platform/qt_ui.h"
#include "platform/screen_fit.h"
#include "platform/scripted_ui.h"
#include "platform/window_language.h"
#include "session/document/recovery_file.h"

namespace {

// The parsed command line. An empty string means the option was not given. page stays 0 unless
// --page names a number, since toInt gives 0 for text that is not one.
struct Options {
  QString file;
  QString screenshot;
  QString show;
  QString port;
  QString with;
  QString filter;
  int page = 0;
  bool maximized = false;
  bool firstSize = false;
  bool noRecovery = false;
};

// A new parser is built on each call. process() itself prints and ends the process for --help,
// --version and unknown options, which is why main can call it with a bare QCoreApplication and
// return afterwards.
Options ParseOptions(const QCoreApplication& app) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Editor for the user data of a DVB-S satellite receiver.");
  parser.addHelpOption();
  parser.addVersionOption();
  QCommandLineOption screenshot("screenshot",
                                "Open FILE, write a picture of the window to PNG and exit.", "PNG");
  QCommandLineOption page("page", "Page shown by --screenshot: 0, 1 or 2.", "N", "0");
  QCommandLineOption show(
      "show",
      "What --screenshot pictures instead of the window: antenna, satellite, transponder or "
      "channel (the first one's dialog), settings (the page), options, about, set-flags (for "
      "the first channel), delete-channels, duplicates, check, compare (with the file of "
      "--with), apply-order (the summary, --with the reference), import-csv (the question, "
      "--with the CSV), import-transponders (the report, --with the satellites' XML), "
      "source-list (the window with the file of --with beside the all-channel list) or "
      "open-error (the box Open shows when the file of --with is refused).",
      "WHAT");
  QCommandLineOption port("port", "Talk to the receiver through PATH in this run.", "PATH");
  QCommandLineOption maximized("maximized", "Open the window maximised.");
  parser.addOption(screenshot);
  parser.addOption(page);
  parser.addOption(show);
  parser.addOption(port);
  parser.addOption(maximized);
  QCommandLineOption with("with",
                          "The file --show compare, apply-order, import-csv, "
                          "import-transponders or source-list reads: the other user data, the "
                          "reference, the CSV or the satellites' XML.",
                          "FILE");
  parser.addOption(with);
  QCommandLineOption filter("filter",
                            "Text typed into the all-channel list's filter before --screenshot "
                            "pictures it (--page 1).",
                            "TEXT");
  parser.addOption(filter);
  QCommandLineOption firstSize("first-size",
                               "--screenshot pictures the window at the size it takes on a first "
                               "start on this screen, not at its designed size.");
  parser.addOption(firstSize);
  QCommandLineOption noRecovery(
      "no-recovery", "Do not offer unsaved edits left by an editor that ended in this run.");
  parser.addOption(noRecovery);
  parser.addPositionalArgument("FILE", "A user-data image (.bin) to open.", "[FILE]");
  parser.process(app);
  Options o;
  // Only the first positional argument is kept; any others are ignored.
  if (!parser.positionalArguments().isEmpty()) o.file = parser.positionalArguments().front();
  o.screenshot = parser.value(screenshot);
  o.page = parser.value(page).toInt();
  o.show = parser.value(show);
  o.port = parser.value(port);
  o.with = parser.value(with);
  o.filter = parser.value(filter);
  o.maximized = parser.isSet(maximized);
  o.firstSize = parser.isSet(firstSize);
  o.noRecovery = parser.isSet(noRecovery);
  return o;
}

// The application's own icon, every size drawn; windows and dialogs inherit it.
QIcon ApplicationIcon() {
  const QDir icons(":/icons");
  QIcon icon;
  // Every matching resource is added as one size of a single icon. If none match, the icon stays
  // empty.
  for (const QString& name : icons.entryList({"vantor-*.png"})) icon.addFile(icons.filePath(name));
  return icon;
}

// Settings land in ~/.config/vantor/vantor.conf, backups and recovery files
// under ~/.local/share/vantor and ~/.local/state/vantor.
void NameApplication() {
  QCoreApplication::setOrganizationName("vantor");
  QCoreApplication::setApplicationName("vantor");
  QCoreApplication::setApplicationVersion(VANTOR_VERSION);
}

// --help and --version only print: they need no display, so they are
// answered before the window system is reached.
bool AsksOnlyForText(int argc, char** argv) {
  // This reads raw argv because the parser needs an application object first. A flag counts at any
  // position, so "file.bin --version" also only prints.
  for (int i = 1; i < argc; ++i) {
    const QLatin1String a(argv[i]);
    if (a == "-h" || a == "--help" || a == "--help-all" || a == "-v" || a == "--version")
      return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (AsksOnlyForText(argc, argv)) {
    // The parser needs only a core application, which opens no connection to a window system.
    QCoreApplication core(argc, argv);
    NameApplication();
    ParseOptions(core);  // prints and exits
    return 0;
  }
  QApplication app(argc, argv);
  NameApplication();
  QApplication::setApplicationDisplayName("Vantor");
  QApplication::setDesktopFileName("vantor");
  QApplication::setWindowIcon(ApplicationIcon());
  Options options = ParseOptions(app);
  vantor::TakeOverEarlierSettings();
  // Before the window exists, so that every text it makes is translated.
  const vantor::WindowLanguage language(vantor::LocaleForLanguage(vantor::RememberedLanguage()));

  // A screenshot runs unattended (often under Xvfb): nothing may wait for an
  // answer, so boxes are written to standard error instead of shown.
  vantor::QtUi qtUi;
  vantor::ScriptedUi unattended;
  bool shooting = !options.screenshot.isEmpty();
  vantor::Ui& ui = shooting ? static_cast<vantor::Ui&>(unattended) : qtUi;
  vantor::TForm1 form(ui);
  // The form takes its Ui by reference when it is built, so qtUi can get the form as parent only
  // afterwards. This happens even when the scripted Ui is the one in use.
  qtUi.SetParent(&form);
  if (!options.port.isEmpty()) form.Receiver().Port = vantor::PortChoiceForPath(options.port);
  // A screenshot shows the designed size (or a first start's with
  // --first-size); a user's window opens where it was last closed.
  bool maximized = options.maximized;
  // Without a primary screen, the form keeps the geometry it was built with and is simply shown.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect available = screen->availableGeometry();
    if (shooting && options.firstSize) {
      vantor::PlaceWindow(form, form.size(), available, std::nullopt);
    } else if (shooting) {
      form.setGeometry(vantor::FitOnScreen(QRect(QPoint(), form.size()), available));
    } else {
      // PlaceWindow's result says whether the remembered placement was maximised. The |= keeps
      // --maximized in force even when that placement was not.
      maximized |=
          vantor::PlaceWindow(form, form.size(), available, vantor::RememberedWindowPlacement());
    }
  }
  if (maximized)
    form.showMaximized();
  else
    form.show();
  // Unsaved edits of an editor that ended are offered before anything is
  // opened; a recovered document is not replaced by the file named.
  bool recovered = false;
  // A screenshot sets no recovery folder and offers nothing, so the picture depends only on the
  // files named on the command line.
  if (!shooting) {
    form.Recovery().SetFolder(QString::fromStdString(vantor::DefaultRecoveryFolder()));
    if (!options.noRecovery) recovered = form.Recovery().Offer();
  }
  if (!options.file.isEmpty() && !recovered) form.Files().OpenFile(options.file);

  if (shooting) {
    // Messages gathered while the file was opened are printed before the picture is taken, each
    // with the same prefix as the write error.
    for (const QString& message : unattended.Messages())
      std::fprintf(stderr, "vantor: %s\n", qPrintable(message));
    const bool written =
        vantor::WriteRequestedScreenshot(form, unattended,
                                         {options.screenshot, options.show, options.with,
                                          options.filter, options.page, options.firstSize});
    if (!written) std::fprintf(stderr, "vantor: cannot write %s\n", qPrintable(options.screenshot));
    // The exit status is 0 only when the picture was written. The event loop is never entered on
    // this path.
    return written ? 0 : 1;
  }
  return app.exec();
}
