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
  void FormShow();
  void ComboBox4Change();
  void Button1Click() override;

  DialogHost& host_;
  const UserData& data_;
  int antenna_ = 0;

  QLineEdit* Edit3;      // antenna number, shown only
  QComboBox* ComboBox2;  // antenna type
  QComboBox* ComboBox3;  // satellite
  QComboBox* ComboBox4;  // LNB type
  QLineEdit* Edit1;      // LNB frequency 1
  QLineEdit* Edit2;      // LNB frequency 2
  QComboBox* ComboBox5;  // 22 kHz tone
  QComboBox* ComboBox6;  // DiSEqC port
};

// "Edit Satellite Name": asks for a new name of antenna `antenna`'s
// satellite and stores it, trimmed and cut to 9 characters, when it differs.
void EditSatelliteName(DialogHost& host, const UserData& data, int antenna);

}  // namespace vantor
