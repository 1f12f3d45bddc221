#pragma once

#include <QCheckBox>
#include <QListWidget>

#include "dialogs/dialog_host.h"
#include "dialogs/tool_dialog.h"
#include "image/user_data.h"
#include "session/edits/channel_kinds.h"

namespace vantor {

// "Delete Channels": chooses the channels of the TV and/or radio list that
// go by what they are (scrambled, on a satellite, without a name, later
// copies of another). As the choice changes it shows how many would go and
// the first of them; "OK" deletes them as one step ("Delete 57 Channels").
class DeleteKindsDialog : public ToolDialog {
  Q_OBJECT

 public:
  // How many of the chosen channels the dialog names.
  static constexpr int kNamesShown = 12;

  DeleteKindsDialog(DialogHost& host, const UserData& data, QWidget* parent = nullptr);

  // Shows the dialog on the open document; true when channels were deleted.
  bool DeleteChannels();

  // The kinds the boxes choose.
  ChannelKinds Kinds() const;

 private:
  void ShowChosen();
  void Button1Click() override;

  DialogHost& host_;
  const UserData& data_;
  bool deleted_ = false;

  // The dialog's controls, under the names the tests find them by.
  struct Controls : DialogButtons {
    QCheckBox* CheckTv = nullptr;
    QCheckBox* CheckRadio = nullptr;
    QCheckBox* CheckScrambled = nullptr;
    QCheckBox* CheckSatellite = nullptr;
    QListWidget* SatelliteList = nullptr;
    QCheckBox* CheckUnnamed = nullptr;
    QCheckBox* CheckDuplicates = nullptr;
    QLabel* CountLabel = nullptr;
    QListWidget* ChosenList = nullptr;
  } ui;
};

}  // namespace vantor
