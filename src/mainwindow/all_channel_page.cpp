#include "mainwindow/all_channel_page.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "image/channel_sorts.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/image_version.h"
#include "mainwindow/channel_filter_bar.h"
#include "mainwindow/channel_move_mode.h"
#include "mainwindow/confirmation_texts.h"
#include "mainwindow/grid_cells.h"
#include "mainwindow/grid_columns_menu.h"
#include "mainwindow/grid_texts.h"
#include "mainwindow/remembered_settings.h"
#include "mainwindow/widget_factory.h"
#include "platform/flow_layout.h"
#include "session/edits/named_edits.h"

namespace vantor {

namespace {

const char* const kChannelHint =
    QT_TRANSLATE_NOOP("vantor::AllChannelPage",
                      "Mouse Right Button for Edit Menu,Left button double click for Edit Service");

}  // namespace

AllChannelPage::AllChannelPage(PageHost& host, QWidget* parent)
    : QWidget(parent), host_(host), data_(host.EditedData()), columns_(new GridColumnsMenu(this)) {
  setObjectName("TabSheet2");
  CreateControls();
  ConnectControls();
}

void AllChannelPage::CreateControls() {
  ui.RadioButton3 = MakeRadio(this, "RadioButton3", tr("TV"));
  ui.RadioButton4 = MakeRadio(this, "RadioButton4", tr("Radio"));
  ui.RadioButton3->setChecked(true);
  // The choice of list and the counts continue on a second line when the
  // page is narrow (the source list beside it, a large scale); a caption
  // stays with its count.
  auto* totals = new FlowLayout;
  totals->setContentsMargins(12, 0, 0, 0);
  totals->setSpacing(16);
  auto group = [this](std::initializer_list<QWidget*> members) {
    auto* together = new QWidget(this);
    auto* row = new QHBoxLayout(together);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : members) row->addWidget(w);
    return together;
  };
  totals->addWidget(group({ui.RadioButton3, ui.RadioButton4}));
  auto addCount = [&](const char* captionName, const QString& caption, const char* valueName) {
    QLabel* value = MakeLabel(this, valueName, "0");
    value->setMinimumWidth(40);
    totals->addWidget(group({MakeLabel(this, captionName, caption), value}));
    return value;
  };
  ui.Label34 = addCount("Label31", tr("Total TV :"), "Label34");
  ui.Label35 = addCount("Label32", tr("Total Radio :"), "Label35");
  ui.Label36 = addCount("Label33", tr("All Channel :"), "Label36");

  ui.StringGrid4 =
      MakeGrid(this, "StringGrid4", tr(kChannelHint),
               {38, 101, 61, 44, 45, 47, 46, 37, 37, 39, 38, 38, 33, 75, 35, 47, 49, 42});
  ui.StringGrid4->SetRangeSelect(true);
  ui.StringGrid4->SetRowMoving(true);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(4, 2, 4, 4);
  page->setSpacing(2);
  page->addLayout(totals);
  CreateFilterBar();
  page->addWidget(ui.FilterBar);
  page->addWidget(CreateFindBar());
  page->addWidget(ui.StringGrid4, 1);

  ui.PopupMenu4 = Named(new QMenu(this), "PopupMenu4");
  // Items that are off while the list is filtered say why in their tips.
  ui.PopupMenu4->setToolTipsVisible(true);
  ui.EditThisChannel2 = AddItem(ui.PopupMenu4, "EditThisChannel2", tr("&Edit This Channel"));
  ui.AddNewCha1 = AddItem(ui.PopupMenu4, "AddNewCha1", tr("&Add a New Channel"));
  ui.DeleteThisChannel1 = AddItem(ui.PopupMenu4, "DeleteThisChannel1", tr("&Delete This Channel"));
  moves_ = new ChannelMoveMode(*this, host_, *ui.StringGrid4, ui.PopupMenu4);
  connect(moves_, &ChannelMoveMode::MarkChanged, this, &AllChannelPage::ShowMenuState);
  ui.SetFlags1 = AddItem(ui.PopupMenu4, "SetFlags1", tr("Set F&lags..."));
  ui.SetFlags1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
  ui.SetFlags1->setShortcutContext(Qt::WindowShortcut);
  addAction(ui.SetFlags1);
  ui.RenameChannels1 = AddItem(ui.PopupMenu4, "RenameChannels1", tr("&Rename Channels..."));
  ui.RenameChannels1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  ui.RenameChannels1->setShortcutContext(Qt::WindowShortcut);
  addAction(ui.RenameChannels1);
  ui.Sort1 = Named(ui.PopupMenu4->addMenu(tr("&Sort")), "Sort1");
  ui.Sort1->setToolTipsVisible(true);

  QAction* az = AddItem(ui.Sort1, "ByProgramNameAZ1", tr("By Program Name(A-Z)"));
  QAction* za = AddItem(ui.Sort1, "SortBy1", tr("By Program Name(Z-A)"));
  connect(az, &QAction::triggered, this, &AllChannelPage::ByProgramNameAZ1Click);
  connect(za, &QAction::triggered, this, &AllChannelPage::SortBy1Click);
  struct SortItem {
    const char* name;
    const char* caption;
    SortKey key;
  };
  static const SortItem kSortItems[] = {
      {"SortByFav11", QT_TR_NOOP("By Fav1"), SortKey::Fav1},
      {"SortByFav21", QT_TR_NOOP("By Fav2"), SortKey::Fav2},
      {"SortByFav31", QT_TR_NOOP("By Fav3"), SortKey::Fav3},
      {"SortByFav41", QT_TR_NOOP("By Fav4"), SortKey::Fav4},
      {"SortByFav51", QT_TR_NOOP("By Fav5"), SortKey::Fav5},
      {"SortByFav61", QT_TR_NOOP("By Fav6"), SortKey::Fav6},
      {"SortByAnt1", QT_TR_NOOP("By Ant"), SortKey::Antenna},
      {"SortByTp1", QT_TR_NOOP("By Tp"), SortKey::Transponder},
      {"SortByLock1", QT_TR_NOOP("By Lock"), SortKey::Lock},
  };
  for (const SortItem& item : kSortItems) {
    QAction* a = AddItem(ui.Sort1, item.name, tr(item.caption));
    connect(a, &QAction::triggered, this, [this, key = item.key] { SortChannels(key); });
  }
  ui.SortByFav41 = ui.Sort1->findChild<QAction*>("SortByFav41");
  ui.SortByFav51 = ui.Sort1->findChild<QAction*>("SortByFav51");
  ui.SortByFav61 = ui.Sort1->findChild<QAction*>("SortByFav61");
  SetPopupMenu4Normal();
}

void AllChannelPage::ConnectControls() {
  connect(columns_, &GridColumnsMenu::ColumnsChosen, this, &AllChannelPage::ShowChosenColumns);
  connect(ui.EditThisChannel2, &QAction::triggered, this, &AllChannelPage::EditThisChannel2Click);
  connect(ui.AddNewCha1, &QAction::triggered, this, &AllChannelPage::AddNewCha1Click);
  connect(ui.DeleteThisChannel1, &QAction::triggered, this,
          &AllChannelPage::DeleteThisChannel1Click);
  connect(ui.SetFlags1, &QAction::triggered, this, &AllChannelPage::SetFlags1Click);
  connect(ui.RenameChannels1, &QAction::triggered, this, &AllChannelPage::RenameChannels1Click);
  connect(ui.RadioButton3, &QRadioButton::clicked, this, &AllChannelPage::RadioButton3Click);
  connect(ui.RadioButton4, &QRadioButton::clicked, this, &AllChannelPage::RadioButton4Click);
  connect(ui.StringGrid4, &StringGrid::MouseDown, this, &AllChannelPage::StringGrid4MouseDown);
  connect(ui.StringGrid4, &StringGrid::MouseUp, this, &AllChannelPage::StringGrid4MouseUp);
  connect(ui.StringGrid4, &StringGrid::DblClick, this, &AllChannelPage::StringGrid4DblClick);
  connect(ui.StringGrid4, &StringGrid::RowMoved, this, &AllChannelPage::StringGrid4RowMoved);
  connect(ui.StringGrid4, &StringGrid::KeyRowChanged, this,
          [this] { state_.RangeTopRow = ui.StringGrid4->TopRow(); });
  connect(ui.StringGrid4, &StringGrid::DeleteKey, this, [this] {
    if (!InMoveMode()) DeleteThisChannel1Click();
  });
  // Enter and F2 edit the highlighted channel, as a double click on it does.
  connect(ui.StringGrid4, &StringGrid::EditKey, this, [this] {
    if (!InMoveMode()) EditThisChannel2Click();
  });
  connect(ui.StringGrid4, &StringGrid::ContextKey, this, [this] {
    QPoint p = ui.StringGrid4->HighlightedRowPoint();
    PressGrid(Qt::RightButton, Qt::NoModifier, p.x(), p.y());
  });
}

void AllChannelPage::SetUpGrids(bool sixFavourites) {
  six_ = sixFavourites;
  columns_->OfferProviders(IsProviderVersion(data_.Variant));
  LayOutColumns();
  // No document, nothing to move.
  SetPopupMenu4Normal();
}

ExtraChannelColumns AllChannelPage::ShownColumns() const {
  return columns_->Shown();
}

// The titles of the standard columns and of the optional ones chosen; the
// grid keeps its row count, only its cells are emptied.
void AllChannelPage::LayOutColumns() {
  listTextsValid_ = false;
  const ExtraChannelColumns extra = ShownColumns();
  StringGrid& grid = *ui.StringGrid4;
  ResetGrid(grid, AllChannelGridTitles(six_, extra), 0);
  // The satellite column, right of " Ant.", shows whole names in either
  // layout, and so does the provider column.
  std::vector<int> fit = {ChannelNumberColumn(six_) + 1};
  int col = AllChannelGridColumns(six_) - 1;  // the first after "Polar."
  if (extra.skip) grid.SetColWidth(col++, 33);
  if (extra.scrambled) grid.SetColWidth(col++, 52);
  if (extra.provider) {
    grid.SetColWidth(col, 75);
    fit.push_back(col++);
  }
  grid.SetTextFitColumns(fit);
}

// A column item was pressed: the grid shows the columns now chosen.
void AllChannelPage::ShowChosenColumns() {
  LayOutColumns();
  // Without a document the grid shows its titles only.
  if (!ui.StringGrid4->isEnabled()) return;
  Refresh();
  ShowNameSortDirection();
}

void AllChannelPage::AddCommandsTo(QMenu* menu) {
  menu->setToolTipsVisible(true);
  menu->addActions({ui.EditThisChannel2, ui.AddNewCha1, ui.DeleteThisChannel1});
  menu->addSeparator();
  menu->addActions(moves_->Items());
  menu->addActions({ui.SetFlags1, ui.RenameChannels1});
  // The header's popup too, so the optional columns are reached from the keys.
  menu->addMenu(columns_->Menu());
  menu->addSeparator();
  menu->addMenu(ui.Sort1);
  // The delete item names what it deletes, as it does when the popup opens.
  connect(menu, &QMenu::aboutToShow, this, [this] {
    ShowPendingDocument();
    NameDeleteItem();
  });
}

void AllChannelPage::NameDeleteItem() {
  ui.DeleteThisChannel1->setText(RangeStart() == RangeEnd() ? tr("&Delete This Channel")
                                                            : tr("&Delete Those Channel"));
}

void AllChannelPage::SetPopupMenu4Normal() {
  moves_->Unmark();
}

// While a block is marked to move, only the move's items are offered.
void AllChannelPage::ShowMenuState(bool moveMarked) {
  for (QAction* a : {ui.EditThisChannel2, ui.AddNewCha1, ui.DeleteThisChannel1})
    a->setEnabled(!moveMarked);
  ui.Sort1->menuAction()->setEnabled(!moveMarked);
  ShowSetFlagsState(pageShown_);
  if (moveMarked) return;
  // A version without groups 4-6 has nothing for these items to sort by.
  bool six = HasSixFavourites(data_.Variant);
  for (QAction* a : {ui.SortByFav41, ui.SortByFav51, ui.SortByFav61}) a->setEnabled(six);
  ShowMovesOff();
}

void AllChannelPage::SetCountLabels() {
  ui.Label34->setText(QString::number(data_.TvCount));
  ui.Label35->setText(QString::number(data_.RadioCount));
  ui.Label36->setText(QString::number(data_.TvCount + data_.RadioCount));
}

int AllChannelPage::ShownCount() const {
  return std::clamp(int(ShowsTv() ? data_.TvCount : data_.RadioCount), 0, layout::kChannelCount);
}

void AllChannelPage::ShowDocument() {
  // The page's switch must name the list it shows: deletes act on the list
  // the switch selects.
  ui.RadioButton3->setChecked(true);
  // A new document starts unfiltered.
  filter_ = {};
  filtering_ = false;
  ui.FilterBar->blockSignals(true);
  ui.FilterBar->Clear();
  ui.FilterBar->blockSignals(false);
  SetPopupMenu4Normal();
  ShowNameSortDirection();
  // Thousands of rows nobody sees yet are filled when the page is shown.
  documentPending_ = !isVisibleTo(window());
  if (documentPending_) {
    SetCountLabels();
    return;
  }
  RadioButton3Click();
  ui.StringGrid4->SetRow(1);
  ui.StringGrid4->SetTopRow(1);
}

bool AllChannelPage::ShowPendingDocument() {
  if (!documentPending_) return false;
  documentPending_ = false;
  RadioButton3Click();
  ui.StringGrid4->SetRow(1);
  ui.StringGrid4->SetTopRow(1);
  return true;
}

void AllChannelPage::Refresh() {
  KeepingPlace([this] { FillAllChannelGrid(ShowsTv()); });
}

// Fills the grid by `fill` with the same rows highlighted and the same top
// row, as far as the grid still has them.
void AllChannelPage::KeepingPlace(const std::function<void()>& fill) {
  int top = ui.StringGrid4->TopRow();
  int first = ui.StringGrid4->SelectionTop();
  int last = ui.StringGrid4->SelectionBottom();
  fill();
  ui.StringGrid4->SetFixedCols(2);
  int lastRow = ui.StringGrid4->RowCount() - 1;
  if (first > lastRow) {
    ui.StringGrid4->SetRow(lastRow);
  } else {
    ui.StringGrid4->SetRow(first);
    ui.StringGrid4->SetSelection(first, std::min(last, lastRow));
  }
  ui.StringGrid4->SetTopRow(std::min(top, lastRow));
}

void AllChannelPage::Refresh(const DocumentChanges& changed) {
  if (documentPending_) return;
  const ChangedRange& shownList = ShowsTv() ? changed.tvRange : changed.radioRange;
  if (filtering_) {
    // What the rows show decides whether they match: the rows are picked again.
    if (shownList.Any() || changed.changedSatellites.Any()) {
      Refresh();
      return;
    }
    if (changed.tvList || changed.radioList) SetCountLabels();
    RefillChangedTexts(changed);
    KeepingPlace([this] { ShowFilteredRows(ShowsTv()); });
    return;
  }
  if (shownList.Any() && !ShowMovedRows()) {
    Refresh();
    return;
  }
  if (changed.tvList || changed.radioList) SetCountLabels();
  RefillChangedRows(changed);
}

// A list whose channels only moved (a drag, Move Here, Move To Number):
// the rows between the first and the last that changed are the shown rows
// turned round, so they move with their texts and only the numbers are
// written again. False when the list changed otherwise.
bool AllChannelPage::ShowMovedRows() {
  const ChannelOrderList& list = ShowsTv() ? data_.TvOrderList : data_.RadioOrderList;
  const long n = ShownCount();
  if (size_t(n) != shownRecords_.size() || ui.StringGrid4->RowCount() - 1 != n) return false;
  long first = 0;
  while (first < n && list[size_t(first)] == shownRecords_[size_t(first)]) ++first;
  StringGrid::Update update(*ui.StringGrid4);
  if (first < n) {
    long last = n - 1;
    while (list[size_t(last)] == shownRecords_[size_t(last)]) --last;
    // The new rows first..last are the old ones from `middle` on, then the
    // old ones before it.
    const auto old = shownRecords_.begin();
    const auto end = old + last + 1;
    const auto middle = std::find(old + first, end, list[size_t(first)]);
    if (middle == end || !std::equal(middle, end, list.begin() + first) ||
        !std::equal(old + first, middle, list.begin() + first + (end - middle)))
      return false;
    ui.StringGrid4->RotateRows(int(first) + 1, int(middle - old) + 1, int(last) + 1);
    std::rotate(old + first, middle, end);
    listTextsValid_ = false;
  }
  // Row r now shows channel r.
  const bool tv = ShowsTv();
  for (int r = 1; r <= n; ++r) {
    ui.StringGrid4->SetCells(0, r, RowNumberText(r));
    ui.StringGrid4->SetKey(r, ChannelRowKey(tv, r));
  }
  return true;
}

// A channel's row shows its record's fields, its type entry, its
// satellite's name, its transponder's tuning and its provider's name.
bool AllChannelPage::ShowsChangeOf(const DocumentChanges& changed, int record) const {
  const ImageBuffer& img = data_.WorkingImage;
  return (changed.providerNames && ShownColumns().provider) ||
         changed.changedChannels.Has(record) ||
         changed.changedSatellites.Has(ChannelSatellite(img, record)) ||
         changed.changedTransponders.Has(ChannelTransponder(img, record));
}

void AllChannelPage::RefillChangedRows(const DocumentChanges& changed) {
  const bool providerNames = changed.providerNames && ShownColumns().provider;
  if (!providerNames && !changed.changedSatellites.Any() && !changed.changedTransponders.Any() &&
      !changed.changedChannels.Any())
    return;
  const ExtraChannelColumns extra = ShownColumns();
  const int n = std::min(int(shownRecords_.size()), ui.StringGrid4->RowCount() - 1);
  StringGrid::Update update(*ui.StringGrid4);
  for (int r = 1; r <= n; ++r) {
    const int c = shownRecords_[size_t(r - 1)];
    if (!ShowsChangeOf(changed, c)) continue;
    QStringList texts = AllChannelRowTexts(data_.WorkingImage, r, c, six_, extra);
    if (listTextsValid_ && size_t(r) <= listTexts_.size()) listTexts_[size_t(r - 1)] = texts;
    ui.StringGrid4->SetRowTexts(r, std::move(texts), ui.StringGrid4->Key(r));
  }
}

void AllChannelPage::FillAllChannelGrid(bool isTv) {
  ShowFilterChoices(isTv);
  listTextsValid_ = false;
  if (filtering_) {
    FillListTexts(isTv);
    ShowFilteredRows(isTv);
  } else {
    StringGrid::Update update(*ui.StringGrid4);
    ui.StringGrid4->SetFixedRows(1);
    const ChannelOrderList& list = isTv ? data_.TvOrderList : data_.RadioOrderList;
    int n = std::clamp(int(isTv ? data_.TvCount : data_.RadioCount), 0, layout::kChannelCount);
    const ExtraChannelColumns extra = ShownColumns();
    ui.StringGrid4->SetRowCount(n + 1);
    shownRecords_.clear();
    shownNumbers_.clear();
    // The texts are kept too: a filter picks its rows from them.
    listTexts_.assign(size_t(n), QStringList());
    int r = 1;
    for (int k = 0; k < n; ++k, ++r) {
      int c = list[size_t(k)];
      if (c >= layout::kChannelCount) break;  // an empty entry ends the list
      listTexts_[size_t(k)] = AllChannelRowTexts(data_.WorkingImage, r, c, six_, extra);
      ui.StringGrid4->SetRowTexts(r, listTexts_[size_t(k)], ChannelRowKey(isTv, r));
      shownRecords_.push_back(uint16_t(c));
      shownNumbers_.push_back(r);
    }
    listTextsValid_ = r == n + 1;
    ui.StringGrid4->SetRowCount(std::max(r, 2));
    if (r == 1) ui.StringGrid4->ShowBlankRow(1);
  }
  documentPending_ = false;
  SetCountLabels();
  emit ShownRowsChanged();
  emit ListFilled(isTv);
}

void AllChannelPage::RadioButton3Click() {
  FillAllChannelGrid(true);
  ui.StringGrid4->SetFixedCols(2);
}

void AllChannelPage::RadioButton4Click() {
  FillAllChannelGrid(false);
  ui.StringGrid4->SetFixedCols(2);
}

void AllChannelPage::StringGrid4MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                          int x, int y) {
  PressGrid(button, shift, x, y);
}

// A press notes the cell (for a title double click and for a range marked
// with Shift); a right press opens the titles' or the rows' popup.
void AllChannelPage::PressGrid(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  int col = -1;
  int row = -1;
  ui.StringGrid4->MouseToCell(x, y, col, row);
  state_.LastPressedColumn = col;
  state_.LastPressedRow = row;
  if (button == Qt::LeftButton && !(shift & Qt::ShiftModifier))
    state_.RangeTopRow = ui.StringGrid4->TopRow();
  if (button != Qt::RightButton) return;
  if (row == 0 && col >= 0) {
    columns_->Menu()->popup(ui.StringGrid4->mapToGlobal(QPoint(x, y)));
    return;
  }
  if (row <= 0 || row >= ui.StringGrid4->RowCount() || col < 0 || col >= ui.StringGrid4->ColCount())
    return;
  NameDeleteItem();
  // In move mode the pressed row shows the target of the move; otherwise the
  // marked range stays highlighted and the menu acts on it.
  if (InMoveMode()) ui.StringGrid4->SetRow(row);
  ui.PopupMenu4->popup(ui.StringGrid4->mapToGlobal(QPoint(x, y)));
}

void AllChannelPage::StringGrid4MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, int x,
                                        int y) {
  int col = -1;
  int row = -1;
  ui.StringGrid4->MouseToCell(x, y, col, row);
  // A drag from the fixed columns, which moves rows on a whole list, only
  // marks them on a filtered one: say why.
  if (filtering_ && button == Qt::LeftButton && state_.LastPressedRow >= 1 &&
      state_.LastPressedColumn >= 0 && state_.LastPressedColumn < ui.StringGrid4->FixedCols() &&
      row != state_.LastPressedRow)
    SayMovesOff();
  if (!InMoveMode()) return;
  if (row >= 1 && row < ui.StringGrid4->RowCount()) ui.StringGrid4->SetRow(row);
}

// The channel of the highlighted row, which the menu edits; 0 on the blank
// row of an empty list.
int AllChannelPage::HighlightedChannel() const {
  return NumberOfRow(ui.StringGrid4->Row());
}

void AllChannelPage::StringGrid4DblClick() {
  if (InMoveMode()) return;
  if (state_.LastPressedRow == 0) {
    const SortKey key = ColumnSortKey(state_.LastPressedColumn, data_.Variant);
    if (key != SortKey::None && filtering_)
      host_.ShowStatus(MovesOffHint());
    else if (key != SortKey::None)
      SortChannels(key);
    return;
  }
  host_.EditChannel(ShowsTv(), HighlightedChannel());
}

void AllChannelPage::EditThisChannel2Click() {
  host_.EditChannel(ShowsTv(), HighlightedChannel());
}

void AllChannelPage::AddNewCha1Click() {
  host_.AddChannel(ShowsTv());
}

void AllChannelPage::DeleteThisChannel1Click() {
  DeleteThisChannelGrid3();
}

// Deletes the channels of the marked rows: a range of the list, or the
// shown channels of the rows a filtered list marks.
void AllChannelPage::DeleteThisChannelGrid3() {
  const int first = RangeStart();
  const std::vector<int> numbers = MarkedNumbers();
  if (numbers.empty()) return;
  const bool tv = ShowsTv();
  // Undo takes a delete back: Enter deletes.
  if (!host_.Asker().AskOkCancel(kProgramTitle, tr("Delete this channel?"),
                                 ChannelsGoing(data_, tv, numbers), BoxAnswer::Ok))
    return;
  host_.Edit([&](UserData& d) { return DeleteChannelNumbersEdit(d, tv, numbers); });
  PlaceSelectionAfterRangeDelete(first, state_.RangeTopRow);
}

void AllChannelPage::PlaceSelectionAfterRangeDelete(int rangeStart, int rangeTopRow) {
  int rows = ui.StringGrid4->RowCount();
  if (rangeStart >= rows) {
    ui.StringGrid4->SetRow(rangeStart - 1);
    if (rangeTopRow < rows)
      ui.StringGrid4->SetTopRow(rangeTopRow);
    else if (rows > 27)
      ui.StringGrid4->SetTopRow(rangeTopRow - 26);
    else
      ui.StringGrid4->SetTopRow(1);
  } else {
    ui.StringGrid4->SetRow(rangeStart);
    ui.StringGrid4->SetTopRow(rangeTopRow);
  }
}

// --- Channel ordering -----------------------------------------------------

void AllChannelPage::StringGrid4RowMoved(int fromIndex, int toIndex) {
  MoveDraggedRows(fromIndex, toIndex);
}

void AllChannelPage::MoveDraggedRows(int fromIndex, int toIndex) {
  // The grid has moved the dragged row's cells; the list decides what the
  // rows show. A drag from a marked row takes the whole marked range along.
  int first = fromIndex;
  int last = fromIndex;
  if (!InMoveMode() && fromIndex >= RangeStart() && fromIndex <= RangeEnd()) {
    first = RangeStart();
    last = RangeEnd();
  }
  // The rows shown are the grid's now, the dragged one moved.
  if (size_t(std::max(fromIndex, toIndex)) <= shownRecords_.size() && fromIndex >= 1 &&
      toIndex >= 1) {
    const auto at = shownRecords_.begin();
    if (fromIndex < toIndex)
      std::rotate(at + fromIndex - 1, at + fromIndex, at + toIndex);
    else
      std::rotate(at + toIndex - 1, at + fromIndex - 1, at + fromIndex);
  }
  if (InMoveMode() || !moves_->MoveBlock(first, last, toIndex)) Refresh();
}

bool AllChannelPage::InMoveMode() const {
  return moves_->Marked();
}

void AllChannelPage::MoveCancel1Click() {
  moves_->Unmark();
}

void AllChannelPage::ByProgramNameAZ1Click() {
  state_.NameSortDescending = false;
  SortChannels(SortKey::Name);
}

void AllChannelPage::SortBy1Click() {
  state_.NameSortDescending = true;
  SortChannels(SortKey::Name);
}

void AllChannelPage::SortChannels(SortKey key) {
  if (filtering_) return;
  const bool descending = state_.NameSortDescending;
  host_.Edit([&](UserData& d) { return SortEdit(d, key, descending); });
  // The sort changed the radio names' letters too: say so.
  if (SortCapitalisesRadioNames(data_, key))
    host_.ShowStatus(tr("Sorted by name. Radio names are stored in capitals."));
  if (key == SortKey::Name) {
    state_.NameSortDescending = !descending;
    ShowNameSortDirection();
  }
  ui.StringGrid4->SetTopRow(1);
  ui.StringGrid4->SetRow(1);
}

// The name column's title names the direction the next name sort takes.
void AllChannelPage::ShowNameSortDirection() {
  ui.StringGrid4->SetCells(
      1, 0, state_.NameSortDescending ? tr("Program Name(Z/A)") : tr("Program Name(A/Z)"));
}

}  // namespace vantor
