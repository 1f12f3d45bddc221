/*
 * Paints a satellite dish picture in code and sets it beside the program's name, version and
 * purpose in the About box, whose only control, OK, accepts it. DishPicture draws on a fresh
 * pixmap in layers: sky, satellite, ground, stand, then bowl and feed in a rotated frame, so each
 * later stroke covers the earlier ones. TForm6 asks for the picture at one fixed size.
 */
#include "dialogs/about_dialog.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace vantor {

namespace {

// The dialog's minimum size; the layout may grow the dialog but not shrink it below this.
constexpr int kClientWidth = 345;
constexpr int kClientHeight = 129;
// The picture's size; the label is fixed to it, so the layout neither stretches nor crops the
// pixmap.
constexpr int kPictureWidth = 85;
constexpr int kPictureHeight = 117;

}  // namespace

QPixmap DishPicture(int width, int height) {
  QPixmap picture(width, height);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // The gradient runs top to bottom over the whole height, dark at the top and light at the
  // bottom.
  QLinearGradient sky(0, 0, 0, height);
  sky.setColorAt(0, QColor(18, 38, 92));
  sky.setColorAt(1, QColor(120, 160, 210));
  p.fillRect(picture.rect(), sky);
  // A satellite high up to the right, with its solar panels.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 230, 240));
  // The body's corner sits 78% across and 8% down, about (66.3, 9.4) for 85 by 117; the two panels
  // start 8 px left of it and 7 px right of it, one pixel lower.
  p.drawRect(QRectF(width * 0.78, height * 0.08, 6, 4));
  p.setBrush(QColor(90, 130, 220));
  p.drawRect(QRectF(width * 0.78 - 8, height * 0.08 + 1, 7, 2));
  p.drawRect(QRectF(width * 0.78 + 7, height * 0.08 + 1, 7, 2));
  // Ground, stand and the dish's bowl tilted towards the satellite.
  p.setBrush(QColor(70, 90, 60));
  p.drawRect(QRectF(0, height * 0.86, width, height * 0.14));
  p.setPen(QPen(QColor(60, 60, 66), 4));
  p.drawLine(QPointF(width * 0.42, height * 0.58), QPointF(width * 0.42, height * 0.88));
  p.drawLine(QPointF(width * 0.28, height * 0.88), QPointF(width * 0.56, height * 0.88));
  // save and restore bracket the translate and rotate, so only the bowl, arm and LNB are drawn
  // about the stand's top at (42%, 50%), tilted 35 degrees.
  p.save();
  p.translate(width * 0.42, height * 0.5);
  p.rotate(35);
  QPainterPath bowl;
  bowl.moveTo(-width * 0.36, 0);
  // The control point 26% of the height below the chord makes the curve sag 13% at its middle;
  // closeSubpath adds the straight chord across 72% of the width.
  bowl.quadTo(0, height * 0.26, width * 0.36, 0);
  bowl.closeSubpath();
  p.setPen(QPen(QColor(150, 150, 160), 1.5));
  p.setBrush(QColor(225, 225, 232));
  p.drawPath(bowl);
  // The feed arm and the LNB at the focus.
  p.setPen(QPen(QColor(80, 80, 88), 2));
  p.drawLine(QPointF(0, height * 0.12), QPointF(0, -height * 0.22));
  p.setBrush(QColor(40, 40, 46));
  p.drawRect(QRectF(-3, -height * 0.27, 6, 8));
  p.restore();
  return picture;
}

TForm6::TForm6(QWidget* parent) : ToolDialog(parent, "Form6", tr("About Vantor")) {
  ui.Image1 = Named(new QLabel(this), "Image1");
  ui.Image1->setPixmap(DishPicture(kPictureWidth, kPictureHeight));
  ui.Image1->setFixedSize(kPictureWidth, kPictureHeight);
  ui.Label1 = Named(new QLabel(QStringLiteral("Vantor"), this), "Label1");
  QFont title = ui.Label1->font();
  title.setPixelSize(48);
  title.setBold(true);
  ui.Label1->setFont(title);
  ui.Label3 = Named(new QLabel(tr("Version 1.3"), this), "Label3");
  ui.Label4 = Named(new QLabel(tr("For IRD Sattilite Data Editor"), this), "Label4");
  ui.Button1 = Named(new QPushButton(tr("OK"), this), "Button1");
  ui.Button1->setDefault(true);
  // The screenshot code answers this dialog by clicking the button named Button1.
  connect(ui.Button1, &QPushButton::clicked, this, &QDialog::accept);

  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  texts->addWidget(ui.Label1);
  texts->addWidget(ui.Label3);
  texts->addWidget(ui.Label4);
  auto* button = new QHBoxLayout;
  button->addStretch(1);
  button->addWidget(ui.Button1);
  texts->addLayout(button);
  auto* page = new QHBoxLayout(this);
  page->setContentsMargins(6, 6, 10, 6);
  page->addWidget(ui.Image1, 0, Qt::AlignTop);
  page->addSpacing(10);
  page->addLayout(texts, 1);
  setMinimumSize(kClientWidth, kClientHeight);
}

}  // namespace vantor
