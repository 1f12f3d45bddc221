// Which commands the window offers, set in one place from the session's
// state: whether a document is open, which page is shown, what can be
// undone and redone. The tool buttons are the menu commands' actions, so
// they follow them.

#include "dialogs/shown_core_texts.h"
#include "image/count_texts.h"
#include "image/image_layout.h"
#include "mainwindow/tform1.h"

namespace vantor {

void TForm1::SetDocumentOpenState() {
  documentOpen_ = true;
  ShowCommandState();
  // The page takes the focus once it is enabled.
  FocusPage();
}

void TForm1::ShowCommandState() {
  const bool open = documentOpen_;
  // Set Flags acts on the rows marked on the all-channel page, so it is
  // offered while that page is shown.
  const bool channelPage = open && ui.PageControl1->currentWidget() == channelLists_;
  ui.PageControl1->setEnabled(open);
  for (QAction* a :
       {ui.Close1, ui.Save1, ui.SaveAs1, ui.W1->menuAction(), ui.WriteDefaultData, ui.WriteUserData,
        ui.Find1, ui.DeleteChannels1, ui.FindDuplicates1, ui.CheckData1, ui.CompareWithFile1,
        ui.ImportTransponders1, ui.Print1, ui.ExportPdf1, ui.CopyChannelsFrom1})
    a->setEnabled(open);
  ShowChannelMenuState();
  allChannels_->ShowSetFlagsState(channelPage);

  const bool canUndo = session_.CanUndo();
  const bool canRedo = session_.CanRedo();
  ui.Undo1->setEnabled(canUndo);
  ui.Redo1->setEnabled(canRedo);
  ui.Undo1->setText(canUndo ? tr("&Undo %1").arg(ShownText(session_.UndoName())) : tr("&Undo"));
  ui.Redo1->setText(canRedo ? tr("&Redo %1").arg(ShownText(session_.RedoName())) : tr("&Redo"));
  ShowCounts();
}

// The Channel menu acts on the page shown: on the all-channel page on its
// marked rows, on the first page on the channel highlighted there (offered
// only while there is one).
void TForm1::ShowChannelMenuState() {
  QWidget* shown = ui.PageControl1->currentWidget();
  const bool browserPage = shown == browser_;
  FillChannelMenu(browserPage ? browserChannelCommands_ : allChannelCommands_);
  const bool offered =
      documentOpen_ && (shown == channelLists_ || (browserPage && browser_->ChannelHighlighted()));
  ui.Channel1->menuAction()->setEnabled(offered);
}

void TForm1::FillChannelMenu(const QList<QAction*>& commands) {
  if (ui.Channel1->actions() == commands) return;
  for (QAction* a : ui.Channel1->actions()) ui.Channel1->removeAction(a);
  ui.Channel1->addActions(commands);
}

// The channels and the room left, on the first page the transponders in
// use and on a filtered list how many of its channels it shows; all empty
// without a document.
void TForm1::ShowCounts() {
  const bool open = session_.IsOpen() && documentOpen_;
  const bool browserPage = open && ui.PageControl1->currentWidget() == browser_;
  const ListCounts counts = CountLists(Data);
  ui.CountsPanel->setText(open ? CountsText(counts.tv, counts.radio, counts.free) : QString());
  ui.TransponderPanel->setText(
      browserPage
          ? tr("%1 of %2 transponders").arg(TranspondersInUse(Data)).arg(layout::kTransponderCount)
          : QString());
  ui.TransponderPanel->setVisible(browserPage);
  ShowFilterCount();
}

// Follows every key typed into the filter: only this field changes, and
// only when its text does, so typing does not lay out or repaint the rest
// of the status bar.
void TForm1::ShowFilterCount() {
  const bool filtered = session_.IsOpen() && documentOpen_ &&
                        ui.PageControl1->currentWidget() == channelLists_ &&
                        allChannels_->Filtering();
  const QString text = filtered ? allChannels_->ShownRowsText() : QString();
  if (ui.FilterPanel->text() != text) ui.FilterPanel->setText(text);
  if (ui.FilterPanel->isVisibleTo(ui.StatusBar1) != filtered) ui.FilterPanel->setVisible(filtered);
}

QString TForm1::CountsText(int tv, int radio, int free) {
  const auto grouped = [](int n) { return QString::fromStdString(GroupedNumber(uint64_t(n))); };
  return tr("TV %1 \u00b7 Radio %2 \u00b7 %3 free").arg(grouped(tv), grouped(radio), grouped(free));
}

}  // namespace vantor
