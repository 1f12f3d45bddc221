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
  // The controls, by the names the dialog's layout gives them.
  struct Controls : DialogButtons {
    QLineEdit* Edit1 = nullptr;      // channel number, shown only
    QLineEdit* Edit2 = nullptr;      // name
    QLineEdit* Edit3 = nullptr;      // program number
    QLineEdit* Edit4 = nullptr;      // video PID
    QLineEdit* Edit5 = nullptr;      // audio PID
    QLineEdit* Edit6 = nullptr;      // PCR PID
    QLineEdit* Edit7 = nullptr;      // teletext PID
    QComboBox* ComboBox3 = nullptr;  // antenna
    QComboBox* ComboBox1 = nullptr;  // satellite, follows the antenna
    QComboBox* ComboBox2 = nullptr;  // transponder
    QComboBox* ComboBox4 = nullptr;  // provider
    QLabel* ProviderLabel = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // lock
    QCheckBox* CheckBox2 = nullptr;  // skip
    QCheckBox* CheckBox3 = nullptr;  // Fav 1
    QCheckBox* CheckBox4 = nullptr;  // Fav 2
    QCheckBox* CheckBox5 = nullptr;  // Fav 3
    QCheckBox* CheckBox6 = nullptr;  // scrambled
    QCheckBox* CheckBox7 = nullptr;  // Fav 4
    QCheckBox* CheckBox8 = nullptr;  // Fav 5
    QCheckBox* CheckBox9 = nullptr;  // Fav 6
  };

  // The handlers the controls call.
  void ComboBox3Change() { ShowTranspondersOfAntenna(); }
  void Button1Click() override { SaveChannel(); }

  void CreateControls();
  bool ShowChannel();
  void ShowRecord();
  void ShowNewRecord();
  void FillTransponders(int satellite, bool formatted);
  void ShowTranspondersOfAntenna();
  void SaveChannel();

  DialogHost& host_;
  const UserData& data_;
  bool adding_ = false;
  bool isTv_ = true;
  int channelNumber_ = 0;
  int DialogChannelIndex = -1;
  // The transponder records that ComboBox2's items stand for, in order.
  std::vector<int> transponders_;
  Controls ui;
};

}  // namespace vantor
