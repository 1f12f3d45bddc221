#pragma once

#include <QHash>
#include <QMimeData>
#include <QString>
#include <QTableView>
#include <functional>
#include <vector>

#include "platform/string_grid_model.h"

namespace vantor {

// A grid of strings addressed as Cells(column, row), row 0 being the title
// row. The text lives in a StringGridModel; this view adds what the window's
// handlers work with: the selected row and range, the top row, fixed rows and
// columns, mouse-position-to-cell, and mouse events that carry the button,
// the modifier keys and the position in grid coordinates.
//
// The highlighted rows are the selection the handlers act on, whatever chose
// them. The left button selects the pressed row (and, with range selection,
// extends the range by dragging or with Shift), on a fixed column too; a
// press on a fixed column of a selected row keeps the selection, so that a
// drag from there moves the rows. Every other button leaves the selection to
// the handlers. Click follows a completed left click on a data row and any
// change of Row made through SetRow.
//
// With row moving, a drag from a fixed cell moves the selected rows: while
// the button is held a line between two rows shows where they will land,
// the first of them on the row under the mouse; the release emits RowMoved.
class StringGrid : public QTableView {
  Q_OBJECT

 public:
  static constexpr int kDefaultColWidth = 64;
  static constexpr int kDefaultRowHeight = 15;

  explicit StringGrid(QWidget* parent = nullptr);

  int ColCount() const { return model_->ColCount(); }
  void SetColCount(int cols);
  int RowCount() const { return model_->RowCount(); }
  void SetRowCount(int rows);
  int FixedRows() const { return model_->FixedRows(); }
  void SetFixedRows(int rows);
  int FixedCols() const { return model_->FixedCols(); }
  void SetFixedCols(int cols);

  QString Cells(int col, int row) const { return model_->Cell(col, row); }
  void SetCells(int col, int row, const QString& text) { model_->SetCell(col, row, text); }
  // What a row shows, as whoever filled it keyed it (StringGridModel).
  using RowKey = StringGridModel::RowKey;
  static constexpr RowKey kNoKey = StringGridModel::kNoKey;
  // The whole row, one text per column (columns past the list are empty),
  // and what it shows; a list the caller keeps is shared with it, not copied.
  void SetRowTexts(int row, QStringList texts, RowKey key);
  // The row of an empty list: a blank in every cell and no key, so that no
  // command acts on what it showed before.
  void ShowBlankRow(int row);
  RowKey Key(int row) const { return model_->Key(row); }
  void SetKey(int row, RowKey key) { model_->SetKey(row, key); }
  // The row carrying `key`; -1 when none does.
  int RowOfKey(RowKey key) const { return model_->RowOfKey(key); }
  // The keys of the selected rows, top to bottom; rows without one are left out.
  std::vector<RowKey> SelectedKeys() const;
  // Moves rows first..last round so that row `middle` comes first, texts
  // and all (a block of rows dragged elsewhere).
  void RotateRows(int first, int middle, int last);
  // Empties every cell from `firstRow` on, keeping the row count.
  void ClearRows(int firstRow) { model_->ClearRows(firstRow); }
  void MoveRow(int from, int to);

  // The selected row (the current row of the grid).
  int Row() const { return row_; }
  void SetRow(int row);
  int SelectionTop() const { return selTop_; }
  int SelectionBottom() const { return selBottom_; }
  void SetSelection(int top, int bottom);

  // The first data row shown at the top of the scrolled area.
  int TopRow() const;
  void SetTopRow(int row);

  // Column widths are kept in layout pixels; the view shows them multiplied
  // by the width scale, so a wider font still fits its columns.
  int ColWidth(int col) const;
  void SetColWidth(int col, int width);
  void SetColWidths(const std::vector<int>& widths);
  void SetWidthScale(double scale);
  // Columns shown at least as wide as their widest text (names whose length
  // varies), however narrow they were laid out. Applied whenever the grid is
  // refilled; the laid-out widths stay what ColWidth gives.
  void SetTextFitColumns(std::vector<int> cols);

  void SetRangeSelect(bool on) { rangeSelect_ = on; }
  void SetRowMoving(bool on) { rowMoving_ = on; }

  // Rows shown on a background of their own until unmarked, whatever the
  // selection does meanwhile.
  void MarkRows(int first, int last) { model_->SetMarkedRows(first, last); }
  void UnmarkRows() { model_->SetMarkedRows(0, -1); }

  // Rows whose text is shown greyed, indexed by row (row 0, the titles,
  // never is); rows past the end of `greyed` are shown as usual.
  void SetGreyedRows(std::vector<bool> greyed) { model_->SetGreyedRows(std::move(greyed)); }
  bool RowGreyed(int row) const { return model_->RowGreyed(row); }

  // With drag out, a left drag from a fixed cell of a selected row emits
  // DragOut once the mouse has moved the drag distance: the caller starts
  // the drag that takes the selected rows to another grid.
  void SetDragOut(bool on) { dragOut_ = on; }
  // Rows dragged here with data of `mimeType` land between two rows: while
  // they are over the grid a line shows where, above the row under the
  // mouse or below the last row past the end, and the drop emits
  // RowsDropped with the row the first of them takes (RowCount() past the
  // end).
  void AcceptRowDrops(const QString& mimeType);

  // Column and row under a point in grid coordinates, -1 for outside.
  void MouseToCell(int x, int y, int& col, int& row) const;
  // The cell's rectangle in grid coordinates; empty when it is not shown.
  QRect CellRect(int col, int row) const;
  // Scrolls the selected row into view and gives a point on its first
  // data cell, where a menu opened from the keyboard appears.
  QPoint HighlightedRowPoint();
  // Scrolls `row` into view.
  void ShowRow(int row);

  // Collects cell changes and shows them once when it goes out of scope.
  class Update {
   public:
    explicit Update(StringGrid& g) : g_(g) { g_.model_->BeginUpdate(); }
    ~Update() { g_.model_->EndUpdate(); }
    Update(const Update&) = delete;
    Update& operator=(const Update&) = delete;

   private:
    StringGrid& g_;
  };

 signals:
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void Click();
  void DblClick();
  void RowMoved(int fromIndex, int toIndex);
  // A drag of the selected rows out of the grid begins (SetDragOut).
  void DragOut();
  // Rows of another grid were dropped to take grid row `row` on
  // (AcceptRowDrops).
  void RowsDropped(int row, const QMimeData* mime);
  // The arrow, page, Home and End keys are about to select `row`.
  void KeyRowChanged(int row);
  // The context-menu key (or Shift+F10) was pressed.
  void ContextKey();
  // The Delete key was pressed.
  void DeleteKey();
  // Enter, Return or F2 was pressed: edit the highlighted row.
  void EditKey();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void updateGeometries() override;
  bool event(QEvent* event) override;

 private:
  bool IsDataRow(int row) const { return row >= FixedRows() && row < RowCount(); }
  int DataRowCount() const { return RowCount() - FixedRows(); }
  // A mouse event on the grid, in grid coordinates and cells.
  struct GridMouse {
    QPoint point;
    int col = -1;
    int row = -1;
    Qt::MouseButton button = Qt::NoButton;
    Qt::KeyboardModifiers shift;
  };
  bool HandleMouse(QWidget* source, QEvent* event, bool fromHeader);
  void PressMouse(const GridMouse& m);
  void DragMouse(const GridMouse& m);
  void ReleaseLeftMouse(const GridMouse& m);
  bool HandleDrop(QWidget* source, QEvent* event);
  int DropRow(int y) const;
  void ShowInsertLine(int row);
  void PlaceDropLine(const QRect& cell, int y);
  void ExtendRange(int row);
  void SelectPressedRow(int row, Qt::KeyboardModifiers shift);
  void ApplySelection();
  void ApplyColumns();
  int ShownColWidth(int col);
  int TextWidth(int col);
  void ModelWasReset();
  void RowCountChanged();
  // Clamps the row, the marked rows and the anchor into the grid; true when
  // one of them moved.
  bool KeepSelectionInside();
  void ShowDropIndicator(int row);
  void PlaceFrozenView();
  void KeepingScrollBarsStill(const std::function<void()>& layOut);

  StringGridModel* model_;
  QTableView* frozen_;      // shows the fixed columns over the left edge
  QWidget* dropIndicator_;  // the line where dragged rows will land
  int Shown(int width) const;

  std::vector<int> widths_;
  std::vector<int> textFitColumns_;
  QHash<QString, int> textWidths_;  // the grid font's advance of texts seen
  double widthScale_ = 1.0;
  bool applyingColumns_ = false;
  int row_ = 1;
  int selTop_ = 1;
  int selBottom_ = 1;
  int anchor_ = -1;
  bool rangeSelect_ = false;
  bool rowMoving_ = false;
  bool leftPressOnData_ = false;
  bool leftDown_ = false;
  int moveFrom_ = -1;
  bool dragOut_ = false;
  int dragFrom_ = -1;
  QPoint pressPoint_;
  QString dropMimeType_;
  int savedTop_ = 0;
};

}  // namespace vantor
