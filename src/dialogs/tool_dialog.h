#pragma once

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <initializer_list>

#include "platform/named.h"
#include "platform/ui.h"

namespace vantor {

// The designer's "OK" (`Button1`) and cancel (`Button2`) buttons at the foot
// of a tool dialog; each dialog's controls extend them.
struct DialogButtons {
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
};

// A modal tool window of the main window with an "OK" button (`Button1`)
// and a cancel button (`Button2`, "Cancel" unless a dialog names it
// otherwise). It is shown through the Ui, centred over the window that owns
// it.
class ToolDialog : public QDialog {
  Q_OBJECT

 public:
  ToolDialog(QWidget* parent, const char* name, const QString& caption);

 protected:
  // Shows the dialog modally; true when it was closed with "OK".
  bool Run(Ui& asker);
  // Makes `buttons` and the row that holds them at the foot of the dialog;
  // "OK" runs Button1Click.
  QLayout* MakeButtons(DialogButtons& buttons, const QString& cancelCaption = QString());
  virtual void Button1Click() { accept(); }
  // The "Close" button (`Button2`) of a dialog that only shows something.
  QPushButton* MakeCloseButton();
};

// `buttons` side by side, centred, as the foot of a dialog.
QLayout* ButtonRow(std::initializer_list<QPushButton*> buttons);

// Puts `caption` and `control` side by side in row `row` of `grid`, starting
// at column `col`; the label is returned so that it can be hidden with its
// control.
QLabel* AddRow(QGridLayout* grid, int row, const QString& caption, QWidget* control, int col = 0);

// The item a combo box with a typed text names: the selected one, or the
// first whose text the typed one is; -1 when it names none.
int ChosenItem(const QComboBox& box);

// A name as the image stores it: single-byte characters.
std::string ImageText(const QString& text);
QString ShownText(const std::string& text);

}  // namespace vantor
