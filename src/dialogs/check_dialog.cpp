#include "dialogs/check_dialog.h"

#include <QVBoxLayout>

#include "dialogs/shown_core_texts.h"
#include "image/consistency_check.h"
#include "session/edits/named_edits.h"

namespace vantor {

namespace {

constexpr int kIsTvRole = Qt::UserRole;
constexpr int kNumberRole = Qt::UserRole + 1;

}  // namespace

CheckDialog::CheckDialog(DialogHost& host, const UserData& data, QWidget* parent)
    : ToolDialog(parent, "CheckDialog", tr("Check Data")), host_(host), data_(data) {
  auto* page = new QVBoxLayout(this);
  ui.CheckList = Named(new QListWidget(this), "CheckList");
  ui.CheckList->setMinimumSize(460, 260);
  page->addWidget(ui.CheckList, 1);
  ui.FixLabel = Named(new QLabel(this), "FixLabel");
  page->addWidget(ui.FixLabel);
  ui.FixButton = Named(new QPushButton(tr("Fix"), this), "FixButton");
  ui.FixButton->setToolTip(
      tr("Cuts PIDs above 8191 to 13 bits and clears provider numbers beyond the "
         "document's providers"));
  ui.Button2 = MakeCloseButton();
  page->addLayout(ButtonRow({ui.FixButton, ui.Button2}));
  connect(ui.FixButton, &QPushButton::clicked, this, &CheckDialog::Fix);
  connect(ui.CheckList, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { GoTo(item); });
}

std::optional<ListedChannel> CheckDialog::CheckData() {
  const CheckReport report = CheckDocument(data_);
  ShowReport(report);
  ui.FixLabel->clear();
  // Fix is offered only where it can repair something.
  ui.FixButton->setEnabled(report.repairable > 0);
  goTo_.reset();
  Run(host_.Asker());
  return goTo_;
}

void CheckDialog::ShowReport(const CheckReport& report) {
  ui.CheckList->clear();
  // The lines are the problems' in their order, then the count.
  const QStringList lines = ShownTexts(report.Lines());
  for (qsizetype i = 0; i < lines.size(); ++i) {
    auto* item = new QListWidgetItem(lines[i], ui.CheckList);
    if (size_t(i) < report.problems.size() && report.problems[size_t(i)].channel) {
      const ListedChannel& ch = *report.problems[size_t(i)].channel;
      item->setData(kIsTvRole, ch.isTv);
      item->setData(kNumberRole, ch.number);
    }
  }
}

void CheckDialog::GoTo(QListWidgetItem* item) {
  if (!item || !item->data(kNumberRole).isValid()) return;
  ListedChannel ch;
  ch.isTv = item->data(kIsTvRole).toBool();
  ch.number = item->data(kNumberRole).toInt();
  goTo_ = ch;
  accept();
}

void CheckDialog::Fix() {
  // The report of the fix itself: what was found, the repaired ones marked.
  // A fix that repaired nothing records no step.
  CheckReport report;
  const EditOutcome fixed = host_.Edit([&](UserData& d) { return FixDataEdit(d, &report); });
  ShowReport(report);
  ui.FixLabel->setText(ShownText(fixed.summary.front()));
  ui.FixButton->setEnabled(false);
}

}  // namespace vantor
