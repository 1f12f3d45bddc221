#pragma once

#include <QListWidget>
#include <optional>
#include <vector>

#include "dialogs/dialog_host.h"
#include "dialogs/tool_dialog.h"
#include "image/consistency_check.h"
#include "image/user_data.h"

namespace vantor {

// "Check Data": what would make the receiver show or tune a channel
// wrongly, one problem a line, and the count. "Fix" repairs what has one
// safe answer as one undoable step and lists the problems again, each
// repaired one marked " (fixed)". A double click on a channel's line
// closes the list and names that channel, for the window to show it.
class CheckDialog : public ToolDialog {
  Q_OBJECT

 public:
  CheckDialog(DialogHost& host, const UserData& data, QWidget* parent = nullptr);

  // Checks the open document and shows what it found; the channel
  // double-clicked, if the list was closed that way.
  std::optional<ListedChannel> CheckData();

 private:
  void ShowReport(const CheckReport& report);
  void Fix();
  void GoTo(QListWidgetItem* item);

  DialogHost& host_;
  const UserData& data_;
  std::optional<ListedChannel> goTo_;
  // The channel of each line of the list, where the line names one.
  std::vector<std::optional<ListedChannel>> channels_;

  // The dialog's controls, under the names the tests find them by.
  struct Controls {
    QListWidget* CheckList = nullptr;
    QLabel* FixLabel = nullptr;
    QPushButton* FixButton = nullptr;
    QPushButton* Button2 = nullptr;  // Close
  } ui;
};

}  // namespace vantor
