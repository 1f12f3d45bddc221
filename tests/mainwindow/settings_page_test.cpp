/*
 * Tests the settings page (the widget named TabSheet3) by driving its controls as a user would:
 * list choices, typed favourite names, the password box, and values shown but not editable. Each
 * stored change is expected to write the same value at the same offset in both settings copies and
 * to be one undo step. Open loads a demo and shows page 2, and it must run before Control, because
 * Control searches only that page. Changed diffs the whole working image byte by byte against a
 * snapshot taken before the action, and OnlyInBothCopies uses that diff to test where the changes
 * landed.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "dialog_driver.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/image_version.h"
#include "window_fixture.h"

namespace vantor::test {
namespace {

// Both settings copies, so every check can run once for each copy.
constexpr SettingsCopy kCopies[] = {SettingsCopy::Main, SettingsCopy::Second};

class SettingsTest : public WindowTest {
 protected:
  // ASSERT_NE can only end this helper, not the test, so a missing page would surface later as
  // failures in Control.
  void Open(uint8_t version) {
    OpenDemo(version);
    ShowPage(2);
    page = Find<QWidget>("TabSheet3");
    ASSERT_NE(page, nullptr);
  }
  template <typename T>
  T* Control(const char* name) {
    // A missing control is recorded as a test failure with its name, and nullptr is returned.
    auto* control = page->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  // Types `text` over the box's text, key by key.
  void Type(const char* box, const QString& text) {
    // Select all plus Backspace clears the old text, and keyClicks then sends one key per
    // character. The box therefore sees every intermediate text, as it would from typing. Empty
    // text leaves the box empty.
    QLineEdit* edit = Control<QLineEdit>(box);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }
  // Offsets of a field in both copies.
  static std::vector<std::pair<size_t, size_t>> InBothCopies(size_t offset, size_t width) {
    // Example: offset 26 and width 2 give [kSettingsMain+26, kSettingsMain+28) and
    // [kSettingsSecond+26, kSettingsSecond+28).
    return {{layout::kSettingsMain + offset, width}, {layout::kSettingsSecond + offset, width}};
  }
  std::vector<size_t> Changed(const ImageBuffer& before) const {
    std::vector<size_t> changed;
    // Covers every byte of the image, so a stray write anywhere is caught.
    for (size_t i = 0; i < ImageBuffer::size(); ++i)
      if (before.U8(i) != form->Data.WorkingImage.U8(i)) changed.push_back(i);
    return changed;
  }
  // True when exactly the bytes of the field changed, in both copies.
  bool OnlyInBothCopies(const ImageBuffer& before, size_t offset, size_t width) {
    // Returns false as soon as a changed byte falls outside both ranges. It also returns true when
    // nothing changed, so callers check the stored value separately.
    for (size_t off : Changed(before)) {
      bool inside = false;
      for (auto [start, w] : InBothCopies(offset, width)) inside |= off >= start && off < start + w;
      if (!inside) return false;
    }
    return true;
  }

  QWidget* page = nullptr;
};

struct ListCase {
  const char* list;
  const char* item;
  size_t offset;
  size_t width;
  uint16_t stored;
  const char* step;
};

void PrintTo(const ListCase& c, std::ostream* os) {
  *os << c.list << " " << c.item;
}

class SettingsList : public SettingsTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(SettingsList, AChoiceIsOneStepWritingBothCopies) {
  const ListCase& k = GetParam();
  Open(kVersion15);
  // The copies differ before: the page's value overwrites the main copy too.
  ImageBuffer before = form->Data.WorkingImage;
  MakeEntry(*page, {k.list, k.item});
  const ImageBuffer& img = form->Data.WorkingImage;
  for (SettingsCopy copy : kCopies) {
    // The field sits at the same offset from each copy's base, and width 2 reads a 16-bit word.
    // Example: ComboBox15 "ON" must leave 1 in the word at offset 6 of both copies.
    size_t at = SettingsBase(copy) + k.offset;
    EXPECT_EQ(k.width == 2 ? img.U16(at) : img.U8(at), k.stored);
  }
  EXPECT_TRUE(OnlyInBothCopies(before, k.offset, k.width));
  // The undo label is the case's step name after "&Undo ".
  EXPECT_EQ(Undo1->text(), QString("&Undo ") + k.step);
  Undo1->trigger();
  // One undo must restore the whole image, which proves the choice was a single step covering both
  // copies.
  EXPECT_TRUE(form->Data.WorkingImage == before);
  // The page shows the undone value and stores nothing while it does.
  EXPECT_TRUE(Redo1->isEnabled());
  EXPECT_NE(Control<QComboBox>(k.list)->currentText(), k.item);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsList,
    ::testing::Values(ListCase{"ComboBox6", "Grass", 49, 1, 3, "Change OSD Color"},
                      ListCase{"ComboBox10", "PAL&NTSC", 36, 1, 2, "Change TV Type"},
                      ListCase{"ComboBox16", "OFF", 8, 2, 0, "Change Install Lock"},
                      ListCase{"ComboBox15", "ON", 6, 2, 1, "Change Parent Lock"},
                      ListCase{"ComboBox1", "Polish", 41, 1, 15, "Change OSD Language"},
                      ListCase{"ComboBox3", "Dutch", 58, 1, 20, "Change Audio 2st Language"},
                      ListCase{"ComboBox13", "Radio", 34, 1, 1, "Change Service Type"},
                      ListCase{"ComboBox7", "OFF", 40, 1, 0, "Change LNB Power"}));

// "ABCDEFGHIJKLMN" has 14 characters and is stored as its first 13, with a 0 in the byte after
// them. The allowed ranges 237–250 and 279–292 are 14-byte slots, 279 − 237 = 42 = 3 × 14, so Fav4
// lies three slots after Fav1.
TEST_F(SettingsTest, TypedNamesAreCutTo13CharactersInBothCopies) {
  Open(kVersion15);
  ImageBuffer before = form->Data.WorkingImage;
  Type("Edit4", "ABCDEFGHIJKLMN");  // radio Fav1
  Type("Edit17", "Jazz Club");      // radio Fav4
  const ImageBuffer& img = form->Data.WorkingImage;
  for (SettingsCopy copy : kCopies) {
    EXPECT_EQ(FavouriteName(img, copy, false, 1), "ABCDEFGHIJKLM");
    EXPECT_EQ(img.U8(SettingsBase(copy) + 237 + 13), 0);
    EXPECT_EQ(FavouriteName(img, copy, false, 4), "Jazz Club");
    EXPECT_EQ(FavouriteName(img, copy, false, 3), "Classic");
  }
  // The box keeps the full typed text; only the stored name is cut.
  EXPECT_EQ(Control<QLineEdit>("Edit4")->text(), "ABCDEFGHIJKLMN");
  for (size_t off : Changed(before)) {
    // Offset relative to the base of whichever copy holds the byte.
    size_t inCopy =
        off - (off >= layout::kSettingsSecond ? layout::kSettingsSecond : layout::kSettingsMain);
    EXPECT_TRUE((inCopy >= 237 && inCopy < 251) || (inCopy >= 279 && inCopy < 293)) << off;
  }
  // The keys typed into one box are one step.
  EXPECT_EQ(Undo1->text(), "&Undo Change Fav4 Name");
  Undo1->trigger();
  EXPECT_EQ(FavouriteName(img, SettingsCopy::Main, false, 4), "Jazz");
  EXPECT_EQ(FavouriteName(img, SettingsCopy::Main, false, 1), "ABCDEFGHIJKLM");
  EXPECT_EQ(Undo1->text(), "&Undo Change Fav1 Name");
  Undo1->trigger();
  EXPECT_FALSE(Undo1->isEnabled());
  EXPECT_TRUE(form->Data.WorkingImage == before);
  // After both undos, the box shows the demo's Fav1 name again.
  EXPECT_EQ(Control<QLineEdit>("Edit4")->text(), "Pop");
}

TEST_F(SettingsTest, UnnamedGroupsShowAndStoreTheirDefaultNameOnLoad) {
  Open(kVersion15);
  // The demo leaves TV group 6 and radio group 5 unnamed.
  EXPECT_EQ(Control<QLineEdit>("Edit16")->text(), "Favorite 6");
  EXPECT_EQ(Control<QLineEdit>("Edit18")->text(), "Favorite 5");
  for (SettingsCopy copy : kCopies) {
    EXPECT_EQ(FavouriteName(form->Data.WorkingImage, copy, true, 6), "Favorite 6");
    EXPECT_EQ(FavouriteName(form->Data.WorkingImage, copy, false, 5), "Favorite 5");
  }
  EXPECT_FALSE(form->IsModified());
  EXPECT_EQ(Control<QLabel>("VersionLabel")->text(), "1.5");
}

TEST_F(SettingsTest, LayoutsWithThreeGroupsHideAndKeepFav4To6) {
  Open(kVersion15);
  // Opening 1.4 after 1.5 leaves the 1.5 names in the boxes that are now hidden.
  Open(kVersion14);
  for (const char* box : {"Edit12", "Edit15", "Edit16", "Edit17", "Edit18", "Edit19"})
    EXPECT_FALSE(Control<QLineEdit>(box)->isVisibleTo(page)) << box;
  EXPECT_TRUE(Control<QLineEdit>("Edit3")->isVisibleTo(page));
  // The hidden boxes still hold the other document's names; its fields
  // keep what the file gave them (nothing: the layout has no room for them).
  EXPECT_EQ(Control<QLineEdit>("Edit12")->text(), "Sports");
  for (int n = 4; n <= 6; ++n) {
    EXPECT_EQ(FavouriteName(form->Data.WorkingImage, SettingsCopy::Second, true, n), "");
    EXPECT_EQ(FavouriteName(form->Data.WorkingImage, SettingsCopy::Main, false, n), "");
  }
  EXPECT_EQ(Control<QLabel>("VersionLabel")->text(), "1.4");
}

TEST_F(SettingsTest, ShownOnlyFieldsAndValuesBeyondTheLists) {
  // The document is written with values the page cannot pick from its lists. The page must show
  // them without failing. Controls it only displays are disabled, and a language outside the list
  // leaves the combo box with no current index (-1).
  OpenThroughDialog(WriteDocument(kVersion15, [](UserData& d) {
    for (SettingsCopy copy : kCopies) {
      SetSetting(d.WorkingImage, copy, SettingWord::StartOnChannel, 0x8005);
      SetSetting(d.WorkingImage, copy, SettingByte::OsdLanguage, 16);
      SetSetting(d.WorkingImage, copy, SettingByte::Volume, 23);
    }
  }));
  page = Find<QWidget>("TabSheet3");
  EXPECT_EQ(Control<QLineEdit>("Edit11")->text(), "5");
  EXPECT_EQ(Control<QComboBox>("ComboBox11")->currentText(), "TV");
  EXPECT_FALSE(Control<QComboBox>("ComboBox11")->isEnabled());
  EXPECT_EQ(Control<QComboBox>("ComboBox1")->currentIndex(), -1);
  EXPECT_EQ(Control<QLineEdit>("Edit13")->text(), "23");
  EXPECT_FALSE(Control<QLineEdit>("Edit13")->isEnabled());
}

TEST_F(SettingsTest, ThePasswordIsCheckedWhenTheBoxIsLeft) {
  Open(kVersion15);
  ui.Log.clear();
  ImageBuffer before = form->Data.WorkingImage;
  QLineEdit* box = Control<QLineEdit>("Edit14");
  uint16_t old = Setting(before, SettingsCopy::Second, SettingWord::Password);
  // An empty or out-of-range password is rejected on Return with a message, and the image is not
  // touched. Nothing is checked while keys are typed.
  Type("Edit14", "");
  EXPECT_TRUE(ui.Log.empty());  // no message while typing
  QTest::keyClick(box, Qt::Key_Return);
  Type("Edit14", "70000");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(ui.Messages(), (std::vector<QString>{"'' is not a valid integer value",
                                                 "'70000' is out of range: 0 to 65535"}));
  EXPECT_TRUE(form->Data.WorkingImage == before);
  EXPECT_EQ(Setting(form->Data.WorkingImage, SettingsCopy::Main, SettingWord::Password), old);

  Type("Edit14", "4321");
  // Moving focus away commits the text, as Return would. 4321 lands in the 2-byte field at offset
  // 26 of both copies.
  Control<QComboBox>("ComboBox6")->setFocus();  // leaving the box
  for (SettingsCopy copy : kCopies)
    EXPECT_EQ(Setting(form->Data.WorkingImage, copy, SettingWord::Password), 4321);
  EXPECT_TRUE(OnlyInBothCopies(before, 26, 2));
  EXPECT_EQ(Undo1->text(), "&Undo Change Password");
  Undo1->trigger();
  // Undo also puts the old number back into the box.
  EXPECT_EQ(box->text(), QString::number(old));
  EXPECT_TRUE(form->Data.WorkingImage == before);
}

}  // namespace
}  // namespace vantor::test
