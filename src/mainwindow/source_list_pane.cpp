#include "mainwindow/source_list_pane.h"

#include <QCoreApplication>
#include <QDrag>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLocale>
#include <QPalette>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/lines_dialog.h"
#include "dialogs/shown_core_texts.h"
#include "image/channel_filter.h"
#include "image/image_layout.h"
#include "image/image_version.h"
#include "image/listed_channels.h"
#include "mainwindow/all_channel_page.h"
#include "mainwindow/channel_filter_bar.h"
#include "mainwindow/grid_cells.h"
#include "mainwindow/grid_texts.h"
#include "mainwindow/widget_factory.h"
#include "platform/eliding_label.h"
#include "platform/shown_numbers.h"
#include "session/exchange/channel_copy.h"

namespace vantor {

namespace {

// What a drag of source rows carries: which pane of which run it left, so
// that only the pane's own rows are copied where they are dropped.
const QString kSourceRowsType = QStringLiteral("application/x-vantor-source-rows");

const char* const kSourceHint = QT_TRANSLATE_NOOP(
    "vantor::SourceListPane",
    "Drag the marked channels onto the list, or press Copy to List (Ctrl+Shift+C)");

}  // namespace

SourceListPane::SourceListPane(PageHost& host, AllChannelPage& target, QWidget* parent)
    : QWidget(parent), host_(host), target_(target) {
  setObjectName("SourceListPane");
  CreateControls();
  ConnectControls();
}

void SourceListPane::CreateControls() {
  ui.SourceGrid =
      MakeGrid(this, "SourceGrid", tr(kSourceHint),
               {38, 101, 61, 44, 45, 47, 46, 37, 37, 39, 38, 38, 33, 75, 35, 47, 49, 42});
  ui.SourceGrid->SetRangeSelect(true);
  ui.SourceGrid->SetDragOut(true);

  auto* pane = new QVBoxLayout(this);
  pane->setContentsMargins(4, 2, 4, 4);
  pane->setSpacing(2);
  pane->addWidget(CreateHeader());
  pane->addWidget(CreateFilterBar());
  pane->addWidget(CreateFindBar());
  pane->addWidget(ui.SourceGrid, 1);
  pane->addWidget(CreateButtons());

  ui.SourcePopupMenu = Named(new QMenu(this), "SourcePopupMenu");
  ui.SourcePopupMenu->addActions({ui.CopyToList1, ui.CopyMissing1});
}

// The file's name and the button that closes the list.
QWidget* SourceListPane::CreateHeader() {
  auto* header = Named(new QWidget(this), "SourceHeader");
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(4, 0, 0, 0);
  // A long file name gives up room before the list's controls do; the
  // path is its tool tip.
  ui.SourceFileLabel = Named(new ElidingLabel(header), "SourceFileLabel");
  QFont bold = ui.SourceFileLabel->font();
  bold.setBold(true);
  ui.SourceFileLabel->setFont(bold);
  ui.SourceShownLabel = MakeLabel(header, "SourceShownLabel", QString());
  ui.SourceClose = Named(new QToolButton(header), "SourceClose");
  ui.SourceClose->setText("x");
  ui.SourceClose->setToolTip(tr("Close the source list"));
  ui.SourceClose->setAutoRaise(true);
  row->addWidget(ui.SourceFileLabel, 1);
  row->addWidget(ui.SourceShownLabel);
  row->addWidget(ui.SourceClose);
  return header;
}

// The same filter bar as the list beside's; its key is the same too.
QWidget* SourceListPane::CreateFilterBar() {
  ui.SourceFilterBar = Named(new ChannelFilterBar(this), "SourceFilterBar");
  auto* focusFilter = Named(new QAction(AllChannelPage::tr("Filter"), this), "SourceFilter1");
  focusFilter->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
  focusFilter->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(focusFilter);
  connect(focusFilter, &QAction::triggered, ui.SourceFilterBar, &ChannelFilterBar::FocusText);
  connect(ui.SourceFilterBar, &ChannelFilterBar::FilterChanged, this, [this] {
    if (source_) FillSourceGrid();
  });
  return ui.SourceFilterBar;
}

// The find bar in the words of the list beside's, which are translated
// there.
QWidget* SourceListPane::CreateFindBar() {
  ui.SourceFindBar = Named(new QWidget(this), "SourceFindBar");
  auto* row = new QHBoxLayout(ui.SourceFindBar);
  row->setContentsMargins(4, 0, 0, 0);
  auto* caption = MakeLabel(ui.SourceFindBar, "SourceFindCaption", AllChannelPage::tr("Find:"));
  ui.SourceFindEdit = Named(new QLineEdit(ui.SourceFindBar), "SourceFindEdit");
  ui.SourceFindEdit->setToolTip(AllChannelPage::tr(
      "Name or channel number; Enter or F3: next, Shift+F3: previous, Esc: close"));
  ui.SourceFindEdit->setMaximumWidth(220);
  caption->setBuddy(ui.SourceFindEdit);
  ui.SourceFindLabel = MakeLabel(ui.SourceFindBar, "SourceFindLabel", QString());
  row->addWidget(caption);
  row->addWidget(ui.SourceFindEdit);
  row->addWidget(ui.SourceFindLabel);
  row->addStretch(1);
  ui.SourceFindBar->hide();

  // F3 and Shift+F3 find in this list while it has the focus; the list
  // beside has its own.
  auto* next = Named(new QAction(AllChannelPage::tr("Find Next"), this), "SourceFindNext1");
  auto* previous =
      Named(new QAction(AllChannelPage::tr("Find Previous"), this), "SourceFindPrevious1");
  next->setShortcut(QKeySequence(Qt::Key_F3));
  previous->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
  for (QAction* a : {next, previous}) {
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
  }
  auto* closeKey = Named(new QAction(ui.SourceFindBar), "SourceFindClose1");
  closeKey->setShortcut(QKeySequence(Qt::Key_Escape));
  closeKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  ui.SourceFindBar->addAction(closeKey);

  connect(ui.SourceFindEdit, &QLineEdit::textEdited, this,
          [this] { FindChannelText(FindStep::First); });
  connect(ui.SourceFindEdit, &QLineEdit::returnPressed, this,
          [this] { FindChannelText(FindStep::Next); });
  connect(next, &QAction::triggered, this, [this] { FindChannelText(FindStep::Next); });
  connect(previous, &QAction::triggered, this, [this] { FindChannelText(FindStep::Previous); });
  connect(closeKey, &QAction::triggered, this, &SourceListPane::CloseFindBar);
  return ui.SourceFindBar;
}

// "Copy to List" works from either list (Ctrl+Shift+C), as long as the
// source list is shown.
QWidget* SourceListPane::CreateButtons() {
  ui.CopyToList1 = Named(new QAction(tr("Copy to &List"), this), "CopyToList1");
  ui.CopyToList1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  ui.CopyToList1->setShortcutContext(Qt::WindowShortcut);
  ui.CopyToList1->setToolTip(
      tr("Copy the marked channels after the highlighted row of the list (Ctrl+Shift+C)"));
  addAction(ui.CopyToList1);
  ui.CopyMissing1 = Named(new QAction(tr("Copy &Missing"), this), "CopyMissing1");
  ui.CopyMissing1->setToolTip(tr("Copy every channel the list does not have to its end"));

  auto* buttons = Named(new QWidget(this), "SourceButtons");
  auto* row = new QHBoxLayout(buttons);
  row->setContentsMargins(0, 0, 0, 0);
  auto button = [buttons](const char* name, QAction* action) {
    auto* b = Named(new QToolButton(buttons), name);
    b->setDefaultAction(action);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
  };
  ui.CopyToListButton = button("CopyToListButton", ui.CopyToList1);
  ui.CopyMissingButton = button("CopyMissingButton", ui.CopyMissing1);
  row->addWidget(ui.CopyToListButton);
  row->addWidget(ui.CopyMissingButton);
  row->addStretch(1);
  return buttons;
}

void SourceListPane::ConnectControls() {
  connect(ui.CopyToList1, &QAction::triggered, this, &SourceListPane::CopyToList);
  connect(ui.CopyMissing1, &QAction::triggered, this, &SourceListPane::CopyMissing);
  connect(ui.SourceClose, &QToolButton::clicked, this, &SourceListPane::CloseSource);
  connect(ui.SourceGrid, &StringGrid::DragOut, this, &SourceListPane::StartDrag);
  connect(ui.SourceGrid, &StringGrid::MouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
            if (button == Qt::RightButton && source_)
              ui.SourcePopupMenu->popup(ui.SourceGrid->mapToGlobal(QPoint(x, y)));
          });
  connect(ui.SourceGrid, &StringGrid::ContextKey, this, [this] {
    if (source_)
      ui.SourcePopupMenu->popup(ui.SourceGrid->mapToGlobal(ui.SourceGrid->HighlightedRowPoint()));
  });
  StringGrid* list = target_.ChannelGrid();
  list->AcceptRowDrops(kSourceRowsType);
  connect(list, &StringGrid::RowsDropped, this, &SourceListPane::DropRows);
  // The source shows the kind of list the page beside shows.
  connect(&target_, &AllChannelPage::ListFilled, this, [this](bool isTv) {
    if (!source_ || isTv == shownTv_) return;
    shownTv_ = isTv;
    FillSourceGrid();
  });
}

void SourceListPane::ShowSource(std::unique_ptr<DocumentSession> source, const QString& path) {
  source_ = std::move(source);
  shownTv_ = target_.ShowsTv();
  ui.SourceFileLabel->setText(QFileInfo(path).fileName());
  ui.SourceFileLabel->setToolTip(path);
  FillSourceGrid();
  if (isHidden()) {
    show();
    // The two lists share the room alike when the source list opens.
    if (auto* splitter = qobject_cast<QSplitter*>(parentWidget())) {
      const int half = splitter->width() / 2;
      splitter->setSizes({half, splitter->width() - half});
    }
  }
  ui.SourceGrid->SetRow(1);
  ui.SourceGrid->SetTopRow(1);
  ui.SourceGrid->setFocus(Qt::OtherFocusReason);
}

void SourceListPane::CloseSource() {
  const bool hadFocus = isAncestorOf(focusWidget());
  hide();
  source_.reset();
  ui.SourceFindBar->hide();
  if (hadFocus) target_.ChannelGrid()->setFocus(Qt::OtherFocusReason);
}

// The source's channels in the columns of the list beside, for the layout
// of the source's own version.
void SourceListPane::FillSourceGrid() {
  const UserData& src = source_->Data();
  const bool six = HasSixFavourites(src.Variant);
  StringGrid& grid = *ui.SourceGrid;
  StringGrid::Update update(grid);
  ResetGrid(grid, AllChannelGridTitles(six), 0);
  grid.SetTextFitColumns({ChannelNumberColumn(six) + 1});
  ui.SourceFilterBar->OfferChoicesOf(src, shownTv_);
  const ChannelFilter filter = ui.SourceFilterBar->Filter();
  const std::vector<ListedChannel> channels = ListedChannels(src, shownTv_);
  // Filtered, only the matching channels show, under their own numbers.
  std::vector<bool> shown(channels.size() + 1, filter.IsEmpty());
  if (!filter.IsEmpty())
    for (int n : FilteredChannels(src, shownTv_, filter))
      if (size_t(n) < shown.size()) shown[size_t(n)] = true;
  grid.SetRowCount(int(channels.size()) + 1);
  shownNumbers_.clear();
  int r = 1;
  for (const ListedChannel& ch : channels)
    if (size_t(ch.number) < shown.size() && shown[size_t(ch.number)]) {
      grid.SetRowTexts(r++, AllChannelRowTexts(src.WorkingImage, ch.number, ch.record, six),
                       ChannelRowKey(shownTv_, ch.number));
      shownNumbers_.push_back(ch.number);
    }
  ui.SourceShownLabel->setText(
      filter.IsEmpty() ? QString() : AllChannelPage::ShowingText(size_t(r - 1), channels.size()));
  grid.SetRowCount(std::max(r, 2));
  if (r == 1) grid.ShowBlankRow(1);
  grid.SetFixedCols(2);
  ShowPresentChannels();
}

void SourceListPane::ShowPresentChannels() {
  if (!source_) return;
  const std::vector<bool> present = ChannelsPresent(host_.EditedData(), source_->Data(), shownTv_);
  const StringGrid& grid = *ui.SourceGrid;
  // Row r shows the channel shownNumbers_[r - 1].
  std::vector<bool> greyed(size_t(grid.RowCount()), false);
  for (size_t k = 0; k < shownNumbers_.size() && k + 1 < greyed.size(); ++k)
    if (const int n = shownNumbers_[k]; n > 0 && size_t(n) <= present.size())
      greyed[k + 1] = present[size_t(n - 1)];
  ui.SourceGrid->SetGreyedRows(std::move(greyed));
}

// The channel numbers of the marked rows; none on the blank row of an
// empty list.
std::vector<int> SourceListPane::MarkedNumbers() const {
  std::vector<int> numbers;
  for (const StringGrid::RowKey key : ui.SourceGrid->SelectedKeys())
    if (const int n = ChannelOfKey(key, shownTv_); n > 0) numbers.push_back(n);
  return numbers;
}

std::vector<int> SourceListPane::NumbersToCopy() const {
  std::vector<int> numbers = MarkedNumbers();
  const std::vector<bool> present = ChannelsPresent(host_.EditedData(), source_->Data(), shownTv_);
  const auto inList = [&](int n) { return size_t(n) <= present.size() && present[size_t(n - 1)]; };
  const auto already = std::count_if(numbers.begin(), numbers.end(), inList);
  if (already == 0) return numbers;
  // "Skip Them", the last button, is the default and what Esc answers: a
  // second copy of a channel is made only when asked for.
  const int copyAgain = 0;
  if (host_.Asker().AskChoice(kProgramTitle,
                              tr("%1 of the marked channels are in the list already.")
                                  .arg(Isolated(ShownCount(already))),
                              QString(), {tr("Copy Again"), tr("Skip Them")}) == copyAgain)
    return numbers;
  std::erase_if(numbers, inList);
  return numbers;
}

// After the highlighted row of the list beside; after the last channel when
// it has none.
void SourceListPane::CopyToList() {
  if (!source_) return;
  // Nothing marked (an empty source list), or nothing left once the
  // channels the list has are skipped: the copy says there is nothing to
  // copy.
  const std::vector<int> numbers = NumbersToCopy();
  const int highlighted = target_.ChannelOfRow(target_.ChannelGrid()->SelectionBottom());
  CopyChannels(numbers, highlighted > 0 ? std::optional<int>(highlighted + 1) : std::nullopt);
}

void SourceListPane::CopyMissing() {
  if (source_) CopyChannels(std::nullopt, std::nullopt);
}

void SourceListPane::CopyChannels(const std::optional<std::vector<int>>& numbers,
                                  std::optional<int> at) {
  // A move marked on the page beside would take other rows once these are
  // in: the copy ends it.
  if (target_.InMoveMode()) target_.MoveCancel1Click();
  const bool tv = shownTv_;
  const UserData& d = host_.EditedData();
  const UserData& src = source_->Data();
  const int before = tv ? d.TvCount : d.RadioCount;
  const EditOutcome copied = host_.Edit([&](UserData& doc) {
    return numbers ? CopyChannelsEdit(doc, src, tv, *numbers, at)
                   : CopyMissingChannelsEdit(doc, src, tv, at);
  });
  if (!copied.changed) return;
  const int count = (tv ? d.TvCount : d.RadioCount) - before;
  const int first = at.value_or(before + 1);
  ShowCopied(copied, count);
  target_.MarkChannels(first, first + count - 1);
}

// Every channel copied as it was: the summary in the status bar. A channel
// skipped or a transponder added: the lines in a report as well.
void SourceListPane::ShowCopied(const EditOutcome& copied, int count) {
  const QString summary = copied.summary.empty() ? QString() : ShownText(copied.summary.front());
  host_.ShowStatus(summary);
  if (copied.lines.size() <= size_t(count)) return;
  LinesDialog report(window(), "CopyChannelsReport", tr("Copy Channels"));
  report.ShowLines(host_.Asker(), summary, ShownTexts(copied.lines));
}

QByteArray SourceListPane::DragToken() const {
  return QByteArray::number(QCoreApplication::applicationPid()) + ':' +
         QByteArray::number(quintptr(this));
}

QMimeData* SourceListPane::DraggedRows() const {
  auto* mime = new QMimeData;
  mime->setData(kSourceRowsType, DragToken());
  return mime;
}

void SourceListPane::StartDrag() {
  if (!source_ || MarkedNumbers().empty()) return;
  auto* drag = new QDrag(ui.SourceGrid);
  drag->setMimeData(DraggedRows());
  drag->exec(Qt::CopyAction);
}

void SourceListPane::DropRows(int row, const QMimeData* mime) {
  if (!source_ || !mime || mime->data(kSourceRowsType) != DragToken()) return;
  if (MarkedNumbers().empty()) return;
  const std::vector<int> numbers = NumbersToCopy();
  const int at = target_.ChannelOfRow(row);
  CopyChannels(numbers, at > 0 ? std::optional<int>(at) : std::nullopt);
}

void SourceListPane::OpenFindBar() {
  ui.SourceFindBar->show();
  ui.SourceFindEdit->setFocus(Qt::ShortcutFocusReason);
  ui.SourceFindEdit->selectAll();
}

void SourceListPane::CloseFindBar() {
  ui.SourceFindBar->hide();
  ui.SourceGrid->setFocus(Qt::OtherFocusReason);
}

void SourceListPane::FindChannelText(FindStep step) {
  if (!source_) return;
  if (!ui.SourceFindBar->isVisible()) {
    OpenFindBar();
    if (ui.SourceFindEdit->text().isEmpty()) return;
  }
  const std::string text = ui.SourceFindEdit->text().toLatin1().toStdString();
  const int current = ChannelOfKey(ui.SourceGrid->Key(ui.SourceGrid->Row()), shownTv_);
  // Among the channels the list shows, filtered or not.
  const int found =
      text.empty() ? 0 : FindChannel(source_->Data(), shownTv_, text, current, step, shownNumbers_);
  QPalette palette;
  if (found == 0 && !text.empty()) palette.setColor(QPalette::Base, QColor(255, 200, 200));
  ui.SourceFindEdit->setPalette(palette);
  ui.SourceFindLabel->setText(found == 0 && !text.empty() ? AllChannelPage::tr("Not found")
                                                          : QString());
  if (found == 0) return;
  const auto at = std::lower_bound(shownNumbers_.begin(), shownNumbers_.end(), found);
  const int row = int(at - shownNumbers_.begin()) + 1;
  ui.SourceGrid->SetRow(row);
  ui.SourceGrid->SetSelection(row, row);
}

}  // namespace vantor
