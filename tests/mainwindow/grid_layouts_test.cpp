/*
 * Checks what the window's grids show for each image version. The parameterised LayoutCase table
 * gives column counts, the title positions and the width of the last column. Other tests check
 * that satellite columns fit the widest name, that a wider window lets only the last column grow,
 * that demo cells keep their exact blanks, and which commands are enabled with and without a
 * document. Two tests call the row-text functions on a bare ImageBuffer, without the window, to
 * check the field formatting on its own.
 */
#include <gtest/gtest.h>

#include <QStyle>
#include <tuple>

#include "image/image_fields.h"
#include "image/image_version.h"
#include "mainwindow/grid_texts.h"
#include "window_fixture.h"

namespace vantor::test {
namespace {

// One image version and the grid shape it must produce. Versions with more channel columns shift
// the number column, and every column after it, to the right.
struct LayoutCase {
  uint8_t version;
  int channelColumns;
  int allChannelColumns;
  int numberColumn;  // "CH No." and " Ant."
};

class GridLayouts : public WindowTest, public ::testing::WithParamInterface<LayoutCase> {};

// Row 0 holds the titles, and the last column of both channel grids has an empty title. For
// version 15 the number column is 14, so "Polar." is at column 19 of 21 in the all-channel grid.
TEST_P(GridLayouts, ColumnsAndTitlesFollowTheVersion) {
  const LayoutCase& c = GetParam();
  OpenDemo(c.version);
  ASSERT_TRUE(ui.Messages().empty());
  ShowPage(1);
  StringGrid* g3 = StringGrid3;
  StringGrid* g4 = StringGrid4;
  EXPECT_EQ(g3->ColCount(), c.channelColumns);
  EXPECT_EQ(g4->ColCount(), c.allChannelColumns);
  EXPECT_EQ(g3->Cells(c.numberColumn, 0), "CH No.");
  EXPECT_EQ(g4->Cells(c.numberColumn, 0), " Ant.");
  EXPECT_EQ(g3->Cells(c.channelColumns - 1, 0), "");
  EXPECT_EQ(g4->Cells(c.allChannelColumns - 1, 0), "");
  EXPECT_EQ(g4->Cells(c.numberColumn + 5, 0), "Polar.");
  EXPECT_EQ(g4->Cells(1, 0), "Program Name(A/Z)");
  // Two fixed columns and one fixed row keep the number, the name and the title row in place.
  EXPECT_EQ(g4->FixedCols(), 2);
  EXPECT_EQ(g4->FixedRows(), 1);
  EXPECT_EQ(StringGrid1->ColCount(), 7);
  EXPECT_EQ(StringGrid2->ColCount(), 5);
  // The antenna grid has 64 antenna rows plus the title row.
  EXPECT_EQ(StringGrid1->RowCount(), 65);
  // Widths stay with the column position, so columns past the table get 64.
  EXPECT_EQ(g4->ColWidth(13), 75);
  // Version 15's last all-channel column has index 20, which is past the widths table, so it gets
  // the default width. The 18-column layouts' last column, index 17, is 42 wide in the table.
  EXPECT_EQ(g4->ColWidth(c.allChannelColumns - 1),
            c.allChannelColumns == 21 ? StringGrid::kDefaultColWidth : 42);
}

// Versions 14, 16 and 17 share the 13- and 18-column layout; only version 15 has three more
// columns in each channel grid.
INSTANTIATE_TEST_SUITE_P(EveryVersion, GridLayouts,
                         ::testing::Values(LayoutCase{kVersion14, 13, 18, 11},
                                           LayoutCase{kVersion15, 16, 21, 14},
                                           LayoutCase{kVersion16, 13, 18, 11},
                                           LayoutCase{kVersion17, 13, 18, 11}));

// Writes a demo whose satellite record 1 holds a name of nine wide letters. Every cell of the
// antenna grid's satellite column and of the all-channel grid's satellite column must then fit its
// text plus a margin on each side.
TEST_P(GridLayouts, SatelliteColumnsShowWholeNames) {
  const LayoutCase& c = GetParam();
  // The widest name a satellite record holds, beside the demo's own.
  const QString widest = "WWWWWWWWW";
  OpenThroughDialog(WriteDocument(
      c.version, [&](UserData& d) { SetSatelliteName(d.WorkingImage, 1, widest.toStdString()); }));
  ShowPage(1);
  // In the all-channel grid the satellite column comes right after the antenna number column.
  const int satellite = c.numberColumn + 1;
  QStringList names;
  for (int r = 1; r < StringGrid4->RowCount(); ++r) names << StringGrid4->Cells(satellite, r);
  // Both the demo's own satellite and the written one must be in use by some channel, or the width
  // check below would not cover them.
  ASSERT_TRUE(names.contains("ASTRA 19E") && names.contains(widest));
  // A cell shows its text between a margin on either side.
  const int margin = form->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
  // Column 1 of the antenna grid also shows satellite names, so it gets the same check.
  for (auto [grid, col] : {std::pair{StringGrid1, 1}, std::pair{StringGrid4, satellite}}) {
    QFontMetrics metrics(grid->font());
    for (int r = 0; r < grid->RowCount(); ++r)
      ASSERT_GE(grid->columnWidth(col), metrics.horizontalAdvance(grid->Cells(col, r)) + 2 * margin)
          << grid->objectName().toStdString() << " row " << r;
  }
}

// Widening the window by 500×100 must leave no gap to the right of the columns. Each grid's
// columns together must reach at least its viewport width, while every column but the last keeps
// its designed width, so only the last column takes the extra room. Shrinking back must restore
// every designed width.
TEST_F(WindowTest, AWiderWindowLeavesNoRoomBesideTheColumns) {
  OpenDemo(kVersion14);
  const std::vector<std::pair<int, StringGrid*>> grids = {
      {0, StringGrid1}, {0, StringGrid2}, {0, StringGrid3}, {1, StringGrid4}};
  auto widths = [&] {
    std::vector<std::vector<int>> all;
    // Each grid is measured on its own page, because a page that is not shown is not laid out at
    // the new size.
    for (auto [page, grid] : grids) {
      ShowPage(page);
      std::vector<int> shown;
      for (int c = 0; c < grid->ColCount(); ++c) shown.push_back(grid->columnWidth(c));
      all.push_back(shown);
    }
    return all;
  };
  const std::vector<std::vector<int>> designed = widths();
  const QSize size = form->size();
  form->resize(size + QSize(500, 100));
  widths();  // lays out both pages at the new size
  for (size_t g = 0; g < grids.size(); ++g) {
    auto [page, grid] = grids[g];
    ShowPage(page);
    int total = 0;
    for (int c = 0; c < grid->ColCount(); ++c) total += grid->columnWidth(c);
    EXPECT_GE(total, grid->viewport()->width()) << grid->objectName().toStdString();
    for (int c = 0; c + 1 < grid->ColCount(); ++c)
      EXPECT_EQ(grid->columnWidth(c), designed[g][size_t(c)]) << grid->objectName().toStdString();
  }
  // Back at the designed size, every column is as wide as it was.
  form->resize(size);
  EXPECT_EQ(widths(), designed);
}

// Reopening with a 13-column version after a 16-column one must rebuild the channel grids, which
// moves " Ant." back to column 11.
TEST_F(WindowTest, OpeningAnotherVersionRelaysTheChannelGrids) {
  OpenDemo(kVersion15);
  OpenDemo(kVersion16, "other.bin");
  EXPECT_EQ(StringGrid3->ColCount(), 13);
  EXPECT_EQ(StringGrid4->ColCount(), 18);
  EXPECT_EQ(StringGrid4->Cells(11, 0), " Ant.");
}

// Cells keep their leading blanks, such as " ON" and "       V", so every comparison is on the
// exact string.
TEST_F(WindowTest, DemoCellsKeepTheirExactBlanks) {
  OpenDemo(kVersion15);
  EXPECT_EQ(Row(StringGrid1, 1),
            (QStringList{"1", "ASTRA 19E", "Universal", "9750/10600", " ON", "Port A", "Fixed"}));
  EXPECT_EQ(Row(StringGrid1, 6),
            (QStringList{"6", "THOR 1W", "Normal", "10000/10750", "OFF", "NONE", "DiSEqC 1.2"}));
  EXPECT_EQ(StringGrid1->Cells(1, 64), "NONE");
  EXPECT_EQ(Row(StringGrid2, 1), (QStringList{"1", "11836", "27500", " H", "0"}));
  EXPECT_EQ(StringGrid2->Cells(3, 6), "       V");
  // "Das Erste": favourite group 1 only.
  EXPECT_EQ(Row(StringGrid3, 1),
            (QStringList{"1", "Das Erste", "28106", "101", "102", "101", "104", " N", "    Y", " N",
                         " N", " N", " N", " N", "1", ""}));
  ShowPage(1);
  QStringList first = Row(StringGrid4, 1);
  // The all-channel row starts with the number and the name. From column 14, the version-15 number
  // column, it holds the antenna number, the satellite name, the transponder's values and an empty
  // last cell.
  EXPECT_EQ(first.mid(0, 2), (QStringList{"1", "Das Erste"}));
  EXPECT_EQ(first.mid(14), (QStringList{"1", "ASTRA 19E", "0", "11836", "27500", " H", ""}));
}

// Texts are shared between cells; a renamed satellite must still show its
// new name.
TEST(GridTexts, RenamedSatelliteShowsItsNewName) {
  // A zeroed image with only the fields under test set, so every other text comes from zero
  // fields.
  auto img = std::make_unique<ImageBuffer>(0x00);
  SetAntennaSatellite(*img, 2, 7);
  SetSatelliteName(*img, 7, "HOTBIRD");
  // Reading the row again after a rename checks that the shared text is looked up afresh and not
  // reused from the first read.
  EXPECT_EQ(AntennaRowTexts(*img, 2).at(1), "HOTBIRD");
  SetSatelliteName(*img, 7, "EUTEL 13E");
  EXPECT_EQ(AntennaRowTexts(*img, 2).at(1), "EUTEL 13E");
}

// The row texts of one record, from a small image, for the values whose
// display is easy to get wrong.
TEST(GridTexts, FieldValuesAndMarks) {
  // Limit values test each field's display: satellite 63 shows as "NONE", LNB frequency 65535 with
  // a second frequency of 0 shows as "65535/0", and DiSEqC port 4 shows as "Port D".
  auto img = std::make_unique<ImageBuffer>(0x00);
  SetAntennaSatellite(*img, 0, 63);
  SetAntennaTone(*img, 0, 0);
  SetAntennaDiseqcPort(*img, 0, 4);
  SetAntennaIsDiseqc12(*img, 0, true);
  SetAntennaLnbFrequency1(*img, 0, 65535);
  EXPECT_EQ(AntennaRowTexts(*img, 0),
            (QStringList{"1", "NONE", "Normal", "65535/0", "None", "Port D", "DiSEqC 1.2"}));

  // Record 5 gets limit values, namely program number 65535, a 13-letter name, favourite group 6
  // and channel number 4000, to check that each shows in full.
  SetChannelProgramNumber(*img, 5, 65535);
  SetChannelName(*img, 5, "ABCDEFGHIJKLM");
  SetChannelLock(*img, 5, true);
  SetChannelFavourite(*img, 5, 6, true);
  SetChannelSatellite(*img, 5, 63);
  SetChannelAntenna(*img, 5, 63);
  SetChannelTransponder(*img, 5, 1023);
  SetTransponderHorizontal(*img, 1023, false);
  SetChannelNumber(*img, 5, 4000);
  // The last argument picks the longer layout: true gives 16 texts (7 plus the 9 checked), false
  // gives 13.
  QStringList six = ChannelRowTexts(*img, 3, 5, true);
  EXPECT_EQ(six.mid(0, 3), (QStringList{"3", "ABCDEFGHIJKLM", "65535"}));
  EXPECT_EQ(six.mid(7), (QStringList{"     Y", " N", " N", " N", " N", " N", "    Y", "4000", ""}));
  QStringList three = ChannelRowTexts(*img, 3, 5, false);
  EXPECT_EQ(three.size(), 13);
  EXPECT_EQ(three.mid(10), (QStringList{" N", "4000", ""}));
  // Antenna 63 shows as "64", one more than the stored value, as antenna rows are numbered from 1.
  // Transponder 1023, set vertical above, shows a padded "V".
  QStringList all = AllChannelRowTexts(*img, 9, 5, false);
  EXPECT_EQ(all.size(), 18);
  EXPECT_EQ(all.mid(11), (QStringList{"64", "NONE", "1023", "0", "0", "       V", ""}));
}

// With no document, Close, Save, Save As, one menu, the grids and the page control are disabled.
// Open, Exit, Options, About and the receiver-reading commands stay enabled in both states.
// Closing returns to page 0 and empties the grids.
TEST_F(WindowTest, NoDocumentAndDocumentStates) {
  auto enabled = [&](bool open) {
    for (QAction* a : {Close1, Save1, SaveAs1, W1->menuAction()})
      EXPECT_EQ(a->isEnabled(), open) << a->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{
             ToolButton3, ToolButton2, ToolButton5, ToolButton9, ToolButton10, PageControl1,
             StringGrid1, StringGrid2, StringGrid3, RadioButton1, RadioButton2})
      EXPECT_EQ(w->isEnabled(), open) << w->objectName().toStdString();
    for (QAction* a : {Open1, Exit1, Options1, About1, R1->menuAction(), ReadUserData})
      EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{ToolButton1, ToolButton7, ToolButton8,
                                                      ToolButton6, ToolButton4})
      EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
  };
  enabled(false);
  EXPECT_EQ(StringGrid1->Cells(0, 0), "No.");
  EXPECT_EQ(StringGrid1->Cells(0, 1), "");
  OpenDemo(kVersion14);
  enabled(true);
  // With a document open, a move can be marked, but MoveTo and MoveCancel stay disabled until a
  // mark exists.
  EXPECT_TRUE(MoveMark1->isEnabled());
  EXPECT_FALSE(MoveTo1->isEnabled());
  EXPECT_FALSE(MoveCancel1->isEnabled());
  ShowPage(1);
  Close1->trigger();
  enabled(false);
  EXPECT_EQ(PageControl1->currentIndex(), 0);
  EXPECT_EQ(StringGrid1->Cells(1, 1), "");
  EXPECT_EQ(StringGrid4->Cells(1, 1), "");
}

TEST_F(WindowTest, FrameCaptionsAndHints) {
  EXPECT_EQ(form->windowTitle(), "Vantor");
  // Each button is its menu command: the same action, so the same handler
  // and enabled state.
  const std::tuple<QToolButton*, const char*, QAction*> buttons[] = {
      {ToolButton1, "Open ...", Open1},
      {ToolButton3, "Close ...", Close1},
      {ToolButton2, "Save ...", Save1},
      {ToolButton5, "Save As ...", SaveAs1},
      {ToolButton7, "Read Default Data From Reciver", Find<QAction>("ReadDefaultData")},
      {ToolButton10, "Write Default Data To Receiver", Find<QAction>("WriteDefaultData")},
      {ToolButton8, "Read User Data From Receiver", ReadUserData},
      {ToolButton9, "Write User Data To Reciver", Find<QAction>("WriteUserData")},
      {ToolButton6, "Option", Options1},
      {ToolButton4, "About", About1},
  };
  for (auto [button, hint, command] : buttons) {
    EXPECT_EQ(button->toolTip(), hint);
    EXPECT_EQ(button->defaultAction(), command) << hint;
  }
  EXPECT_EQ(PageControl1->tabText(0), "Antenna+TP+Channel");
  EXPECT_EQ(PageControl1->tabText(1), "All Channel Edit");
  EXPECT_EQ(PageControl1->tabText(2), "System Setting");
  EXPECT_EQ(DeleteThisTrnasponder->text(), "Detete this transponder");
  // Lookups by object name confirm these names exist, since other tests find the actions and grids
  // by those names.
  EXPECT_NE(Find<StringGrid>("StringGrid4"), nullptr);
  EXPECT_NE(Find<QAction>("SortByLock1"), nullptr);
}

}  // namespace
}  // namespace vantor::test
