#include "image/image_version.h"
#include "mainwindow/tform1.h"

namespace vantor {

void TForm1::SetUpGrids() {
  bool six = HasSixFavourites(Data.Variant);
  browser_->SetUpGrids(six);
  allChannels_->SetUpGrids(six);
  PageControl1->setCurrentIndex(0);
  PageControl1->setEnabled(false);
  for (QAction* a : {Close1, Save1, SaveAs1}) a->setEnabled(false);
  W1->menuAction()->setEnabled(false);
  for (QToolButton* b : {ToolButton3, ToolButton2, ToolButton5, ToolButton10, ToolButton9})
    b->setEnabled(false);
  documentOpen_ = false;
  ShowChannelMenuState();
}

void TForm1::SetDocumentOpenState() {
  for (QAction* a : {Close1, Save1, SaveAs1}) a->setEnabled(true);
  W1->menuAction()->setEnabled(true);
  for (QToolButton* b : {ToolButton3, ToolButton2, ToolButton5, ToolButton10, ToolButton9})
    b->setEnabled(true);
  PageControl1->setEnabled(true);
  documentOpen_ = true;
  FocusPage();
  ShowChannelMenuState();
}

// The "Channel" menu acts on the rows marked on the all-channel page, so it
// opens only while that page shows a document.
void TForm1::ShowChannelMenuState() {
  Channel1->menuAction()->setEnabled(documentOpen_ &&
                                     PageControl1->currentWidget() == allChannels_);
  ShowManyChannelCommandsState();
}

}  // namespace vantor
