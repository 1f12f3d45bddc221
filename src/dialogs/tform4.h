#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <vector>

#include "dialogs/dialog_host.h"
#include "dialogs/tool_dialog.h"

namespace vantor {

// The channel dialog: edits one TV or radio channel, or adds a channel at
// the end of its list in the first free channel record.
class TForm4 : public ToolDialog {
  Q_OBJECT

 public:
  TForm4(DialogHost& host, const UserData& data, QWidget* parent = nullptr);

  // Edits the channel numbered `channelNumber` in the TV or radio list;
  // true when "OK" stored it.
  bool EditChannel(int channelNumber, bool isTv);
  // Adds a channel to the TV or radio list as number `channelNumber` (the
  // list's count plus 1); false when it was cancelled or no record is free.
  bool AddChannel(int channelNumber, bool isTv);

 private:
  void CreateControls();
  bool FormShow();
  void ShowRecord();
  void ShowNewRecord();
  void FillTransponders(int satellite, bool formatted);
  void ComboBox3Change();
  void Button1Click() override;

  DialogHost& host_;
  const UserData& data_;
  bool adding_ = false;
  bool isTv_ = true;
  int channelNumber_ = 0;
  int DialogChannelIndex = -1;
  // The transponder records that ComboBox2's items stand for, in order.
  std::vector<int> transponders_;

  QLineEdit* Edit1;      // channel number, shown only
  QLineEdit* Edit2;      // name
  QLineEdit* Edit3;      // program number
  QLineEdit* Edit4;      // video PID
  QLineEdit* Edit5;      // audio PID
  QLineEdit* Edit6;      // PCR PID
  QLineEdit* Edit7;      // teletext PID
  QComboBox* ComboBox3;  // antenna
  QComboBox* ComboBox1;  // satellite, follows the antenna
  QComboBox* ComboBox2;  // transponder
  QComboBox* ComboBox4;  // provider
  QLabel* ProviderLabel;
  QCheckBox* CheckBox1;  // lock
  QCheckBox* CheckBox2;  // skip, never shown
  QCheckBox* CheckBox3;  // Fav 1
  QCheckBox* CheckBox4;  // Fav 2
  QCheckBox* CheckBox5;  // Fav 3
  QCheckBox* CheckBox6;  // scrambled
  QCheckBox* CheckBox7;  // Fav 4
  QCheckBox* CheckBox8;  // Fav 5
  QCheckBox* CheckBox9;  // Fav 6
};

}  // namespace vantor
