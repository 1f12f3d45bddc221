#include "dialogs/options_dialog.h"

#include <QSerialPortInfo>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/window_language.h"

namespace vantor {

TForm7::TForm7(QWidget* parent) : ToolDialog(parent, "Form7", tr("Options")) {
  ui.GroupBox1 = Named(new QGroupBox(tr("COM Port"), this), "GroupBox1");
  ui.Label1 = Named(new QLabel(tr("Select COM Port"), ui.GroupBox1), "Label1");
  ui.ComboBox1 = Named(new QComboBox(ui.GroupBox1), "ComboBox1");
  ui.ComboBox1->setEditable(true);
  ui.ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  ui.ComboBox1->setMinimumContentsLength(24);
  auto* box = new QVBoxLayout(ui.GroupBox1);
  box->addWidget(ui.Label1);
  box->addWidget(ui.ComboBox1);
  ui.BackupCheckBox =
      Named(new QCheckBox(tr("Back up the receiver's data before writing to it"), this),
            "BackupCheckBox");
  ui.BackupCheckBox->setChecked(true);
  ui.VerifyCheckBox = Named(new QCheckBox(tr("Read the data back after writing and compare"), this),
                            "VerifyCheckBox");
  ui.VerifyCheckBox->setChecked(true);
  auto* page = new QVBoxLayout(this);
  page->addWidget(ui.GroupBox1);
  page->addWidget(ui.BackupCheckBox);
  page->addWidget(ui.VerifyCheckBox);
  AddLanguageBox();
  page->addWidget(ui.LanguageGroup);
  page->addLayout(MakeButtons(ui, tr("CANCEL")));
}

// The language is read once, at start, so a new choice waits for the next
// start; the note says so rather than leave the user wondering.
void TForm7::AddLanguageBox() {
  ui.LanguageGroup = Named(new QGroupBox(tr("Language"), this), "LanguageGroup");
  ui.LanguageBox = Named(new QComboBox(ui.LanguageGroup), "LanguageBox");
  ui.LanguageBox->addItem(tr("System"), QString());
  // Each language in its own name, so that a user finds theirs whatever
  // language the window speaks now.
  ui.LanguageBox->addItem(QStringLiteral("English"), QStringLiteral("en"));
  for (const QString& code : TranslatedLanguages())
    ui.LanguageBox->addItem(OwnLanguageName(code), code);
  ui.LanguageNote =
      Named(new QLabel(tr("A new language is used from the next start."), ui.LanguageGroup),
            "LanguageNote");
  ui.LanguageNote->setWordWrap(true);
  auto* box = new QVBoxLayout(ui.LanguageGroup);
  box->addWidget(ui.LanguageBox);
  box->addWidget(ui.LanguageNote);
}

// A code without a translation (one removed since) shows as "System".
void TForm7::SetLanguage(const QString& code) {
  ui.LanguageBox->setCurrentIndex(std::max(0, ui.LanguageBox->findData(code)));
}

bool TForm7::ChoosePort(Ui& asker, PortChoice& choice) {
  ShowPorts(choice);
  if (!Run(asker)) return false;
  choice = Chosen(choice);
  return true;
}

// Lists COM1..COM4, then the other serial ports of this machine with their
// description, each item holding the device path it opens.
void TForm7::ShowPorts(const PortChoice& choice) {
  ui.ComboBox1->clear();
  for (int i = 0; i < 4; ++i) ui.ComboBox1->addItem(tr("COM%1").arg(i + 1), ComPortPath(i));
  for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
    QString path = port.systemLocation();
    if (PortChoiceForPath(path).ComPortIndex >= 0) continue;
    QString text = port.description().isEmpty() ? path : path + " - " + port.description();
    ui.ComboBox1->addItem(text, path);
  }
  int item = choice.ComPortIndex;
  if (item < 0 || item > 3) item = ui.ComboBox1->findData(choice.PortPath);
  // A path typed earlier (a pseudo-terminal, an adapter not plugged in now)
  // stays in the list while it is the choice.
  if (item < 0 && !choice.PortPath.isEmpty()) {
    ui.ComboBox1->addItem(choice.PortPath, choice.PortPath);
    item = ui.ComboBox1->count() - 1;
  }
  ui.ComboBox1->setCurrentIndex(item);
  ui.ComboBox1->setFocus();
}

// The port the box names now: an item, or the device path typed into it.
// An empty box keeps the port used before.
PortChoice TForm7::Chosen(const PortChoice& before) const {
  int i = ChosenItem(*ui.ComboBox1);
  if (i >= 0) return PortChoiceForPath(ui.ComboBox1->itemData(i).toString());
  QString typed = ui.ComboBox1->currentText().trimmed();
  if (typed.isEmpty()) return {-1, before.PortPath};
  return PortChoiceForPath(typed);
}

}  // namespace vantor
