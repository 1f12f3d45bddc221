// What filling the settings page stores, given what its boxes showed.

#include "session/edits/settings_edits.h"

#include <gtest/gtest.h>

#include <memory>

#include "demo_images.h"
#include "image/image_fields.h"

namespace vantor::test {
namespace {

// The texts the boxes show for the document: a fill then stores nothing.
SettingsPageTexts ShownTexts(const UserData& d) {
  SettingsPageTexts t;
  for (int g = 1; g <= 6; ++g) {
    t.tvNames[g - 1] = ShownFavouriteName(d.WorkingImage, true, g);
    t.radioNames[g - 1] = ShownFavouriteName(d.WorkingImage, false, g);
  }
  t.password = std::to_string(Setting(d.WorkingImage, SettingsCopy::Second, SettingWord::Password));
  return t;
}

std::string Name(const UserData& d, SettingsCopy copy, bool tv, int group) {
  return FavouriteName(d.WorkingImage, copy, tv, group);
}

TEST(SettingsPageFill, StoresWhatAChangedBoxNowShowsIntoBothCopies) {
  struct Case {
    const char* what;
    uint8_t version;
    const char* stored;    // the second copy's name of TV group 2; the main copy holds "old"
    bool boxDiffers;       // the box showed another text before
    const char* expected;  // the main copy afterwards; a box that showed the text stores nothing
  };
  const Case cases[] = {
      {"unnamed group", kVersion15, " ", true, "Favorite 2"},
      {"unnamed group, box showed it", kVersion15, " x", false, "old"},
      {"named group", kVersion16, "Sport", true, "Sport"},
      {"named group, box showed it", kVersion16, "Sport", false, "old"},
  };
  for (const Case& c : cases) {
    auto d = LoadedDemo(c.version, 0);
    SetFavouriteName(d->WorkingImage, SettingsCopy::Second, true, 2, c.stored);
    SetFavouriteName(d->WorkingImage, SettingsCopy::Main, true, 2, "old");
    SettingsPageTexts before = ShownTexts(*d);
    if (c.boxDiffers) before.tvNames[1] = "something else";
    StoreSettingsPageFill(*d, before);
    const std::string second = c.boxDiffers ? c.expected : c.stored;
    EXPECT_EQ(Name(*d, SettingsCopy::Main, true, 2), c.expected) << c.what;
    EXPECT_EQ(Name(*d, SettingsCopy::Second, true, 2), second) << c.what;
  }
}

TEST(SettingsPageFill, GroupsFourToSixAndThePassword) {
  auto d = LoadedDemo(kVersion14, 0);
  SetFavouriteName(d->WorkingImage, SettingsCopy::Second, false, 5, " ");
  SetSetting(d->WorkingImage, SettingsCopy::Main, SettingWord::Password, 1);
  SetSetting(d->WorkingImage, SettingsCopy::Second, SettingWord::Password, 4321);
  auto before = std::make_unique<UserData>(*d);
  SettingsPageTexts empty;  // a page that showed nothing yet
  StoreSettingsPageFill(*d, empty);
  // "1.4" has three groups: group 5 is not shown, so nothing stores it.
  EXPECT_EQ(Name(*d, SettingsCopy::Second, false, 5), " ");
  EXPECT_EQ(Setting(d->WorkingImage, SettingsCopy::Main, SettingWord::Password), 4321);

  // A box that showed the password stores nothing.
  *d = *before;
  SettingsPageTexts shown = ShownTexts(*d);
  StoreSettingsPageFill(*d, shown);
  EXPECT_EQ(d->WorkingImage, before->WorkingImage);
}

TEST(SettingsPageFill, ComparesTheBoxTextAsUnicode) {
  auto d = LoadedDemo(kVersion15, 0);
  SetFavouriteName(d->WorkingImage, SettingsCopy::Second, true, 1, "Caf\xE9");
  SetFavouriteName(d->WorkingImage, SettingsCopy::Main, true, 1, "old");
  SettingsPageTexts before = ShownTexts(*d);
  before.tvNames[0] = "Caf\xC3\xA9";  // the box showed "Café"
  StoreSettingsPageFill(*d, before);
  EXPECT_EQ(Name(*d, SettingsCopy::Main, true, 1), "old");
  before.tvNames[0] = "Caf\xE9";  // not what a box shows
  StoreSettingsPageFill(*d, before);
  EXPECT_EQ(Name(*d, SettingsCopy::Main, true, 1), "Caf\xE9");
}

TEST(SettingsEdits, NamesAreCutToThirteenCharacters) {
  auto d = LoadedDemo(kVersion15, 0);
  StoreFavouriteName(*d, true, 3, "ABCDEFGHIJKLMNOPQ");
  for (SettingsCopy copy : {SettingsCopy::Main, SettingsCopy::Second})
    EXPECT_EQ(Name(*d, copy, true, 3), "ABCDEFGHIJKLM");
}

}  // namespace
}  // namespace vantor::test
