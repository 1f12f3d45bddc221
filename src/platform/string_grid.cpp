#include "platform/string_grid.h"

#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <tuple>

#include "platform/grid_cell_painter.h"
#include "platform/grid_scroll_bar.h"
#include "platform/qt_workarounds.h"
#include "platform/title_header.h"

namespace vantor {

namespace {

void SetUpView(QTableView& v) {
  v.setEditTriggers(QAbstractItemView::NoEditTriggers);
  v.setSelectionBehavior(QAbstractItemView::SelectRows);
  v.setSelectionMode(QAbstractItemView::NoSelection);
  v.setWordWrap(false);
  v.setTextElideMode(Qt::ElideNone);
  v.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  v.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  v.verticalHeader()->hide();
  v.verticalHeader()->setMinimumSectionSize(1);
  v.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  v.verticalHeader()->setDefaultSectionSize(StringGrid::kDefaultRowHeight);
  QHeaderView* h = new TitleHeader(&v);
  v.setHorizontalHeader(h);
  h->setSectionsClickable(false);
  h->setHighlightSections(false);
  h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  h->setMinimumSectionSize(1);
  h->setDefaultSectionSize(StringGrid::kDefaultColWidth);
  h->setStretchLastSection(false);
  h->setSectionResizeMode(QHeaderView::Interactive);
}

bool IsDragEvent(QEvent::Type t) {
  return t == QEvent::DragEnter || t == QEvent::DragMove || t == QEvent::DragLeave ||
         t == QEvent::Drop;
}

bool IsMouseEvent(QEvent::Type t) {
  return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease ||
         t == QEvent::MouseButtonDblClick || t == QEvent::MouseMove;
}

}  // namespace

StringGrid::StringGrid(QWidget* parent)
    : QTableView(parent),
      model_(new StringGridModel(this)),
      frozen_(new QTableView(this)),
      dropIndicator_(new QWidget(this)) {
  SetUpView(*this);
  setModel(model_);
  auto* cells = new GridCellPainter(*model_, this);
  setItemDelegate(cells);
  if (QtWorkaroundsOn()) setVerticalScrollBar(new GridScrollBar(Qt::Vertical, this));
  // Tab leaves the grid for the next control instead of walking its cells.
  setTabKeyNavigation(false);
  // The grid paints all of its own area (with the window's colour where no
  // cell is), so a repaint of its scroll bars, which a change of the row
  // count brings, does not repaint every page and frame it sits in too.
  setAutoFillBackground(true);

  SetUpView(*frozen_);
  frozen_->setModel(model_);
  frozen_->setItemDelegate(cells);
  frozen_->setSelectionModel(selectionModel());
  frozen_->setFocusPolicy(Qt::NoFocus);
  frozen_->setFrameShape(QFrame::NoFrame);
  frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  frozen_->hide();
  viewport()->stackUnder(frozen_);
  // The headers show the title row, which comes as header data; a change of
  // the cells would have them measure their titles again and repaint.
  for (QTableView* view : {static_cast<QTableView*>(this), frozen_})
    for (QHeaderView* header : {view->horizontalHeader(), view->verticalHeader()})
      disconnect(model_, &QAbstractItemModel::dataChanged, header, nullptr);

  dropIndicator_->setObjectName("DropIndicator");
  dropIndicator_->setAttribute(Qt::WA_TransparentForMouseEvents);
  dropIndicator_->setAutoFillBackground(true);
  QPalette line = dropIndicator_->palette();
  line.setColor(QPalette::Window, line.color(QPalette::Highlight));
  dropIndicator_->setPalette(line);
  dropIndicator_->hide();

  connect(verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(),
          &QScrollBar::setValue);
  // The fixed columns scroll the grid (mouse wheel) only while they are
  // shown; a hidden view has no height and would clamp the grid's position.
  connect(frozen_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
    if (frozen_->isVisible()) verticalScrollBar()->setValue(value);
  });
  // A refill keeps the top row where it can; the views would scroll to
  // wherever the current row lands when rows are taken away under it.
  const auto saveTop = [this] { savedTop_ = verticalScrollBar()->value(); };
  connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, saveTop);
  connect(model_, &StringGridModel::RowCountAboutToChange, this, saveTop);
  connect(model_, &QAbstractItemModel::modelReset, this, &StringGrid::ModelWasReset);
  connect(model_, &QAbstractItemModel::rowsInserted, this, &StringGrid::RowCountChanged);
  connect(model_, &QAbstractItemModel::rowsRemoved, this, &StringGrid::RowCountChanged);
  // Changed texts may be wider than the column that fits its texts.
  connect(model_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
            if (model_->EmittingMoves()) return;  // the same texts, elsewhere
            // Rows greyed or shaded keep their texts.
            if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole)) return;
            for (int col : textFitColumns_)
              if (col >= from.column() && col <= to.column()) return ApplyColumns();
          });
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int width) {
    if (applyingColumns_) return;
    if (col < int(widths_.size())) widths_[col] = int(width / widthScale_ + 0.5);
    // The fixed columns follow, and the last column takes up the room left.
    ApplyColumns();
  });

  for (QWidget* w : {viewport(), frozen_->viewport(), horizontalHeader()->viewport(),
                     frozen_->horizontalHeader()->viewport()})
    w->installEventFilter(this);
}

void StringGrid::SetColCount(int cols) {
  if (int(widths_.size()) < cols) widths_.resize(size_t(cols), kDefaultColWidth);
  model_->Resize(cols, RowCount());
}

void StringGrid::SetRowCount(int rows) {
  model_->Resize(ColCount(), rows);
}

void StringGrid::SetFixedRows(int rows) {
  // Only a title row can be fixed: it is shown as the header.
  model_->SetFixed(std::clamp(rows, 0, 1), FixedCols());
}

void StringGrid::SetFixedCols(int cols) {
  model_->SetFixed(FixedRows(), std::max(cols, 0));
}

void StringGrid::SetRowTexts(int row, QStringList texts, RowKey key) {
  model_->SetRow(row, std::move(texts));
  model_->SetKey(row, key);
}

void StringGrid::ShowBlankRow(int row) {
  for (int col = 0; col < ColCount(); ++col) model_->SetCell(col, row, QStringLiteral(" "));
  model_->SetKey(row, kNoKey);
}

std::vector<StringGrid::RowKey> StringGrid::SelectedKeys() const {
  std::vector<RowKey> keys;
  for (int row = selTop_; row <= selBottom_; ++row)
    if (const RowKey key = Key(row); key != kNoKey) keys.push_back(key);
  return keys;
}

void StringGrid::RotateRows(int first, int middle, int last) {
  model_->RotateRows(first, middle, last);
}

void StringGrid::MoveRow(int from, int to) {
  model_->MoveRow(from, to);
}

void StringGrid::SetRow(int row) {
  if (!IsDataRow(row)) return;
  bool changed = row != row_;
  row_ = row;
  anchor_ = row;
  selTop_ = selBottom_ = row;
  ApplySelection();
  scrollTo(model_->index(row - FixedRows(), 0));
  if (changed) emit Click();
}

void StringGrid::SetSelection(int top, int bottom) {
  if (top > bottom) std::swap(top, bottom);
  top = std::max(top, FixedRows());
  bottom = std::min(bottom, RowCount() - 1);
  if (top > bottom) return;
  selTop_ = top;
  selBottom_ = bottom;
  row_ = bottom;
  ApplySelection();
}

int StringGrid::TopRow() const {
  return verticalScrollBar()->value() + FixedRows();
}

void StringGrid::SetTopRow(int row) {
  // A refill may not have laid out the rows yet; the scroll range must be
  // current before the value is set, or it is clamped to the old range.
  executeDelayedItemsLayout();
  updateGeometries();
  verticalScrollBar()->setValue(row - FixedRows());
}

int StringGrid::ColWidth(int col) const {
  return col >= 0 && col < int(widths_.size()) ? widths_[col] : kDefaultColWidth;
}

void StringGrid::SetColWidth(int col, int width) {
  if (col < 0) return;
  if (int(widths_.size()) <= col) widths_.resize(size_t(col) + 1, kDefaultColWidth);
  widths_[col] = width;
  if (col < ColCount()) ApplyColumns();
}

void StringGrid::SetColWidths(const std::vector<int>& widths) {
  for (size_t c = 0; c < widths.size(); ++c) {
    if (widths_.size() <= c) widths_.resize(c + 1, kDefaultColWidth);
    widths_[c] = widths[c];
  }
  ApplyColumns();
}

void StringGrid::SetWidthScale(double scale) {
  widthScale_ = scale > 0 ? scale : 1.0;
  ApplyColumns();
}

int StringGrid::Shown(int width) const {
  return int(width * widthScale_ + 0.5);
}

void StringGrid::SetTextFitColumns(std::vector<int> cols) {
  textFitColumns_ = std::move(cols);
  ApplyColumns();
}

// The width a column is shown at: its laid-out width, widened to its widest
// text when it fits its text.
int StringGrid::ShownColWidth(int col) {
  int width = Shown(ColWidth(col));
  if (std::find(textFitColumns_.begin(), textFitColumns_.end(), col) != textFitColumns_.end())
    width = std::max(width, TextWidth(col));
  return width;
}

// The widest text of a column with the margins a cell keeps beside it and
// the grid line. Few distinct texts (names) are measured once each.
int StringGrid::TextWidth(int col) {
  if (col < 0 || col >= ColCount()) return 0;
  if (textWidths_.size() > 10000) textWidths_.clear();
  QFontMetrics metrics(font());
  int widest = 0;
  // Rows next to each other mostly share one text (a satellite's name):
  // the same text is not looked up again.
  const QString* last = nullptr;
  for (int r = 0; r < RowCount(); ++r) {
    const QString& text = model_->Cell(col, r);
    if (last && text.constData() == last->constData() && text.size() == last->size()) continue;
    last = &text;
    auto it = textWidths_.constFind(text);
    if (it == textWidths_.constEnd())
      it = textWidths_.insert(text, metrics.horizontalAdvance(text));
    widest = std::max(widest, *it);
  }
  int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  return widest + 2 * margin + 1;
}

void StringGrid::MouseToCell(int x, int y, int& col, int& row) const {
  col = -1;
  row = -1;
  QRect vp = viewport()->geometry();
  if (frozen_->isVisible() && x >= frozen_->x() && x < frozen_->x() + frozen_->width())
    col = frozen_->columnAt(x - frozen_->x());
  else if (x >= vp.left() && x <= vp.right())
    col = columnAt(x - vp.left());

  QRect header = horizontalHeader()->geometry();
  if (FixedRows() > 0 && !horizontalHeader()->isHidden() && y >= header.top() && y < vp.top()) {
    row = 0;
  } else if (y >= vp.top() && y <= vp.bottom()) {
    int r = rowAt(y - vp.top());
    row = r < 0 ? -1 : r + FixedRows();
  }
}

QRect StringGrid::CellRect(int col, int row) const {
  if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount()) return {};
  QRect vp = viewport()->geometry();
  int x = col < FixedCols() && frozen_->isVisible()
              ? frozen_->x() + frozen_->columnViewportPosition(col)
              : vp.left() + columnViewportPosition(col);
  if (row < FixedRows()) {
    QRect header = horizontalHeader()->geometry();
    return QRect(x, header.top(), columnWidth(col), header.height());
  }
  int y = rowViewportPosition(row - FixedRows());
  if (y < 0) return {};
  return QRect(x, vp.top() + y, columnWidth(col), rowHeight(row - FixedRows()));
}

QPoint StringGrid::HighlightedRowPoint() {
  scrollTo(model_->index(Row() - FixedRows(), FixedCols()));
  return CellRect(FixedCols(), Row()).center();
}

void StringGrid::ShowRow(int row) {
  if (IsDataRow(row)) scrollTo(model_->index(row - FixedRows(), FixedCols()));
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
  if (IsDragEvent(event->type()) && (watched == viewport() || watched == frozen_->viewport()))
    return HandleDrop(static_cast<QWidget*>(watched), event);
  if (!IsMouseEvent(event->type())) return QTableView::eventFilter(watched, event);
  auto* source = static_cast<QWidget*>(watched);
  if (watched == viewport() || watched == frozen_->viewport())
    return HandleMouse(source, event, false);
  if (watched == horizontalHeader()->viewport() ||
      watched == frozen_->horizontalHeader()->viewport())
    return HandleMouse(source, event, true);
  return QTableView::eventFilter(watched, event);
}

bool StringGrid::HandleMouse(QWidget* source, QEvent* event, bool fromHeader) {
  auto* me = static_cast<QMouseEvent*>(event);
  GridMouse m;
  m.point = source->mapTo(this, me->position().toPoint());
  MouseToCell(m.point.x(), m.point.y(), m.col, m.row);
  m.button = me->button();
  m.shift = me->modifiers();
  // Header presses still reach the header, so the user can size columns.
  const bool consumed = !fromHeader;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      PressMouse(m);
      emit MouseDown(m.button, m.shift, m.point.x(), m.point.y());
      return consumed;
    case QEvent::MouseButtonDblClick:
      // The second press of a double click selects like any press, so the
      // double click acts on the row under the mouse.
      PressMouse(m);
      leftPressOnData_ = false;  // the second release of a double click is no click
      emit MouseDown(m.button, m.shift, m.point.x(), m.point.y());
      emit DblClick();
      return consumed;
    case QEvent::MouseMove:
      DragMouse(m);
      return consumed;
    case QEvent::MouseButtonRelease:
      if (m.button == Qt::LeftButton) ReleaseLeftMouse(m);
      emit MouseUp(m.button, m.shift, m.point.x(), m.point.y());
      return consumed;
    default:
      return false;
  }
}

// A left press on a data row selects it, or starts one of the drags from a
// fixed cell: the selected rows out of the grid, or moved within it.
void StringGrid::PressMouse(const GridMouse& m) {
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
  if (m.button != Qt::LeftButton) return;
  leftDown_ = true;
  leftPressOnData_ = false;
  moveFrom_ = -1;
  dragFrom_ = -1;
  if (!IsDataRow(m.row) || m.col < 0) return;
  const bool inSelection = m.row >= selTop_ && m.row <= selBottom_;
  const bool shiftHeld = m.shift & Qt::ShiftModifier;
  if (dragOut_ && m.col < FixedCols() && inSelection && !shiftHeld) {
    // The selected rows stay selected: they are what a drag takes along.
    dragFrom_ = m.row;
    pressPoint_ = m.point;
  } else if (rowMoving_ && m.col < FixedCols()) {
    if (!inSelection || shiftHeld) SelectPressedRow(m.row, m.shift);
    moveFrom_ = m.row;
  } else {
    leftPressOnData_ = true;
    SelectPressedRow(m.row, m.shift);
  }
}

// With the left button held: the drag out begins once the mouse has gone
// the drag distance, a range grows, or the line of a row move follows.
void StringGrid::DragMouse(const GridMouse& m) {
  if (!leftDown_) return;
  if (dragFrom_ >= 0 &&
      (m.point - pressPoint_).manhattanLength() >= QApplication::startDragDistance()) {
    // The drag takes over the mouse: its release never reaches the grid.
    leftDown_ = false;
    dragFrom_ = -1;
    emit DragOut();
    return;
  }
  if (rangeSelect_ && leftPressOnData_ && IsDataRow(m.row)) ExtendRange(m.row);
  if (moveFrom_ >= 0) ShowDropIndicator(m.row);
}

// The left release ends a row move where it is let go, or completes a
// click on a data row.
void StringGrid::ReleaseLeftMouse(const GridMouse& m) {
  leftDown_ = false;
  dragFrom_ = -1;
  dropIndicator_->hide();
  if (moveFrom_ >= 0) {
    const int from = moveFrom_;
    moveFrom_ = -1;
    if (IsDataRow(m.row) && m.row != from) {
      MoveRow(from, m.row);
      emit RowMoved(from, m.row);
    }
  } else if (leftPressOnData_) {
    // A drag ends on the release row, whether or not moves were seen.
    if (rangeSelect_ && IsDataRow(m.row)) ExtendRange(m.row);
    leftPressOnData_ = false;
    if (rect().contains(m.point)) emit Click();
  }
}

void StringGrid::AcceptRowDrops(const QString& mimeType) {
  dropMimeType_ = mimeType;
  viewport()->setAcceptDrops(true);
  frozen_->viewport()->setAcceptDrops(true);
}

bool StringGrid::HandleDrop(QWidget* source, QEvent* event) {
  if (event->type() == QEvent::DragLeave) {
    dropIndicator_->hide();
    return true;
  }
  auto* drop = static_cast<QDropEvent*>(event);
  if (dropMimeType_.isEmpty() || !drop->mimeData() || !drop->mimeData()->hasFormat(dropMimeType_)) {
    drop->ignore();
    return true;
  }
  const QPoint p = source->mapTo(this, drop->position().toPoint());
  drop->acceptProposedAction();
  if (event->type() == QEvent::Drop) {
    dropIndicator_->hide();
    emit RowsDropped(DropRow(p.y()), drop->mimeData());
    return true;
  }
  // Near the top or the bottom edge the rows scroll, so every place of a
  // long list can be reached.
  const QRect vp = viewport()->geometry();
  if (p.y() < vp.top() + kDefaultRowHeight)
    verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
  else if (p.y() > vp.bottom() - kDefaultRowHeight)
    verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
  ShowInsertLine(DropRow(p.y()));
  return true;
}

// The row dropped rows take at height `y`: the row under it, the first
// shown above the rows, RowCount() below the last.
int StringGrid::DropRow(int y) const {
  const QRect vp = viewport()->geometry();
  if (y < vp.top()) return TopRow();
  const int r = rowAt(y - vp.top());
  return r < 0 ? RowCount() : r + FixedRows();
}

void StringGrid::ShowInsertLine(int row) {
  const bool end = row >= RowCount();
  const QRect cell = CellRect(0, end ? RowCount() - 1 : row);
  PlaceDropLine(cell, end ? cell.bottom() + 1 : cell.top());
}

// The line at height `y`, beside `cell`; none where that row is not shown.
void StringGrid::PlaceDropLine(const QRect& cell, int y) {
  const QRect vp = viewport()->geometry();
  if (cell.isEmpty() || y < vp.top() || y > vp.bottom() + 1) {
    dropIndicator_->hide();
    return;
  }
  dropIndicator_->setGeometry(vp.left(), y - 1, vp.width(), 2);
  dropIndicator_->raise();
  dropIndicator_->show();
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
  // Ctrl+A marks every row of a grid that selects ranges.
  if (event->matches(QKeySequence::SelectAll)) {
    if (!rangeSelect_) return event->ignore();
    if (DataRowCount() > 0) {
      anchor_ = FixedRows();
      ExtendRange(RowCount() - 1);
    }
    return;
  }
  int page = std::max(1, viewport()->height() / kDefaultRowHeight - 1);
  int r = row_;
  switch (event->key()) {
    case Qt::Key_Up:
      r -= 1;
      break;
    case Qt::Key_Down:
      r += 1;
      break;
    case Qt::Key_PageUp:
      r -= page;
      break;
    case Qt::Key_PageDown:
      r += page;
      break;
    case Qt::Key_Home:
      r = FixedRows();
      break;
    case Qt::Key_End:
      r = RowCount() - 1;
      break;
    case Qt::Key_Menu:
      emit ContextKey();
      return;
    case Qt::Key_Delete:
      emit DeleteKey();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
      emit EditKey();
      return;
    case Qt::Key_F10:
      if (event->modifiers() & Qt::ShiftModifier) {
        emit ContextKey();
        return;
      }
      event->ignore();
      return;
    default:
      event->ignore();
      return;
  }
  if (DataRowCount() <= 0) return;
  r = std::clamp(r, FixedRows(), RowCount() - 1);
  if (rangeSelect_ && (event->modifiers() & Qt::ShiftModifier) && anchor_ >= 0) {
    ExtendRange(r);
    scrollTo(model_->index(r - FixedRows(), 0));
  } else {
    if (r != row_) emit KeyRowChanged(r);
    SetRow(r);
  }
}

void StringGrid::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  ApplyColumns();
}

void StringGrid::updateGeometries() {
  KeepingScrollBarsStill([this] { QTableView::updateGeometries(); });
  PlaceFrozenView();
}

// A change of a scroll bar's range lays the bars out again in a queued call.
bool StringGrid::event(QEvent* event) {
  if (event->type() != QEvent::MetaCall) return QTableView::event(event);
  bool handled = false;
  KeepingScrollBarsStill([&] { handled = QTableView::event(event); });
  return handled;
}

// The view lays its scroll bars out on every change of its rows and raises
// their containers each time, which repaints both bars even when neither
// moved: a key in the filter would repaint the horizontal bar it never
// touches. The containers take no repaint from that; a bar whose range or
// position changes still repaints itself, and a container that moved,
// appeared or went is repainted with the room around it.
void StringGrid::KeepingScrollBarsStill(const std::function<void()>& layOut) {
  struct Container {
    QWidget* widget;
    QRect geometry;
    bool visible;
    bool updatesDisabled;
  };
  Container containers[2];
  QScrollBar* const bars[] = {horizontalScrollBar(), verticalScrollBar()};
  for (int k = 0; k < 2; ++k) {
    QWidget* w = bars[k]->parentWidget();
    containers[k] = {w, w->geometry(), w->isVisible(), w->testAttribute(Qt::WA_UpdatesDisabled)};
    w->setAttribute(Qt::WA_UpdatesDisabled, true);
  }
  layOut();
  for (const Container& c : containers) {
    c.widget->setAttribute(Qt::WA_UpdatesDisabled, c.updatesDisabled);
    if (c.widget->geometry() != c.geometry || c.widget->isVisible() != c.visible)
      update(c.geometry.united(c.widget->geometry()));
  }
}

// The selected rows land with their first on `row`, as far down as they
// fit: the line goes above the rows they pass when moving up and below
// them when moving down. No line where nothing would move.
void StringGrid::ShowDropIndicator(int row) {
  int n = selBottom_ - selTop_ + 1;
  int to = std::min(row, RowCount() - n);
  if (!IsDataRow(row) || to == selTop_) {
    dropIndicator_->hide();
    return;
  }
  QRect cell = to < selTop_ ? CellRect(0, to) : CellRect(0, to + n - 1);
  PlaceDropLine(cell, to < selTop_ ? cell.top() : cell.bottom() + 1);
}

void StringGrid::SelectPressedRow(int row, Qt::KeyboardModifiers shift) {
  if (rangeSelect_ && (shift & Qt::ShiftModifier) && anchor_ >= 0) {
    ExtendRange(row);
    return;
  }
  anchor_ = row;
  row_ = row;
  selTop_ = selBottom_ = row;
  ApplySelection();
}

void StringGrid::ExtendRange(int row) {
  row_ = row;
  selTop_ = std::min(anchor_, row);
  selBottom_ = std::max(anchor_, row);
  ApplySelection();
}

void StringGrid::ApplySelection() {
  QItemSelectionModel* sm = selectionModel();
  int top = selTop_ - FixedRows();
  int bottom = selBottom_ - FixedRows();
  int rows = model_->rowCount();
  if (ColCount() == 0 || rows == 0 || top < 0 || bottom >= rows || top > bottom) {
    sm->clearSelection();
    return;
  }
  QItemSelection sel(model_->index(top, 0), model_->index(bottom, ColCount() - 1));
  sm->select(sel, QItemSelectionModel::ClearAndSelect);
  sm->setCurrentIndex(model_->index(row_ - FixedRows(), 0), QItemSelectionModel::NoUpdate);
}

void StringGrid::ApplyColumns() {
  if (applyingColumns_) return;
  applyingColumns_ = true;
  std::vector<int> shown(size_t(std::max(ColCount(), 0)));
  int total = 0;
  for (int c = 0; c < ColCount(); ++c) total += shown[size_t(c)] = ShownColWidth(c);
  // A wider window widens the last column, so the grid has no empty room
  // right of its columns.
  if (!shown.empty()) shown.back() += std::max(0, viewport()->width() - total);
  for (int c = 0; c < ColCount(); ++c) {
    setColumnWidth(c, shown[size_t(c)]);
    frozen_->setColumnWidth(c, shown[size_t(c)]);
    frozen_->setColumnHidden(c, c >= FixedCols());
  }
  applyingColumns_ = false;
  horizontalHeader()->setVisible(FixedRows() > 0);
  frozen_->horizontalHeader()->setVisible(FixedRows() > 0);
  frozen_->setVisible(FixedCols() > 0);
  PlaceFrozenView();
}

void StringGrid::ModelWasReset() {
  ApplyColumns();
  KeepSelectionInside();
  ApplySelection();
  updateGeometries();
  verticalScrollBar()->setValue(savedTop_);
}

void StringGrid::RowCountChanged() {
  // Added rows may hold texts wider than a column that fits its texts.
  if (!textFitColumns_.empty()) ApplyColumns();
  if (KeepSelectionInside()) ApplySelection();
  updateGeometries();
  verticalScrollBar()->setValue(savedTop_);
}

// A shorter grid keeps the selected row inside it, as a shrinking grid does.
bool StringGrid::KeepSelectionInside() {
  const int last = std::max(RowCount() - 1, FixedRows());
  const auto before = std::tuple(row_, selTop_, selBottom_, anchor_);
  row_ = std::clamp(row_, FixedRows(), last);
  selTop_ = std::clamp(selTop_, FixedRows(), last);
  selBottom_ = std::clamp(selBottom_, selTop_, last);
  if (anchor_ > last) anchor_ = last;
  return before != std::tuple(row_, selTop_, selBottom_, anchor_);
}

void StringGrid::PlaceFrozenView() {
  if (FixedCols() <= 0) return;
  int width = 0;
  for (int c = 0; c < std::min(FixedCols(), ColCount()); ++c) width += columnWidth(c);
  int headerHeight = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
  frozen_->horizontalHeader()->setFixedHeight(headerHeight);
  // The fixed columns start the rows: at the right of a mirrored grid.
  const int x = isRightToLeft() ? viewport()->geometry().right() + 1 - width : frameWidth();
  frozen_->setGeometry(x, frameWidth(), width, viewport()->height() + headerHeight);
}

}  // namespace vantor
