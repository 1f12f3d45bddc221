#pragma once

#include <QLabel>
#include <QPixmap>

#include "dialogs/tool_dialog.h"

namespace vantor {

// The About dialog: the program's name and version beside a picture of a
// satellite dish.
class TForm6 : public ToolDialog {
  Q_OBJECT

 public:
  explicit TForm6(QWidget* parent = nullptr);

  void ShowAbout(Ui& asker) { Run(asker); }

 private:
  // The controls, by the names the dialog's layout gives them; the About
  // box has only "OK".
  struct Controls : DialogButtons {
    QLabel* Image1 = nullptr;  // the dish picture
    QLabel* Label1 = nullptr;  // the program's name
    QLabel* Label3 = nullptr;  // its version
    QLabel* Label4 = nullptr;  // what it edits
  };

  Controls ui;
};

// A satellite dish on its stand against the evening sky, `width` by `height`.
QPixmap DishPicture(int width, int height);

}  // namespace vantor
