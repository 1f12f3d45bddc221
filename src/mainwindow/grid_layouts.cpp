#include "image/image_version.h"
#include "mainwindow/tform1.h"

namespace vantor {

void TForm1::SetUpGrids() {
  bool six = HasSixFavourites(Data.Variant);
  browser_->SetUpGrids(six);
  allChannels_->SetUpGrids(six);
  ui.PageControl1->setCurrentIndex(0);
  ui.PageControl1->setEnabled(false);
  for (QAction* a : {ui.Close1, ui.Save1, ui.SaveAs1}) a->setEnabled(false);
  ui.W1->menuAction()->setEnabled(false);
  for (QToolButton* b :
       {ui.ToolButton3, ui.ToolButton2, ui.ToolButton5, ui.ToolButton10, ui.ToolButton9})
    b->setEnabled(false);
  documentOpen_ = false;
  ShowChannelMenuState();
}

void TForm1::SetDocumentOpenState() {
  for (QAction* a : {ui.Close1, ui.Save1, ui.SaveAs1}) a->setEnabled(true);
  ui.W1->menuAction()->setEnabled(true);
  for (QToolButton* b :
       {ui.ToolButton3, ui.ToolButton2, ui.ToolButton5, ui.ToolButton10, ui.ToolButton9})
    b->setEnabled(true);
  ui.PageControl1->setEnabled(true);
  documentOpen_ = true;
  FocusPage();
  ShowChannelMenuState();
}

// The "Channel" menu acts on the rows marked on the all-channel page, so it
// opens only while that page shows a document.
void TForm1::ShowChannelMenuState() {
  ui.Channel1->menuAction()->setEnabled(documentOpen_ &&
                                        ui.PageControl1->currentWidget() == allChannels_);
  ShowManyChannelCommandsState();
}

}  // namespace vantor
