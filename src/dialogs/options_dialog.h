#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include "dialogs/port_choice.h"
#include "dialogs/tool_dialog.h"

namespace vantor {

// The Options dialog: chooses the serial port of the receiver commands from
// "COM1" to "COM4", the serial ports found on this machine, or a device
// path typed into the box; the steps around a write; the window's language.
class TForm7 : public ToolDialog {
  Q_OBJECT

 public:
  explicit TForm7(QWidget* parent = nullptr);

  // Shows `choice` and replaces it on "OK"; true when it was replaced.
  bool ChoosePort(Ui& asker, PortChoice& choice);
  // The "back up before writing" box, set before ChoosePort and read after.
  void SetBackupBeforeWrite(bool on) { ui.BackupCheckBox->setChecked(on); }
  bool BackupBeforeWrite() const { return ui.BackupCheckBox->isChecked(); }
  // The "read back and compare" box, likewise.
  void SetVerifyAfterWrite(bool on) { ui.VerifyCheckBox->setChecked(on); }
  bool VerifyAfterWrite() const { return ui.VerifyCheckBox->isChecked(); }
  // The "Language" box, likewise: a language code, empty for "System".
  void SetLanguage(const QString& code);
  QString Language() const { return ui.LanguageBox->currentData().toString(); }

 private:
  // The controls, by the names the dialog's layout gives them.
  struct Controls : DialogButtons {
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;  // the port: an item or a typed device path
    QCheckBox* BackupCheckBox = nullptr;
    QCheckBox* VerifyCheckBox = nullptr;
    QGroupBox* LanguageGroup = nullptr;
    QComboBox* LanguageBox = nullptr;  // "System", "English", each translation in its own name
    QLabel* LanguageNote = nullptr;
  };

  void ShowPorts(const PortChoice& choice);
  void AddLanguageBox();
  PortChoice Chosen(const PortChoice& before) const;

  Controls ui;
};

}  // namespace vantor
