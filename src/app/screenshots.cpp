// The pictures `vantor --screenshot` writes, unattended (often under Xvfb):
// the window, a page, or a dialog opened on the document's first antenna,
// transponder or channel.

#include "app/screenshots.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>

#include "platform/screen_fit.h"

namespace vantor {

namespace {

// The dialogs --show can picture, each opened on the document's first
// antenna, transponder or channel.
using ShowDialog = void (*)(TForm1&);
const std::pair<const char*, ShowDialog> kShownDialogs[] = {
    {"antenna", [](TForm1& f) { f.EditAntenna(0); }},
    {"satellite", [](TForm1& f) { f.EditSatelliteName(0); }},
    {"transponder", [](TForm1& f) { f.EditTransponder(0); }},
    {"channel", [](TForm1& f) { f.EditChannel(f.Data.TvCount > 0, 1); }},
    {"options", [](TForm1& f) { f.Options1Click(); }},
    {"about", [](TForm1& f) { f.About1Click(); }},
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

// Opens the dialog `what` names on the first antenna, transponder or
// channel of the document and writes its picture to `path`, through the
// unattended Ui that answers the dialog.
bool WriteCommandScreenshot(TForm1& form, ScriptedUi& ui, const ShownCommand& command,
                            const QString& path, const QString& with) {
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
    if (ui.Log.empty() || ui.Log.back().kind != ScriptedUi::Kind::Message) return false;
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
bool WriteSourceListScreenshot(TForm1& form, ScriptedUi& ui, const QString& path,
                               const QString& with, bool keepSize) {
  auto* action = form.findChild<QAction*>("CopyChannelsFrom1");
  if (!action || with.isEmpty()) return false;
  if (!keepSize) form.resize(std::max(form.width(), 1200), std::max(form.height(), 640));
  ui.FileNames.push_back(with);
  action->trigger();
  QApplication::processEvents();
  return form.grab().save(path, "PNG");
}

// The box File > Open shows when the file of --with is refused, with the
// reason below it, as the Ui shows it from what it was told.
bool WriteOpenErrorScreenshot(TForm1& form, ScriptedUi& ui, const QString& path,
                              const QString& with) {
  if (with.isEmpty()) return false;
  ui.FileNames.push_back(with);
  form.Open1Click();
  if (ui.Log.empty() || ui.Log.back().kind != ScriptedUi::Kind::Error) return false;
  QMessageBox box(QMessageBox::Critical, ui.Log.back().caption, ui.Log.back().text, QMessageBox::Ok,
                  &form);
  box.setInformativeText(ui.Log.back().detail);
  box.show();
  QApplication::processEvents();
  return box.grab().save(path, "PNG");
}

bool WriteDialogScreenshot(TForm1& form, ScriptedUi& ui, const QString& what, const QString& path,
                           const QString& with, bool firstSize) {
  if (what == "source-list") return WriteSourceListScreenshot(form, ui, path, with, firstSize);
  if (what == "open-error") return WriteOpenErrorScreenshot(form, ui, path, with);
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
    FitDialogOnScreen(shown);
    picture(shown);
  });
  show(form);
  if (what == "satellite" && !ui.Log.empty() && ui.Log.back().kind == ScriptedUi::Kind::Input) {
    // The input box as the Ui shows it, from what it was asked.
    const ScriptedUi::Shown& asked = ui.Log.back();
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
bool WriteScreenshot(TForm1& form, const QString& path, int page, const QString& filter) {
  auto* pages = form.findChild<QTabWidget*>("PageControl1");
  if (pages && pages->isEnabled()) pages->setCurrentIndex(page);
  // The list's own bar: the source list beside it has one too.
  if (auto* bar = form.findChild<QWidget*>("FilterBar"); bar && !filter.isEmpty())
    if (auto* edit = bar->findChild<QLineEdit*>("FilterEdit")) edit->setText(filter);
  QApplication::processEvents();
  return form.grab().save(path, "PNG");
}

}  // namespace

bool WriteRequestedScreenshot(TForm1& form, ScriptedUi& ui, const ScreenshotRequest& request) {
  const bool dialog = !request.show.isEmpty() && request.show != "settings";
  const int page = request.show == "settings" ? 2 : request.page;
  return dialog ? WriteDialogScreenshot(form, ui, request.show, request.path, request.with,
                                        request.firstSize)
                : WriteScreenshot(form, request.path, page, request.filter);
}

}  // namespace vantor
