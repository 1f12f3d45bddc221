/*
 * Builds the "Delete Channels" choice from check boxes and a checkable satellite list, previews
 * the channels it would take and deletes them through the host as one edit. DeleteChannels resets
 * every control for the open document before running. Each toggle and each satellite tick calls
 * ShowChosen, which rereads the choice through Kinds and recomputes the preview. OK computes the
 * selection again and runs DeleteKindsEdit, and deleted_ carries back to DeleteChannels whether
 * the document changed.
 */
#include "dialogs/delete_kinds_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "dialogs/shown_core_texts.h"
#include "image/listed_channels.h"
#include "session/edits/named_edits.h"

namespace vantor {

namespace {

QCheckBox* MakeBox(QWidget* parent, const char* name, const QString& caption) {
  return Named(new QCheckBox(caption, parent), name);
}

}  // namespace

DeleteKindsDialog::DeleteKindsDialog(DialogHost& host, const UserData& data, QWidget* parent)
    : ToolDialog(parent, "DeleteKindsDialog", tr("Delete Channels")), host_(host), data_(data) {
  auto* page = new QVBoxLayout(this);

  auto* lists = Named(new QGroupBox(tr("Lists"), this), "ListsBox");
  auto* listRow = new QHBoxLayout(lists);
  ui.CheckTv = MakeBox(lists, "CheckTv", tr("TV"));
  ui.CheckRadio = MakeBox(lists, "CheckRadio", tr("Radio"));
  listRow->addWidget(ui.CheckTv);
  listRow->addWidget(ui.CheckRadio);
  listRow->addStretch(1);
  page->addWidget(lists);

  auto* kinds = Named(new QGroupBox(tr("Channels that go"), this), "KindsBox");
  auto* kindRows = new QVBoxLayout(kinds);
  ui.CheckScrambled = MakeBox(kinds, "CheckScrambled", tr("Scrambled"));
  ui.CheckSatellite = MakeBox(kinds, "CheckSatellite", tr("On satellite"));
  ui.SatelliteList = Named(new QListWidget(kinds), "SatelliteList");
  ui.SatelliteList->setMaximumHeight(90);
  ui.CheckUnnamed = MakeBox(kinds, "CheckUnnamed", tr("Without a name"));
  ui.CheckDuplicates = MakeBox(kinds, "CheckDuplicates", tr("Duplicates (later copies)"));
  kindRows->addWidget(ui.CheckScrambled);
  kindRows->addWidget(ui.CheckSatellite);
  kindRows->addWidget(ui.SatelliteList);
  kindRows->addWidget(ui.CheckUnnamed);
  kindRows->addWidget(ui.CheckDuplicates);
  page->addWidget(kinds);

  ui.CountLabel = Named(new QLabel(this), "CountLabel");
  ui.ChosenList = Named(new QListWidget(this), "ChosenList");
  // The preview list only shows names, so it takes neither selection nor focus.
  ui.ChosenList->setSelectionMode(QAbstractItemView::NoSelection);
  ui.ChosenList->setFocusPolicy(Qt::NoFocus);
  ui.ChosenList->setMinimumWidth(260);
  ui.ChosenList->setMaximumHeight(160);
  page->addWidget(ui.CountLabel);
  page->addWidget(ui.ChosenList);
  page->addLayout(MakeButtons(ui));

  for (QCheckBox* box : {ui.CheckTv, ui.CheckRadio, ui.CheckScrambled, ui.CheckSatellite,
                         ui.CheckUnnamed, ui.CheckDuplicates})
    connect(box, &QCheckBox::toggled, this, &DeleteKindsDialog::ShowChosen);
  // itemChanged fires when a satellite's tick changes, so the preview follows the ticks.
  connect(ui.SatelliteList, &QListWidget::itemChanged, this, &DeleteKindsDialog::ShowChosen);
}

bool DeleteKindsDialog::DeleteChannels() {
  {
    // The satellites of this document, none ticked; nothing chosen yet.
    const QSignalBlocker blockList(ui.SatelliteList);
    ui.SatelliteList->clear();
    for (const std::string& name : SatelliteNames(data_)) {
      // Names are shown converted by ShownText, and Kinds turns them back into document text with
      // ImageText.
      auto* item = new QListWidgetItem(ShownText(name), ui.SatelliteList);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
    }
    for (QCheckBox* box :
         {ui.CheckScrambled, ui.CheckSatellite, ui.CheckUnnamed, ui.CheckDuplicates}) {
      const QSignalBlocker blockBox(box);
      box->setChecked(false);
    }
    // Both lists start ticked and every kind starts unticked, so the first preview says that no
    // channel would go.
    for (QCheckBox* box : {ui.CheckTv, ui.CheckRadio}) {
      const QSignalBlocker blockBox(box);
      box->setChecked(true);
    }
  }
  ShowChosen();
  deleted_ = false;
  // True only when OK was pressed and the edit changed the document; a refused edit gives false.
  return Run(host_.Asker()) && deleted_;
}

ChannelKinds DeleteKindsDialog::Kinds() const {
  ChannelKinds k;
  k.tv = ui.CheckTv->isChecked();
  k.radio = ui.CheckRadio->isChecked();
  k.scrambled = ui.CheckScrambled->isChecked();
  k.unnamed = ui.CheckUnnamed->isChecked();
  k.duplicates = ui.CheckDuplicates->isChecked();
  // Satellites count only while the satellite box is ticked. Otherwise the ticks in the list are
  // ignored, though they are kept.
  if (ui.CheckSatellite->isChecked())
    for (int i = 0; i < ui.SatelliteList->count(); ++i)
      if (ui.SatelliteList->item(i)->checkState() == Qt::Checked)
        k.satellites.push_back(ImageText(ui.SatelliteList->item(i)->text()));
  return k;
}

// The count and the first names of the channels the choice takes, again
// after every change of it.
void DeleteKindsDialog::ShowChosen() {
  ui.SatelliteList->setEnabled(ui.CheckSatellite->isChecked());
  const ChannelKinds kinds = Kinds();
  std::vector<ListedChannel> chosen;
  // With neither list ticked, nothing is chosen even when kinds are ticked, and ChannelsOfKinds is
  // not called.
  if (kinds.Any() && (kinds.tv || kinds.radio)) chosen = ChannelsOfKinds(data_, kinds).channels;
  const int n = int(chosen.size());
  ui.CountLabel->setText(n == 0   ? tr("No channel would go.")
                         : n == 1 ? tr("1 channel would go:")
                                  : tr("%1 channels would go:").arg(n));
  ui.ChosenList->clear();
  // With 20 channels chosen, the first 12 are named and a last line reads "... and 8 more".
  for (int i = 0; i < n && i < kNamesShown; ++i)
    ui.ChosenList->addItem(ShownText(ListedChannelText(data_, chosen[size_t(i)])));
  if (n > kNamesShown) ui.ChosenList->addItem(tr("... and %1 more").arg(n - kNamesShown));
  // OK is offered only when at least one channel would go.
  ui.Button1->setEnabled(n > 0);
}

void DeleteKindsDialog::Button1Click() {
  const ChannelKinds kinds = Kinds();
  const KindSelection chosen = ChannelsOfKinds(data_, kinds);
  // The choice is checked again on OK, so an empty choice neither edits nor closes the dialog.
  if (!kinds.Any() || chosen.channels.empty()) return;
  // deleted_ takes the outcome's changed flag, and the dialog closes either way.
  deleted_ = host_.Edit([&](UserData& d) { return DeleteKindsEdit(d, kinds); }).changed;
  accept();
}

}  // namespace vantor
