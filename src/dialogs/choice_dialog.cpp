#include "dialogs/choice_dialog.h"

#include <QCompleter>
#include <QVBoxLayout>

namespace vantor {

ChoiceDialog::ChoiceDialog(QWidget* parent, const char* name, const QString& caption)
    : ToolDialog(parent, name, caption) {
  auto* page = new QVBoxLayout(this);
  PromptLabel = Named(new QLabel(this), "PromptLabel");
  ChoiceList = Named(new QComboBox(this), "ChoiceList");
  ChoiceList->setMinimumWidth(260);
  CheckOption = Named(new QCheckBox(this), "CheckOption");
  page->addWidget(PromptLabel);
  page->addWidget(ChoiceList);
  page->addWidget(CheckOption);
  page->addLayout(MakeButtons(buttons_));
}

std::optional<Choice> ChoiceDialog::Ask(Ui& asker, const QString& prompt, const QStringList& items,
                                        const QString& option, int start, bool findable) {
  PromptLabel->setText(prompt);
  ChoiceList->clear();
  ChoiceList->setEditable(findable);
  if (findable) {
    ChoiceList->setInsertPolicy(QComboBox::NoInsert);
    auto* completer = new QCompleter(ChoiceList->model(), ChoiceList);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    ChoiceList->setCompleter(completer);
  }
  ChoiceList->addItems(items);
  ChoiceList->setCurrentIndex(start >= 0 && start < items.size() ? start : 0);
  CheckOption->setText(option);
  CheckOption->setChecked(false);
  CheckOption->setVisible(!option.isEmpty());
  asker_ = &asker;
  const bool chosen = Run(asker);
  asker_ = nullptr;
  const int item = ChosenItem(*ChoiceList);
  if (!chosen || item < 0) return std::nullopt;
  return Choice{item, !option.isEmpty() && CheckOption->isChecked()};
}

// A typed text must name an item before "OK" closes the list.
void ChoiceDialog::Button1Click() {
  if (ChosenItem(*ChoiceList) >= 0) return accept();
  if (asker_)
    asker_->ShowMessage(windowTitle(),
                        tr("\"%1\" is not in the list.").arg(ChoiceList->currentText()));
}

}  // namespace vantor
