#include "dialogs/check_dialog.h"

#include <QVBoxLayout>

#include "dialogs/shown_core_texts.h"
#include "image/consistency_check.h"
#include "session/edits/named_edits.h"

namespace vantor {

CheckDialog::CheckDialog(DialogHost& host, const UserData& data, QWidget* parent)
    : ToolDialog(parent, "CheckDialog", tr("Check Data")), host_(host), data_(data) {
  auto* page = new QVBoxLayout(this);
  ui.CheckList = Named(new QListWidget(this), "CheckList");
  ui.CheckList->setMinimumSize(460, 260);
  // Every line is one line of text: the list lays out tens of thousands of
  // them without measuring each.
  ui.CheckList->setUniformItemSizes(true);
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
  // The lines are the problems' in their order, then the count; each row's
  // channel is kept beside the list, as a grid row keeps its record.
  ui.CheckList->addItems(ShownTexts(report.Lines()));
  channels_.clear();
  channels_.reserve(report.problems.size());
  for (const CheckProblem& problem : report.problems) channels_.push_back(problem.channel);
}

void CheckDialog::GoTo(QListWidgetItem* item) {
  const int row = item ? ui.CheckList->row(item) : -1;
  if (row < 0 || size_t(row) >= channels_.size() || !channels_[size_t(row)]) return;
  goTo_ = channels_[size_t(row)];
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
