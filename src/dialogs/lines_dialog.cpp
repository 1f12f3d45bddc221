#include "dialogs/lines_dialog.h"

#include <QVBoxLayout>

namespace vantor {

LinesDialog::LinesDialog(QWidget* parent, const char* name, const QString& caption)
    : ToolDialog(parent, name, caption) {
  auto* page = new QVBoxLayout(this);
  SummaryLabel = Named(new QLabel(this), "SummaryLabel");
  SummaryLabel->setWordWrap(true);
  page->addWidget(SummaryLabel);
  LineList = Named(new QListWidget(this), "LineList");
  LineList->setUniformItemSizes(true);
  // A few lines show at once whatever the count; the rest scroll.
  LineList->setMinimumSize(460, 160);
  LineList->setMaximumHeight(360);
  page->addWidget(LineList, 1);
  Button2 = MakeCloseButton();
  Button2->setDefault(true);
  page->addLayout(ButtonRow({Button2}));
}

void LinesDialog::ShowLines(Ui& asker, const QString& summary, const QStringList& lines) {
  SummaryLabel->setText(summary);
  LineList->clear();
  LineList->addItems(lines);
  LineList->setVisible(!lines.isEmpty());
  Run(asker);
}

}  // namespace vantor
