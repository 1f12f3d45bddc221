#include "platform/string_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <vector>

#include "grid_mouse.h"

namespace vantor::test {
namespace {

// A shown grid of `rows` rows (title row included) and 5 columns, each cell
// holding "c,r".
struct GridFixture : ::testing::Test {
  StringGrid grid;

  void Fill(int cols, int rows, int fixedCols = 0) {
    StringGrid::Update update(grid);
    grid.SetColCount(cols);
    grid.SetRowCount(rows);
    grid.SetFixedRows(1);
    grid.SetFixedCols(fixedCols);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) grid.SetCells(c, r, QString("%1,%2").arg(c).arg(r));
  }

  void SetUp() override {
    grid.resize(400, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  }
};

TEST_F(GridFixture, KeepsCellTextAcrossResizesAndShowsTitleRowAsHeader) {
  Fill(5, 4);
  grid.SetCells(2, 1, " ");
  grid.SetColCount(3);
  grid.SetRowCount(6);
  EXPECT_EQ(grid.Cells(1, 3), "1,3");
  EXPECT_EQ(grid.Cells(2, 1), " ");  // a blank stays a blank
  EXPECT_EQ(grid.Cells(1, 5), "");   // new rows are empty
  EXPECT_EQ(grid.Cells(4, 1), "");   // outside the grid
  grid.SetRowTexts(2, {"a", "b", "c", "hidden"}, StringGrid::kNoKey);
  grid.SetColCount(4);
  EXPECT_EQ(grid.Cells(3, 2), "");         // a text past the last column never shows
  EXPECT_EQ(grid.model()->rowCount(), 5);  // the title row is the header
  EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), "1,0");
}

// A refill that changes only texts (same size) must still reach the view,
// once, and only for the rows it changed: the view keeps its rows, position
// and selection (a reset would lay out every row again).
TEST_F(GridFixture, TextOnlyRefillRefreshesTheViewOnce) {
  Fill(3, 4);
  QSignalSpy resets(grid.model(), &QAbstractItemModel::modelReset);
  QSignalSpy changes(grid.model(), &QAbstractItemModel::dataChanged);
  {
    StringGrid::Update update(grid);
    grid.SetCells(1, 2, "new");
    grid.SetRowTexts(3, {"a", "b", "c"}, StringGrid::kNoKey);
    grid.SetCells(0, 1, QString(grid.Cells(0, 1)));  // as it was: no change
  }
  EXPECT_EQ(resets.count(), 0);
  ASSERT_EQ(changes.count(), 1);
  EXPECT_EQ(changes[0][0].value<QModelIndex>().row(), 1);  // grid rows 2 and 3
  EXPECT_EQ(changes[0][1].value<QModelIndex>().row(), 2);
  EXPECT_EQ(grid.model()->data(grid.model()->index(1, 1)).toString(), "new");

  // More rows reach the view as rows added at the end, once: it keeps its
  // columns and header. Other columns lay the view out again, once.
  QSignalSpy added(grid.model(), &QAbstractItemModel::rowsInserted);
  {
    StringGrid::Update update(grid);
    grid.SetRowCount(6);
    grid.SetCells(1, 5, "added");
  }
  EXPECT_EQ(resets.count(), 0);
  ASSERT_EQ(added.count(), 1);
  EXPECT_EQ(added[0][1].toInt(), 3);  // model rows 3 and 4: grid rows 4 and 5
  EXPECT_EQ(added[0][2].toInt(), 4);
  EXPECT_EQ(grid.model()->data(grid.model()->index(4, 1)).toString(), "added");
  {
    StringGrid::Update update(grid);
    grid.SetColCount(4);
  }
  EXPECT_EQ(resets.count(), 1);
}

TEST_F(GridFixture, MouseToCellMapsEveryAreaAndOutside) {
  Fill(5, 4);
  for (int row : {0, 1, 3})
    for (int col : {0, 4}) {
      QPoint c = grid.CellRect(col, row).center();
      int gc = -2, gr = -2;
      grid.MouseToCell(c.x(), c.y(), gc, gr);
      EXPECT_EQ(gc, col);
      EXPECT_EQ(gr, row);
    }
  // Below the last row and right of the last column: outside.
  int gc = 0, gr = 0;
  QRect last = grid.CellRect(4, 3);
  grid.MouseToCell(last.right() + 20, last.bottom() + 20, gc, gr);
  EXPECT_EQ(gc, -1);
  EXPECT_EQ(gr, -1);
}

TEST_F(GridFixture, MouseToCellSeesFixedColumnsWhenScrolledSideways) {
  Fill(12, 4, 2);
  grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
  QPoint c = grid.CellRect(1, 2).center();
  int gc = -1, gr = -1;
  grid.MouseToCell(c.x(), c.y(), gc, gr);
  EXPECT_EQ(gc, 1);
  EXPECT_EQ(gr, 2);
}

// The fixed columns start every row: at the left, and at the right of a
// mirrored grid, scrolled sideways or not.
TEST_F(GridFixture, FixedColumnsStandWhereTheRowsStartInEitherDirection) {
  for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    SCOPED_TRACE(direction);
    grid.setLayoutDirection(direction);
    Fill(12, 4, 2);
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    QApplication::processEvents();
    const QRect vp = grid.viewport()->geometry();
    const QRect first = grid.CellRect(0, 2);
    if (direction == Qt::LeftToRight)
      EXPECT_LE(std::abs(first.left() - vp.left()), 1);
    else
      EXPECT_LE(std::abs(first.right() - vp.right()), 1);
    int gc = -1, gr = -1;
    grid.MouseToCell(first.center().x(), first.center().y(), gc, gr);
    EXPECT_EQ(gc, 0);
  }
}

TEST_F(GridFixture, LeftClickSelectsAndClicksRightPressDoesNot) {
  Fill(5, 6);
  QSignalSpy clicks(&grid, &StringGrid::Click);
  QSignalSpy downs(&grid, &StringGrid::MouseDown);
  ClickCell(grid, 1, 3);
  EXPECT_EQ(grid.Row(), 3);
  EXPECT_EQ(clicks.count(), 1);
  ASSERT_EQ(downs.count(), 1);
  EXPECT_EQ(downs[0][0].value<Qt::MouseButton>(), Qt::LeftButton);

  PressCell(grid, 1, 5, Qt::RightButton);
  EXPECT_EQ(grid.Row(), 3);  // the handlers decide what a right press selects
  EXPECT_EQ(clicks.count(), 1);
  grid.SetRow(5);  // a handler selecting another row raises Click, as a press would
  EXPECT_EQ(clicks.count(), 2);
  grid.SetRow(5);
  EXPECT_EQ(clicks.count(), 2);
}

TEST_F(GridFixture, PressOnTitleRowOrBlankAreaSelectsNothingButReportsThePress) {
  Fill(5, 3);
  grid.SetRow(2);
  QSignalSpy clicks(&grid, &StringGrid::Click);
  QSignalSpy downs(&grid, &StringGrid::MouseDown);
  ClickCell(grid, 1, 0);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_EQ(downs.count(), 1);
}

TEST_F(GridFixture, TheBlankRowOfAnEmptyListIsARealRow) {
  Fill(5, 2);
  for (int c = 0; c < 5; ++c) grid.SetCells(c, 1, " ");
  QSignalSpy clicks(&grid, &StringGrid::Click);
  ClickCell(grid, 0, 1);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(grid.Cells(0, 1).trimmed(), "");
}

TEST_F(GridFixture, RangeSelectByDragAndShift) {
  Fill(5, 10);
  grid.SetRangeSelect(true);
  PressCell(grid, 2, 6);
  QPoint p;
  QWidget* w = TargetAt(grid, 2, 3, p);
  QMouseEvent drag(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(w, &drag);
  EXPECT_EQ(grid.SelectionTop(), 3);
  EXPECT_EQ(grid.SelectionBottom(), 6);
  ReleaseCell(grid, 2, 3);

  PressCell(grid, 2, 8, Qt::LeftButton, Qt::ShiftModifier);  // extends from the pressed row
  EXPECT_EQ(grid.SelectionTop(), 6);
  EXPECT_EQ(grid.SelectionBottom(), 8);
  EXPECT_TRUE(grid.selectionModel()->isRowSelected(6 - 1, {}));
  EXPECT_TRUE(grid.selectionModel()->isRowSelected(8 - 1, {}));
  EXPECT_FALSE(grid.selectionModel()->isRowSelected(5 - 1, {}));

  grid.SetSelection(7, 2);
  EXPECT_EQ(grid.SelectionTop(), 2);
  EXPECT_EQ(grid.SelectionBottom(), 7);
}

TEST_F(GridFixture, WithoutRangeSelectShiftSelectsOneRow) {
  Fill(5, 10);
  PressCell(grid, 2, 6);
  ReleaseCell(grid, 2, 6);
  PressCell(grid, 2, 8, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(grid.SelectionTop(), 8);
  EXPECT_EQ(grid.SelectionBottom(), 8);
}

TEST_F(GridFixture, DraggingAFixedCellMovesTheRow) {
  Fill(6, 8, 2);
  grid.SetRowMoving(true);
  QSignalSpy moved(&grid, &StringGrid::RowMoved);
  PressCell(grid, 0, 2);
  ReleaseCell(grid, 1, 5);
  ASSERT_EQ(moved.count(), 1);
  EXPECT_EQ(moved[0][0].toInt(), 2);
  EXPECT_EQ(moved[0][1].toInt(), 5);
  EXPECT_EQ(grid.Cells(3, 5), "3,2");
  EXPECT_EQ(grid.Cells(3, 2), "3,3");
  EXPECT_EQ(grid.Cells(3, 4), "3,5");

  PressCell(grid, 0, 6);  // back up, and a drop on the same row moves nothing
  ReleaseCell(grid, 0, 1);
  PressCell(grid, 0, 3);
  ReleaseCell(grid, 0, 3);
  ASSERT_EQ(moved.count(), 2);
  EXPECT_EQ(grid.Cells(3, 1), "3,6");
  EXPECT_EQ(grid.Cells(3, 2), "3,1");
}

TEST_F(GridFixture, WithoutRowMovingFixedCellsMoveNothing) {
  Fill(6, 8, 2);
  QSignalSpy moved(&grid, &StringGrid::RowMoved);
  PressCell(grid, 0, 2);
  ReleaseCell(grid, 0, 5);
  EXPECT_EQ(moved.count(), 0);
  EXPECT_EQ(grid.Cells(3, 2), "3,2");
}

// The keys of the rows 1..n, in order; -1 for a row without one.
std::vector<StringGrid::RowKey> KeysOf(const StringGrid& grid) {
  std::vector<StringGrid::RowKey> keys;
  for (int r = 1; r < grid.RowCount(); ++r) keys.push_back(grid.Key(r));
  return keys;
}

// Every row keyed 10 times its number: what it shows travels with it, and a
// row that shows nothing (emptied, blank, new) carries no key.
TEST_F(GridFixture, RowsKeepTheirKeysThroughWhatChangesTheRows) {
  using Keys = std::vector<StringGrid::RowKey>;
  constexpr StringGrid::RowKey none = StringGrid::kNoKey;
  struct Case {
    const char* what;
    std::function<void(StringGrid&)> change;
    Keys keys;
  };
  const Case cases[] = {
      {"a row moved down", [](StringGrid& g) { g.MoveRow(1, 3); }, {20, 30, 10, 40}},
      {"a row moved up", [](StringGrid& g) { g.MoveRow(4, 2); }, {10, 40, 20, 30}},
      {"rows turned round", [](StringGrid& g) { g.RotateRows(1, 3, 4); }, {30, 40, 10, 20}},
      {"rows emptied", [](StringGrid& g) { g.ClearRows(3); }, {10, 20, none, none}},
      {"the blank row", [](StringGrid& g) { g.ShowBlankRow(2); }, {10, none, 30, 40}},
      {"rows added", [](StringGrid& g) { g.SetRowCount(7); }, {10, 20, 30, 40, none, none}},
      {"rows taken away, then added back",
       [](StringGrid& g) {
         g.SetRowCount(3);
         g.SetRowCount(5);
       },
       {10, 20, none, none}},
      {"texts written again", [](StringGrid& g) { g.SetRowTexts(2, {"x"}, 99); }, {10, 99, 30, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fill(3, 5);
    for (int r = 1; r < 5; ++r) grid.SetKey(r, 10 * r);
    c.change(grid);
    EXPECT_EQ(KeysOf(grid), c.keys);
    for (size_t k = 0; k < c.keys.size(); ++k) {
      if (c.keys[k] != none) {
        EXPECT_EQ(grid.RowOfKey(c.keys[k]), int(k) + 1);
      }
    }
  }
  EXPECT_EQ(grid.Key(0), none);  // the titles show nothing
  EXPECT_EQ(grid.Key(9), none);
  EXPECT_EQ(grid.RowOfKey(none), -1);
  EXPECT_EQ(grid.RowOfKey(77), -1);
}

// The selected rows read as keys skip a blank row, whatever its text.
TEST_F(GridFixture, SelectedKeysLeaveOutRowsWithoutOne) {
  Fill(3, 5);
  for (int r = 1; r < 5; ++r) grid.SetRowTexts(r, {QString::number(r)}, 10 * r);
  grid.ShowBlankRow(3);
  grid.SetSelection(2, 4);
  EXPECT_EQ(grid.SelectedKeys(), (std::vector<StringGrid::RowKey>{20, 40}));
  grid.SetRowCount(2);
  grid.ShowBlankRow(1);
  grid.SetSelection(1, 1);
  EXPECT_TRUE(grid.SelectedKeys().empty());
}

TEST_F(GridFixture, RefillKeepsTopRowColumnWidthsAndClampsTheSelection) {
  Fill(5, 200);
  grid.SetColWidths({25, 72});
  grid.SetTopRow(50);
  grid.SetRow(150);
  grid.SetTopRow(50);
  Fill(5, 100);
  EXPECT_EQ(grid.TopRow(), 50);
  EXPECT_EQ(grid.columnWidth(0), 25);
  EXPECT_EQ(grid.columnWidth(1), 72);
  EXPECT_EQ(grid.columnWidth(2), StringGrid::kDefaultColWidth);
  grid.SetWidthScale(2.0);  // shown wider, kept in layout pixels
  EXPECT_EQ(grid.columnWidth(1), 144);
  EXPECT_EQ(grid.ColWidth(1), 72);
  EXPECT_EQ(grid.Row(), 99);
  EXPECT_EQ(grid.rowHeight(0), StringGrid::kDefaultRowHeight);
}

TEST_F(GridFixture, TheLastColumnFillsTheRoomAColumnSizedByHandLeaves) {
  Fill(5, 5);
  auto total = [&] {
    int sum = 0;
    for (int c = 0; c < grid.ColCount(); ++c) sum += grid.columnWidth(c);
    return sum;
  };
  ASSERT_LT(5 * StringGrid::kDefaultColWidth, grid.viewport()->width());
  EXPECT_EQ(total(), grid.viewport()->width());
  EXPECT_EQ(grid.ColWidth(4), StringGrid::kDefaultColWidth);  // laid out as before
  // Dragging the border of column 1 to the right by 30 pixels.
  QHeaderView* header = grid.horizontalHeader();
  QPoint border(header->sectionViewportPosition(1) + header->sectionSize(1) - 1,
                header->height() / 2);
  QTest::mousePress(header->viewport(), Qt::LeftButton, {}, border);
  QTest::mouseMove(header->viewport(), border + QPoint(30, 0));
  QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, border + QPoint(30, 0));
  EXPECT_NEAR(grid.ColWidth(1), StringGrid::kDefaultColWidth + 30, 1);
  EXPECT_EQ(total(), grid.viewport()->width());
  // A column past the room shows the scroll bar instead.
  grid.SetColWidth(2, 400);
  EXPECT_EQ(grid.columnWidth(4), StringGrid::kDefaultColWidth);
}

TEST_F(GridFixture, KeyboardMovesTheSelectedRowWithinTheData) {
  Fill(5, 5);
  grid.setFocus();
  grid.SetRow(1);
  QTest::keyClick(&grid, Qt::Key_Up);
  EXPECT_EQ(grid.Row(), 1);
  QTest::keyClick(&grid, Qt::Key_Down);
  QTest::keyClick(&grid, Qt::Key_Down);
  EXPECT_EQ(grid.Row(), 3);
  QTest::keyClick(&grid, Qt::Key_End);
  EXPECT_EQ(grid.Row(), 4);
}

TEST_F(GridFixture, DoubleClickIsReported) {
  Fill(5, 5);
  QSignalSpy dbl(&grid, &StringGrid::DblClick);
  DoubleClickCell(grid, 1, 2);
  EXPECT_EQ(dbl.count(), 1);
  EXPECT_EQ(grid.Row(), 2);
}

// A drag from a fixed cell of the selected rows leaves the grid once the
// mouse has moved the drag distance, the selection as it was; a press
// elsewhere selects as before and starts none.
TEST_F(GridFixture, DraggingTheSelectedRowsOutOfTheGrid) {
  Fill(6, 8, 2);
  grid.SetRangeSelect(true);
  grid.SetDragOut(true);
  QSignalSpy out(&grid, &StringGrid::DragOut);
  PressCell(grid, 3, 2);
  MoveToCell(grid, 3, 4);
  ReleaseCell(grid, 3, 4);
  ASSERT_EQ(grid.SelectionTop(), 2);
  ASSERT_EQ(grid.SelectionBottom(), 4);
  EXPECT_EQ(out.count(), 0) << "a drag over data cells marks a range";

  PressCell(grid, 0, 3);
  MoveToCell(grid, 0, 6);
  EXPECT_EQ(out.count(), 1);
  EXPECT_EQ(grid.SelectionTop(), 2);
  EXPECT_EQ(grid.SelectionBottom(), 4);
  ReleaseCell(grid, 0, 6);

  PressCell(grid, 0, 7);  // not selected: a range, and no drag
  MoveToCell(grid, 0, 5);
  ReleaseCell(grid, 0, 5);
  EXPECT_EQ(out.count(), 1);
  EXPECT_EQ(grid.SelectionTop(), 5);
  EXPECT_EQ(grid.SelectionBottom(), 7);
}

// Rows dropped from elsewhere take the row under the mouse, or come after
// the last row below it; data of another kind is refused.
TEST_F(GridFixture, RowsDroppedFromElsewhereLandWhereTheLineShows) {
  Fill(6, 5, 2);
  grid.AcceptRowDrops("application/x-rows");
  QSignalSpy dropped(&grid, &StringGrid::RowsDropped);
  QMimeData rows;
  rows.setData("application/x-rows", "1");
  QMimeData text;
  text.setText("1");
  auto drop = [&](const QMimeData& mime, QPoint at) {
    QWidget* vp = grid.viewport();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &move);
    const bool accepted = move.isAccepted();
    QDropEvent done(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(vp, &done);
    return accepted;
  };
  const QPoint row3 = grid.viewport()->mapFrom(&grid, grid.CellRect(3, 3).center());
  EXPECT_TRUE(drop(rows, row3));
  const QPoint below = grid.viewport()->mapFrom(&grid, grid.CellRect(3, 4).center()) +
                       QPoint(0, 3 * StringGrid::kDefaultRowHeight);
  EXPECT_TRUE(drop(rows, below));
  EXPECT_FALSE(drop(text, row3));
  ASSERT_EQ(dropped.count(), 2);
  EXPECT_EQ(dropped[0][0].toInt(), 3);
  EXPECT_EQ(dropped[1][0].toInt(), 5);
  EXPECT_FALSE(grid.findChild<QWidget*>("DropIndicator")->isVisible());
}

// Greyed rows, by grid row, show the disabled text colour; rows past the
// end of the greyed ones and the title row are shown as usual.
TEST_F(GridFixture, GreyedRowsShowTheDisabledTextColour) {
  Fill(3, 6);
  auto greyed = [&](int row) {
    return grid.model()->data(grid.model()->index(row - 1, 1), Qt::ForegroundRole).isValid();
  };
  grid.SetGreyedRows({true, false, true, false, true});
  EXPECT_FALSE(greyed(1));
  EXPECT_TRUE(greyed(2));
  EXPECT_FALSE(greyed(3));
  EXPECT_TRUE(greyed(4));
  EXPECT_FALSE(greyed(5));
  EXPECT_FALSE(grid.RowGreyed(0));
  grid.SetGreyedRows({false, true});
  EXPECT_TRUE(greyed(1));
  EXPECT_FALSE(greyed(2));
  EXPECT_FALSE(greyed(4));
}

// The title row takes the height its titles need in the grid's font, through
// column resizes and refills, and again when the font grows.
TEST_F(GridFixture, TitleRowFollowsTheFont) {
  Fill(3, 4);
  grid.show();
  QApplication::processEvents();
  QHeaderView* titles = grid.horizontalHeader();
  const int before = titles->height();
  EXPECT_GE(before, titles->fontMetrics().height());
  grid.setColumnWidth(1, 200);
  {
    StringGrid::Update update(grid);
    grid.SetRowCount(40);
    grid.SetCells(1, 0, "Title");
  }
  QApplication::processEvents();
  EXPECT_EQ(titles->height(), before);

  QFont big = grid.font();
  big.setPointSizeF(big.pointSizeF() * 2);
  grid.setFont(big);
  QApplication::processEvents();
  EXPECT_GT(titles->height(), before);
  EXPECT_GE(titles->height(), QFontMetrics(big).height());
}

}  // namespace
}  // namespace vantor::test
