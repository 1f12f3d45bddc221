#include "image/image_version.h"
#include "mainwindow/grid_texts.h"
#include "mainwindow/tform1.h"

namespace vantor {

namespace {

// Lays out `grid` with `titles` in row 0 and every cell below it empty.
void ResetGrid(StringGrid& grid, const QStringList& titles, int rows) {
  StringGrid::Update update(grid);
  grid.SetColCount(int(titles.size()));
  if (rows > 0) grid.SetRowCount(rows);
  grid.SetRowTexts(0, titles);
  grid.ClearRows(1);
}

}  // namespace

void TForm1::SetUpGrids() {
  bool six = HasSixFavourites(Data.Variant);
  ResetGrid(*StringGrid1, AntennaGridTitles(), 20);
  ResetGrid(*StringGrid2, TransponderGridTitles(), 20);
  ResetGrid(*StringGrid3, ChannelGridTitles(six), 20);
  // The all-channel grid keeps its row count; only its cells are emptied.
  ResetGrid(*StringGrid4, AllChannelGridTitles(six), 0);

  for (QWidget* w : std::initializer_list<QWidget*>{StringGrid1, StringGrid2, StringGrid3,
                                                    RadioButton1, RadioButton2})
    w->setEnabled(false);
  PageControl1->setCurrentIndex(0);
  PageControl1->setEnabled(false);
  for (QAction* a : {Close1, Save1, SaveAs1}) a->setEnabled(false);
  W1->menuAction()->setEnabled(false);
  for (QToolButton* b : {ToolButton3, ToolButton2, ToolButton5, ToolButton10, ToolButton9})
    b->setEnabled(false);
  documentOpen_ = false;
}

void TForm1::SetDocumentOpenState() {
  for (QAction* a : {Close1, Save1, SaveAs1}) a->setEnabled(true);
  W1->menuAction()->setEnabled(true);
  for (QToolButton* b : {ToolButton3, ToolButton2, ToolButton5, ToolButton10, ToolButton9})
    b->setEnabled(true);
  PageControl1->setEnabled(true);
  SetPopupMenu4Normal();
  documentOpen_ = true;
}

bool TForm1::HasSixFavouriteColumns() const {
  // The channel grids follow the layout SetUpGrids gave them, not the version
  // of whatever image is current now.
  return StringGrid3->ColCount() == ChannelGridColumns(true);
}

void TForm1::SetCountLabels() {
  Label34->setText(QString::number(Data.TvCount));
  Label35->setText(QString::number(Data.RadioCount));
  Label36->setText(QString::number(Data.TvCount + Data.RadioCount));
  for (QLabel* l : {Label34, Label35, Label36}) l->adjustSize();
}

}  // namespace vantor
