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

  void ShowAbout(Ui& ui) { Run(ui); }

 private:
  QLabel* Image1;
  QLabel* Label1;
  QLabel* Label3;
  QLabel* Label4;
};

// A satellite dish on its stand against the evening sky, `width` by `height`.
QPixmap DishPicture(int width, int height);

}  // namespace vantor
