/*
 * Exercises the browser page, where a click in the antenna grid (StringGrid1) fills the
 * transponder grid (StringGrid2), and a transponder click fills the channel grid (StringGrid3).
 * GroupBox2's title names the chosen antenna's satellite. Browser tests open the version-1.5 demo,
 * and form->Selection is checked after each press or key. Edits are applied through EditStep and
 * undone again, so each case starts from the same document. FullDocument opens large generated
 * documents to test the channel limits, and one test calls the transponder removal functions
 * directly on a UserData.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "../platform/grid_mouse.h"
#include "demo_document.h"
#include "image/channel_moves.h"
#include "image/document.h"
#include "image/image_fields.h"
#include "image/image_version.h"
#include "image/transponder_removal.h"
#include "mainwindow/browser_page.h"
#include "session/edits/tuning_edits.h"
#include "window_fixture.h"

namespace vantor::test {
namespace {

class Browser : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenDemo(kVersion15);
  }
  // Names in the channel grid, in grid order.
  QStringList ChannelNames() const {
    QStringList names;
    for (int r = 1; r < StringGrid3->RowCount(); ++r) names << StringGrid3->Cells(1, r);
    return names;
  }
  // Column 14 of the channel grid holds the channel's number.
  QString ChannelNumber(int row) const { return StringGrid3->Cells(14, row); }
};

// 8 rows are the title plus 7 transponders. A transponder with no radio channel still shows one
// blank row, and Label36's total of 37 does not change with the switch.
TEST_F(Browser, AntennaThenTransponderThenChannels) {
  EXPECT_EQ(GroupBox2->title(), "Transponder [ ASTRA 19E ] ");
  EXPECT_EQ(StringGrid2->RowCount(), 8);
  EXPECT_EQ(ChannelNames(),
            (QStringList{"Das Erste", "BR Fernsehen", "hr-fernsehen", "WDR Koeln", "SWR BW"}));
  EXPECT_EQ(ChannelNumber(5), "5");

  Click(StringGrid2, 1, 3);
  EXPECT_EQ(form->Selection.CurrentTransponder, 2);
  EXPECT_EQ(ChannelNames().size(), 5);
  EXPECT_EQ(ChannelNames().front(), "RTL Televisio");  // names hold 13 characters

  RadioButton2->click();  // no radio on this transponder: one blank row
  EXPECT_EQ(StringGrid3->RowCount(), 2);
  EXPECT_EQ(StringGrid3->Cells(1, 1), " ");
  EXPECT_EQ(Label36->text(), "37");

  Click(StringGrid2, 1, 5);
  EXPECT_EQ(ChannelNames(), (QStringList{"Bayern 3", "hr3", "NDR 2", "WDR 2"}));
}

// After an edit the grids show what showing the document again shows, and
// keep their highlighted rows.
TEST_F(Browser, GridsFollowTheRecordsAnEditChangedAndKeepTheirRows) {
  struct Case {
    const char* name;
    std::function<bool(UserData&)> edit;
  };
  const Case cases[] = {
      {"Edit Satellite Name", [](UserData& d) { return RenameSatellite(d, 0, "OTHERSAT"); }},
      {"Edit Antenna",
       [](UserData& d) {
         return StoreAntenna(d, 0, {0, 0, 1, 0, 0, 9750, 10600});
       }},
      {"Edit Transponder",
       [](UserData& d) {
         return StoreTransponder(d, 1, {12000, 22000, false});
       }},
      {"Edit Channel",
       [](UserData& d) {
         SetChannelName(d.WorkingImage, d.TvOrderList[6], "Renamed");
         return true;
       }},
      {"Move Channel", [](UserData& d) { return MoveChannelRange(d, true, 1, 1, 9); }},
  };
  auto* page = form->findChild<BrowserPage*>("TabSheet1");
  // Takes a snapshot of every row of all three grids plus the group box title, so any stale cell
  // or title shows as a difference.
  auto grids = [this] {
    std::vector<QStringList> rows;
    for (StringGrid* g : {StringGrid1, StringGrid2, StringGrid3})
      for (int r = 0; r < g->RowCount(); ++r) rows.push_back(Row(g, r));
    rows.push_back({GroupBox2->title()});
    return rows;
  };
  for (const Case& c : cases) {
    Click(StringGrid2, 1, 2);
    Click(StringGrid3, 1, 3);
    ASSERT_TRUE(EditStep(c.name, c.edit)) << c.name;
    EXPECT_EQ(StringGrid1->Row(), 1) << c.name;
    EXPECT_EQ(StringGrid2->Row(), 2) << c.name;
    EXPECT_EQ(StringGrid3->Row(), 3) << c.name;
    const std::vector<QStringList> refreshed = grids();
    // Filled again as a click on the antenna shows them.
    page->FillAntennaGrid();
    Click(StringGrid1, 1, 1);
    EXPECT_EQ(refreshed, grids()) << c.name;
    // Undoing restores the document, so the next case starts from the demo again.
    Undo1->trigger();
  }
}

// Transponder row 3 is kept when switching to HOTBIRD, giving its third transponder, index 9.
// ASTRA 23E has only one transponder, so the row falls back to 1, and the current transponder is
// read from column 4 of that row.
TEST_F(Browser, SwitchingAntennasKeepsTheTransponderRowWithinTheList) {
  Click(StringGrid2, 0, 3);
  Click(StringGrid1, 1, 2);
  EXPECT_EQ(form->Selection.AntennaGridRow, 2);
  EXPECT_EQ(form->Selection.CurrentAntenna, 1);
  EXPECT_EQ(GroupBox2->title(), "Transponder [ HOTBIRD ] ");
  EXPECT_EQ(form->Selection.CurrentTransponder, 9);  // the third of its four
  EXPECT_EQ(ChannelNames(), QStringList{"euronews"});

  // ASTRA 23E has one transponder: row 3 is gone, so its only row is the
  // highlighted one.
  Click(StringGrid1, 1, 3);
  EXPECT_EQ(StringGrid2->Row(), 1);
  EXPECT_EQ(form->Selection.CurrentTransponderRow, 1);
  EXPECT_EQ(form->Selection.CurrentTransponder, StringGrid2->Cells(4, 1).trimmed().toInt());
}

TEST_F(Browser, AnUnusedAntennaListsNoFreeTransponderRecords) {
  // Scrolling first brings row 64, antenna 63, into view so the click can reach it.
  StringGrid1->SetTopRow(60);
  Click(StringGrid1, 0, 64);
  EXPECT_EQ(form->Selection.CurrentAntenna, 63);
  EXPECT_EQ(GroupBox2->title(), "Transponder [ NONE ] ");
  EXPECT_EQ(StringGrid2->RowCount(), 2);
  EXPECT_EQ(StringGrid2->Cells(4, 1), " ");
  // An unused antenna shows NONE and one blank row, and no transponder is current (-1).
  EXPECT_EQ(form->Selection.CurrentTransponder, -1);
}

TEST_F(Browser, RightPressSelectsTheRowAndShowsTheMenu) {
  RightClick(StringGrid1, 1, 2);
  EXPECT_TRUE(PopupMenu1->isVisible());
  EXPECT_EQ(form->Selection.AntennaGridRow, 2);
  EXPECT_EQ(GroupBox2->title(), "Transponder [ HOTBIRD ] ");
  RightClick(StringGrid2, 1, 2);
  EXPECT_TRUE(PopupMenu2->isVisible());
  EXPECT_EQ(form->Selection.CurrentTransponder, 8);
  // Row 0 is the title row, so this press selects nothing and the antenna popup stays closed.
  RightClick(StringGrid1, 0, 0);  // the title row: nothing
  EXPECT_FALSE(PopupMenu1->isVisible());
}

TEST_F(Browser, DeleteChannelAsksAndRenumbersTheRest) {
  RightClick(StringGrid3, 1, 2);
  EXPECT_TRUE(PopupMenu3->isVisible());
  EXPECT_EQ(form->Selection.SelectedChannelNumber, 2);
  EXPECT_TRUE(form->Selection.ChannelIsTv);
  ui.Answers.push_back(BoxAnswer::Cancel);
  // Cancel comes first, so the log ends with three entries: the open dialog, the cancelled
  // question and the confirmed question at index 2.
  DeleteThisChannel->trigger();
  EXPECT_EQ(ChannelNames().size(), 5);
  ui.Answers.push_back(BoxAnswer::Ok);
  DeleteThisChannel->trigger();
  ASSERT_EQ(ui.Log.size(), 3u);
  EXPECT_EQ(ui.Log[2].caption, "Vantor");
  EXPECT_EQ(ui.Log[2].text, "Delete this channel?");
  EXPECT_EQ(ChannelNames(), (QStringList{"Das Erste", "hr-fernsehen", "WDR Koeln", "SWR BW"}));
  EXPECT_EQ(ChannelNumber(2), "2");
  // BR Fernsehen is gone, so the all-channel page shows 28 channels in 29 rows, with hr-fernsehen
  // on row 2.
  ShowPage(1);  // the all-channel page shows the edit once it is shown
  EXPECT_EQ(Label34->text(), "28");
  EXPECT_EQ(StringGrid4->Cells(1, 2), "hr-fernsehen");
  EXPECT_EQ(StringGrid4->RowCount(), 29);
}

// Transponder row 1 is index 0 and carries 5 channels, so the TV count falls from 29 to 24. Each
// later transponder moves down one index: the new row 1 shows index 0 at 11953, and Rai 1 moves
// from transponder 7 to 6 with its frequency kept.
TEST_F(Browser, DeleteTransponderShiftsTheLaterOnes) {
  Click(StringGrid2, 1, 1);
  ui.Answers.push_back(BoxAnswer::Ok);
  DeleteThisTrnasponder->trigger();
  EXPECT_EQ(ui.Log.back().text, "Confirm to delete this transponder");
  EXPECT_EQ(form->Data.TvCount, 24);
  EXPECT_EQ(StringGrid2->RowCount(), 7);
  EXPECT_EQ(StringGrid2->Cells(1, 1), "11953");
  EXPECT_EQ(StringGrid2->Cells(4, 1), "0");
  EXPECT_EQ(ChannelNames().front(), "ZDF");  // ZDF's transponder now stands at 0
  // Rai 1 (Hot Bird, was transponder 7) keeps its transponder under index 6.
  ShowPage(1);
  int rai = -1;
  for (int r = 1; r < StringGrid4->RowCount(); ++r)
    if (StringGrid4->Cells(1, r) == "Rai 1") rai = r;
  ASSERT_GT(rai, 0);
  EXPECT_EQ(StringGrid4->Cells(16, rai), "6");
  EXPECT_EQ(StringGrid4->Cells(17, rai), "11766");
  EXPECT_EQ(StringGrid4->Cells(0, 1), "1");
  EXPECT_EQ(StringGrid4->Cells(1, 1), "ZDF");
  // The last record, 1023, is freed at the end after the shift.
  EXPECT_EQ(TransponderSatellite(form->Data.WorkingImage, 1023), 63);
}

// With no channel selected (number 0), the delete and edit commands, and the row-count change,
// must add nothing to the log beyond the open dialog.
TEST_F(Browser, CommandsWithoutASelectionDoNothing) {
  Click(StringGrid1, 1, 3);
  Click(StringGrid2, 1, 1);
  RadioButton2->click();  // no radio channels: the blank row
  RightClick(StringGrid3, 1, 1);
  EXPECT_EQ(form->Selection.SelectedChannelNumber, 0);
  DeleteThisChannel->trigger();
  EditThisChannel1->trigger();
  Click(StringGrid1, 1, 7);  // NONE: only free transponders, no channels on them
  StringGrid2->SetRowCount(2);
  EXPECT_EQ(ui.Log.size(), 1u);  // only the open dialog
}

// Keys select as presses do. Down in the antenna grid reaches HOTBIRD, End in the transponder grid
// picks its last transponder, 10, and the Menu key opens the channel popup with channel 25
// selected.
TEST_F(Browser, KeysSelectLikePressesAndOpenTheMenus) {
  StringGrid1->setFocus();
  QTest::keyClick(StringGrid1, Qt::Key_Down);
  EXPECT_EQ(form->Selection.AntennaGridRow, 2);
  EXPECT_EQ(GroupBox2->title(), "Transponder [ HOTBIRD ] ");
  StringGrid2->setFocus();
  QTest::keyClick(StringGrid2, Qt::Key_End);
  EXPECT_EQ(form->Selection.CurrentTransponder, 10);
  EXPECT_EQ(ChannelNames(), QStringList{"BBC World New"});
  StringGrid3->setFocus();
  QTest::keyClick(StringGrid3, Qt::Key_Menu);
  EXPECT_TRUE(PopupMenu3->isVisible());
  EXPECT_EQ(form->Selection.SelectedChannelNumber, 25);
}

TEST_F(WindowTest, AnAntennaWithoutTranspondersLeavesBlankRows) {
  // SIRIUS 5E carries no transponder in the demo document.
  OpenThroughDialog(
      WriteDocument(kVersion15, [](UserData& d) { SetAntennaSatellite(d.WorkingImage, 6, 6); }));
  // The antenna on row 7 now points at a satellite with no transponder, so both lower grids show
  // blank rows, with five " " cells in the transponder row.
  Click(StringGrid2, 1, 2);
  Click(StringGrid1, 1, 7);
  EXPECT_EQ(GroupBox2->title(), "Transponder [ SIRIUS 5E ] ");
  EXPECT_EQ(StringGrid2->RowCount(), 2);
  EXPECT_EQ(Row(StringGrid2, 1), (QStringList{" ", " ", " ", " ", " "}));
  EXPECT_EQ(form->Selection.CurrentTransponder, -1);
  EXPECT_EQ(StringGrid3->RowCount(), 2);
  EXPECT_EQ(StringGrid3->Cells(1, 1), " ");
  // The transponder popup's commands find no transponder, so none of them adds to the log.
  RightClick(StringGrid2, 1, 1);
  AddANewChannel->trigger();
  DeleteThisTrnasponder->trigger();
  EditThisTransponder->trigger();
  EXPECT_EQ(ui.Log.size(), 1u);  // only the open dialog
}

TEST(TransponderRemoval, LastRecordShiftsNothingAndOtherAntennasKeepTheirChannels) {
  auto d = std::make_unique<UserData>();
  demo::BuildDemoDocument(*d, kVersion15);
  ImageBuffer before = d->WorkingImage;
  // Record 1023 is the last one, so removing it shifts nothing. It only clears that record, and
  // every earlier frequency must equal its value in `before`.
  SetTransponderWord0(d->WorkingImage, 1023, 0x0001);
  RemoveTransponder(*d, 1023);
  EXPECT_EQ(TransponderWord0(d->WorkingImage, 1023), 0x003F);
  EXPECT_EQ(TransponderFrequency(d->WorkingImage, 1023), 0);
  for (int t = 0; t < 1023; ++t)
    EXPECT_EQ(TransponderFrequency(d->WorkingImage, t), TransponderFrequency(before, t));

  // A channel of antenna 2 on transponder 0 is not antenna 1's to delete.
  int c = d->TvOrderList[0];
  SetChannelAntenna(d->WorkingImage, c, 2);
  // The channel now belongs to antenna 2, so this clear leaves it in use and still first in the TV
  // order list.
  ClearTransponderChannels(*d, 0, 0);
  EXPECT_TRUE(ChannelInUse(d->WorkingImage, c));
  EXPECT_EQ(d->TvOrderList[0], c);
}

// A full document of `channels`, opened in the window.
class FullDocument : public WindowTest {
 protected:
  // The file name carries both channel count and version, so each case writes its own file. A
  // current transponder is required, since the add commands act on it.
  void OpenFull(int channels, uint8_t version = kVersion15) {
    auto d = std::make_unique<UserData>();
    demo::BuildFullDocument(*d, version, channels);
    std::vector<uint8_t> bytes(d->FileImage.data(), d->FileImage.data() + d->FileImageLength);
    QString path = Scratch(QString("full%1-%2.bin").arg(channels).arg(version));
    WriteBytes(path, bytes);
    OpenThroughDialog(path);
    ASSERT_TRUE(ui.Messages().empty());
    ASSERT_GE(form->Selection.CurrentTransponder, 0);
  }
};

// A channel is added only where the document's files can hold it: 4000 in
// every version, 2000 in "1.7".
TEST_F(FullDocument, AddChannelStopsAtTheLimitOfTheVersion) {
  struct Case {
    uint8_t version;
    int channels;
    std::vector<QString> messages;
  };
  const Case cases[] = {
      {kVersion15, 4000, {"Channel number full!"}},
      {kVersion17, 2000, {"Version 1.7 stores 2,000 channels; this document has 2,000 already."}},
      {kVersion17, 1999, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channels);
    // The log is cleared before opening and again after, so only what the add command shows is
    // counted. With no message, exactly one entry is expected.
    ui.Log.clear();
    OpenFull(c.channels, c.version);
    ui.Log.clear();
    AddNewChannel->trigger();
    EXPECT_EQ(ui.Messages(), c.messages);
    EXPECT_EQ(ui.Log.size(), c.messages.empty() ? 1u : c.messages.size());
  }
}

TEST_F(FullDocument, AddChannelBelowTheLimitPreparesTheDialog) {
  // At 3999 the add is allowed. With the radio list shown, the new channel is numbered one past
  // the radio count.
  OpenFull(3999);
  RadioButton2->click();
  const ShownChannel shown = ChannelDialogOf([&] { AddANewChannel->trigger(); });
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_EQ(shown.caption, "Add Channel");
  EXPECT_EQ(shown.number, QString::number(form->Data.RadioCount + 1));
}

TEST_F(Browser, DoubleClickOnAChannelEditsIt) {
  // Double-clicking channel row 3 opens the edit dialog for channel 3, with the trimmed cell as
  // its name and the TV list recorded in the selection.
  const ShownChannel shown = ChannelDialogOf([&] { DoubleClickCell(*StringGrid3, 1, 3); });
  EXPECT_EQ(shown.caption, "Edit Channel");
  EXPECT_EQ(shown.number, "3");
  EXPECT_EQ(shown.name, StringGrid3->Cells(1, 3).trimmed());
  EXPECT_TRUE(form->Selection.ChannelIsTv);
}

}  // namespace
}  // namespace vantor::test
