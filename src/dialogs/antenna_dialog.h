#pragma once

#include <QComboBox>
#include <QLineEdit>

#include "dialogs/dialog_host.h"
#include "dialogs/tool_dialog.h"

namespace vantor {

// The antenna dialog: one antenna's satellite, antenna type, LNB type, LNB
// frequencies, 22 kHz tone and DiSEqC port.
class TForm2 : public ToolDialog {
  Q_OBJECT

 public:
  TForm2(DialogHost& host, const UserData& data, QWidget* parent = nullptr);

  // Edits antenna `antenna` (0..63); true when "OK" stored it.
  bool EditAntenna(int antenna);

 private:
  // The controls, by the names the dialog's layout gives them.
  struct Controls : DialogButtons {
    QLineEdit* Edit3 = nullptr;      // antenna number, shown only
    QComboBox* ComboBox2 = nullptr;  // antenna type
    QComboBox* ComboBox3 = nullptr;  // satellite
    QComboBox* ComboBox4 = nullptr;  // LNB type
    QLineEdit* Edit1 = nullptr;      // LNB frequency 1
    QLineEdit* Edit2 = nullptr;      // LNB frequency 2
    QComboBox* ComboBox5 = nullptr;  // 22 kHz tone
    QComboBox* ComboBox6 = nullptr;  // DiSEqC port
  };

  // The handlers the controls call.
  void ComboBox4Change() { ApplyLnbType(); }
  void Button1Click() override { SaveAntenna(); }

  void ShowAntenna();
  void ApplyLnbType();
  void SaveAntenna();

  DialogHost& host_;
  const UserData& data_;
  int antenna_ = 0;
  Controls ui;
};

// "Edit Satellite Name": asks for a new name of antenna `antenna`'s
// satellite and stores it, trimmed and cut to 9 characters, when it differs.
void EditSatelliteName(DialogHost& host, const UserData& data, int antenna);

}  // namespace vantor
