/*
 * Implements a Ui for tests that takes answers from public queues, front first, and appends a
 * Shown entry to Log for each box or dialog, calling OnShow after each append. A question whose
 * queue is empty gets a cancelling answer and is marked unanswered, so a test can check
 * AnyUnanswered and AllAnswersUsed at its end. Long work is noted in Works, and it can be
 * cancelled at a scripted step.
 */
#include "platform/scripted_ui.h"

#include <QDialog>

namespace vantor {

std::vector<QString> ScriptedUi::Messages() const {
  std::vector<QString> texts;
  // Only Message and Error entries count; both are always recorded as answered.
  for (const Shown& s : Log)
    if (s.kind == Kind::Message || s.kind == Kind::Error) texts.push_back(s.text);
  return texts;
}

bool ScriptedUi::AnyUnanswered() const {
  for (const Shown& s : Log)
    if (!s.answered) return true;
  return false;
}

namespace {

// Notes the steps done in the work's entry; stops where the script cancels.
class ScriptedWork : public WorkProgress {
 public:
  ScriptedWork(std::vector<ScriptedUi::Work>& works, std::optional<int>& cancelAt)
      : works_(works), index_(works.size() - 1), cancelAt_(cancelAt) {}
  bool Advance(int done) override {
    works_[index_].done = done;
    // Cancels once done reaches CancelWorkAt; the reset makes this happen for one work only, so
    // later works run to their end.
    if (!cancelAt_ || done < *cancelAt_) return true;
    cancelAt_.reset();
    return false;
  }

 private:
  std::vector<ScriptedUi::Work>& works_;
  size_t index_;
  std::optional<int>& cancelAt_;
};

}  // namespace

std::unique_ptr<WorkProgress> ScriptedUi::StartWork(const QString& text, int steps) {
  // done starts at 0, so a work that is never advanced shows 0.
  Works.push_back({text, steps, 0});
  return std::make_unique<ScriptedWork>(Works, CancelWorkAt);
}

void ScriptedUi::Record(Shown shown) {
  Log.push_back(std::move(shown));
  // OnShow runs after the entry is in Log, so any log it inspects already includes it.
  if (OnShow) OnShow(Log.back());
}

void ScriptedUi::ShowMessage(const QString& caption, const QString& text) {
  Record({Kind::Message, caption, text, true});
}

void ScriptedUi::ShowError(const QString& caption, const QString& text, const QString& detail) {
  Record({Kind::Error, caption, text, true, detail});
}

BoxAnswer ScriptedUi::NextAnswer(Kind kind, const QString& caption, const QString& text,
                                 const QString& detail, BoxAnswer byDefault) {
  const bool answered = !Answers.empty();
  BoxAnswer a = BoxAnswer::Cancel;
  if (answered) {
    // A kEnter entry takes the box's default answer; an empty queue leaves Cancel.
    a = Answers.front().value_or(byDefault);
    Answers.pop_front();
  }
  Shown shown{kind, caption, text, answered, detail};
  shown.byDefault = byDefault;
  Record(std::move(shown));
  return a;
}

bool ScriptedUi::AskOkCancel(const QString& caption, const QString& text, const QString& detail,
                             BoxAnswer byDefault) {
  return NextAnswer(Kind::OkCancel, caption, text, detail, byDefault) == BoxAnswer::Ok;
}

BoxAnswer ScriptedUi::AskYesNo(const QString& caption, const QString& text, BoxAnswer byDefault) {
  const BoxAnswer a = NextAnswer(Kind::YesNo, caption, text, {}, byDefault);
  // The Cancel of an empty queue becomes No, since a Yes/No box offers nothing else.
  return a == BoxAnswer::Cancel ? BoxAnswer::No : a;
}

int ScriptedUi::AskChoice(const QString& caption, const QString& text, const QString& detail,
                          const QStringList& buttons) {
  int pressed = -1;
  if (!Choices.empty()) {
    // A caption that is not among the buttons gives -1 and is treated like an empty queue, yet it
    // is still consumed.
    pressed = int(buttons.indexOf(Choices.front()));
    Choices.pop_front();
  }
  const bool answered = pressed >= 0;
  Record({Kind::Choice, caption, text, answered, detail, buttons});
  // An unanswered choice returns the last button's index, or -1 when there are no buttons.
  return answered ? pressed : int(buttons.size()) - 1;
}

BoxAnswer ScriptedUi::AskYesNoCancel(const QString& caption, const QString& text) {
  return NextAnswer(Kind::YesNoCancel, caption, text, {}, BoxAnswer::Yes);
}

std::optional<QString> ScriptedUi::NextName(Kind kind, const QString& filter,
                                            const QString& proposed) {
  bool answered = !FileNames.empty();
  // A queued nullopt acts as a cancelled dialog but still counts as answered.
  std::optional<QString> name = answered ? FileNames.front() : std::nullopt;
  if (answered) FileNames.pop_front();
  Record({kind, filter, name.value_or(QString()), answered, proposed});
  return name;
}

std::optional<QString> ScriptedUi::OpenFileName(const QString& filter, const QString& folder) {
  return NextName(Kind::OpenDialog, filter, folder);
}

std::optional<QString> ScriptedUi::SaveFileName(const QString& filter, const QString& proposed) {
  return NextName(Kind::SaveDialog, filter, proposed);
}

std::optional<QString> ScriptedUi::InputText(const QString& caption, const QString& prompt,
                                             const QString& text) {
  bool answered = !Inputs.empty();
  std::optional<QString> value = answered ? Inputs.front() : std::nullopt;
  if (answered) Inputs.pop_front();
  // The prompt and the starting text are kept together in text, joined by a newline.
  Record({Kind::Input, caption, prompt + '\n' + text, answered});
  return value;
}

bool ScriptedUi::RunDialog(QDialog& dialog) {
  bool answered = !Dialogs.empty();
  Record({Kind::Dialog, dialog.windowTitle(), dialog.objectName(), answered});
  if (!answered) return false;
  std::function<void(QDialog&)> fill = std::move(Dialogs.front());
  Dialogs.pop_front();
  // The dialog is shown as it would be, so its own show handler runs
  // before the test fills it in.
  dialog.setResult(QDialog::Rejected);
  dialog.show();
  fill(dialog);
  // A dialog the fill left open is rejected, as closing it would do.
  if (dialog.isVisible()) dialog.reject();
  return dialog.result() == QDialog::Accepted;
}

}  // namespace vantor
