#include "platform/string_grid_model.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>

namespace vantor {

namespace {
const QString kNoText;
}

StringGridModel::StringGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void StringGridModel::Resize(int cols, int rows) {
  cols = std::max(cols, 0);
  rows = std::max(rows, 0);
  if (cols == cols_ && rows == rows_) return;
  if (cols == cols_) {
    cells_.resize(size_t(cols) * size_t(rows));
  } else {
    std::vector<QString> next(size_t(cols) * size_t(rows));
    int keepCols = std::min(cols, cols_);
    int keepRows = std::min(rows, rows_);
    for (int r = 0; r < keepRows; ++r)
      for (int c = 0; c < keepCols; ++c)
        next[size_t(r) * cols + c] = std::move(cells_[size_t(r) * cols_ + c]);
    cells_ = std::move(next);
  }
  cols_ = cols;
  rows_ = rows;
  Changed();
}

void StringGridModel::SetFixed(int fixedRows, int fixedCols) {
  if (fixedRows == fixedRows_ && fixedCols == fixedCols_) return;
  fixedRows_ = std::max(fixedRows, 0);
  fixedCols_ = std::max(fixedCols, 0);
  Changed();
}

const QString& StringGridModel::Cell(int col, int row) const {
  if (!Valid(col, row)) return kNoText;
  return cells_[size_t(row) * cols_ + col];
}

void StringGridModel::SetCell(int col, int row, QString text) {
  if (!Valid(col, row)) return;
  QString& cell = cells_[size_t(row) * cols_ + col];
  // A refill that writes the texts a cell already shows changes nothing the
  // view must redraw.
  if (cell == text) return;
  cell = std::move(text);
  if (updating_ > 0) {
    TextsChanged(row, row, col, col);  // redrawn once, when the update ends
    return;
  }
  if (row < fixedRows_) {
    emit headerDataChanged(Qt::Horizontal, col, col);
  } else {
    QModelIndex i = index(row - fixedRows_, col);
    emit dataChanged(i, i, {Qt::DisplayRole});
  }
}

void StringGridModel::ClearRows(int firstRow) {
  if (firstRow < 0 || firstRow >= rows_) return;
  for (auto it = cells_.begin() + ptrdiff_t(firstRow) * cols_; it != cells_.end(); ++it)
    *it = QString();
  Changed();
}

void StringGridModel::MoveRow(int from, int to) {
  if (!Valid(0, from) || !Valid(0, to) || from == to) return;
  auto first = cells_.begin() + ptrdiff_t(from) * cols_;
  auto target = cells_.begin() + ptrdiff_t(to) * cols_;
  if (from < to)
    std::rotate(first, first + cols_, target + cols_);
  else
    std::rotate(target, first, first + cols_);
  // The rows keep their number: only the rows between are redrawn.
  BeginUpdate();
  RowsMoved(std::min(from, to), std::max(from, to));
  EndUpdate();
}

void StringGridModel::RotateRows(int first, int middle, int last) {
  if (!Valid(0, first) || !Valid(0, last) || middle <= first || middle > last) return;
  auto row = [this](int r) { return cells_.begin() + ptrdiff_t(r) * cols_; };
  std::rotate(row(first), row(middle), row(last + 1));
  BeginUpdate();
  RowsMoved(first, last);
  EndUpdate();
}

void StringGridModel::SetMarkedRows(int first, int last) {
  if (first > last) {
    first = 0;
    last = -1;
  }
  if (first == markedFirst_ && last == markedLast_) return;
  markedFirst_ = first;
  markedLast_ = last;
  if (updating_ > 0) {
    RowsMoved(fixedRows_, rows_ - 1);
    return;
  }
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
  first = first <= last ? std::min(first, from) : from;
  last = std::max(last, to);
}

}  // namespace

void StringGridModel::TextsChanged(int first, int last, int firstCol, int lastCol) {
  if (first < fixedRows_) titlesChanged_ = true;
  first = std::max(first, fixedRows_);
  if (first > last) return;
  Take(changedFirst_, changedLast_, first, last);
  Take(changedFirstCol_, changedLastCol_, firstCol, lastCol);
}

void StringGridModel::RowsMoved(int first, int last) {
  if (first < fixedRows_) titlesChanged_ = true;
  first = std::max(first, fixedRows_);
  if (first <= last) Take(movedFirst_, movedLast_, first, last);
}

void StringGridModel::EndUpdate() {
  if (updating_ > 0) --updating_;
  if (updating_ > 0) return;
  const int first = changedFirst_, last = std::min(changedLast_, rows_ - 1);
  const int firstCol = changedFirstCol_, lastCol = std::min(changedLastCol_, cols_ - 1);
  const int movedFirst = movedFirst_, movedLast = std::min(movedLast_, rows_ - 1);
  const bool titles = titlesChanged_;
  changedFirst_ = movedFirst_ = changedFirstCol_ = 0;
  changedLast_ = movedLast_ = changedLastCol_ = -1;
  titlesChanged_ = false;
  if (pendingReset_) {
    pendingReset_ = false;
    beginResetModel();
    endResetModel();
    return;
  }
  if (titles && cols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
  if (movedFirst <= movedLast && cols_ > 0) {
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
  endResetModel();
}

int StringGridModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return std::max(rows_ - std::min(fixedRows_, 1), 0);
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : cols_;
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  int row = index.row() + std::min(fixedRows_, 1);
  if (role == Qt::DisplayRole) return Cell(index.column(), row);
  if (role == Qt::ForegroundRole && RowGreyed(row))
    return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
  if (role == Qt::BackgroundRole && row >= markedFirst_ && row <= markedLast_) {
    // Between the base colour and the selection's, so the selected row
    // still stands out from the marked ones.
    const QPalette& p = QApplication::palette();
    QColor base = p.color(QPalette::Base);
    QColor highlight = p.color(QPalette::Highlight);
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
  if (fixedRows_ == 0) return QString();
  return Cell(section, 0);
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace vantor
