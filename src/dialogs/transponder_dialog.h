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
  // The controls, by the names the dialog's layout gives them.
  struct Controls : DialogButtons {
    QLineEdit* Edit3 = nullptr;      // frequency
    QLineEdit* Edit4 = nullptr;      // symbol rate
    QComboBox* ComboBox7 = nullptr;  // polarity: "Ver", "Hor"
  };

  // The handler "OK" calls.
  void Button1Click() override { SaveTransponder(); }

  void ShowTransponder();
  void SaveTransponder();

  DialogHost& host_;
  const UserData& data_;
  bool adding_ = false;
  int transponder_ = 0;
  int antenna_ = 0;
  Controls ui;
};

}  // namespace vantor
