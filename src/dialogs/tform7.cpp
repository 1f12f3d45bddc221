#include "dialogs/tform7.h"

#include <QSerialPortInfo>
#include <QVBoxLayout>

namespace vantor {

TForm7::TForm7(QWidget* parent) : ToolDialog(parent, "Form7", "Options") {
  GroupBox1 = Named(new QGroupBox("COM Port", this), "GroupBox1");
  Label1 = Named(new QLabel("Select COM Port", GroupBox1), "Label1");
  ComboBox1 = Named(new QComboBox(GroupBox1), "ComboBox1");
  ComboBox1->setEditable(true);
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  ComboBox1->setMinimumContentsLength(24);
  auto* box = new QVBoxLayout(GroupBox1);
  box->addWidget(Label1);
  box->addWidget(ComboBox1);
  BackupCheckBox = Named(new QCheckBox("Back up the receiver's data before writing to it", this),
                         "BackupCheckBox");
  BackupCheckBox->setChecked(true);
  VerifyCheckBox =
      Named(new QCheckBox("Read the data back after writing and compare", this), "VerifyCheckBox");
  VerifyCheckBox->setChecked(true);
  auto* page = new QVBoxLayout(this);
  page->addWidget(GroupBox1);
  page->addWidget(BackupCheckBox);
  page->addWidget(VerifyCheckBox);
  page->addLayout(MakeButtons("CANCEL"));
}

bool TForm7::ChoosePort(Ui& ui, PortChoice& choice) {
  FormShow(choice);
  if (!Run(ui)) return false;
  choice = Chosen(choice);
  return true;
}

// Lists COM1..COM4, then the other serial ports of this machine with their
// description, each item holding the device path it opens.
void TForm7::FormShow(const PortChoice& choice) {
  ComboBox1->clear();
  for (int i = 0; i < 4; ++i) ComboBox1->addItem(QString("COM%1").arg(i + 1), ComPortPath(i));
  for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
    QString path = port.systemLocation();
    if (PortChoiceForPath(path).ComPortIndex >= 0) continue;
    QString text = port.description().isEmpty() ? path : path + " - " + port.description();
    ComboBox1->addItem(text, path);
  }
  int item = choice.ComPortIndex;
  if (item < 0 || item > 3) item = ComboBox1->findData(choice.PortPath);
  // A path typed earlier (a pseudo-terminal, an adapter not plugged in now)
  // stays in the list while it is the choice.
  if (item < 0 && !choice.PortPath.isEmpty()) {
    ComboBox1->addItem(choice.PortPath, choice.PortPath);
    item = ComboBox1->count() - 1;
  }
  ComboBox1->setCurrentIndex(item);
  ComboBox1->setFocus();
}

// The port the box names now: an item, or the device path typed into it.
// An empty box keeps the port used before.
PortChoice TForm7::Chosen(const PortChoice& before) const {
  int i = ChosenItem(*ComboBox1);
  if (i >= 0) return PortChoiceForPath(ComboBox1->itemData(i).toString());
  QString typed = ComboBox1->currentText().trimmed();
  if (typed.isEmpty()) return {-1, before.PortPath};
  return PortChoiceForPath(typed);
}

}  // namespace vantor
