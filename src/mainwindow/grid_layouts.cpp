/*
 * Lays out both grids for three or six favourite groups, returns to the first page and clears
 * documentOpen_ before updating the commands.
 */
#include "image/image_version.h"
#include "mainwindow/tform1.h"

namespace vantor {

void TForm1::SetUpGrids() {
  bool six = HasSixFavourites(Data.Variant);
  browser_->SetUpGrids(six);
  allChannels_->SetUpGrids(six);
  ui.PageControl1->setCurrentIndex(0);
  documentOpen_ = false;
  ShowCommandState();
}

}  // namespace vantor
