// The window's commands that act on many channels at once: find (Edit ›
// Find...), delete by kind (Edit › Delete Channels...), the duplicate list
// and the data check (Tools). Each change they make is one step of the
// edit path.

#include <QKeySequence>
#include <QMenu>

#include "dialogs/check_dialog.h"
#include "dialogs/delete_kinds_dialog.h"
#include "dialogs/duplicates_dialog.h"
#include "mainwindow/tform1.h"
#include "mainwindow/widget_factory.h"

namespace vantor {

void TForm1::CreateManyChannelCommands() {
  auto* edit = findChild<QMenu*>("Edit1");
  auto* tools = findChild<QMenu*>("Tools1");
  edit->addSeparator();
  ui.Find1 = AddItem(edit, "Find1", tr("&Find..."));
  ui.Find1->setShortcut(QKeySequence::Find);
  edit->addAction(allChannels_->SetFlagsAction());
  ui.DeleteChannels1 = AddItem(edit, "DeleteChannels1", tr("&Delete Channels..."));

  QAction* options = tools->actions().value(0);
  ui.FindDuplicates1 = Named(new QAction(tr("Find &Duplicates"), tools), "FindDuplicates1");
  ui.CheckData1 = Named(new QAction(tr("&Check Data"), tools), "CheckData1");
  tools->insertActions(options, {ui.FindDuplicates1, ui.CheckData1});
  tools->insertSeparator(options);
  CreateListToolItems(tools, options);

  connect(ui.Find1, &QAction::triggered, this, &TForm1::Find1Click);
  connect(ui.DeleteChannels1, &QAction::triggered, this, &TForm1::DeleteChannels1Click);
  connect(ui.FindDuplicates1, &QAction::triggered, this, &TForm1::FindDuplicates1Click);
  connect(ui.CheckData1, &QAction::triggered, this, &TForm1::CheckData1Click);
}

void TForm1::Find1Click() {
  if (!documentOpen_) return;
  // In the source list, its own find: the list beside keeps its place.
  if (sourceList_->IsOpen() && sourceList_->isAncestorOf(focusWidget()))
    return sourceList_->OpenFindBar();
  ui.PageControl1->setCurrentWidget(channelLists_);
  allChannels_->OpenFindBar();
}

void TForm1::DeleteChannels1Click() {
  if (!documentOpen_) return;
  if (!deleteKinds_) deleteKinds_ = new DeleteKindsDialog(*this, Data, this);
  deleteKinds_->DeleteChannels();
}

void TForm1::FindDuplicates1Click() {
  if (!documentOpen_) return;
  if (!duplicates_) duplicates_ = new DuplicatesDialog(*this, Data, this);
  if (std::optional<ListedChannel> ch = duplicates_->ShowDuplicates()) ShowListedChannel(*ch);
}

void TForm1::ShowListedChannel(const ListedChannel& ch) {
  ui.PageControl1->setCurrentWidget(channelLists_);
  allChannels_->ShowChannel(ch.isTv, ch.number);
}

void TForm1::CheckData1Click() {
  if (!documentOpen_) return;
  if (!check_) check_ = new CheckDialog(*this, Data, this);
  if (std::optional<ListedChannel> ch = check_->CheckData()) ShowListedChannel(*ch);
}

}  // namespace vantor
