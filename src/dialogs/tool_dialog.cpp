/*
 * Common plumbing for the program's modal tool windows. It sets the object name and caption,
 * builds OK/Cancel or Close buttons in a centred row, and runs the dialog centred over its owner's
 * window through the Ui. OK calls the subclass's Button1Click, which decides whether to accept.
 * Free helpers add labelled grid rows, resolve an editable combo box's text to an item, and
 * convert texts to and from Latin-1.
 */
#include "dialogs/tool_dialog.h"

#include <QHBoxLayout>

namespace vantor {

ToolDialog::ToolDialog(QWidget* parent, const char* name, const QString& caption)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(caption);
  setModal(true);
}

QLayout* ToolDialog::MakeButtons(DialogButtons& buttons, const QString& cancelCaption) {
  buttons.Button1 = Named(new QPushButton(tr("OK"), this), "Button1");
  buttons.Button2 = Named(
      new QPushButton(cancelCaption.isEmpty() ? tr("Cancel") : cancelCaption, this), "Button2");
  buttons.Button1->setDefault(true);
  // OK only calls Button1Click, which decides whether to accept; Cancel rejects at once.
  connect(buttons.Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(buttons.Button2, &QPushButton::clicked, this, &QDialog::reject);
  return ButtonRow({buttons.Button1, buttons.Button2});
}

QPushButton* ToolDialog::MakeCloseButton() {
  // Named like the Cancel button, and it likewise rejects.
  auto* close = Named(new QPushButton(tr("Close"), this), "Button2");
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  return close;
}

QLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  // Stretches on both sides centre the buttons.
  row->addStretch(1);
  for (QPushButton* b : buttons) row->addWidget(b);
  row->addStretch(1);
  return row;
}

bool ToolDialog::Run(Ui& asker) {
  // Sized first so that rect() has its final size before centring. A 200×100 dialog, whose rect
  // centre is (99,49), over a frame centred at (500,400) moves to (401,351).
  adjustSize();
  if (QWidget* owner = parentWidget()) {
    QRect frame = owner->window()->frameGeometry();
    move(frame.center() - rect().center());
  }
  return asker.RunDialog(*this);
}

QLabel* AddRow(QGridLayout* grid, int row, const QString& caption, QWidget* control, int col) {
  // Made without a parent; it is reparented when the grid is installed on a widget.
  auto* label = new QLabel(caption);
  label->setBuddy(control);
  grid->addWidget(label, row, col);
  grid->addWidget(control, row, col + 1);
  return label;
}

int ChosenItem(const QComboBox& box) {
  int i = box.currentIndex();
  // The current item counts only while its text still matches the edit text. After typing "Sky"
  // over the item "Sat", the item is looked up by "Sky", or -1 when none matches.
  if (i >= 0 && box.itemText(i) == box.currentText()) return i;
  return box.findText(box.currentText());
}

std::string ImageText(const QString& text) {
  return text.toLatin1().toStdString();
}

QString ShownText(const std::string& text) {
  return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

}  // namespace vantor
