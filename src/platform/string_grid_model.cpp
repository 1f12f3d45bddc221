/*
 * Keeps each grid row's texts and key, and shows them to Qt views as a flat table whose first
 * fixed row becomes the horizontal header. Every mutator either tells the views at once or, while
 * an update is open (updating_ > 0), only records what changed: pendingReset_ for layout changes,
 * pendingRowCount_ for rows gained or lost with the same columns, and widened row and column
 * ranges for new texts or moved rows. EndUpdate turns that record into one reset, or into row
 * insertions or removals followed by header and dataChanged signals. viewRows_ holds the count the
 * views were last told, so rowCount stays in step with those signals.
 */
#include "platform/string_grid_model.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>

namespace vantor {

namespace {
// Returned by reference for cells outside the grid or past a row's list, so it must outlive every
// caller.
const QString kNoText;
}

StringGridModel::StringGridModel(QObject* parent) : QAbstractTableModel(parent) {}

// Only a change of row count with the same columns is told as rows added or removed at the end;
// any change of column count resets the views.
void StringGridModel::Resize(int cols, int rows) {
  cols = std::max(cols, 0);
  rows = std::max(rows, 0);
  if (cols == cols_ && rows == rows_) return;
  // Added rows start with no texts and kNoKey; removed rows take their texts and keys with them.
  texts_.resize(size_t(rows));
  keys_.resize(size_t(rows), kNoKey);
  // Texts past the last column were never shown: they must not show up in
  // columns added now or later.
  if (const int keep = std::min(cols, cols_); cols != cols_)
    for (QStringList& r : texts_)
      if (r.size() > keep) r.resize(keep);
  // Taken before cols_ is overwritten; afterwards the comparison would always be true.
  const bool sameCols = cols == cols_;
  cols_ = cols;
  rows_ = rows;
  if (!sameCols) return Changed();
  // The views learn the new count in EndUpdate, together with the rest of the update.
  if (updating_ > 0) {
    pendingRowCount_ = true;
    return;
  }
  TellRowCount();
}

// Example: viewRows_ 10 and ViewRows() 7 removes view rows 7..9. viewRows_ changes between begin
// and end, so rowCount() reports the new count only once the views expect it.
void StringGridModel::TellRowCount() {
  const int now = ViewRows();
  if (now != viewRows_) emit RowCountAboutToChange();
  if (now < viewRows_) {
    beginRemoveRows({}, now, viewRows_ - 1);
    viewRows_ = now;
    endRemoveRows();
  } else if (now > viewRows_) {
    beginInsertRows({}, viewRows_, now - 1);
    viewRows_ = now;
    endInsertRows();
  }
}

void StringGridModel::SetFixed(int fixedRows, int fixedCols) {
  if (fixedRows == fixedRows_ && fixedCols == fixedCols_) return;
  fixedRows_ = std::max(fixedRows, 0);
  fixedCols_ = std::max(fixedCols, 0);
  // Moving the fixed rows changes which grid row is the header and how rows map to view rows, so
  // the whole table is reset.
  Changed();
}

const QString& StringGridModel::Cell(int col, int row) const {
  if (!Valid(col, row)) return kNoText;
  const QStringList& r = texts_[size_t(row)];
  return col < r.size() ? r.at(col) : kNoText;
}

void StringGridModel::SetCell(int col, int row, QString text) {
  if (!Valid(col, row)) return;
  // A refill that writes the texts a cell already shows changes nothing the
  // view must redraw.
  if (Cell(col, row) == text) return;
  QStringList& r = texts_[size_t(row)];
  // Pads the row with empty texts up to `col`, because a row's list may be shorter than cols_.
  if (r.size() <= col) r.resize(col + 1);
  r[col] = std::move(text);
  CellsChanged(row, col, col);
}

void StringGridModel::SetRow(int row, QStringList texts) {
  if (!Valid(0, row)) return;
  QStringList& r = texts_[size_t(row)];
  // Same buffer and size means the caller passed the row's own list back.
  if (r.constData() == texts.constData() && r.size() == texts.size()) return;
  // A pending reset redraws everything, so comparing texts would be wasted work.
  if (updating_ > 0 && pendingReset_) {
    r = std::move(texts);  // every row is shown anew when the update ends
    return;
  }
  // From the first text that differs on, the row is redrawn.
  int first = 0;
  // Example: cols_ 4, old ["a","b","c"], new ["a","x"]: column 0 matches and column 1 differs, so
  // columns 1..3 are redrawn. Entries past cols_ are not compared.
  while (first < cols_ && Cell(first, row) == (first < texts.size() ? texts.at(first) : kNoText))
    ++first;
  // Written even when the texts are equal: the row then shares the
  // caller's list instead of keeping one of its own.
  r = std::move(texts);
  if (first < cols_) CellsChanged(row, first, cols_ - 1);
}

void StringGridModel::CellsChanged(int row, int firstCol, int lastCol) {
  if (updating_ > 0) {
    TextsChanged(row, row, firstCol, lastCol);  // redrawn once, when the update ends
    return;
  }
  // Grid rows below fixedRows_ are titles, shown by the header and not as table cells.
  if (row < fixedRows_) {
    emit headerDataChanged(Qt::Horizontal, firstCol, lastCol);
  } else {
    emit dataChanged(index(row - fixedRows_, firstCol), index(row - fixedRows_, lastCol),
                     {Qt::DisplayRole});
  }
}

void StringGridModel::ClearRows(int firstRow) {
  if (firstRow < 0 || firstRow >= rows_) return;
  for (auto it = texts_.begin() + firstRow; it != texts_.end(); ++it) it->clear();
  std::fill(keys_.begin() + firstRow, keys_.end(), kNoKey);
  // The row count is unchanged, but every cell from firstRow on may differ, so the views are
  // reset.
  Changed();
}

void StringGridModel::SetKey(int row, RowKey key) {
  if (row >= 0 && row < rows_) keys_[size_t(row)] = key;
}

// Only the first row with the key is found when several rows carry it; kNoKey is never looked up.
int StringGridModel::RowOfKey(RowKey key) const {
  if (key == kNoKey) return -1;
  const auto at = std::find(keys_.begin(), keys_.end(), key);
  return at == keys_.end() ? -1 : int(at - keys_.begin());
}

// Example: from 2 to 5 rotates rows 2..5 so row 2 ends at 5 and rows 3..5 move up one; from 5 to 2
// puts row 5 at 2 and moves rows 2..4 down one.
void StringGridModel::MoveRow(int from, int to) {
  if (!Valid(0, from) || !Valid(0, to) || from == to) return;
  // The texts and the keys of the rows move alike.
  const auto move = [from, to](auto& rows) {
    auto first = rows.begin() + from;
    auto target = rows.begin() + to;
    if (from < to)
      std::rotate(first, first + 1, target + 1);
    else
      std::rotate(target, first, first + 1);
  };
  move(texts_);
  move(keys_);
  // The rows keep their number: only the rows between are redrawn.
  BeginUpdate();
  RowsMoved(std::min(from, to), std::max(from, to));
  EndUpdate();
}

// Example: first 1, middle 3, last 4 leaves positions 1..4 holding old rows 3, 4, 1, 2.
void StringGridModel::RotateRows(int first, int middle, int last) {
  if (!Valid(0, first) || !Valid(0, last) || middle <= first || middle > last) return;
  std::rotate(texts_.begin() + first, texts_.begin() + middle, texts_.begin() + last + 1);
  std::rotate(keys_.begin() + first, keys_.begin() + middle, keys_.begin() + last + 1);
  BeginUpdate();
  RowsMoved(first, last);
  EndUpdate();
}

void StringGridModel::SetMarkedRows(int first, int last) {
  // Every empty range is stored as 0..-1, so two empty ranges compare equal and skip the signal.
  if (first > last) {
    first = 0;
    last = -1;
  }
  if (first == markedFirst_ && last == markedLast_) return;
  markedFirst_ = first;
  markedLast_ = last;
  if (updating_ > 0) {
    // While updating, the whole body is recorded as moved so it is redrawn once when the update
    // ends.
    RowsMoved(fixedRows_, rows_ - 1);
    return;
  }
  // With no rows or no columns, index(rowCount() - 1, ...) would be invalid.
  if (rowCount() > 0 && cols_ > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, cols_ - 1), {Qt::BackgroundRole});
}

void StringGridModel::SetGreyedRows(std::vector<bool> greyed) {
  if (greyed == greyed_) return;
  greyed_ = std::move(greyed);
  if (updating_ > 0) {
    RowsMoved(fixedRows_, rows_ - 1);
    return;
  }
  if (rowCount() > 0 && cols_ > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, cols_ - 1), {Qt::ForegroundRole});
}

namespace {

// Widens first..last to take in from..to.
void Take(int& first, int& last, int from, int to) {
  // An empty range (first > last) starts afresh at `from`. Example: 0..-1 taking 5..7 gives 5..7,
  // and then taking 2..3 gives 2..7.
  first = first <= last ? std::min(first, from) : from;
  last = std::max(last, to);
}

}  // namespace

void StringGridModel::TextsChanged(int first, int last, int firstCol, int lastCol) {
  // Title rows are redrawn through the header, not through cell ranges.
  if (first < fixedRows_) titlesChanged_ = true;
  first = std::max(first, fixedRows_);
  if (first > last) return;
  Take(changedFirst_, changedLast_, first, last);
  // Columns are merged across rows, so the redrawn rectangle can include cells that did not
  // change.
  Take(changedFirstCol_, changedLastCol_, firstCol, lastCol);
}

void StringGridModel::RowsMoved(int first, int last) {
  if (first < fixedRows_) titlesChanged_ = true;
  first = std::max(first, fixedRows_);
  if (first <= last) Take(movedFirst_, movedLast_, first, last);
}

void StringGridModel::EndUpdate() {
  // Nested updates only count down; the signals go out when the outermost one closes.
  if (updating_ > 0) --updating_;
  if (updating_ > 0) return;
  // Rows or columns may have been removed during the update, so the ranges are clamped to what
  // still exists.
  const int first = changedFirst_, last = std::min(changedLast_, rows_ - 1);
  const int firstCol = changedFirstCol_, lastCol = std::min(changedLastCol_, cols_ - 1);
  const int movedFirst = movedFirst_, movedLast = std::min(movedLast_, rows_ - 1);
  const bool titles = titlesChanged_;
  // The record is cleared before any signal, so a handler that opens a new update starts from an
  // empty one.
  changedFirst_ = movedFirst_ = changedFirstCol_ = 0;
  changedLast_ = movedLast_ = changedLastCol_ = -1;
  titlesChanged_ = false;
  // A reset tells the views everything, including the row count and every text, so nothing else is
  // emitted.
  if (pendingReset_) {
    pendingReset_ = pendingRowCount_ = false;
    beginResetModel();
    viewRows_ = ViewRows();
    endResetModel();
    return;
  }
  // The row count is told first, so the dataChanged indexes below refer to rows the views already
  // have.
  if (pendingRowCount_) {
    pendingRowCount_ = false;
    TellRowCount();
  }
  if (titles && cols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
  if (movedFirst <= movedLast && cols_ > 0) {
    // Lets handlers tell a redraw of moved rows from new texts.
    emittingMoves_ = true;
    emit dataChanged(index(movedFirst - fixedRows_, 0), index(movedLast - fixedRows_, cols_ - 1));
    emittingMoves_ = false;
  }
  if (first <= last && firstCol <= lastCol)
    emit dataChanged(index(first - fixedRows_, firstCol), index(last - fixedRows_, lastCol));
}

void StringGridModel::Changed() {
  if (updating_ > 0) {
    pendingReset_ = true;
    return;
  }
  beginResetModel();
  viewRows_ = ViewRows();
  endResetModel();
}

int StringGridModel::rowCount(const QModelIndex& parent) const {
  // Reports viewRows_, not ViewRows(), so the count only changes inside the row signals.
  return parent.isValid() ? 0 : viewRows_;
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : cols_;
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = GridRow(index);
  if (role == Qt::DisplayRole) return Cell(index.column(), row);
  if (role == Qt::ForegroundRole && RowGreyed(row))
    return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
  if (role == Qt::BackgroundRole && row >= markedFirst_ && row <= markedLast_) {
    // Between the base colour and the selection's, so the selected row
    // still stands out from the marked ones.
    const QPalette& p = QApplication::palette();
    QColor base = p.color(QPalette::Base);
    QColor highlight = p.color(QPalette::Highlight);
    // Two parts base to one part highlight. Example: base (255,255,255) and highlight (0,120,215)
    // give (170,210,241).
    return QColor((base.red() * 2 + highlight.red()) / 3,
                  (base.green() * 2 + highlight.green()) / 3,
                  (base.blue() * 2 + highlight.blue()) / 3);
  }
  if (role == Qt::BackgroundRole && (index.column() < fixedCols_ || row < fixedRows_))
    return QApplication::palette().button();
  return {};
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  // Without a title row the header shows empty titles.
  if (fixedRows_ == 0) return QString();
  return Cell(section, 0);
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace vantor
