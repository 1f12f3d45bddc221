#pragma once

#include <QListWidget>

#include "dialogs/dialog_host.h"
#include "dialogs/tool_dialog.h"
#include "image/user_data.h"

namespace vantor {

// "Check Data": what would make the receiver show or tune a channel
// wrongly, one problem a line, and the count. "Fix" repairs what has one
// safe answer as one undoable step and lists the problems again, each
// repaired one marked " (fixed)".
class CheckDialog : public ToolDialog {
  Q_OBJECT

 public:
  CheckDialog(DialogHost& host, const UserData& data, QWidget* parent = nullptr);

  // Checks the open document and shows what it found; true when "Fix"
  // changed the document.
  bool CheckData();

 private:
  void ShowLines(const std::vector<std::string>& lines);
  void Fix();

  DialogHost& host_;
  const UserData& data_;
  bool fixed_ = false;

  QListWidget* CheckList;
  QLabel* FixLabel;
  QPushButton* FixButton;
  QPushButton* Button2 = nullptr;  // Close
};

}  // namespace vantor
