#pragma once

#include <QTreeWidget>
#include <optional>

#include "dialogs/dialog_host.h"
#include "dialogs/tool_dialog.h"
#include "image/listed_channels.h"
#include "image/user_data.h"

namespace vantor {

// "Find Duplicates": the groups of channels the receiver tunes alike, each
// original with its later copies below it (number, name, satellite,
// frequency, polarity, program number). A double click on a channel closes
// the list and names that channel, for the window to show it; "Delete Later
// Copies" deletes every later copy as one step.
class DuplicatesDialog : public ToolDialog {
  Q_OBJECT

 public:
  DuplicatesDialog(DialogHost& host, const UserData& data, QWidget* parent = nullptr);

  // Shows the groups of the open document; the channel double-clicked, if
  // the list was closed that way.
  std::optional<ListedChannel> ShowDuplicates();

 private:
  void Fill();
  void GoTo(QTreeWidgetItem* item);
  void DeleteLaterCopies();

  DialogHost& host_;
  const UserData& data_;
  std::optional<ListedChannel> goTo_;

  // The dialog's controls, under the names the tests find them by.
  struct Controls {
    QLabel* CountLabel = nullptr;
    QTreeWidget* DuplicateList = nullptr;
    QPushButton* DeleteCopiesButton = nullptr;
    QPushButton* Button2 = nullptr;  // Close
  } ui;
};

}  // namespace vantor
