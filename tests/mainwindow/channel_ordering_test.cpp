#include <gtest/gtest.h>

#include <QTest>

#include "../platform/grid_mouse.h"
#include "image/image_fields.h"
#include "image/image_version.h"
#include "test_texts.h"
#include "window_fixture.h"

namespace vantor::test {
namespace {

// The all-channel page of a demo image, with what each ordering command is
// checked by: the names in list order, and the lists byte for byte before,
// after, undone and redone.
class Ordering : public WindowTest {
 protected:
  void Open(uint8_t version) {
    OpenDemo(version);
    ShowPage(1);
    grid = StringGrid4;
    before = Snapshot();
  }
  void SetUp() override {
    WindowTest::SetUp();
    // The filter bar takes two lines at the designed width: the window is
    // made taller so that the moves' rows (up to 15) stay in sight.
    form->resize(form->width(), form->height() + 80);
    Open(kVersion15);
  }

  struct Lists {
    ImageBuffer image;
    ChannelOrderList tv, radio;
    int32_t tvCount, radioCount;
    bool operator==(const Lists&) const = default;
  };
  Lists Snapshot() const {
    const UserData& d = form->Data;
    return {d.WorkingImage, d.TvOrderList, d.RadioOrderList, d.TvCount, d.RadioCount};
  }
  QStringList Names() const {
    QStringList names;
    for (int r = 1; r < grid->RowCount(); ++r) names << grid->Cells(1, r);
    return names;
  }
  // Every row shows its channel's number, and the number is its place.
  void ExpectNumbersInOrder() const {
    const UserData& d = form->Data;
    for (int r = 1; r < grid->RowCount(); ++r) {
      ASSERT_EQ(grid->Cells(0, r), QString::number(r));
      ASSERT_EQ(ChannelNumber(d.WorkingImage, d.TvOrderList[size_t(r - 1)]), r);
    }
  }
  // The step undoes to the lists as they were and redoes to the result.
  void ExpectUndoableStep(const QString& name) {
    Lists after = Snapshot();
    EXPECT_EQ(Undo1->text(), "&Undo " + name);
    Undo1->trigger();
    EXPECT_TRUE(Snapshot() == before) << name.toStdString();
    Redo1->trigger();
    EXPECT_TRUE(Snapshot() == after) << name.toStdString();
  }
  void Drag(int from, int to, int col = 0) {
    Press(grid, col, from);
    Release(grid, col, to);
  }
  void Mark(int first, int last) {
    Press(grid, 3, first);
    Release(grid, 3, last);
  }
  QStringList Moved(QStringList names, int from, int n, int to) const {
    QStringList block = names.mid(from - 1, n);
    names.remove(from - 1, n);
    for (int i = 0; i < n; ++i) names.insert(to - 1 + i, block[i]);
    return names;
  }

  // "Move To Number..." from its keys, on the grid.
  void PressCtrlM() {
    ClosePopups();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    grid->setFocus();
    ui.Log.clear();
    QTest::keyClick(grid, Qt::Key_M, Qt::ControlModifier);
  }

  // Keys pressed on the grid, the window active.
  void PressKeys(const std::vector<QKeyCombination>& keys) {
    ClosePopups();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    grid->setFocus();
    for (QKeyCombination k : keys) QTest::keyClick(grid, k.key(), k.keyboardModifiers());
  }

  StringGrid* grid = nullptr;
  Lists before;
};

TEST_F(Ordering, DraggingARowGivesItTheNumberItIsDroppedOn) {
  QStringList names = Names();
  Drag(3, 8);
  EXPECT_EQ(Names(), Moved(names, 3, 1, 8));
  EXPECT_EQ(grid->Cells(1, 8), names[2]);
  ExpectNumbersInOrder();
  EXPECT_EQ(grid->Row(), 8);  // the moved channel stays highlighted
  ExpectUndoableStep("Move Channel");
}

TEST_F(Ordering, DraggingAMarkedRangeMovesItAsABlock) {
  QStringList names = Names();
  Mark(3, 5);
  Drag(4, 10, 1);  // by the name cell of a marked row
  EXPECT_EQ(Names(), Moved(names, 3, 3, 10));
  EXPECT_EQ(grid->SelectionTop(), 10);
  EXPECT_EQ(grid->SelectionBottom(), 12);
  ExpectNumbersInOrder();
  ExpectUndoableStep("Move 3 Channels");
}

// Dragging by a fixed cell: the line shown while the button is held lies
// between the two channels the dragged ones end up between.
struct DropCase {
  bool radio;       // the radio list, whose end is in view
  int first, last;  // the marked rows
  int grab, hover;
  int above;  // the line lies between rows above and above + 1; 0 for none
};

class DropIndicator : public Ordering, public ::testing::WithParamInterface<DropCase> {
 protected:
  QWidget* Line() const { return grid->findChild<QWidget*>("DropIndicator"); }
};

TEST_P(DropIndicator, ShowsWhereTheDraggedRowsLand) {
  const DropCase& c = GetParam();
  if (c.radio) RadioButton4->click();
  QStringList names = Names();
  Mark(c.first, c.last);
  Press(grid, 0, c.grab);
  MoveToCell(*grid, 0, c.hover);
  ASSERT_NE(Line(), nullptr);
  EXPECT_EQ(Line()->isVisible(), c.above > 0);
  if (c.above > 0) {
    int between = grid->CellRect(3, c.above).bottom() + 1;
    EXPECT_NEAR(Line()->geometry().center().y(), between, 1);
    EXPECT_GE(Line()->width(), grid->viewport()->width());
  }
  Release(grid, 0, c.hover);
  EXPECT_FALSE(Line()->isVisible());
  if (c.above == 0) {
    EXPECT_EQ(Names(), names);
    return;
  }
  // The moved channels sit right after the channel above the line and
  // right before the one below it.
  QStringList moved = names.mid(c.first - 1, c.last - c.first + 1);
  QStringList now = Names();
  int at = int(now.indexOf(moved.front()));
  EXPECT_EQ(now.mid(at, moved.size()), moved);
  EXPECT_EQ(now.indexOf(names[c.above - 1]), at - 1);
  if (c.above < names.size()) {
    EXPECT_EQ(now.indexOf(names[c.above]), at + moved.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Drags, DropIndicator,
                         ::testing::Values(DropCase{false, 3, 3, 3, 8, 8},    // down: below
                                           DropCase{false, 9, 9, 9, 4, 3},    // up: above
                                           DropCase{false, 3, 5, 4, 10, 12},  // first on 10
                                           DropCase{true, 2, 4, 3, 7, 8},     // as far as fits
                                           DropCase{false, 6, 6, 6, 6, 0}));  // on itself

TEST_F(Ordering, TheRowsToMoveStayMarkedUntilTheMoveEnds) {
  // The colour a row of the grid shows, beside its text.
  auto colour = [&](int row) {
    QImage shot = grid->viewport()->grab().toImage();
    QRect cell = grid->CellRect(3, row).translated(-grid->viewport()->pos());
    return shot.pixelColor(cell.right() - 3, cell.center().y());
  };
  for (QAction* end : {MoveCancel1, MoveTo1}) {
    QColor plain = colour(7);
    Mark(3, 5);
    RightClick(grid, 3, 4);
    MoveMark1->trigger();
    RightClick(grid, 3, 10);  // the target, highlighted
    ClosePopups();
    QColor marked = colour(4);
    EXPECT_NE(marked, plain);
    EXPECT_NE(marked, colour(10));
    for (int r : {3, 5}) EXPECT_EQ(colour(r), marked) << r;
    EXPECT_EQ(colour(6), plain);
    // A drag in move mode moves nothing and shows no line.
    Lists inMoveMode = Snapshot();
    Press(grid, 0, 12);
    MoveToCell(*grid, 0, 15);
    EXPECT_FALSE(grid->findChild<QWidget*>("DropIndicator")->isVisible());
    Release(grid, 0, 15);
    EXPECT_TRUE(Snapshot() == inMoveMode);
    RightClick(grid, 3, 10);
    end->trigger();
    ClosePopups();
    for (int r : {3, 4, 5}) EXPECT_NE(colour(r), marked) << end->text().toStdString() << r;
  }
}

TEST_F(Ordering, MoveMarkThenMoveHereInBothDirections) {
  struct Case {
    int from, to;
  };
  for (Case c : {Case{2, 5}, Case{9, 4}}) {
    QStringList names = Names();
    Click(grid, 3, c.from);
    RightClick(grid, 3, c.from);
    MoveMark1->trigger();
    EXPECT_FALSE(EditThisChannel2->isEnabled());
    EXPECT_TRUE(MoveTo1->isEnabled());
    RightClick(grid, 3, c.to);
    MoveTo1->trigger();
    EXPECT_EQ(Names(), Moved(names, c.from, 1, c.to)) << c.from << "->" << c.to;
    EXPECT_EQ(grid->Row(), c.to);
    EXPECT_TRUE(MoveMark1->isEnabled());
    EXPECT_FALSE(MoveTo1->isEnabled());
    ExpectNumbersInOrder();
    before = Snapshot();
  }
}

TEST_F(Ordering, MoveHereOnTheMarkedRowAndMoveCancelChangeNothing) {
  Click(grid, 3, 4);
  RightClick(grid, 3, 4);
  MoveMark1->trigger();
  RightClick(grid, 3, 4);
  MoveTo1->trigger();
  EXPECT_TRUE(Snapshot() == before);
  EXPECT_FALSE(Undo1->isEnabled());
  RightClick(grid, 3, 4);
  MoveMark1->trigger();
  MoveCancel1->trigger();
  EXPECT_TRUE(MoveMark1->isEnabled());
  EXPECT_TRUE(Snapshot() == before);
}

TEST_F(Ordering, MoveToNumberAsksForTheNumberAndRefusesOthers) {
  QStringList names = Names();
  Mark(2, 3);
  // A refused number opens the box again on the text typed, until a number
  // of the list is given.
  for (QString typed : {"0", "30", " x"}) ui.Inputs.push_back(typed);
  ui.Inputs.push_back("20");
  PressCtrlM();
  const QString prompt = "Move to channel number (1 to 29):\n";
  std::vector<std::pair<ScriptedUi::Kind, QString>> expected = {
      {ScriptedUi::Kind::Input, prompt + "2"},
      {ScriptedUi::Kind::Message, "'0' is not a channel number from 1 to 29."},
      {ScriptedUi::Kind::Input, prompt + "0"},
      {ScriptedUi::Kind::Message, "'30' is not a channel number from 1 to 29."},
      {ScriptedUi::Kind::Input, prompt + "30"},
      {ScriptedUi::Kind::Message, "'x' is not a channel number from 1 to 29."},
      {ScriptedUi::Kind::Input, prompt + " x"},
  };
  ASSERT_EQ(ui.Log.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(ui.Log[i].kind, expected[i].first) << i;
    EXPECT_EQ(ui.Log[i].text, expected[i].second) << i;
  }
  EXPECT_EQ(Names(), Moved(names, 2, 2, 20));
  ExpectUndoableStep("Move 2 Channels");
}

// Moving the marked rows from the keys: the rows stay marked, and presses
// that keep moving the same rows are one undo step.
struct KeyMoveCase {
  const char* name;
  std::vector<QKeyCombination> keys;
  int to;  // where the marked rows 3-4 start after the keys
};

void PrintTo(const KeyMoveCase& c, std::ostream* os) {
  *os << c.name;
}

class KeyMoves : public Ordering, public testing::WithParamInterface<KeyMoveCase> {};

TEST_P(KeyMoves, MoveTheMarkedRowsAsOneUndoStep) {
  const KeyMoveCase& c = GetParam();
  const QStringList names = Names();
  Mark(3, 4);
  PressKeys(c.keys);
  EXPECT_EQ(Names(), Moved(names, 3, 2, c.to));
  ExpectNumbersInOrder();
  EXPECT_EQ(grid->SelectionTop(), c.to);
  EXPECT_EQ(grid->SelectionBottom(), c.to + 1);
  ExpectUndoableStep("Move 2 Channels");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMoves,
    testing::Values(
        KeyMoveCase{"AltUp", {Qt::ALT | Qt::Key_Up}, 2},
        KeyMoveCase{"CtrlDownTwice", {Qt::CTRL | Qt::Key_Down, Qt::CTRL | Qt::Key_Down}, 5},
        KeyMoveCase{"AltDownThenUp",
                    {Qt::ALT | Qt::Key_Down, Qt::ALT | Qt::Key_Up, Qt::ALT | Qt::Key_Up},
                    2},
        KeyMoveCase{"AltHome", {Qt::ALT | Qt::Key_Home}, 1},
        KeyMoveCase{"AltEnd", {Qt::ALT | Qt::Key_End}, 28}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Ordering, KeyMovesStopAtTheEndsAndWaitForAMarkedMove) {
  Mark(1, 2);
  PressKeys({Qt::ALT | Qt::Key_Up, Qt::ALT | Qt::Key_Home});
  EXPECT_TRUE(Snapshot() == before);
  EXPECT_FALSE(form->Session().CanUndo());

  // While a block is marked for Move Here, the keys move nothing.
  RightClick(grid, 3, 1);
  MoveMark1->trigger();
  PressKeys({Qt::ALT | Qt::Key_Down});
  EXPECT_TRUE(Snapshot() == before);
  MoveCancel1->trigger();

  // A move of other rows is a step of its own.
  PressKeys({Qt::ALT | Qt::Key_Down});
  Mark(10, 11);
  PressKeys({Qt::ALT | Qt::Key_Down});
  Undo1->trigger();
  EXPECT_FALSE(Snapshot() == before);
  Undo1->trigger();
  EXPECT_TRUE(Snapshot() == before);
}

TEST_F(Ordering, KeyMovesAreInTheChannelMenuWithTheirKeys) {
  auto* menu = Find<QMenu>("Channel1");
  ASSERT_NE(menu, nullptr);
  QStringList shown;
  for (QAction* a : menu->actions())
    if (a->objectName().startsWith("Move")) shown << a->text() + " " + a->shortcut().toString();
  EXPECT_TRUE(shown.contains("Move &Up Alt+Up")) << shown.join(", ").toStdString();
  EXPECT_TRUE(shown.contains("Move Do&wn Alt+Down"));
  EXPECT_TRUE(shown.contains("Move To &Top Alt+Home"));
  EXPECT_TRUE(shown.contains("Move To &Bottom Alt+End"));
}

TEST_F(Ordering, MoveToNumberCancelledAfterARefusedNumberMovesNothing) {
  Mark(2, 3);
  ui.Inputs.push_back("99");
  ui.Inputs.push_back(std::nullopt);
  PressCtrlM();
  ASSERT_EQ(ui.Log.size(), 3u);
  EXPECT_EQ(ui.Log.back().text, "Move to channel number (1 to 29):\n99");
  EXPECT_TRUE(ui.AllAnswersUsed());
  EXPECT_TRUE(Snapshot() == before);
  EXPECT_FALSE(Undo1->isEnabled());
}

TEST_F(Ordering, FlagSortsPutTheFlaggedChannelsFirstInTheirOrder) {
  // Only channels 2 and 4 in favourite group 1.
  form->Edit([](UserData& d) {
    for (int k = 0; k < d.TvCount; ++k)
      SetChannelFavourite(d.WorkingImage, d.TvOrderList[size_t(k)], 1, k == 1 || k == 3);
    return EditOutcome::Done(TestText("Favourites"));
  });
  before = Snapshot();
  QStringList names = Names();
  Find<QAction>("SortByFav11")->trigger();
  QStringList expected = {names[1], names[3], names[0], names[2], names[4]};
  EXPECT_EQ(Names().mid(0, 5), expected);
  ExpectNumbersInOrder();
  ExpectUndoableStep("Sort By Fav1");
  Find<QAction>("SortByFav11")->trigger();  // twice gives the same
  EXPECT_EQ(Names().mid(0, 5), expected);
  EXPECT_EQ(grid->Row(), 1);
}

TEST_F(Ordering, AntennaAndTransponderSortsAscend) {
  for (const char* item : {"SortByAnt1", "SortByTp1"}) {
    before = Snapshot();
    Find<QAction>(item)->trigger();
    int column = std::string(item) == "SortByAnt1" ? 14 : 16;
    for (int r = 2; r < grid->RowCount(); ++r)
      ASSERT_LE(grid->Cells(column, r - 1).toInt(), grid->Cells(column, r).toInt()) << item;
    ExpectNumbersInOrder();
  }
}

TEST_F(Ordering, NameSortsFlipTheTitleAndUndo) {
  Find<QAction>("ByProgramNameAZ1")->trigger();
  EXPECT_EQ(grid->Cells(1, 0), "Program Name(Z/A)");
  QStringList sorted = Names();
  EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
    return a.toLatin1() < b.toLatin1();
  }));
  ExpectUndoableStep("Sort By Name (A-Z)");
  // A double click on the title sorts the way it names, and flips it again.
  DoubleClickCell(*grid, 1, 0);
  EXPECT_EQ(grid->Cells(1, 0), "Program Name(A/Z)");
  QStringList descending = Names();
  std::reverse(descending.begin(), descending.end());
  EXPECT_TRUE(std::is_sorted(
      descending.begin(), descending.end(),
      [](const QString& a, const QString& b) { return a.toLatin1() < b.toLatin1(); }));
  EXPECT_EQ(Undo1->text(), "&Undo Sort By Name (Z-A)");
}

TEST_F(Ordering, ARadioNameSortStoresTheNamesInCapitalsAndSaysSo) {
  const QString said = "Sorted by name. Radio names are stored in capitals.";
  RadioButton4->click();
  Find<QAction>("SortByLock1")->trigger();
  EXPECT_NE(StatusPanel1->text(), said);
  Find<QAction>("SortBy1")->trigger();
  for (int r = 1; r < grid->RowCount(); ++r)
    EXPECT_EQ(grid->Cells(1, r), grid->Cells(1, r).toUpper());
  EXPECT_EQ(Undo1->text(), "&Undo Sort By Name (Z-A)");
  EXPECT_EQ(StatusPanel1->text(), said);
  Undo1->trigger();
  Undo1->trigger();
  EXPECT_TRUE(Snapshot() == before);
}

TEST_F(Ordering, VersionsWithoutGroupsFourToSixSortColumnsByWhatTheyShow) {
  Open(kVersion14);
  for (const char* item : {"SortByFav41", "SortByFav51", "SortByFav61"})
    EXPECT_FALSE(Find<QAction>(item)->isEnabled()) << item;
  for (int column : {11, 13}) {
    DoubleClickCell(*grid, column, 0);
    for (int r = 2; r < grid->RowCount(); ++r)
      ASSERT_LE(grid->Cells(column, r - 1).toInt(), grid->Cells(column, r).toInt()) << column;
  }
  Undo1->trigger();
  Undo1->trigger();
  EXPECT_TRUE(Snapshot() == before);
}

}  // namespace
}  // namespace vantor::test
