#pragma once

#include <QComboBox>
#include <QLineEdit>

#include "dialogs/dialog_host.h"
#include "dialogs/tool_dialog.h"

namespace vantor {

// The transponder dialog: edits the frequency, symbol rate and polarity of
// one transponder, or adds a transponder to the satellite of an antenna.
class TForm3 : public ToolDialog {
  Q_OBJECT

 public:
  TForm3(DialogHost& host, const UserData& data, QWidget* parent = nullptr);

  // Edits transponder `transponder`; true when "OK" stored it.
  bool EditTransponder(int transponder);
  // Adds a transponder to the satellite of antenna `antenna`; true when
  // "OK" stored it.
  bool AddTransponder(int antenna);

 private:
  void FormShow();
  void Button1Click() override;

  DialogHost& host_;
  const UserData& data_;
  bool adding_ = false;
  int transponder_ = 0;
  int antenna_ = 0;

  QLineEdit* Edit3;      // frequency
  QLineEdit* Edit4;      // symbol rate
  QComboBox* ComboBox7;  // polarity: "Ver", "Hor"
};

}  // namespace vantor
