#pragma once

#include <QCheckBox>
#include <optional>

#include "dialogs/tool_dialog.h"

namespace vantor {

// What a person chose in a ChoiceDialog.
struct Choice {
  int item = 0;
  bool ticked = false;
};

// A small question before a command runs: one item of a list
// (`ChoiceList`) and, where the command has one, an option to tick
// (`CheckOption`). "OK" runs the command, Cancel drops it.
class ChoiceDialog : public ToolDialog {
  Q_OBJECT

 public:
  ChoiceDialog(QWidget* parent, const char* name, const QString& caption);

  // Asks `prompt` with `items` (item `start` chosen at first) and, when
  // `option` is not empty, a box to tick captioned so; nothing when
  // cancelled. With `findable` the list takes typing and offers the items
  // that hold what was typed.
  std::optional<Choice> Ask(Ui& asker, const QString& prompt, const QStringList& items,
                            const QString& option = {}, int start = 0, bool findable = false);

 private:
  void Button1Click() override;

  Ui* asker_ = nullptr;
  // The dialog's controls, under the names the tests find them by.
  struct Controls : DialogButtons {
    QLabel* PromptLabel = nullptr;
    QComboBox* ChoiceList = nullptr;
    QCheckBox* CheckOption = nullptr;
  } ui;
};

}  // namespace vantor
