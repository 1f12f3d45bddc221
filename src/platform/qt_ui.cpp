/*
 * Implements the Ui interface with Qt's standard message boxes, file dialogs and input dialogs,
 * each modal over a parent widget held in a guarded pointer, and maps the buttons pressed back to
 * BoxAnswer values or button indexes. File filters in the Ui's pipe-separated form are turned into
 * Qt name filters before any file dialog opens. Long work gets a QProgressDialog placed over
 * whichever modal widget is active, so that it stays in front of it.
 */
#include "platform/qt_ui.h"

#include "platform/screen_fit.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

namespace vantor {

namespace {

// One "Description|patterns" pair as a Qt name filter; the description's own
// "(...)" is replaced by the patterns, each in lower and in upper case.
QString QtPairFilter(QString description, const QString& patterns) {
  // Only the text before the first '(' is kept, so "Lists (*.bin)" with the patterns "*.bin *.csv"
  // becomes "Lists (*.bin *.csv *.BIN *.CSV)".
  const int paren = description.indexOf('(');
  if (paren >= 0) description = description.left(paren);
  description = description.trimmed();
  const QStringList given = patterns.split(' ', Qt::SkipEmptyParts);
  // With no patterns, the description stands alone, without parentheses.
  if (given.isEmpty()) return description;
  QStringList both;
  for (const QString& p : given) both << p.toLower();
  for (const QString& p : given) both << p.toUpper();
  // A pattern with no letters, such as "*", would otherwise appear twice; the first copy stays.
  both.removeDuplicates();
  return description + " (" + both.join(' ') + ")";
}

}  // namespace

QString QtNameFilter(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList filters;
  // Parts are taken in pairs from the start, and a trailing description without patterns gets
  // none, so "A|*.a|B" yields "A (*.a *.A);;B".
  for (qsizetype i = 0; i < parts.size(); i += 2)
    filters << QtPairFilter(parts[i], i + 1 < parts.size() ? parts[i + 1] : QString());
  return filters.join(";;");
}

void QtUi::ShowMessage(const QString& caption, const QString& text) {
  QMessageBox::information(parent_, caption, text);
}

void QtUi::ShowError(const QString& caption, const QString& text, const QString& detail) {
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent_);
  box.setInformativeText(detail);
  box.exec();
}

bool QtUi::AskOkCancel(const QString& caption, const QString& text, const QString& detail,
                       BoxAnswer byDefault) {
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Ok | QMessageBox::Cancel,
                  parent_);
  // Enter presses OK only when byDefault is Ok; any other value makes Cancel the default.
  box.setDefaultButton(byDefault == BoxAnswer::Ok ? QMessageBox::Ok : QMessageBox::Cancel);
  // Esc makes exec return Cancel, so the method returns false.
  box.setEscapeButton(QMessageBox::Cancel);
  box.setInformativeText(detail);
  return box.exec() == QMessageBox::Ok;
}

BoxAnswer QtUi::AskYesNo(const QString& caption, const QString& text, BoxAnswer byDefault) {
  auto answer =
      QMessageBox::question(parent_, caption, text, QMessageBox::Yes | QMessageBox::No,
                            byDefault == BoxAnswer::Yes ? QMessageBox::Yes : QMessageBox::No);
  return answer == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
}

int QtUi::AskChoice(const QString& caption, const QString& text, const QString& detail,
                    const QStringList& buttons) {
  QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::NoButton, parent_);
  box.setInformativeText(detail);
  QList<QPushButton*> pushed;
  for (qsizetype i = 0; i < buttons.size(); ++i)
    pushed << box.addButton(
        buttons[i], i + 1 == buttons.size() ? QMessageBox::RejectRole : QMessageBox::ActionRole);
  // With no buttons, the box is never shown.
  if (pushed.isEmpty()) return -1;
  box.setDefaultButton(pushed.back());
  box.setEscapeButton(pushed.back());
  box.exec();
  // When no button of the list was clicked, indexOf gives -1 and the last button's index is
  // returned, as Esc would give.
  const qsizetype index = pushed.indexOf(static_cast<QPushButton*>(box.clickedButton()));
  return index < 0 ? int(pushed.size()) - 1 : int(index);
}

BoxAnswer QtUi::AskYesNoCancel(const QString& caption, const QString& text) {
  auto answer = QMessageBox::question(parent_, caption, text,
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                      QMessageBox::Yes);
  if (answer == QMessageBox::Yes) return BoxAnswer::Yes;
  if (answer == QMessageBox::No) return BoxAnswer::No;
  // Any answer other than Yes or No, as from Esc or closing the box, counts as Cancel.
  return BoxAnswer::Cancel;
}

std::optional<QString> QtUi::OpenFileName(const QString& filter, const QString& folder) {
  // An empty folder starts the dialog in the home directory.
  QString path = QFileDialog::getOpenFileName(
      parent_, QString(), folder.isEmpty() ? QDir::homePath() : folder, QtNameFilter(filter));
  // Qt returns an empty path when the dialog is cancelled, and that becomes nullopt.
  if (path.isEmpty()) return std::nullopt;
  return path;
}

std::optional<QString> QtUi::SaveFileName(const QString& filter, const QString& proposed) {
  // The window asks about overwriting itself, after it has settled the name.
  QString path = QFileDialog::getSaveFileName(
      parent_, QString(), proposed.isEmpty() ? QDir::homePath() : proposed, QtNameFilter(filter),
      nullptr, QFileDialog::DontConfirmOverwrite);
  if (path.isEmpty()) return std::nullopt;
  return path;
}

std::optional<QString> QtUi::InputText(const QString& caption, const QString& prompt,
                                       const QString& text) {
  bool ok = false;
  QString answer = QInputDialog::getText(parent_, caption, prompt, QLineEdit::Normal, text, &ok);
  // Cancelling gives nullopt, while OK on an empty field gives an empty string.
  if (!ok) return std::nullopt;
  return answer;
}

bool QtUi::RunDialog(QDialog& dialog) {
  // The dialog is sized and placed to fit its screen before exec shows it.
  FitDialogOnScreen(dialog);
  return dialog.exec() == QDialog::Accepted;
}

namespace {

// A progress dialog, modal over the window, that shows itself only when
// the work lasts longer than a moment.
class DialogProgress : public WorkProgress {
 public:
  DialogProgress(QWidget* parent, const QString& text, int steps) : dialog_(parent) {
    dialog_.setLabelText(text);
    dialog_.setRange(0, steps);
    dialog_.setWindowModality(Qt::WindowModal);
    // setValue(0) below starts the clock that this duration is measured against.
    dialog_.setMinimumDuration(kMoment);
    // With both off, reaching the maximum neither hides nor resets the dialog, so the wasCanceled
    // state survives until the object is destroyed.
    dialog_.setAutoClose(false);
    dialog_.setAutoReset(false);
    dialog_.setValue(0);
  }
  bool Advance(int done) override {
    // Lets the dialog appear and the Cancel button be pressed.
    dialog_.setValue(done);
    // With auto-reset off, this keeps returning false on every call after Cancel has been pressed.
    return !dialog_.wasCanceled();
  }

 private:
  static constexpr int kMoment = 400;  // ms
  QProgressDialog dialog_;
};

}  // namespace

std::unique_ptr<WorkProgress> QtUi::StartWork(const QString& text, int steps) {
  // Over the dialog the work runs for (a print preview), if one is open.
  QWidget* over = QApplication::activeModalWidget();
  // Without an active modal widget, the window parent is used; a parent that has been destroyed
  // reads as null, which leaves the dialog top-level.
  return std::make_unique<DialogProgress>(over ? over : parent_.data(), text, steps);
}

CalendarDate QtUi::Today() {
  // Read from the local clock on each call.
  QDate d = QDate::currentDate();
  return {d.year(), d.month(), d.day()};
}

}  // namespace vantor
