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
// path typed into the box.
class TForm7 : public ToolDialog {
  Q_OBJECT

 public:
  explicit TForm7(QWidget* parent = nullptr);

  // Shows `choice` and replaces it on "OK"; true when it was replaced.
  bool ChoosePort(Ui& ui, PortChoice& choice);
  // The "back up before writing" box, set before ChoosePort and read after.
  void SetBackupBeforeWrite(bool on) { BackupCheckBox->setChecked(on); }
  bool BackupBeforeWrite() const { return BackupCheckBox->isChecked(); }
  // The "read back and compare" box, likewise.
  void SetVerifyAfterWrite(bool on) { VerifyCheckBox->setChecked(on); }
  bool VerifyAfterWrite() const { return VerifyCheckBox->isChecked(); }

 private:
  void FormShow(const PortChoice& choice);
  PortChoice Chosen(const PortChoice& before) const;

  QGroupBox* GroupBox1;
  QLabel* Label1;
  QComboBox* ComboBox1;
  QCheckBox* BackupCheckBox;
  QCheckBox* VerifyCheckBox;
};

}  // namespace vantor
