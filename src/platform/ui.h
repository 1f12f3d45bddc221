#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QDialog;

namespace vantor {

// The program's title, used as the caption of boxes that have none of their own.
inline const QString kProgramTitle = QStringLiteral("Vantor");

enum class BoxAnswer { Ok, Cancel, Yes, No };

struct CalendarDate {
  int year = 2000;
  int month = 1;
  int day = 1;
};

// Work the user may stop while it runs (see Ui::StartWork).
class WorkProgress {
 public:
  virtual ~WorkProgress() = default;
  // `done` of the work's steps are done; false once the user has cancelled.
  virtual bool Advance(int done) = 0;
};

// Everything a person answers or the desk supplies: message boxes, the open
// and save dialogs, the text input box and today's date. The window asks
// only through this, so a test can script every answer.
class Ui {
 public:
  virtual ~Ui() = default;

  // One-button information box.
  virtual void ShowMessage(const QString& caption, const QString& text) = 0;
  // One-button box for a failed operation (a file that cannot be created,
  // a file that cannot be loaded); `detail` is the box's informative text.
  virtual void ShowError(const QString& caption, const QString& text,
                         const QString& detail = {}) = 0;
  // The questions below default to their safe answer: `byDefault` is what
  // Enter answers, and only a question whose OK or Yes loses nothing (an
  // edit that Undo takes back, keeping work) passes Ok or Yes.

  // OK/Cancel box; true for OK. `detail` says what the answer acts on.
  virtual bool AskOkCancel(const QString& caption, const QString& text, const QString& detail = {},
                           BoxAnswer byDefault = BoxAnswer::Cancel) = 0;
  // Yes/No/Cancel box before unsaved edits are left: Yes (save them, which
  // keeps them) is the default.
  virtual BoxAnswer AskYesNoCancel(const QString& caption, const QString& text) = 0;
  // A question with Yes and No; closing the box answers No.
  virtual BoxAnswer AskYesNo(const QString& caption, const QString& text,
                             BoxAnswer byDefault = BoxAnswer::No) = 0;
  // A question answered by buttons with captions of its own, in order; the
  // last one cancels: it is the default, and Esc and closing the box answer
  // it. Returns the index of the button pressed.
  virtual int AskChoice(const QString& caption, const QString& text, const QString& detail,
                        const QStringList& buttons) = 0;

  // File dialogs. `filter` is one or more "Description|patterns" pairs, all
  // joined by "|": "Channel lists (*.bin *.csv)|*.bin *.csv|CSV files
  // (*.csv)|*.csv". Patterns are separated by spaces and match in either
  // letter case; the first pair is the one chosen at first. The result is
  // the chosen path, or nothing when the dialog was cancelled. An open
  // dialog starts in `folder`, a save dialog at `proposed` (a folder and a
  // file name); without one, in the user's home folder, never the folder the
  // program happened to be started in.
  virtual std::optional<QString> OpenFileName(const QString& filter,
                                              const QString& folder = {}) = 0;
  virtual std::optional<QString> SaveFileName(const QString& filter,
                                              const QString& proposed = {}) = 0;

  // Text input box; nothing when cancelled.
  virtual std::optional<QString> InputText(const QString& caption, const QString& prompt,
                                           const QString& text) = 0;

  // Shows `dialog` modally; true when it was accepted.
  virtual bool RunDialog(QDialog& dialog) = 0;

  virtual CalendarDate Today() = 0;

  // Long work of `steps` steps: `text`, a bar and Cancel, shown once the
  // work has lasted more than a moment and until the result is destroyed.
  virtual std::unique_ptr<WorkProgress> StartWork(const QString& text, int steps) = 0;
};

}  // namespace vantor
