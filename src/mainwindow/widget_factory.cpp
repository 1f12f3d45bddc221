#include "mainwindow/widget_factory.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>

namespace vantor {

namespace {

// The grids hold many narrow columns: a condensed face, where there is one,
// keeps them close to their laid-out widths.
QFont GridFont() {
  QFont f = QApplication::font();
  const QString condensed = QStringLiteral("DejaVu Sans Condensed");
  if (QFontDatabase::hasFamily(condensed)) f.setFamily(condensed);
  f.setPointSize(8);
  return f;
}

// The column widths are laid out for a narrow 8-point font; a wider one gets
// proportionally wider columns so that titles and values stay readable.
double GridWidthScale(const QFont& font) {
  constexpr double kLayoutWidthOfSatelliteName = 64.0;
  double needed = QFontMetrics(font).horizontalAdvance("Satellite Name") + 6;
  return std::max(1.0, needed / kLayoutWidthOfSatelliteName);
}

}  // namespace

QAction* AddItem(QMenu* menu, const char* name, const QString& caption) {
  return Named(menu->addAction(caption), name);
}

StringGrid* MakeGrid(QWidget* parent, const char* name, const QString& hint,
                     const std::vector<int>& widths) {
  auto* g = Named(new StringGrid(parent), name);
  g->setToolTip(hint);
  g->setFont(GridFont());
  g->setFocusPolicy(Qt::StrongFocus);
  // The toolkit's default size for a new grid: 5 columns, 5 rows.
  g->SetColCount(5);
  g->SetRowCount(5);
  g->SetFixedRows(1);
  g->SetWidthScale(GridWidthScale(g->font()));
  g->SetColWidths(widths);
  return g;
}

QRadioButton* MakeRadio(QWidget* parent, const char* name, const QString& caption) {
  return Named(new QRadioButton(caption, parent), name);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption) {
  return Named(new QLabel(caption, parent), name);
}

}  // namespace vantor
