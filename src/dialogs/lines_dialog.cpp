/*
 * Builds a report dialog with a wrapping summary above a scrolling list of lines and a Close
 * button. ShowLines fills both parts and then runs the dialog over the asking window, hiding the
 * list when there are no lines.
 */
#include "dialogs/lines_dialog.h"

#include <QVBoxLayout>

namespace vantor {

LinesDialog::LinesDialog(QWidget* parent, const char* name, const QString& caption)
    : ToolDialog(parent, name, caption) {
  auto* page = new QVBoxLayout(this);
  ui.SummaryLabel = Named(new QLabel(this), "SummaryLabel");
  ui.SummaryLabel->setWordWrap(true);
  page->addWidget(ui.SummaryLabel);
  ui.LineList = Named(new QListWidget(this), "LineList");
  ui.LineList->setUniformItemSizes(true);
  // A few lines show at once whatever the count; the rest scroll.
  ui.LineList->setMinimumSize(460, 160);
  ui.LineList->setMaximumHeight(360);
  page->addWidget(ui.LineList, 1);
  ui.Button2 = MakeCloseButton();
  ui.Button2->setDefault(true);
  page->addLayout(ButtonRow({ui.Button2}));
}

void LinesDialog::ShowLines(Ui& asker, const QString& summary, const QStringList& lines) {
  ui.SummaryLabel->setText(summary);
  ui.LineList->clear();
  ui.LineList->addItems(lines);
  // An empty report shows only its summary, with no blank list under it.
  ui.LineList->setVisible(!lines.isEmpty());
  Run(asker);
}

}  // namespace vantor
