#pragma once

#include <QCheckBox>

#include "dialogs/dialog_host.h"
#include "dialogs/tool_dialog.h"
#include "image/user_data.h"
#include "session/channel_flags.h"

namespace vantor {

// "Set Flags": one three-state box per flag of a range of channels. A box
// starts as "leave as is" (partly checked); checked sets the flag on every
// channel of the range, unchecked clears it. "FAV 4".."FAV 6" are shown
// only for a document with six favourite groups.
class SetFlagsDialog : public ToolDialog {
  Q_OBJECT

 public:
  SetFlagsDialog(DialogHost& host, const UserData& data, QWidget* parent = nullptr);

  // Shows the dialog for channels first..last of the TV or radio list; "OK"
  // stores the chosen flags as one step "Set Flags of N Channels". True
  // when the document changed.
  bool SetFlags(bool isTv, int first, int last);

  // The change the boxes describe.
  ChannelFlagChanges Changes() const;

 private:
  void Button1Click() override;

  DialogHost& host_;
  const UserData& data_;
  bool isTv_ = true;
  int first_ = 0;
  int last_ = 0;
  bool changed_ = false;

  QLabel* RangeLabel;
  QCheckBox* CheckLock;
  QCheckBox* CheckFav[6];
  QLabel* RefusalLabel;
  DialogButtons buttons_;  // OK (Button1) and Cancel (Button2)
};

}  // namespace vantor
