#pragma once

#include <QCheckBox>
#include <vector>

#include "dialogs/dialog_host.h"
#include "dialogs/tool_dialog.h"
#include "image/user_data.h"
#include "session/edits/channel_flags.h"

namespace vantor {

// "Set Flags": one three-state box per flag of a range of channels. A box
// starts from the channels of the range: checked when all of them have the
// flag, unchecked when none has it, partly checked when some have it.
// Checked sets the flag on every channel of the range, unchecked clears it,
// partly checked leaves each channel's flag as it is. The favourite boxes
// carry the names of the list's groups ("FAV 2 News"); "FAV 4".."FAV 6" are
// shown only for a document with six favourite groups.
class SetFlagsDialog : public ToolDialog {
  Q_OBJECT

 public:
  SetFlagsDialog(DialogHost& host, const UserData& data, QWidget* parent = nullptr);

  // Shows the dialog for the channels of the listed numbers (ascending) of
  // the TV or radio list, a range or the scattered rows of a filtered list;
  // "OK" stores the chosen flags as one step "Set Flags of N Channels".
  // True when the document changed.
  bool SetFlags(bool isTv, std::vector<int> numbers);

  // The change the boxes describe: the flags whose box the user changed.
  ChannelFlagChanges Changes() const;
  // The last OK found every box as the channels are: nothing was stored.
  bool NothingToChange() const { return nothingToChange_; }

 private:
  void Button1Click() override;
  void SetChosenFlags();

  DialogHost& host_;
  const UserData& data_;
  bool isTv_ = true;
  std::vector<int> numbers_;
  bool changed_ = false;
  bool nothingToChange_ = false;
  // What the boxes started from.
  ChannelFlagStates start_;

  // The dialog's controls, under the names the tests find them by.
  struct Controls : DialogButtons {
    QLabel* RangeLabel = nullptr;
    QCheckBox* CheckLock = nullptr;
    QCheckBox* CheckSkip = nullptr;
    QCheckBox* CheckScrambled = nullptr;
    QCheckBox* CheckFav[6] = {};
    QLabel* RefusalLabel = nullptr;
  } ui;
};

}  // namespace vantor
