/*
 * Builds a modal question from a prompt, a combo box of items and an optional tick box. Ask
 * refills the controls on each call and keeps the asker only while the dialog runs, so that
 * Button1Click can tell that same Ui when a typed text names no item.
 */
#include "dialogs/choice_dialog.h"

#include <QCompleter>
#include <QVBoxLayout>

namespace vantor {

ChoiceDialog::ChoiceDialog(QWidget* parent, const char* name, const QString& caption)
    : ToolDialog(parent, name, caption) {
  auto* page = new QVBoxLayout(this);
  ui.PromptLabel = Named(new QLabel(this), "PromptLabel");
  ui.ChoiceList = Named(new QComboBox(this), "ChoiceList");
  ui.ChoiceList->setMinimumWidth(260);
  ui.CheckOption = Named(new QCheckBox(this), "CheckOption");
  page->addWidget(ui.PromptLabel);
  page->addWidget(ui.ChoiceList);
  page->addWidget(ui.CheckOption);
  page->addLayout(MakeButtons(ui));
}

std::optional<Choice> ChoiceDialog::Ask(Ui& asker, const QString& prompt, const QStringList& items,
                                        const QString& option, int start, bool findable) {
  ui.PromptLabel->setText(prompt);
  ui.ChoiceList->clear();
  ui.ChoiceList->setEditable(findable);
  // When the list is findable, a completer over the combo box's own model offers every item that
  // contains the typed text, ignoring case. NoInsert keeps a typed text from becoming a new item.
  if (findable) {
    ui.ChoiceList->setInsertPolicy(QComboBox::NoInsert);
    auto* completer = new QCompleter(ui.ChoiceList->model(), ui.ChoiceList);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    ui.ChoiceList->setCompleter(completer);
  }
  ui.ChoiceList->addItems(items);
  // A start outside the items falls back to the first: start 5 with three items chooses item 0.
  ui.ChoiceList->setCurrentIndex(start >= 0 && start < items.size() ? start : 0);
  ui.CheckOption->setText(option);
  ui.CheckOption->setChecked(false);
  // With no caption the box is hidden, and the result then never reports it ticked.
  ui.CheckOption->setVisible(!option.isEmpty());
  asker_ = &asker;
  const bool chosen = Run(asker);
  asker_ = nullptr;
  // A negative chosen item gives no choice, just as a cancel does.
  const int item = ChosenItem(*ui.ChoiceList);
  if (!chosen || item < 0) return std::nullopt;
  return Choice{item, !option.isEmpty() && ui.CheckOption->isChecked()};
}

// A typed text must name an item before "OK" closes the list.
void ChoiceDialog::Button1Click() {
  // With no item chosen the dialog stays open, so the text can be corrected.
  if (ChosenItem(*ui.ChoiceList) >= 0) return accept();
  if (asker_)
    asker_->ShowMessage(windowTitle(),
                        tr("\"%1\" is not in the list.").arg(ui.ChoiceList->currentText()));
}

}  // namespace vantor
