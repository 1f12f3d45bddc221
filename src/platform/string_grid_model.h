#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace vantor {

// The text of a string grid: a plain table of cells addressed by column and
// row, shown through a thin table model. Fixed rows (the title row) are shown
// as the view's header, so model row 0 is grid row FixedRows. While an update
// is open, changes are only stored and told once when it closes, so filling
// thousands of rows costs one layout pass. A grid that only gains or loses
// rows tells its views of the rows added or taken away at its end, not of a
// new table: they keep their columns, their position and their header.
//
// Each row may carry a key beside its texts: what the row shows (a channel,
// a record), set by whoever fills the row, so that handlers learn what a row
// stands for without reading it back out of a text. A row keeps its key when
// it moves; a row added, emptied or blank carries none.
class StringGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using RowKey = int64_t;
  static constexpr RowKey kNoKey = -1;

  explicit StringGridModel(QObject* parent = nullptr);

  int ColCount() const { return cols_; }
  int RowCount() const { return rows_; }
  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }
  // Keeps the text of every cell whose position survives.
  void Resize(int cols, int rows);
  void SetFixed(int fixedRows, int fixedCols);

  const QString& Cell(int col, int row) const;
  // The grid row a view's row shows (the title row is the header).
  int GridRow(const QModelIndex& index) const { return index.row() + std::min(fixedRows_, 1); }
  void SetCell(int col, int row, QString text);
  // Gives a row all its texts at once. A list the caller keeps too is
  // shared, not copied, so a list of thousands of rows whose texts are kept
  // elsewhere is shown by reference.
  void SetRow(int row, QStringList texts);
  // Empties every cell from `firstRow` on, keys too.
  void ClearRows(int firstRow);
  // What row `row` shows; kNoKey for none (a title, a blank row, outside).
  RowKey Key(int row) const { return row >= 0 && row < rows_ ? keys_[size_t(row)] : kNoKey; }
  void SetKey(int row, RowKey key);
  // The row that carries `key`; -1 when none does.
  int RowOfKey(RowKey key) const;
  // Moves row `from` to position `to`, shifting the rows between by one.
  void MoveRow(int from, int to);

  // Rows shown on a background of their own, apart from the selection
  // (rows marked to be moved); first > last marks none.
  void SetMarkedRows(int first, int last);
  int MarkedFirst() const { return markedFirst_; }
  int MarkedLast() const { return markedLast_; }

  // Rows whose text is shown greyed, by row (the title row included, never
  // greyed); rows past the end of `greyed` are shown as usual.
  void SetGreyedRows(std::vector<bool> greyed);
  bool RowGreyed(int row) const {
    return row >= fixedRows_ && size_t(row) < greyed_.size() && greyed_[size_t(row)];
  }

  // Moves rows first..last round so that row `middle` comes first; the
  // rows keep their texts, so only those rows are redrawn.
  void RotateRows(int first, int middle, int last);

  void BeginUpdate() { ++updating_; }
  // True while the model tells its views of rows that only moved.
  bool EmittingMoves() const { return emittingMoves_; }
  void EndUpdate();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 signals:
  // Before the views hear of rows added or taken away, while they still
  // show what they showed.
  void RowCountAboutToChange();

 private:
  bool Valid(int col, int row) const { return col >= 0 && col < cols_ && row >= 0 && row < rows_; }
  void Changed();
  // Cells of rows first..last got new texts in columns firstCol..lastCol;
  // RowsMoved: the rows show texts they had elsewhere (all columns redrawn,
  // no text is new).
  void TextsChanged(int first, int last, int firstCol, int lastCol);
  // The rows the views show, from the grid's row count.
  int ViewRows() const { return std::max(rows_ - std::min(fixedRows_, 1), 0); }
  // Tells the views of rows added or taken away at the end since they last
  // heard of the row count.
  void TellRowCount();
  // Tells the views of new texts in one row, or keeps them for the update.
  void CellsChanged(int row, int firstCol, int lastCol);
  void RowsMoved(int first, int last);

  // Each row's texts by column; a shorter list leaves the columns past its
  // end empty, and entries past cols_ are never shown.
  std::vector<QStringList> texts_;
  std::vector<RowKey> keys_;  // by row, as texts_
  int cols_ = 0;
  int rows_ = 0;
  int fixedRows_ = 0;
  int fixedCols_ = 0;
  int markedFirst_ = 0;
  int markedLast_ = -1;
  std::vector<bool> greyed_;
  int updating_ = 0;
  // What changed during an update: the layout (the view is reset when it
  // ends), or only texts of these rows and of the titles (those cells are
  // redrawn, and the view keeps its rows, selection and position).
  bool pendingReset_ = false;
  bool pendingRowCount_ = false;
  int viewRows_ = 0;  // the row count the views were last told
  int changedFirst_ = 0;
  int changedLast_ = -1;
  int changedFirstCol_ = 0;
  int changedLastCol_ = -1;
  int movedFirst_ = 0;
  int movedLast_ = -1;
  bool titlesChanged_ = false;
  bool emittingMoves_ = false;
};

}  // namespace vantor
