// The all-channel page's filter: the bar above the list, the rows it picks
// from the texts kept of the whole list, and the commands it turns off.

#include <QKeySequence>
#include <algorithm>

#include "image/count_texts.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/order_lists.h"
#include "mainwindow/all_channel_page.h"
#include "mainwindow/channel_filter_bar.h"
#include "mainwindow/channel_move_mode.h"
#include "mainwindow/grid_cells.h"
#include "mainwindow/grid_texts.h"
#include "platform/named.h"
#include "platform/shown_numbers.h"

namespace vantor {

namespace {

const char* const kMovesOffHint =
    QT_TRANSLATE_NOOP("vantor::AllChannelPage", "Clear the filter to move or sort channels");

QString Grouped(size_t n) {
  return Isolated(ShownCount(qint64(n)));
}

}  // namespace

void AllChannelPage::CreateFilterBar() {
  ui.FilterBar = new ChannelFilterBar(this);
  connect(ui.FilterBar, &ChannelFilterBar::FilterChanged, this, &AllChannelPage::ApplyFilter);
  // The keys to the filter's text, from anywhere on the page.
  ui.Filter1 = Named(new QAction(tr("Filter"), this), "Filter1");
  ui.Filter1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
  ui.Filter1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(ui.Filter1);
  connect(ui.Filter1, &QAction::triggered, ui.FilterBar, &ChannelFilterBar::FocusText);

  ui.MovesOffKeys1 = Named(new QAction(this), "MovesOffKeys1");
  ui.MovesOffKeys1->setShortcuts(
      {QKeySequence(Qt::ALT | Qt::Key_Up), QKeySequence(Qt::CTRL | Qt::Key_Up),
       QKeySequence(Qt::ALT | Qt::Key_Down), QKeySequence(Qt::CTRL | Qt::Key_Down),
       QKeySequence(Qt::ALT | Qt::Key_Home), QKeySequence(Qt::ALT | Qt::Key_End)});
  ui.MovesOffKeys1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(ui.MovesOffKeys1);
  connect(ui.MovesOffKeys1, &QAction::triggered, this, &AllChannelPage::SayMovesOff);
  ui.ClearFilterInList1 = Named(new QAction(this), "ClearFilterInList1");
  ui.ClearFilterInList1->setShortcut(QKeySequence(Qt::Key_Escape));
  ui.ClearFilterInList1->setShortcutContext(Qt::WidgetShortcut);
  ui.StringGrid4->addAction(ui.ClearFilterInList1);
  connect(ui.ClearFilterInList1, &QAction::triggered, ui.FilterBar, &ChannelFilterBar::Clear);
  for (QAction* a : {ui.MovesOffKeys1, ui.ClearFilterInList1}) a->setEnabled(false);
}

// A move asked for while the list is filtered: the status bar says how to
// get the moves back.
void AllChannelPage::SayMovesOff() {
  host_.ShowStatus(tr("Clear the filter (Esc) to move channels."));
}

QString AllChannelPage::MovesOffHint() {
  return tr(kMovesOffHint);
}

QString AllChannelPage::ShownRowsText() const {
  return filtering_ ? ShowingText(shownNumbers_.size(), size_t(ShownCount())) : QString();
}

QString AllChannelPage::ShowingText(size_t shown, size_t of) {
  return tr("Showing %1 of %2 channels").arg(Grouped(shown), Grouped(of));
}

void AllChannelPage::ApplyFilter() {
  const bool was = filtering_;
  filter_ = ui.FilterBar->Filter();
  filtering_ = !filter_.IsEmpty();
  // Marked rows to move mean nothing once other rows are shown.
  if (filtering_ != was || InMoveMode()) SetPopupMenu4Normal();
  emit FilterApplied();
  if (documentPending_) return;
  const int number = HighlightedChannel();
  ShowFilteredRows(ShowsTv());
  ui.StringGrid4->SetFixedCols(2);
  const int row = RowOfNumber(number);
  ui.StringGrid4->SetRow(std::max(row, 1));
  ui.StringGrid4->SetSelection(std::max(row, 1), std::max(row, 1));
  if (row > 0)
    ui.StringGrid4->ShowRow(row);
  else
    ui.StringGrid4->SetTopRow(1);
  state_.RangeTopRow = ui.StringGrid4->TopRow();
}

void AllChannelPage::ShowFilterChoices(bool isTv) {
  ui.FilterBar->OfferChoicesOf(data_, isTv);
  // A group the document has not is no longer chosen.
  const bool was = filtering_;
  filter_ = ui.FilterBar->Filter();
  filtering_ = !filter_.IsEmpty();
  if (filtering_ != was) SetPopupMenu4Normal();
}

// The rows of the channels the filter matches, from the texts kept.
void AllChannelPage::ShowFilteredRows(bool isTv) {
  if (!listTextsValid_) FillListTexts(isTv);
  shownNumbers_ = FilteredChannels(data_, isTv, filter_);
  std::erase_if(shownNumbers_, [this](int n) { return size_t(n) > listTexts_.size(); });
  // Unfiltered, row r is channel r, and an empty entry ends the list as a
  // refill ends it.
  if (!filtering_) {
    size_t k = 0;
    while (k < shownNumbers_.size() && shownNumbers_[k] == int(k + 1)) ++k;
    shownNumbers_.resize(k);
  }
  const ChannelOrderList& list = OrderList(data_, isTv);
  StringGrid& grid = *ui.StringGrid4;
  {
    StringGrid::Update update(grid);
    grid.SetFixedRows(1);
    const int n = int(shownNumbers_.size());
    grid.SetRowCount(std::max(n + 1, 2));
    shownRecords_.clear();
    for (int r = 1; r <= n; ++r) {
      const int number = shownNumbers_[size_t(r - 1)];
      grid.SetRowTexts(r, listTexts_[size_t(number - 1)], ChannelRowKey(isTv, number));
      shownRecords_.push_back(list[size_t(number - 1)]);
    }
    if (n == 0) grid.ShowBlankRow(1);
  }
  emit ShownRowsChanged();
}

void AllChannelPage::FillListTexts(bool isTv) {
  const ChannelOrderList& list = OrderList(data_, isTv);
  const int count = std::clamp(OrderCount(data_, isTv), 0, layout::kChannelCount);
  const ExtraChannelColumns extra = ShownColumns();
  listTexts_.assign(size_t(count), QStringList());
  for (int p = 1; p <= count; ++p) {
    const uint16_t c = list[size_t(p - 1)];
    if (HoldsRecord(c))
      listTexts_[size_t(p - 1)] = AllChannelRowTexts(data_.WorkingImage, p, c, six_, extra);
  }
  listTextsValid_ = true;
}

// The kept texts of every channel of the list that shows what changed,
// hidden or not: a change can bring a channel into the filter.
void AllChannelPage::RefillChangedTexts(const DocumentChanges& changed) {
  if (!listTextsValid_) return;  // made whole when next needed
  const ChannelOrderList& list = OrderList(data_, ShowsTv());
  const ExtraChannelColumns extra = ShownColumns();
  for (size_t k = 0; k < listTexts_.size(); ++k) {
    const uint16_t c = list[k];
    if (HoldsRecord(c) && ShowsChangeOf(changed, c))
      listTexts_[k] = AllChannelRowTexts(data_.WorkingImage, int(k + 1), c, six_, extra);
  }
}

// While the list is filtered its rows are no stretch of the list: the moves
// and the sorts are off, and say why.
void AllChannelPage::ShowMovesOff() {
  const QString why = filtering_ ? MovesOffHint() : QString();
  QList<QAction*> moves = moves_->Moves();
  moves << ui.Sort1->menuAction();
  for (QAction* a : moves) {
    if (filtering_) a->setEnabled(false);
    a->setToolTip(why);
    a->setStatusTip(why);
  }
  for (QAction* a : {ui.MovesOffKeys1, ui.ClearFilterInList1}) a->setEnabled(filtering_);
  ui.StringGrid4->SetRowMoving(!filtering_);
}

int AllChannelPage::NumberOfRow(int row) const {
  return ChannelOfKey(ui.StringGrid4->Key(row), ShowsTv());
}

int AllChannelPage::RowOfNumber(int number) const {
  return std::max(ui.StringGrid4->RowOfKey(ChannelRowKey(ShowsTv(), number)), 0);
}

std::vector<int> AllChannelPage::MarkedNumbers() const {
  std::vector<int> numbers;
  for (const StringGrid::RowKey key : ui.StringGrid4->SelectedKeys())
    if (const int n = ChannelOfKey(key, ShowsTv()); n != 0) numbers.push_back(n);
  return numbers;
}

}  // namespace vantor
