// The all-channel page's commands for many channels: the find bar above the
// list and "Set Flags..." for the marked range.

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPalette>
#include <QToolButton>
#include <algorithm>
#include <utility>
#include <vector>

#include "dialogs/rename_dialog.h"
#include "dialogs/set_flags_dialog.h"
#include "mainwindow/all_channel_page.h"
#include "mainwindow/channel_filter_bar.h"
#include "mainwindow/grid_cells.h"
#include "mainwindow/widget_factory.h"

namespace vantor {

QWidget* AllChannelPage::CreateFindBar() {
  ui.FindBar = Named(new QWidget(this), "FindBar");
  auto* row = new QHBoxLayout(ui.FindBar);
  row->setContentsMargins(12, 0, 0, 0);
  auto* caption = MakeLabel(ui.FindBar, "FindCaption", tr("Find:"));
  ui.FindEdit = Named(new QLineEdit(ui.FindBar), "FindEdit");
  ui.FindEdit->setToolTip(
      tr("Name or channel number; Enter or F3: next, Shift+F3: previous, Esc: close"));
  ui.FindEdit->setMaximumWidth(220);
  caption->setBuddy(ui.FindEdit);
  ui.FindLabel = MakeLabel(ui.FindBar, "FindLabel", QString());
  auto* close = Named(new QToolButton(ui.FindBar), "FindClose");
  close->setText("x");
  close->setToolTip(tr("Close (Esc)"));
  close->setAutoRaise(true);
  row->addWidget(caption);
  row->addWidget(ui.FindEdit);
  row->addWidget(ui.FindLabel);
  row->addStretch(1);
  row->addWidget(close);
  ui.FindBar->hide();

  // F3 and Shift+F3 work anywhere on the page, the bar open or not.
  ui.FindNext1 = Named(new QAction(tr("Find Next"), this), "FindNext1");
  ui.FindPrevious1 = Named(new QAction(tr("Find Previous"), this), "FindPrevious1");
  ui.FindNext1->setShortcut(QKeySequence(Qt::Key_F3));
  ui.FindPrevious1->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
  for (QAction* a : {ui.FindNext1, ui.FindPrevious1}) {
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
  }
  auto* closeKey = new QAction(ui.FindBar);
  closeKey->setObjectName("FindClose1");
  closeKey->setShortcut(QKeySequence(Qt::Key_Escape));
  closeKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  ui.FindBar->addAction(closeKey);

  connect(ui.FindEdit, &QLineEdit::textEdited, this, [this] { FindChannelText(FindStep::First); });
  connect(ui.FindEdit, &QLineEdit::returnPressed, this,
          [this] { FindChannelText(FindStep::Next); });
  connect(ui.FindNext1, &QAction::triggered, this, [this] { FindChannelText(FindStep::Next); });
  connect(ui.FindPrevious1, &QAction::triggered, this,
          [this] { FindChannelText(FindStep::Previous); });
  connect(closeKey, &QAction::triggered, this, &AllChannelPage::CloseFindBar);
  connect(close, &QToolButton::clicked, this, &AllChannelPage::CloseFindBar);
  return ui.FindBar;
}

void AllChannelPage::OpenFindBar() {
  ui.FindBar->show();
  ui.FindEdit->setFocus(Qt::ShortcutFocusReason);
  ui.FindEdit->selectAll();
}

void AllChannelPage::CloseFindBar() {
  ui.FindBar->hide();
  ui.StringGrid4->setFocus(Qt::OtherFocusReason);
}

void AllChannelPage::FindChannelText(FindStep step) {
  if (!ui.FindBar->isVisible()) {
    // F3 before anything was looked for opens the bar to type it.
    OpenFindBar();
    if (ui.FindEdit->text().isEmpty()) return;
  }
  const std::string text = ui.FindEdit->text().toLatin1().toStdString();
  const int current = HighlightedChannel();
  // A filtered list finds among the channels it shows.
  const int found = text.empty() ? 0
                    : filtering_ ? FindChannel(data_, ShowsTv(), text, current, step, shownNumbers_)
                                 : FindChannel(data_, ShowsTv(), text, current, step);
  // No match: the field says so and nothing else changes.
  QPalette palette = ui.FindEdit->palette();
  if (found == 0 && !text.empty())
    palette.setColor(QPalette::Base, QColor(255, 200, 200));
  else
    palette = QPalette();
  ui.FindEdit->setPalette(palette);
  ui.FindLabel->setText(found == 0 && !text.empty() ? tr("Not found") : QString());
  if (found != 0) ShowFound(found);
}

// Channel number `number` of the shown list becomes the marked row, in view.
void AllChannelPage::ShowFound(int number) {
  const int row = RowOfNumber(number);
  if (row == 0) return;
  ui.StringGrid4->SetRow(row);
  ui.StringGrid4->SetSelection(row, row);
  state_.RangeTopRow = ui.StringGrid4->TopRow();
}

// Filtered, the rows of those channels the filter shows are marked; none
// shown, the marked rows stay.
void AllChannelPage::MarkChannels(int first, int last) {
  const auto from = std::lower_bound(shownNumbers_.begin(), shownNumbers_.end(), first);
  const auto to = std::upper_bound(from, shownNumbers_.end(), last);
  if (from == to) return;
  const int top = int(from - shownNumbers_.begin()) + 1;
  const int bottom = int(to - shownNumbers_.begin());
  ui.StringGrid4->SetRow(top);
  ui.StringGrid4->SetSelection(top, bottom);
  ui.StringGrid4->ShowRow(top);
  state_.RangeTopRow = ui.StringGrid4->TopRow();
}

void AllChannelPage::ShowChannel(bool isTv, int number) {
  ShowPendingDocument();
  if (ShowsTv() != isTv) {
    (isTv ? ui.RadioButton3 : ui.RadioButton4)->setChecked(true);
    if (isTv)
      RadioButton3Click();
    else
      RadioButton4Click();
  }
  // The channel asked for is shown, even when the filter hid it.
  if (filtering_ && number >= 1 && number <= ShownCount() && RowOfNumber(number) == 0)
    ui.FilterBar->Clear();
  ShowFound(number);
  ui.StringGrid4->setFocus(Qt::OtherFocusReason);
}

PrintableChannels AllChannelPage::ChannelsToPrint() {
  ShowPendingDocument();
  PrintableChannels channels;
  channels.isTv = ShowsTv();
  // The numbers as the rows show them; the blank row of an empty list
  // shows none. One marked row is where the cursor is, not a choice.
  const StringGrid& grid = *ui.StringGrid4;
  const bool rangeMarked = RangeStart() < RangeEnd();
  for (int row = grid.FixedRows(); row < grid.RowCount(); ++row)
    if (const int number = NumberOfRow(row); number > 0) {
      channels.shown.push_back(number);
      if (rangeMarked && row >= RangeStart() && row <= RangeEnd())
        channels.marked.push_back(number);
    }
  return channels;
}

void AllChannelPage::ShowSetFlagsState(bool pageShown) {
  pageShown_ = pageShown;
  ui.SetFlags1->setEnabled(pageShown && !InMoveMode());
  ui.RenameChannels1->setEnabled(pageShown && !InMoveMode());
}

void AllChannelPage::SetFlags1Click() {
  if (InMoveMode()) return;
  std::vector<int> numbers = MarkedNumbers();
  if (numbers.empty()) return;
  if (!setFlags_) setFlags_ = new SetFlagsDialog(host_, data_, this);
  setFlags_->SetFlags(ShowsTv(), std::move(numbers));
  if (setFlags_->NothingToChange())
    host_.ShowStatus(tr("Nothing to change: every box is as the marked channels are."));
}

// Renames the marked channels, or every shown one where no block is marked;
// renamed channels that stand together are marked afterwards (a mark is a
// block of rows, which cannot name scattered ones).
void AllChannelPage::RenameChannels1Click() {
  if (InMoveMode()) return;
  const PrintableChannels channels = ChannelsToPrint();
  std::vector<int> numbers = channels.marked.empty() ? channels.shown : channels.marked;
  if (numbers.empty()) return;
  if (!rename_) rename_ = new RenameDialog(host_, data_, this);
  const std::vector<int> renamed = rename_->Rename(ShowsTv(), std::move(numbers));
  if (!renamed.empty() && renamed.back() - renamed.front() + 1 == int(renamed.size()))
    MarkChannels(renamed.front(), renamed.back());
}

}  // namespace vantor
