/*
 * Shows duplicate channels as a tree, with the first channel of each group as a top-level item and
 * its later copies as that item's children. Each row gives the list and number, name, satellite,
 * frequency, polarisation and program number. Every item keeps its list and number in item data,
 * so a double click closes the dialog and ShowDuplicates returns that channel. "Delete Later
 * Copies" runs DeleteKindsEdit with only the duplicates kind through the host and then closes the
 * dialog.
 */
#include "dialogs/duplicates_dialog.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "dialogs/shown_core_texts.h"
#include "image/duplicates.h"
#include "image/image_fields.h"
#include "session/edits/channel_kinds.h"
#include "session/edits/named_edits.h"

namespace vantor {

namespace {

// Data roles on column 0 that hold whether the channel is on the TV list and its number in that
// list.
constexpr int kIsTvRole = Qt::UserRole;
constexpr int kNumberRole = Qt::UserRole + 1;

// Texts for the six columns in header order. The transponder is found from the channel's record,
// and the polarisation reads H when horizontal, otherwise V.
QStringList ChannelTexts(const UserData& d, const ListedChannel& ch) {
  const ImageBuffer& img = d.WorkingImage;
  const int c = ch.record;
  const int t = ChannelTransponder(img, c);
  return {QString("%1 %2").arg(ShownFieldText(ListLabel(ch.isTv))).arg(ch.number),
          ShownText(ChannelName(img, c)),
          ShownText(SatelliteName(img, ChannelSatellite(img, c))),
          QString::number(TransponderFrequency(img, t)),
          TransponderHorizontal(img, t) ? DuplicatesDialog::tr("H") : DuplicatesDialog::tr("V"),
          QString::number(ChannelProgramNumber(img, c))};
}

QTreeWidgetItem* ChannelItem(const UserData& d, const ListedChannel& ch) {
  auto* item = new QTreeWidgetItem(ChannelTexts(d, ch));
  item->setData(0, kIsTvRole, ch.isTv);
  item->setData(0, kNumberRole, ch.number);
  return item;
}

}  // namespace

DuplicatesDialog::DuplicatesDialog(DialogHost& host, const UserData& data, QWidget* parent)
    : ToolDialog(parent, "DuplicatesDialog", tr("Find Duplicates")), host_(host), data_(data) {
  auto* page = new QVBoxLayout(this);
  ui.CountLabel = Named(new QLabel(this), "CountLabel");
  page->addWidget(ui.CountLabel);
  ui.DuplicateList = Named(new QTreeWidget(this), "DuplicateList");
  ui.DuplicateList->setHeaderLabels({tr("No."), tr("Program Name"), tr("Satellite"), tr("Freq."),
                                     tr("Polar."), tr("Program No")});
  ui.DuplicateList->setRootIsDecorated(true);
  ui.DuplicateList->setUniformRowHeights(true);
  ui.DuplicateList->setMinimumSize(520, 280);
  page->addWidget(ui.DuplicateList, 1);

  ui.DeleteCopiesButton =
      Named(new QPushButton(tr("Delete Later Copies"), this), "DeleteCopiesButton");
  ui.Button2 = MakeCloseButton();
  page->addLayout(ButtonRow({ui.DeleteCopiesButton, ui.Button2}));

  connect(ui.DeleteCopiesButton, &QPushButton::clicked, this, &DuplicatesDialog::DeleteLaterCopies);
  connect(ui.DuplicateList, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { GoTo(item); });
}

std::optional<ListedChannel> DuplicatesDialog::ShowDuplicates() {
  goTo_.reset();
  Fill();
  Run(host_.Asker());
  return goTo_;
}

void DuplicatesDialog::Fill() {
  ui.DuplicateList->clear();
  const std::vector<DuplicateGroup> groups = FindDuplicates(data_);
  int copies = 0;
  for (const DuplicateGroup& group : groups) {
    // A group without channels adds no row.
    if (group.channels.empty()) continue;
    QTreeWidgetItem* original = ChannelItem(data_, group.channels.front());
    // Every channel after the first of a group is a later copy, and copies counts them: groups of
    // 3 and 2 channels give 3 later copies.
    for (size_t i = 1; i < group.channels.size(); ++i, ++copies)
      original->addChild(ChannelItem(data_, group.channels[i]));
    ui.DuplicateList->addTopLevelItem(original);
  }
  // The tree is expanded and the columns are sized after all items are in, so the widths fit every
  // row.
  ui.DuplicateList->expandAll();
  for (int col = 0; col < ui.DuplicateList->columnCount(); ++col)
    ui.DuplicateList->resizeColumnToContents(col);
  if (groups.empty()) {
    ui.CountLabel->setText(tr("No duplicates."));
  } else {
    const QString groupCount =
        groups.size() == 1 ? tr("1 group") : tr("%1 groups").arg(groups.size());
    const QString copyCount = copies == 1 ? tr("1 later copy") : tr("%1 later copies").arg(copies);
    ui.CountLabel->setText(tr("%1, %2").arg(groupCount, copyCount));
  }
  // Deleting is offered only when there is at least one later copy.
  ui.DeleteCopiesButton->setEnabled(copies > 0);
}

// Any item, an original or a copy, names its own channel.
void DuplicatesDialog::GoTo(QTreeWidgetItem* item) {
  if (!item) return;
  ListedChannel ch;
  ch.isTv = item->data(0, kIsTvRole).toBool();
  ch.number = item->data(0, kNumberRole).toInt();
  goTo_ = ch;
  accept();
}

void DuplicatesDialog::DeleteLaterCopies() {
  // Copies are counted again from the document, so nothing runs when none remain.
  const int copies = int(LaterCopies(data_).size());
  if (copies == 0) return;
  ChannelKinds kinds;
  kinds.duplicates = true;
  // The outcome is not read, since the host shows any refusal itself. The dialog closes either
  // way.
  host_.Edit([&](UserData& d) { return DeleteKindsEdit(d, kinds); });
  accept();
}

}  // namespace vantor
