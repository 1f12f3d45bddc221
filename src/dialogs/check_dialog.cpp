#include "dialogs/check_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "image/consistency_check.h"

namespace vantor {

CheckDialog::CheckDialog(DialogHost& host, const UserData& data, QWidget* parent)
    : ToolDialog(parent, "CheckDialog", "Check Data"), host_(host), data_(data) {
  auto* page = new QVBoxLayout(this);
  CheckList = Named(new QListWidget(this), "CheckList");
  CheckList->setMinimumSize(460, 260);
  page->addWidget(CheckList, 1);
  FixLabel = Named(new QLabel(this), "FixLabel");
  page->addWidget(FixLabel);
  FixButton = Named(new QPushButton("Fix", this), "FixButton");
  FixButton->setToolTip(
      "Cuts PIDs above 8191 to 13 bits and clears provider numbers beyond the "
      "document's providers");
  Button2 = Named(new QPushButton("Close", this), "Button2");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(FixButton);
  buttons->addWidget(Button2);
  buttons->addStretch(1);
  page->addLayout(buttons);
  connect(FixButton, &QPushButton::clicked, this, &CheckDialog::Fix);
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

bool CheckDialog::CheckData() {
  const CheckReport report = CheckDocument(data_);
  ShowLines(report.Lines());
  FixLabel->clear();
  FixButton->setEnabled(report.remaining > 0);
  fixed_ = false;
  Run(host_.Asker());
  return fixed_;
}

void CheckDialog::ShowLines(const std::vector<std::string>& lines) {
  CheckList->clear();
  for (const std::string& line : lines) CheckList->addItem(ShownText(line));
}

void CheckDialog::Fix() {
  // The report of the fix itself: what was found, the repaired ones marked.
  // A fix that repaired nothing records no step.
  CheckReport report;
  fixed_ = host_.Edit("Fix Data", [&](UserData& d) {
    report = FixDocument(d);
    return report.FixedCount() > 0;
  }) || fixed_;
  ShowLines(report.Lines());
  const int n = report.FixedCount();
  FixLabel->setText(n == 0   ? QStringLiteral("Nothing here has one safe repair.")
                    : n == 1 ? QStringLiteral("1 problem fixed.")
                             : QString("%1 problems fixed.").arg(n));
  FixButton->setEnabled(false);
}

}  // namespace vantor
