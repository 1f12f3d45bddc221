#include "dialogs/delete_kinds_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "image/listed_channels.h"
#include "session/named_edits.h"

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
  CheckTv = MakeBox(lists, "CheckTv", tr("TV"));
  CheckRadio = MakeBox(lists, "CheckRadio", tr("Radio"));
  listRow->addWidget(CheckTv);
  listRow->addWidget(CheckRadio);
  listRow->addStretch(1);
  page->addWidget(lists);

  auto* kinds = Named(new QGroupBox(tr("Channels that go"), this), "KindsBox");
  auto* kindRows = new QVBoxLayout(kinds);
  CheckScrambled = MakeBox(kinds, "CheckScrambled", tr("Scrambled"));
  CheckSatellite = MakeBox(kinds, "CheckSatellite", tr("On satellite"));
  SatelliteList = Named(new QListWidget(kinds), "SatelliteList");
  SatelliteList->setMaximumHeight(90);
  CheckUnnamed = MakeBox(kinds, "CheckUnnamed", tr("Without a name"));
  CheckDuplicates = MakeBox(kinds, "CheckDuplicates", tr("Duplicates (later copies)"));
  kindRows->addWidget(CheckScrambled);
  kindRows->addWidget(CheckSatellite);
  kindRows->addWidget(SatelliteList);
  kindRows->addWidget(CheckUnnamed);
  kindRows->addWidget(CheckDuplicates);
  page->addWidget(kinds);

  CountLabel = Named(new QLabel(this), "CountLabel");
  ChosenList = Named(new QListWidget(this), "ChosenList");
  ChosenList->setSelectionMode(QAbstractItemView::NoSelection);
  ChosenList->setFocusPolicy(Qt::NoFocus);
  ChosenList->setMinimumWidth(260);
  ChosenList->setMaximumHeight(160);
  page->addWidget(CountLabel);
  page->addWidget(ChosenList);
  page->addLayout(MakeButtons(buttons_));

  for (QCheckBox* box :
       {CheckTv, CheckRadio, CheckScrambled, CheckSatellite, CheckUnnamed, CheckDuplicates})
    connect(box, &QCheckBox::toggled, this, &DeleteKindsDialog::ShowChosen);
  connect(SatelliteList, &QListWidget::itemChanged, this, &DeleteKindsDialog::ShowChosen);
}

bool DeleteKindsDialog::DeleteChannels() {
  {
    // The satellites of this document, none ticked; nothing chosen yet.
    const QSignalBlocker blockList(SatelliteList);
    SatelliteList->clear();
    for (const std::string& name : SatelliteNames(data_)) {
      auto* item = new QListWidgetItem(ShownText(name), SatelliteList);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
    }
    for (QCheckBox* box : {CheckScrambled, CheckSatellite, CheckUnnamed, CheckDuplicates}) {
      const QSignalBlocker blockBox(box);
      box->setChecked(false);
    }
    for (QCheckBox* box : {CheckTv, CheckRadio}) {
      const QSignalBlocker blockBox(box);
      box->setChecked(true);
    }
  }
  ShowChosen();
  deleted_ = false;
  return Run(host_.Asker()) && deleted_;
}

ChannelKinds DeleteKindsDialog::Kinds() const {
  ChannelKinds k;
  k.tv = CheckTv->isChecked();
  k.radio = CheckRadio->isChecked();
  k.scrambled = CheckScrambled->isChecked();
  k.unnamed = CheckUnnamed->isChecked();
  k.duplicates = CheckDuplicates->isChecked();
  if (CheckSatellite->isChecked())
    for (int i = 0; i < SatelliteList->count(); ++i)
      if (SatelliteList->item(i)->checkState() == Qt::Checked)
        k.satellites.push_back(ImageText(SatelliteList->item(i)->text()));
  return k;
}

// The count and the first names of the channels the choice takes, again
// after every change of it.
void DeleteKindsDialog::ShowChosen() {
  SatelliteList->setEnabled(CheckSatellite->isChecked());
  const ChannelKinds kinds = Kinds();
  std::vector<ListedChannel> chosen;
  if (kinds.Any() && (kinds.tv || kinds.radio)) chosen = ChannelsOfKinds(data_, kinds).channels;
  const int n = int(chosen.size());
  CountLabel->setText(n == 0   ? tr("No channel would go.")
                      : n == 1 ? tr("1 channel would go:")
                               : tr("%1 channels would go:").arg(n));
  ChosenList->clear();
  for (int i = 0; i < n && i < kNamesShown; ++i)
    ChosenList->addItem(ShownText(ListedChannelText(data_, chosen[size_t(i)])));
  if (n > kNamesShown) ChosenList->addItem(tr("... and %1 more").arg(n - kNamesShown));
  buttons_.Button1->setEnabled(n > 0);
}

void DeleteKindsDialog::Button1Click() {
  const ChannelKinds kinds = Kinds();
  const KindSelection chosen = ChannelsOfKinds(data_, kinds);
  if (!kinds.Any() || chosen.channels.empty()) return;
  deleted_ = host_.Edit([&](UserData& d) { return DeleteKindsEdit(d, kinds); }).changed;
  accept();
}

}  // namespace vantor
