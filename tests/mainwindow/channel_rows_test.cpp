// The rows of the all-channel list stand for the channels they were filled
// with: after a refill, a sort or a filter, the marked rows and the
// highlighted row name those channels, whatever a cell's text says, and a
// blank row names none.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <functional>

#include "../platform/grid_mouse.h"
#include "dialog_driver.h"
#include "image/image_version.h"
#include "mainwindow/all_channel_page.h"
#include "session/edits/named_edits.h"
#include "window_fixture.h"

namespace vantor::test {
namespace {

class ChannelRows : public WindowTest {
 public:
  void SetUp() override {
    WindowTest::SetUp();
    OpenDemo(kVersion15);
    ShowPage(1);
    page = Find<AllChannelPage>("TabSheet2");
    ASSERT_TRUE(page);
  }

  // The numbers rows first..last show, as their texts say before anyone
  // writes over them.
  std::vector<int> ShownNumbers(int first, int last) const {
    std::vector<int> numbers;
    for (int r = first; r <= last; ++r)
      if (const QString n = StringGrid4->Cells(0, r).trimmed(); !n.isEmpty())
        numbers.push_back(n.toInt());
    return numbers;
  }
  // Every row's number cell says something else: a handler that read it
  // back would act on other channels.
  void MisleadNumberCells() {
    for (int r = 1; r < StringGrid4->RowCount(); ++r) StringGrid4->SetCells(0, r, "7");
  }
  // The ways the list comes to show other rows.
  void Filter(const char* satellite) {
    MakeEntry(*form->findChild<QWidget*>("FilterBar"), {"FilterSatellite", satellite});
  }
  void SortByNameZToA() { Find<QAction>("SortBy1")->trigger(); }
  void DeleteChannelTwo() {
    form->Edit([](UserData& d) { return DeleteChannelNumbersEdit(d, true, std::vector<int>{2}); });
  }
  void ShowRadioList() { RadioButton4->click(); }

 public:
  AllChannelPage* page = nullptr;
};

// How the list came to show its rows, and the rows then marked.
struct ShownList {
  const char* what;
  std::function<void(ChannelRows&)> show;
  int first, last;
};

void PrintTo(const ShownList& c, std::ostream* os) {
  *os << c.what;
}

class ChannelRowsOf : public ChannelRows, public testing::WithParamInterface<ShownList> {};

TEST_P(ChannelRowsOf, MarkedAndHighlightedRowsNameTheChannelsTheyWereFilledWith) {
  const ShownList& c = GetParam();
  c.show(*this);
  const std::vector<int> marked = ShownNumbers(c.first, c.last);
  ASSERT_EQ(marked.size(), size_t(c.last - c.first + 1));
  const std::vector<int> shown = ShownNumbers(1, StringGrid4->RowCount() - 1);
  MisleadNumberCells();
  StringGrid4->SetRow(c.first);
  StringGrid4->SetSelection(c.first, c.last);
  const PrintableChannels printed = page->ChannelsToPrint();
  EXPECT_EQ(printed.marked, marked);
  EXPECT_EQ(printed.shown, shown);
  StringGrid4->SetRow(c.last);
  const ShownChannel edited = ChannelDialogOf([&] { EditThisChannel2->trigger(); });
  EXPECT_EQ(edited.number, QString::number(marked.back()));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ChannelRowsOf,
    testing::Values(ShownList{"WholeList", [](ChannelRows&) {}, 3, 5},
                    ShownList{"Filtered", [](ChannelRows& t) { t.Filter("HOTBIRD"); }, 2, 3},
                    ShownList{"SortedByName", [](ChannelRows& t) { t.SortByNameZToA(); }, 1, 2},
                    ShownList{"RefilledAfterADelete", [](ChannelRows& t) { t.DeleteChannelTwo(); },
                              4, 6},
                    ShownList{"RadioList", [](ChannelRows& t) { t.ShowRadioList(); }, 1, 2}),
    [](const auto& info) { return std::string(info.param.what); });

// A filter that matches nothing leaves one blank row: it names no channel,
// whatever is written in it, so nothing is printed, edited or deleted.
TEST_F(ChannelRows, TheBlankRowNamesNoChannel) {
  form->findChild<QWidget*>("FilterBar")->findChild<QLineEdit*>("FilterEdit")->setText("zqzqzq");
  ASSERT_EQ(StringGrid4->RowCount(), 2);
  StringGrid4->SetCells(0, 1, "5");
  StringGrid4->SetSelection(1, 1);
  const PrintableChannels printed = page->ChannelsToPrint();
  EXPECT_TRUE(printed.shown.empty());
  EXPECT_TRUE(printed.marked.empty());
  const UserData before = form->Data;
  DeleteThisChannel1->trigger();  // asks nothing: there is nothing to delete
  EXPECT_EQ(form->Data.TvCount, before.TvCount);
  EXPECT_TRUE(ui.AllAnswersUsed());
}

// The moves act on the channels of the marked rows and leave their rows
// naming the channels now there.
TEST_F(ChannelRows, MovesActOnTheMarkedChannelsAndTheRowsFollow) {
  const QString third = StringGrid4->Cells(1, 3), fourth = StringGrid4->Cells(1, 4);
  MisleadNumberCells();
  StringGrid4->SetRow(3);
  StringGrid4->SetSelection(3, 4);
  QTest::keyClick(StringGrid4, Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(StringGrid4->Cells(1, 4), third);
  EXPECT_EQ(StringGrid4->Cells(1, 5), fourth);
  EXPECT_EQ(page->ChannelsToPrint().marked, (std::vector<int>{4, 5}));
  // Move Here takes the marked block to the channel of the highlighted row.
  MoveMark1->trigger();
  StringGrid4->SetRow(1);
  Find<QAction>("MoveTo1")->trigger();
  EXPECT_EQ(StringGrid4->Cells(1, 1), third);
  EXPECT_EQ(StringGrid4->Cells(1, 2), fourth);
  EXPECT_EQ(StringGrid4->Cells(0, 2), "2");
}

}  // namespace
}  // namespace vantor::test
