#include <gtest/gtest.h>

#include <QTest>

#include "../platform/grid_mouse.h"
#include "demo_document.h"
#include "dialog_driver.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/image_version.h"
#include "image/order_lists.h"
#include "mainwindow/grid_texts.h"
#include "test_texts.h"
#include "window_fixture.h"

namespace vantor::test {
namespace {

using layout::Channel;
using layout::Transponder;

// The offsets at which two images differ.
std::vector<size_t> ChangedOffsets(const ImageBuffer& a, const ImageBuffer& b) {
  std::vector<size_t> changed;
  for (size_t i = 0; i < ImageBuffer::size(); ++i)
    if (a.U8(i) != b.U8(i)) changed.push_back(i);
  return changed;
}

// Every changed offset lies in one of the fields [start, start + width).
::testing::AssertionResult OnlyFieldsChanged(const std::vector<size_t>& changed,
                                             const std::vector<std::pair<size_t, size_t>>& fields) {
  for (size_t off : changed) {
    bool inside = false;
    for (auto [start, width] : fields) inside |= off >= start && off < start + width;
    if (!inside) return ::testing::AssertionFailure() << "byte " << off << " changed";
  }
  return ::testing::AssertionSuccess();
}

class DialogTest : public WindowTest {
 protected:
  // Runs `command` with the dialog answered by `entries` and "OK".
  void Answer(QAction* command, std::vector<Entry> entries) {
    ui.Dialogs.push_back(Enter(std::move(entries)));
    command->trigger();
    EXPECT_TRUE(ui.AllAnswersUsed());
  }
  // The caption of the dialog shown last.
  QString LastCaption() const {
    for (auto it = ui.Log.rbegin(); it != ui.Log.rend(); ++it)
      if (it->kind == ScriptedUi::Kind::Dialog) return it->caption;
    return {};
  }
};

// --- Channel dialog --------------------------------------------------------

struct ChannelCase {
  const char* title;
  std::vector<Entry> entries;
  QString message = {};                  // empty: "OK" stores
  std::vector<size_t> recordBytes = {};  // offsets in the record that may change
  bool providerByte = false;             // the record's provider byte may change
  std::function<bool(const ImageBuffer&, int)> holds = {};
};

void PrintTo(const ChannelCase& c, std::ostream* os) {
  *os << c.title;
}

class ChannelDialog : public DialogTest, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(ChannelDialog, OkStoresOnlyItsFieldsOrNothing) {
  const ChannelCase& k = GetParam();
  OpenDemo(kVersion15);
  Click(StringGrid3, 1, 1);  // Das Erste, TV channel 1
  int c = form->Data.TvOrderList[0];
  ImageBuffer before = form->Data.WorkingImage;
  Answer(EditThisChannel1, k.entries);
  EXPECT_EQ(LastCaption(), "Edit Channel");
  const ImageBuffer& after = form->Data.WorkingImage;

  if (!k.message.isEmpty()) {
    EXPECT_EQ(ui.Messages(), std::vector<QString>{k.message});
    EXPECT_TRUE(after == before) << "a refused OK stored something";
    EXPECT_FALSE(Undo1->isEnabled());
    return;
  }
  EXPECT_TRUE(ui.Messages().empty());
  std::vector<std::pair<size_t, size_t>> fields;
  for (size_t off : k.recordBytes) fields.push_back({Channel(c) + off, 1});
  if (k.providerByte) fields.push_back({layout::kChannelProviderTable + size_t(c), 1});
  std::vector<size_t> changed = ChangedOffsets(before, after);
  EXPECT_FALSE(changed.empty());
  EXPECT_TRUE(OnlyFieldsChanged(changed, fields));
  if (k.holds) {
    EXPECT_TRUE(k.holds(after, c));
  }
  ShowPage(1);
  EXPECT_EQ(StringGrid4->Cells(1, 1), QString::fromStdString(ChannelName(after, c)));
  EXPECT_EQ(Undo1->text(), "&Undo Edit Channel");
  Undo1->trigger();
  EXPECT_TRUE(form->Data.WorkingImage == before);
  EXPECT_EQ(StringGrid4->Cells(1, 1), "Das Erste");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChannelDialog,
    ::testing::Values(
        ChannelCase{
            "a 20-character name is cut to 13",
            {{"Edit2", "Twenty characters!!!"}},
            {},
            {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27},
            false,
            [](const ImageBuffer& img, int c) { return ChannelName(img, c) == "Twenty charac"; }},
        ChannelCase{"the largest program number and PID",
                    {{"Edit3", "65535"}, {"Edit7", "8191"}},
                    {},
                    {0, 1, 6, 7},
                    false,
                    [](const ImageBuffer& img, int c) {
                      return ChannelProgramNumber(img, c) == 65535 &&
                             ChannelPidValue(img, c, ChannelPid::Teletext) == 8191;
                    }},
        ChannelCase{"lock, scrambled and Fav 4 share flag byte A",
                    {{"CheckBox1", "1"}, {"CheckBox6", "1"}, {"CheckBox7", "1"}},
                    {},
                    {12},
                    false,
                    [](const ImageBuffer& img, int c) {
                      return ChannelLock(img, c) && ChannelScrambled(img, c) &&
                             ChannelFavourite(img, c, 4) && ChannelFavourite(img, c, 1);
                    }},
        ChannelCase{"Fav 3 keeps the satellite bits",
                    {{"CheckBox5", "1"}},
                    {},
                    {13},
                    false,
                    [](const ImageBuffer& img, int c) {
                      return ChannelFavourite(img, c, 3) && ChannelSatellite(img, c) == 0;
                    }},
        ChannelCase{"another antenna brings its satellite and first transponder",
                    {{"ComboBox3", "2"}},
                    {},
                    {2, 3, 13},
                    false,
                    [](const ImageBuffer& img, int c) {
                      return ChannelAntenna(img, c) == 1 && ChannelSatellite(img, c) == 1 &&
                             ChannelTransponder(img, c) == 7;
                    }},
        ChannelCase{"a provider is stored as its number",
                    {{"ComboBox4", "RTL World"}},
                    {},
                    {},
                    true,
                    [](const ImageBuffer& img, int c) { return ChannelProvider(img, c) == 3; }},
        ChannelCase{"a typed provider name stores its number",
                    {{"ComboBox4", "~RAI"}},
                    {},
                    {},
                    true,
                    [](const ImageBuffer& img, int c) { return ChannelProvider(img, c) == 5; }},
        ChannelCase{"a provider text that names none stores none",
                    {{"ComboBox4", "Nobody"}},
                    {},
                    {},
                    true,
                    [](const ImageBuffer& img, int c) { return ChannelProvider(img, c) == 0; }},
        ChannelCase{"a program number above 65535 is refused",
                    {{"Edit3", "70000"}},
                    "'70000' is out of range: 0 to 65535"},
        ChannelCase{
            "PID 8192 is refused", {{"Edit4", "8192"}}, "'8192' is out of range: 0 to 8191"},
        ChannelCase{
            "a negative PID is refused", {{"Edit5", "-1"}}, "'-1' is out of range: 0 to 8191"},
        ChannelCase{"a bad second number stores none of the fields",
                    {{"Edit2", "New name"}, {"Edit3", "100"}, {"Edit4", "x"}},
                    "'x' is not a valid integer value"},
        ChannelCase{"an empty number is not an integer",
                    {{"Edit6", ""}},
                    "'' is not a valid integer value"}));

TEST_F(DialogTest, ARefusedFieldNamesItselfAndHasTheFocus) {
  OpenDemo(kVersion15);
  Click(StringGrid3, 1, 1);
  QWidget* focused = nullptr;
  ui.Dialogs.push_back([&](QDialog& dialog) {
    Enter({{"Edit6", "9000"}})(dialog);
    EXPECT_TRUE(dialog.isVisible());  // stays open to be mended
    focused = dialog.focusWidget();
  });
  EditThisChannel1->trigger();
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->objectName(), "Edit6");
  EXPECT_EQ(ui.Log.back().detail, "PCR PID");
}

TEST_F(DialogTest, TheTransponderListFollowsTheSatellite) {
  OpenDemo(kVersion15);
  Click(StringGrid3, 1, 1);  // Das Erste on transponder 0 of ASTRA 19E
  QStringList shown, afterChange;
  ui.Dialogs.push_back([&](QDialog& dialog) {
    auto* list = dialog.findChild<QComboBox*>("ComboBox2");
    for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
    EXPECT_EQ(list->currentIndex(), 0);
    Enter({{"ComboBox3", "6"}}, false)(dialog);  // THOR 1W: one transponder
    for (int i = 0; i < list->count(); ++i) afterChange << list->itemText(i);
    EXPECT_EQ(dialog.findChild<QComboBox*>("ComboBox1")->currentText(), "THOR 1W");
  });
  EditThisChannel1->trigger();
  ASSERT_EQ(shown.size(), 7);
  EXPECT_EQ(shown.front(), "TP1 / 11836 / H");
  EXPECT_EQ(shown.back(), "TP7 / 11493 / H");
  EXPECT_EQ(afterChange, QStringList{"1"});

  // A satellite without transponders leaves the list empty and the record's
  // transponder as it was.
  OpenThroughDialog(WriteDocument(
      kVersion15, [](UserData& d) { SetChannelSatellite(d.WorkingImage, d.TvOrderList[0], 6); }));
  Click(StringGrid3, 1, 1);
  int c = form->Data.TvOrderList[0];
  Answer(EditThisChannel1, {{"Edit2", "Moved"}});
  EXPECT_EQ(ChannelTransponder(form->Data.WorkingImage, c), 0);
  EXPECT_EQ(ChannelSatellite(form->Data.WorkingImage, c), 6);
  EXPECT_EQ(ChannelName(form->Data.WorkingImage, c), "Moved");
}

// A channel may be put on an antenna without a satellite, which no receiver
// can tune, only when the user says so: "No", the default, keeps the dialog
// open and stores nothing.
TEST_F(DialogTest, AChannelOnAnAntennaWithoutASatelliteIsStoredOnlyWhenConfirmed) {
  OpenDemo(kVersion15);
  Click(StringGrid3, 1, 1);
  const int c = form->Data.TvOrderList[0];
  ASSERT_EQ(AntennaSatellite(form->Data.WorkingImage, 63), layout::kNoSatellite);
  const uint8_t before = ChannelAntenna(form->Data.WorkingImage, c);
  const QString question =
      "Antenna 64 has no satellite: the receiver cannot tune this channel. Store it anyway?";

  ui.Log.clear();
  ui.Dialogs.push_back(Enter({{"ComboBox3", "64"}}));
  EditThisChannel1->trigger();
  ASSERT_EQ(ui.Log.size(), 2u);
  EXPECT_EQ(ui.Log[1].kind, ScriptedUi::Kind::YesNo);
  EXPECT_EQ(ui.Log[1].text, question);
  EXPECT_EQ(ui.Log[1].byDefault, BoxAnswer::No);
  EXPECT_EQ(ChannelAntenna(form->Data.WorkingImage, c), before);
  EXPECT_FALSE(form->IsModified());

  // Enter takes the default, No; Yes stores it.
  ui.Dialogs.push_back(Enter({{"ComboBox3", "64"}}));
  ui.Answers.push_back(ScriptedUi::kEnter);
  EditThisChannel1->trigger();
  EXPECT_EQ(ChannelAntenna(form->Data.WorkingImage, c), before);
  ui.Answers.push_back(BoxAnswer::Yes);
  Answer(EditThisChannel1, {{"ComboBox3", "64"}});
  EXPECT_EQ(ChannelAntenna(form->Data.WorkingImage, c), 63);
  EXPECT_EQ(ChannelSatellite(form->Data.WorkingImage, c), layout::kNoSatellite);
}

TEST_F(DialogTest, AnAddedChannelEndsItsListInTheFirstFreeRecord) {
  // 12 TV and 5 radio channels, with free records among the used ones.
  OpenThroughDialog(WriteDocument(kVersion15, [](UserData& d) {
    for (int p = 13; p <= d.TvCount; ++p) ClearChannel(d, true, p);
    for (int p = 6; p <= d.RadioCount; ++p) ClearChannel(d, false, p);
    CompactOrderLists(d);
  }));
  ASSERT_EQ(form->Data.TvCount, 12);
  ASSERT_EQ(form->Data.RadioCount, 5);
  int c = FindFreeChannelSlot(form->Data.WorkingImage);
  for (int r = 0; r < c; ++r) ASSERT_TRUE(ChannelInUse(form->Data.WorkingImage, r));
  // Whatever the free record held is not the new channel's.
  const size_t record = Channel(c);
  form->Edit([&](UserData& d) {
    d.WorkingImage.SetU8(record + 12, 0xFF);
    for (size_t off = 30; off < 36; off += 2) d.WorkingImage.SetU16(record + off, 0xBEEF);
    return EditOutcome::Done(TestText("Fill"));
  });
  ImageBuffer before = form->Data.WorkingImage;

  Click(StringGrid3, 1, 1);
  Answer(AddNewChannel, {{"Edit2", "New One"}, {"Edit3", "77"}, {"CheckBox3", "1"}});
  EXPECT_EQ(LastCaption(), "Add Channel");
  const UserData& d = form->Data;
  EXPECT_EQ(d.TvCount, 13);
  EXPECT_EQ(d.TvOrderList[12], c);
  EXPECT_EQ(ChannelNumber(d.WorkingImage, c), 13);
  EXPECT_EQ(ChannelName(d.WorkingImage, c), "New One");
  EXPECT_FALSE(ChannelIsRadio(d.WorkingImage, c));
  EXPECT_EQ(ChannelAntenna(d.WorkingImage, c), 0);
  EXPECT_EQ(ChannelTransponder(d.WorkingImage, c), 0);  // antenna 1's first transponder
  // Fav 1 only; lock, skip, scrambled and Fav 4-6 clear; bit 3 is not the dialog's.
  EXPECT_EQ(d.WorkingImage.U8(record + 12), 0x28);
  EXPECT_EQ(ChannelProvider(d.WorkingImage, c), 0);
  for (size_t off = 30; off < 36; ++off) EXPECT_EQ(d.WorkingImage.U8(record + off), 0);
  EXPECT_EQ(Undo1->text(), "&Undo Add Channel");
  EXPECT_EQ(StringGrid3->Cells(1, StringGrid3->RowCount() - 1), "New One");

  Undo1->trigger();
  EXPECT_TRUE(d.WorkingImage == before);
  EXPECT_EQ(d.TvCount, 12);
  EXPECT_EQ(d.TvOrderList[12], kEmptyOrderEntry);
}

TEST_F(DialogTest, CancelAfterAnErrorLeavesTheAddedRecordUnmade) {
  OpenDemo(kVersion15);
  Click(StringGrid3, 1, 1);
  ImageBuffer before = form->Data.WorkingImage;
  Answer(AddNewChannel, {{"Edit2", "Half made"}, {"Edit4", "8192"}});
  EXPECT_TRUE(form->Data.WorkingImage == before);
  EXPECT_EQ(form->Data.TvCount, 29);
  EXPECT_FALSE(form->IsModified());
}

TEST_F(DialogTest, ARadioChannelEditedInTheAllChannelListShowsThere) {
  OpenDemo(kVersion15);
  ShowPage(1);
  RadioButton4->click();
  int c = form->Data.RadioOrderList[1];
  ui.Dialogs.push_back(Enter({{"Edit2", "Radio Two"}, {"CheckBox1", "1"}}));
  DoubleClickCell(*StringGrid4, 3, 2);
  EXPECT_TRUE(ui.AllAnswersUsed());
  EXPECT_EQ(ChannelName(form->Data.WorkingImage, c), "Radio Two");
  EXPECT_TRUE(ChannelIsRadio(form->Data.WorkingImage, c));
  EXPECT_TRUE(RadioButton4->isChecked());
  EXPECT_EQ(StringGrid4->Cells(1, 2), "Radio Two");
  EXPECT_EQ(form->Data.RadioOrderList[1], c);  // an edit keeps the channel's place
}

TEST_F(DialogTest, LayoutsWithoutSixGroupsKeepFav4To6AndLoseTheProvider) {
  OpenDemo(kVersion14);
  // RTL Television is in groups 1 and 4.
  Click(StringGrid2, 1, 3);
  Click(StringGrid3, 1, 1);
  int c = form->Data.TvOrderList[size_t(form->Selection.SelectedChannelNumber - 1)];
  ASSERT_EQ(ChannelName(form->Data.WorkingImage, c), "RTL Televisio");
  ASSERT_TRUE(ChannelFavourite(form->Data.WorkingImage, c, 4));
  Answer(EditThisChannel1, {{"CheckBox3", "0"}});
  const ImageBuffer& img = form->Data.WorkingImage;
  EXPECT_FALSE(ChannelFavourite(img, c, 1));
  EXPECT_TRUE(ChannelFavourite(img, c, 4));
  EXPECT_EQ(ChannelProvider(img, c), 0);
}

// The skip box stands beside the lock, shows the channel's skip flag and
// stores what a press makes of it, with no other bit of the record.
TEST_F(DialogTest, TheSkipBoxBesideTheLockShowsAndStoresTheSkipFlag) {
  struct Case {
    int row;  // in the first transponder's channel grid
    bool skipped;
  };
  const Case cases[] = {{4, true} /* WDR Koeln */, {1, false} /* Das Erste */};
  OpenDemo(kVersion15);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.row);
    Click(StringGrid3, 1, k.row);
    const int c = form->Data.TvOrderList[size_t(k.row - 1)];
    ASSERT_EQ(ChannelSkip(form->Data.WorkingImage, c), k.skipped);
    const ImageBuffer before = form->Data.WorkingImage;
    ui.Dialogs.push_back([&](QDialog& dialog) {
      auto* lock = dialog.findChild<QCheckBox*>("CheckBox1");
      auto* skip = dialog.findChild<QCheckBox*>("CheckBox2");
      ASSERT_TRUE(lock && skip);
      EXPECT_TRUE(skip->isVisible());
      EXPECT_EQ(skip->text(), "Skip");
      EXPECT_EQ(skip->isChecked(), k.skipped);
      EXPECT_EQ(skip->geometry().center().y(), lock->geometry().center().y());
      EXPECT_GT(skip->x(), lock->x());
      PressCheckBox(*skip);
      EXPECT_EQ(skip->isChecked(), !k.skipped);
      dialog.findChild<QPushButton*>("Button1")->click();
    });
    EditThisChannel1->trigger();
    const ImageBuffer& after = form->Data.WorkingImage;
    EXPECT_EQ(ChannelSkip(after, c), !k.skipped);
    EXPECT_EQ(ChangedOffsets(before, after), std::vector<size_t>{Channel(c) + 12});
    EXPECT_EQ(after.U8(Channel(c) + 12) ^ before.U8(Channel(c) + 12), 0x10);
    EXPECT_EQ(Undo1->text(), "&Undo Edit Channel");
  }
}

// The name field takes the 13 characters the record keeps and no more.
TEST_F(DialogTest, TheNameFieldTakesNoMoreThanTheRecordKeeps) {
  OpenDemo(kVersion15);
  Click(StringGrid3, 1, 1);
  const int c = form->Data.TvOrderList[0];
  QString shown;
  ui.Dialogs.push_back([&](QDialog& dialog) {
    auto* name = dialog.findChild<QLineEdit*>("Edit2");
    ASSERT_NE(name, nullptr);
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, "Twenty characters!!!");
    shown = name->text();
    dialog.findChild<QPushButton*>("Button1")->click();
  });
  EditThisChannel1->trigger();
  EXPECT_EQ(shown, "Twenty charac");
  EXPECT_EQ(ChannelName(form->Data.WorkingImage, c), "Twenty charac");
}

// --- Transponder dialog ----------------------------------------------------

struct TransponderCase {
  const char* title;
  std::vector<Entry> entries;
  QString message = {};  // empty: "OK" stores
  uint16_t word0 = 0, frequency = 0, symbolRate = 0;
};

void PrintTo(const TransponderCase& c, std::ostream* os) {
  *os << c.title;
}

class TransponderDialog : public DialogTest,
                          public ::testing::WithParamInterface<TransponderCase> {};

TEST_P(TransponderDialog, OkStoresTheRecordOrNothing) {
  const TransponderCase& k = GetParam();
  OpenDemo(kVersion15);
  Click(StringGrid2, 1, 1);  // transponder 0 of ASTRA 19E, horizontal
  ImageBuffer before = form->Data.WorkingImage;
  Answer(EditThisTransponder, k.entries);
  EXPECT_EQ(LastCaption(), "Edit Transponder");
  const ImageBuffer& after = form->Data.WorkingImage;
  if (!k.message.isEmpty()) {
    EXPECT_EQ(ui.Messages(), std::vector<QString>{k.message});
    EXPECT_TRUE(after == before);
    return;
  }
  EXPECT_TRUE(OnlyFieldsChanged(ChangedOffsets(before, after), {{Transponder(0), 6}}));
  EXPECT_EQ(TransponderWord0(after, 0), k.word0);
  EXPECT_EQ(TransponderFrequency(after, 0), k.frequency);
  EXPECT_EQ(TransponderSymbolRate(after, 0), k.symbolRate);
  EXPECT_EQ(Row(StringGrid2, 1),
            (QStringList{"1", QString::number(k.frequency), QString::number(k.symbolRate),
                         k.word0 & 0x1000 ? " H" : "       V", "0"}));
  EXPECT_EQ(Undo1->text(), "&Undo Edit Transponder");
  Undo1->trigger();
  EXPECT_TRUE(form->Data.WorkingImage == before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransponderDialog,
    ::testing::Values(
        TransponderCase{"frequency and symbol rate",
                        {{"Edit3", "12000"}, {"Edit4", "30000"}},
                        {},
                        0x1000,
                        12000,
                        30000},
        TransponderCase{
            "vertical keeps the satellite", {{"ComboBox7", "Ver"}}, {}, 0x0000, 11836, 27500},
        TransponderCase{"the largest frequency", {{"Edit3", "65535"}}, {}, 0x1000, 65535, 27500},
        TransponderCase{"a frequency above 65535 is refused",
                        {{"Edit3", "99999"}},
                        "'99999' is out of range: 0 to 65535"},
        TransponderCase{"a bad symbol rate stores no frequency",
                        {{"Edit3", "12000"}, {"Edit4", "27.5"}},
                        "'27.5' is not a valid integer value"}));

TEST_F(DialogTest, AnAddedTransponderTakesTheFirstFreeRecord) {
  OpenDemo(kVersion15);
  Click(StringGrid1, 1, 6);  // THOR 1W, satellite 5, one transponder
  ImageBuffer before = form->Data.WorkingImage;
  int t = 16;  // the demo uses records 0..15
  ASSERT_EQ(TransponderSatellite(before, t), 63);
  Answer(EditThisTransponder, {});  // Thor's transponder is horizontal
  Answer(form->findChild<QAction*>("AddANewTransponder2"),
         {{"Edit3", "10872"}, {"Edit4", "25000"}});
  EXPECT_EQ(LastCaption(), "Add Transponder");
  EXPECT_EQ(TransponderWord0(form->Data.WorkingImage, t), 0x1005);  // the polarity shown last
  EXPECT_EQ(TransponderFrequency(form->Data.WorkingImage, t), 10872);
  EXPECT_EQ(StringGrid2->RowCount(), 3);
  EXPECT_EQ(Row(StringGrid2, 2), (QStringList{"2", "10872", "25000", " H", "16"}));
  EXPECT_EQ(Undo1->text(), "&Undo Add Transponder");
  Undo1->trigger();
  EXPECT_TRUE(form->Data.WorkingImage == before);
}

TEST_F(DialogTest, AddingNeedsNumbersAndAFreeRecord) {
  OpenThroughDialog(WriteDocument(kVersion15, [](UserData& d) {
    for (int t = 16; t < layout::kTransponderCount; ++t)
      SetTransponderSatellite(d.WorkingImage, t, 11);
  }));
  ImageBuffer before = form->Data.WorkingImage;
  QAction* add = form->findChild<QAction*>("AddANewTransponder2");
  Answer(add, {{"Edit3", "10872"}, {"Edit4", "25000"}});
  Answer(add, {});
  EXPECT_EQ(ui.Messages(),
            (std::vector<QString>{"Transponder data full!", "Transponder data full!"}));
  EXPECT_TRUE(form->Data.WorkingImage == before);

  ui.Log.clear();
  Click(StringGrid2, 1, 1);
  ui.Answers.push_back(BoxAnswer::Ok);
  DeleteThisTrnasponder->trigger();
  Answer(add, {});  // both fields empty
  EXPECT_EQ(ui.Messages(), std::vector<QString>{"'' is not a valid integer value"});
}

// --- Antenna dialog --------------------------------------------------------

struct AntennaCase {
  const char* title;
  int row;  // antenna grid row
  std::vector<Entry> entries;
  QString message = {};  // a refused "OK"
  // Checks the antenna record after "OK" against the one before it.
  std::function<bool(const ImageBuffer& before, const ImageBuffer& after, int a)> holds = {};
};

void PrintTo(const AntennaCase& c, std::ostream* os) {
  *os << c.title;
}

class AntennaDialog : public DialogTest, public ::testing::WithParamInterface<AntennaCase> {};

uint16_t SettingsWord(const ImageBuffer& img, int a) {
  return img.U16(layout::Antenna(a) + 4);
}

TEST_P(AntennaDialog, OkStoresTheAntennaOrNothing) {
  const AntennaCase& k = GetParam();
  OpenDemo(kVersion15);
  Click(StringGrid1, 1, k.row);
  int a = k.row - 1;
  ImageBuffer before = form->Data.WorkingImage;
  Answer(form->findChild<QAction*>("EditAntennaData1"), k.entries);
  EXPECT_EQ(LastCaption(), "Antenna Edit");
  const ImageBuffer& after = form->Data.WorkingImage;
  if (!k.message.isEmpty()) {
    EXPECT_EQ(ui.Messages(), std::vector<QString>{k.message});
    EXPECT_TRUE(after == before);
    return;
  }
  EXPECT_TRUE(ui.Messages().empty());
  // Bytes +7, +10 and +11 are not the dialog's.
  size_t r = layout::Antenna(a);
  EXPECT_TRUE(OnlyFieldsChanged(ChangedOffsets(before, after), {{r, 7}, {r + 8, 2}}));
  EXPECT_TRUE(k.holds(before, after, a));
  EXPECT_EQ(Row(StringGrid1, k.row), AntennaRowTexts(after, a));
  if (after == before) {
    EXPECT_FALSE(Undo1->isEnabled());  // an unchanged antenna is no step
    return;
  }
  EXPECT_EQ(Undo1->text(), "&Undo Edit Antenna");
  Undo1->trigger();
  EXPECT_TRUE(form->Data.WorkingImage == before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AntennaDialog,
    ::testing::Values(
        AntennaCase{"Port C writes 0xA into bits 1-3 and keeps the others",
                    6,
                    {{"ComboBox6", "Port C"}},
                    {},
                    [](const ImageBuffer& b, const ImageBuffer& img, int a) {
                      return (SettingsWord(img, a) & 0x000E) == 0xA &&
                             (SettingsWord(img, a) & ~0x000E) == (SettingsWord(b, a) & ~0x000E);
                    }},
        AntennaCase{"None clears bits 1-3; a Universal LNB loses its tone",
                    1,
                    {{"ComboBox6", "None"}},
                    {},
                    [](const ImageBuffer& b, const ImageBuffer& img, int a) {
                      return (SettingsWord(img, a) & 0x00CE) == 0 &&
                             (SettingsWord(img, a) & ~0x00CE) == (SettingsWord(b, a) & ~0x00CE);
                    }},
        AntennaCase{"0 KHz shows and stays",
                    6,
                    {},
                    {},
                    [](const ImageBuffer& b, const ImageBuffer& img, int a) {
                      return AntennaTone(b, a) == 1 && img == b;
                    }},
        AntennaCase{"Universal forces 9750, 10600 and no tone",
                    6,
                    {{"Edit1", "10000"}, {"ComboBox5", "22 KHz"}, {"ComboBox4", "Universal"}},
                    {},
                    [](const ImageBuffer&, const ImageBuffer& img, int a) {
                      return AntennaLnbUniversal(img, a) && AntennaLnbFrequency1(img, a) == 9750 &&
                             AntennaLnbFrequency2(img, a) == 10600 && AntennaTone(img, a) == 0;
                    }},
        AntennaCase{"back to Normal keeps the Universal frequencies to edit",
                    1,
                    {{"ComboBox4", "Normal"}, {"Edit2", "10750"}},
                    {},
                    [](const ImageBuffer&, const ImageBuffer& img, int a) {
                      return !AntennaLnbUniversal(img, a) && AntennaLnbFrequency1(img, a) == 9750 &&
                             AntennaLnbFrequency2(img, a) == 10750;
                    }},
        AntennaCase{"no satellite stays none",
                    7,
                    {{"ComboBox2", "Fixed"}},
                    {},
                    [](const ImageBuffer&, const ImageBuffer& img, int a) {
                      return AntennaSatellite(img, a) == 63;
                    }},
        AntennaCase{"another satellite and antenna type",
                    6,
                    {{"ComboBox3", "HOTBIRD"}, {"ComboBox2", "Fixed"}},
                    {},
                    [](const ImageBuffer& b, const ImageBuffer& img, int a) {
                      return AntennaSatellite(img, a) == 1 && !AntennaIsDiseqc12(img, a) &&
                             (img.U16(layout::Antenna(a) + 8) & ~0x000C) ==
                                 (b.U16(layout::Antenna(a) + 8) & ~0x000C);
                    }},
        AntennaCase{"a frequency above 65535 is refused",
                    6,
                    {{"Edit1", "70000"}},
                    "'70000' is out of range: 0 to 65535"},
        AntennaCase{"a bad second frequency stores nothing",
                    6,
                    {{"ComboBox6", "Port D"}, {"Edit1", "9000"}, {"Edit2", "1O600"}},
                    "'1O600' is not a valid integer value"}));

TEST_F(DialogTest, TheAntennaDialogFollowsTheLnbType) {
  OpenDemo(kVersion15);
  Click(StringGrid1, 1, 6);
  ui.Dialogs.push_back([](QDialog& dialog) {
    auto* edit1 = dialog.findChild<QLineEdit*>("Edit1");
    auto* tone = dialog.findChild<QComboBox*>("ComboBox5");
    EXPECT_TRUE(edit1->isEnabled());
    EXPECT_EQ(tone->currentText(), "0 KHz");
    Enter({{"ComboBox4", "Universal"}}, false)(dialog);
    EXPECT_FALSE(edit1->isEnabled());
    EXPECT_FALSE(tone->isEnabled());
  });
  ImageBuffer before = form->Data.WorkingImage;
  form->findChild<QAction*>("EditAntennaData1")->trigger();
  EXPECT_TRUE(form->Data.WorkingImage == before);  // cancelled
  EXPECT_EQ(GroupBox2->title(), "Transponder [ THOR 1W ] ");
}

TEST_F(DialogTest, ANewSatelliteShowsItsTransponders) {
  OpenDemo(kVersion15);
  Click(StringGrid1, 1, 1);
  Answer(form->findChild<QAction*>("EditAntennaData1"), {{"ComboBox3", "HOTBIRD"}});
  EXPECT_EQ(GroupBox2->title(), "Transponder [ HOTBIRD ] ");
  EXPECT_EQ(StringGrid2->Cells(4, 1), "7");
}

// --- Satellite name --------------------------------------------------------

struct SatelliteNameCase {
  const char* title;
  int row;
  std::optional<QString> answer;
  std::string stored;  // the satellite's name afterwards; empty: nothing stored
};

void PrintTo(const SatelliteNameCase& c, std::ostream* os) {
  *os << c.title;
}

class SatelliteNameEdit : public DialogTest,
                          public ::testing::WithParamInterface<SatelliteNameCase> {};

TEST_P(SatelliteNameEdit, StoresTheTrimmedNameWhenItChanged) {
  const SatelliteNameCase& k = GetParam();
  OpenDemo(kVersion15);
  Click(StringGrid1, 1, k.row);
  ImageBuffer before = form->Data.WorkingImage;
  ui.Inputs.push_back(k.answer);
  form->findChild<QAction*>("EditSatelliteName1")->trigger();
  ASSERT_EQ(ui.Log.back().kind, ScriptedUi::Kind::Input);
  EXPECT_EQ(ui.Log.back().caption, "Edit Satellite Name");
  if (k.stored.empty()) {
    EXPECT_TRUE(form->Data.WorkingImage == before);
    EXPECT_FALSE(Undo1->isEnabled());
    return;
  }
  int s = AntennaSatellite(before, k.row - 1);
  EXPECT_EQ(SatelliteName(form->Data.WorkingImage, s), k.stored);
  EXPECT_TRUE(OnlyFieldsChanged(ChangedOffsets(before, form->Data.WorkingImage),
                                {{layout::Satellite(s), 10}}));
  EXPECT_EQ(StringGrid1->Cells(1, k.row), QString::fromStdString(k.stored));
  EXPECT_EQ(Undo1->text(), "&Undo Edit Satellite Name");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SatelliteNameEdit,
    ::testing::Values(
        SatelliteNameCase{"blanks go and a long name is cut to 9", 2, "  HOTBIRD13EAST  ",
                          "HOTBIRD13"},
        SatelliteNameCase{"a short name", 1, "ASTRA", "ASTRA"},
        SatelliteNameCase{"the unchanged name writes nothing", 1, "ASTRA 19E", ""},
        SatelliteNameCase{"blanks around the unchanged name write nothing", 1, " ASTRA 19E ", ""},
        SatelliteNameCase{"cancel writes nothing", 1, std::nullopt, ""},
        SatelliteNameCase{"an antenna without satellite has no name to write", 7, "NEW", ""}));

}  // namespace
}  // namespace vantor::test
