#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ui.h"

namespace vantor {

// A Ui that answers from prepared queues and records every box and dialog it
// was asked to show. An unprepared question is answered with Cancel (or
// nothing, for dialogs) and is marked as unanswered.
class ScriptedUi : public Ui {
 public:
  enum class Kind {
    Message,
    Error,
    OkCancel,
    YesNoCancel,
    YesNo,
    Choice,
    OpenDialog,
    SaveDialog,
    Input,
    Dialog
  };

  struct Shown {
    Kind kind;
    QString caption;  // the filter, for the file dialogs
    QString text;     // the object name, for a modal dialog
    bool answered;
    QString detail = {};       // the informative text of a box; where a file dialog starts
    QStringList buttons = {};  // the captions of a choice's buttons
    // What Enter answers in an OK/Cancel, Yes/No or Yes/No/Cancel box.
    std::optional<BoxAnswer> byDefault = {};
  };

  // An answer that presses Enter: the box's default answer.
  static constexpr std::nullopt_t kEnter = std::nullopt;

  // OK/Cancel, Yes/No and Yes/No/Cancel boxes; kEnter takes the default.
  std::deque<std::optional<BoxAnswer>> Answers;
  std::deque<std::optional<QString>> FileNames;  // open and save dialogs
  std::deque<std::optional<QString>> Inputs;     // input boxes
  // Choices, by the caption of the button pressed.
  std::deque<QString> Choices;
  // Modal dialogs: each fills in the controls it finds in the shown dialog
  // and presses its buttons as a person would; a dialog still open after it
  // is cancelled.
  std::deque<std::function<void(QDialog&)>> Dialogs;
  CalendarDate Date{2026, 12, 12};
  std::vector<Shown> Log;
  // Long work started, with the steps done when it ended.
  struct Work {
    QString text;
    int steps = 0;
    int done = 0;
  };
  std::vector<Work> Works;
  // The user cancels the next long work once this many steps are done.
  std::optional<int> CancelWorkAt;
  // Runs as each box or dialog is shown, with what the window looks like at
  // that moment (which windows are open, which one is active).
  std::function<void(const Shown&)> OnShow;

  // The texts of the one-button boxes shown so far, in order.
  std::vector<QString> Messages() const;
  bool AllAnswersUsed() const {
    return Answers.empty() && FileNames.empty() && Inputs.empty() && Dialogs.empty() &&
           Choices.empty();
  }
  bool AnyUnanswered() const;

  void ShowMessage(const QString& caption, const QString& text) override;
  void ShowError(const QString& caption, const QString& text, const QString& detail = {}) override;
  bool AskOkCancel(const QString& caption, const QString& text, const QString& detail = {},
                   BoxAnswer byDefault = BoxAnswer::Cancel) override;
  BoxAnswer AskYesNoCancel(const QString& caption, const QString& text) override;
  // Unprepared, answers No (what closing the box answers).
  BoxAnswer AskYesNo(const QString& caption, const QString& text,
                     BoxAnswer byDefault = BoxAnswer::No) override;
  // Unprepared, or prepared with a caption it does not offer, answers the
  // last button (what Esc answers), marked as unanswered.
  int AskChoice(const QString& caption, const QString& text, const QString& detail,
                const QStringList& buttons) override;
  std::optional<QString> OpenFileName(const QString& filter, const QString& folder = {}) override;
  std::optional<QString> SaveFileName(const QString& filter, const QString& proposed = {}) override;
  std::optional<QString> InputText(const QString& caption, const QString& prompt,
                                   const QString& text) override;
  bool RunDialog(QDialog& dialog) override;
  CalendarDate Today() override { return Date; }
  std::unique_ptr<WorkProgress> StartWork(const QString& text, int steps) override;

 private:
  BoxAnswer NextAnswer(Kind kind, const QString& caption, const QString& text,
                       const QString& detail, BoxAnswer byDefault);
  std::optional<QString> NextName(Kind kind, const QString& filter, const QString& proposed = {});
  void Record(Shown shown);
};

}  // namespace vantor
