#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QDialog>
#include <QDir>
#include <QIcon>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "dialogs/port_choice.h"
#include "mainwindow/remembered_settings.h"
#include "mainwindow/tform1.h"
#include "mainwindow/window_placement.h"
#include "platform/qt_ui.h"
#include "platform/screen_fit.h"
#include "platform/scripted_ui.h"
#include "platform/window_language.h"
#include "session/recovery_file.h"

namespace {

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

// The dialogs --show can picture, each opened on the document's first
// antenna, transponder or channel.
using ShowDialog = void (*)(vantor::TForm1&);
const std::pair<const char*, ShowDialog> kShownDialogs[] = {
    {"antenna", [](vantor::TForm1& f) { f.EditAntenna(0); }},
    {"satellite", [](vantor::TForm1& f) { f.EditSatelliteName(0); }},
    {"transponder", [](vantor::TForm1& f) { f.EditTransponder(0); }},
    {"channel", [](vantor::TForm1& f) { f.EditChannel(f.Data.TvCount > 0, 1); }},
    {"options", [](vantor::TForm1& f) { f.Options1Click(); }},
    {"about", [](vantor::TForm1& f) { f.About1Click(); }},
};

// The dialogs of commands for many channels that --show can picture, by
// the menu item that opens them, and a box to tick first so that the
// picture shows what the dialog does (nullptr: none).
// A command that first reads a file (--with) and answers with a box is
// pictured by its box, one that answers with a report by the report: its
// question is answered with "OK".
struct ShownCommand {
  const char* what;
  const char* action;
  const char* tick;
  bool box = false;
  bool report = false;
};
const ShownCommand kShownCommands[] = {
    {"set-flags", "SetFlags1", "CheckLock"},
    {"delete-channels", "DeleteChannels1", "CheckScrambled"},
    {"duplicates", "FindDuplicates1", nullptr},
    {"check", "CheckData1", nullptr},
    {"compare", "CompareWithFile1", nullptr},
    {"apply-order", "ApplyOrderFrom1", nullptr, true},
    {"import-csv", "ImportFromCsv1", nullptr},
    {"import-transponders", "ImportTransponders1", nullptr, false, true},
};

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
      "--with the CSV), import-transponders (the report, --with the satellites' XML) or "
      "source-list (the window with the file of --with beside the all-channel list).",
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
  for (const QString& name : icons.entryList({"vantor-*.png"})) icon.addFile(icons.filePath(name));
  return icon;
}

// Opens the dialog `what` names on the first antenna, transponder or
// channel of the document and writes its picture to `path`, through the
// unattended Ui that answers the dialog.
bool WriteCommandScreenshot(vantor::TForm1& form, vantor::ScriptedUi& ui,
                            const ShownCommand& command, const QString& path, const QString& with) {
  // Set Flags acts on the rows marked on the all-channel page.
  if (auto* pages = form.findChild<QTabWidget*>("PageControl1"); pages && pages->isEnabled())
    pages->setCurrentIndex(1);
  auto* action = form.findChild<QAction*>(command.action);
  if (!action) return false;
  bool written = false;
  if (!with.isEmpty()) ui.FileNames.push_back(with);
  auto answerOk = [](QDialog& shown) {
    if (auto* ok = shown.findChild<QPushButton*>("Button1")) ok->click();
  };
  if (command.report) ui.Dialogs.push_back(answerOk);
  if (command.box) {
    ui.Dialogs.push_back(answerOk);
    action->trigger();
    if (ui.Log.empty() || ui.Log.back().kind != vantor::ScriptedUi::Kind::Message) return false;
    // The box as the Ui shows it, from what it was told.
    QMessageBox box(QMessageBox::Information, ui.Log.back().caption, ui.Log.back().text,
                    QMessageBox::Ok, &form);
    box.show();
    QApplication::processEvents();
    return box.grab().save(path, "PNG");
  }
  ui.Dialogs.push_back([&](QDialog& shown) {
    if (command.tick)
      if (auto* box = shown.findChild<QCheckBox*>(command.tick)) box->setChecked(true);
    QApplication::processEvents();
    written = shown.grab().save(path, "PNG");
  });
  action->trigger();
  return written;
}

// The window with the source list of File > "Copy Channels From..." (the
// file of --with) beside the all-channel list, wide enough for both unless
// `keepSize` (the window at its first start's size).
bool WriteSourceListScreenshot(vantor::TForm1& form, vantor::ScriptedUi& ui, const QString& path,
                               const QString& with, bool keepSize) {
  auto* action = form.findChild<QAction*>("CopyChannelsFrom1");
  if (!action || with.isEmpty()) return false;
  if (!keepSize) form.resize(std::max(form.width(), 1200), std::max(form.height(), 640));
  ui.FileNames.push_back(with);
  action->trigger();
  QApplication::processEvents();
  return form.grab().save(path, "PNG");
}

bool WriteDialogScreenshot(vantor::TForm1& form, vantor::ScriptedUi& ui, const QString& what,
                           const QString& path, const QString& with, bool firstSize) {
  if (what == "source-list") return WriteSourceListScreenshot(form, ui, path, with, firstSize);
  for (const ShownCommand& command : kShownCommands)
    if (what == QLatin1String(command.what))
      return WriteCommandScreenshot(form, ui, command, path, with);
  ShowDialog show = nullptr;
  for (const auto& [name, s] : kShownDialogs)
    if (what == QLatin1String(name)) show = s;
  if (!show) return false;
  bool written = false;
  auto picture = [&](QWidget& w) {
    QApplication::processEvents();
    written = w.grab().save(path, "PNG");
  };
  ui.Dialogs.push_back([&](QDialog& shown) {
    // As the window's own Ui shows it: fitted to the screen.
    vantor::FitDialogOnScreen(shown);
    picture(shown);
  });
  show(form);
  if (what == "satellite" && !ui.Log.empty() &&
      ui.Log.back().kind == vantor::ScriptedUi::Kind::Input) {
    // The input box as the Ui shows it, from what it was asked.
    const vantor::ScriptedUi::Shown& asked = ui.Log.back();
    QInputDialog box(&form);
    box.setWindowTitle(asked.caption);
    box.setLabelText(asked.text.section('\n', 0, 0));
    box.setTextValue(asked.text.section('\n', 1));
    box.show();
    picture(box);
  }
  return written;
}

// Renders the window as it stands, with `filter` typed into the list's
// filter bar, and writes it to `path`.
bool WriteScreenshot(vantor::TForm1& form, const QString& path, int page, const QString& filter) {
  auto* pages = form.findChild<QTabWidget*>("PageControl1");
  if (pages && pages->isEnabled()) pages->setCurrentIndex(page);
  // The list's own bar: the source list beside it has one too.
  if (auto* bar = form.findChild<QWidget*>("FilterBar"); bar && !filter.isEmpty())
    if (auto* edit = bar->findChild<QLineEdit*>("FilterEdit")) edit->setText(filter);
  QApplication::processEvents();
  return form.grab().save(path, "PNG");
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
  for (int i = 1; i < argc; ++i) {
    const QLatin1String a(argv[i]);
    if (a == "-h" || a == "--help" || a == "--help-all" || a == "-v" || a == "--version")
      return true;
  }
  return false;
}

// Runs before this one kept their settings where Qt puts them for a
// program without an organisation.
void TakeOverEarlierSettings() {
  QSettings now;
  vantor::TakeOverSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                               "/Unknown Organization/vantor.conf",
                           now);
}

}  // namespace

int main(int argc, char** argv) {
  if (AsksOnlyForText(argc, argv)) {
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
  TakeOverEarlierSettings();
  // Before the window exists, so that every text it makes is translated.
  const vantor::WindowLanguage language(vantor::LocaleForLanguage(vantor::RememberedLanguage()));

  // A screenshot runs unattended (often under Xvfb): nothing may wait for an
  // answer, so boxes are written to standard error instead of shown.
  vantor::QtUi qtUi;
  vantor::ScriptedUi unattended;
  bool shooting = !options.screenshot.isEmpty();
  vantor::Ui& ui = shooting ? static_cast<vantor::Ui&>(unattended) : qtUi;
  vantor::TForm1 form(ui);
  qtUi.SetParent(&form);
  if (!options.port.isEmpty()) form.Receiver().Port = vantor::PortChoiceForPath(options.port);
  // A screenshot shows the designed size (or a first start's with
  // --first-size); a user's window opens where it was last closed.
  bool maximized = options.maximized;
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect available = screen->availableGeometry();
    if (shooting && options.firstSize) {
      vantor::PlaceWindow(form, form.size(), available, std::nullopt);
    } else if (shooting) {
      form.setGeometry(vantor::FitOnScreen(QRect(QPoint(), form.size()), available));
    } else {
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
  if (!shooting) {
    form.Recovery().SetFolder(QString::fromStdString(vantor::DefaultRecoveryFolder()));
    if (!options.noRecovery) recovered = form.Recovery().Offer();
  }
  if (!options.file.isEmpty() && !recovered) form.Files().OpenFile(options.file);

  if (shooting) {
    for (const QString& message : unattended.Messages())
      std::fprintf(stderr, "vantor: %s\n", qPrintable(message));
    bool dialog = !options.show.isEmpty() && options.show != "settings";
    int page = options.show == "settings" ? 2 : options.page;
    bool written = dialog
                       ? WriteDialogScreenshot(form, unattended, options.show, options.screenshot,
                                               options.with, options.firstSize)
                       : WriteScreenshot(form, options.screenshot, page, options.filter);
    if (!written) std::fprintf(stderr, "vantor: cannot write %s\n", qPrintable(options.screenshot));
    return written ? 0 : 1;
  }
  return app.exec();
}
