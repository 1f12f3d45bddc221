/*
 * Lists the differences between the open document and another file, coloured by kind and filtered
 * by the combo box. ShowDifferences keeps its own copy of the lines and the go-to callback for one
 * showing. Fill rebuilds the list from that copy on every filter change and stores in each item
 * the index of its line, so GoTo finds the line whichever filter is in force. The callback is
 * dropped once the dialog closes.
 */
#include "dialogs/compare_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "dialogs/shown_core_texts.h"

namespace vantor {

namespace {

// The role under which each list item keeps the index of its line in lines_.
constexpr int kLineRole = Qt::UserRole;

// Maps what a line is about onto the filter that shows it. A setting, and any value outside the
// listed cases, falls to Settings.
CompareDialog::Filter Subject(const DiffLine& line) {
  switch (line.about) {
    case DiffLine::About::Channel:
      return CompareDialog::Channels;
    case DiffLine::About::Transponder:
      return CompareDialog::Transponders;
    case DiffLine::About::SatelliteOrAntenna:
      return CompareDialog::SatellitesAndAntennas;
    case DiffLine::About::Setting:
      break;
  }
  return CompareDialog::Settings;
}

// The first six filters match the line's kind and the rest match its subject; for example, filter
// 7 (Transponders) shows only transponder lines.
bool Shown(const DiffLine& line, int filter) {
  switch (filter) {
    case CompareDialog::All:
      return true;
    case CompareDialog::Added:
      return line.kind == DiffKind::Added;
    case CompareDialog::Deleted:
      return line.kind == DiffKind::Deleted;
    case CompareDialog::Moved:
      return line.kind == DiffKind::Moved;
    case CompareDialog::Renamed:
      return line.kind == DiffKind::Renamed;
    case CompareDialog::Changed:
      return line.kind == DiffKind::Changed;
    default:
      return Subject(line) == filter;
  }
}

}  // namespace

CompareDialog::CompareDialog(QWidget* parent)
    : ToolDialog(parent, "CompareDialog", tr("Compare With File")) {
  auto* page = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  ui.CountLabel = Named(new QLabel(this), "CountLabel");
  ui.KindFilter = Named(new QComboBox(this), "KindFilter");
  // These items must stay in the order of the Filter enum, because the current index is read as a
  // Filter.
  ui.KindFilter->addItems({tr("All changes"), tr("Added"), tr("Deleted"), tr("Moved"),
                           tr("Renamed"), tr("Changed"), tr("Channels"), tr("Transponders"),
                           tr("Satellites and antennas"), tr("Settings")});
  top->addWidget(ui.CountLabel, 1);
  top->addWidget(new QLabel(tr("Show:"), this));
  top->addWidget(ui.KindFilter);
  page->addLayout(top);
  ui.DiffList = Named(new QListWidget(this), "DiffList");
  ui.DiffList->setUniformItemSizes(true);
  ui.DiffList->setMinimumSize(560, 320);
  page->addWidget(ui.DiffList, 1);

  ui.Button2 = MakeCloseButton();
  page->addLayout(ButtonRow({ui.Button2}));

  connect(ui.KindFilter, &QComboBox::currentIndexChanged, this, [this] { Fill(); });
  connect(ui.DiffList, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { GoTo(item); });
}

QColor CompareDialog::KindColour(DiffKind kind) {
  switch (kind) {
    case DiffKind::Added:
      return QColor(0x1b, 0x80, 0x2e);  // green
    case DiffKind::Deleted:
      return QColor(0xc6, 0x28, 0x28);  // red
    default:
      return QColor(0xb3, 0x6b, 0x00);  // amber, dark enough to read on white
  }
}

void CompareDialog::ShowDifferences(Ui& asker, const std::vector<DiffLine>& lines,
                                    const QString& fileName, GoToChannel goTo) {
  lines_ = lines;
  goTo_ = std::move(goTo);
  setWindowTitle(tr("Compare With %1").arg(fileName));
  // Each showing starts with every line. If the index was already All, no change signal fires, so
  // Fill is also called directly.
  ui.KindFilter->setCurrentIndex(All);
  Fill();
  Run(asker);
  // The callback is not kept beyond the showing that supplied it.
  goTo_ = nullptr;
}

void CompareDialog::Fill() {
  ui.DiffList->clear();
  const int filter = ui.KindFilter->currentIndex();
  int shown = 0;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const DiffLine& line = lines_[i];
    if (!Shown(line, filter)) continue;
    auto* item = new QListWidgetItem(ShownText(line.text), ui.DiffList);
    item->setForeground(KindColour(line.kind));
    item->setData(kLineRole, int(i));
    ++shown;
  }
  // The count always refers to all lines: with 10 lines and 3 shown under a filter it reads "3 of
  // 10 differences".
  const size_t total = lines_.size();
  if (total == 0)
    ui.CountLabel->setText(tr("No differences."));
  else if (filter == All)
    ui.CountLabel->setText(total == 1 ? tr("1 difference") : tr("%1 differences").arg(total));
  else
    ui.CountLabel->setText(tr("%1 of %2 differences").arg(shown).arg(total));
}

void CompareDialog::GoTo(QListWidgetItem* item) {
  if (!item) return;
  // The stored index points into lines_, the vector Fill built the items from.
  const DiffLine& line = lines_[size_t(item->data(kLineRole).toInt())];
  // Only a channel the open document has can be shown.
  if (line.list == DiffLine::List::None || line.numberInA <= 0) return;
  // The channel is named by its list and its number in the open document, and the dialog stays
  // open.
  ListedChannel ch;
  ch.isTv = line.list == DiffLine::List::Tv;
  ch.number = line.numberInA;
  if (goTo_) goTo_(ch);
}

}  // namespace vantor
