#include "dialogs/choice_dialog.h"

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
                                        const QString& option) {
  PromptLabel->setText(prompt);
  ChoiceList->clear();
  ChoiceList->addItems(items);
  ChoiceList->setCurrentIndex(0);
  CheckOption->setText(option);
  CheckOption->setChecked(false);
  CheckOption->setVisible(!option.isEmpty());
  if (!Run(asker) || ChoiceList->currentIndex() < 0) return std::nullopt;
  return Choice{ChoiceList->currentIndex(), !option.isEmpty() && CheckOption->isChecked()};
}

}  // namespace vantor
