#pragma once

#include <QListWidget>

#include "dialogs/tool_dialog.h"

namespace vantor {

// What a command did, for reports too long for a message box: the summary,
// the command's lines in a list that scrolls, and "Close".
class LinesDialog : public ToolDialog {
  Q_OBJECT

 public:
  LinesDialog(QWidget* parent, const char* name, const QString& caption);

  void ShowLines(Ui& asker, const QString& summary, const QStringList& lines);

 private:
  // The dialog's controls, under the names the tests find them by.
  struct Controls {
    QLabel* SummaryLabel = nullptr;
    QListWidget* LineList = nullptr;
    QPushButton* Button2 = nullptr;  // Close
  } ui;
};

}  // namespace vantor
