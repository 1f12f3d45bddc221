/*
 * Writes the settings page's edits into the working image, each into both settings copies, and
 * after the page is filled from a document stores only the favourite names and the password whose
 * box texts changed. Reads take the second copy, which is the copy the page shows.
 */
#include "session/edits/settings_edits.h"

#include "image/image_version.h"
#include "image/name_charset.h"

namespace vantor {

namespace {

constexpr SettingsCopy kBothCopies[] = {SettingsCopy::Main, SettingsCopy::Second};

}  // namespace

bool StoreSettingItem(UserData& d, SettingByte field, uint8_t index) {
  for (SettingsCopy copy : kBothCopies) SetSetting(d.WorkingImage, copy, field, index);
  return true;
}

bool StoreSettingItem(UserData& d, SettingWord field, uint16_t index) {
  for (SettingsCopy copy : kBothCopies) SetSetting(d.WorkingImage, copy, field, index);
  return true;
}

bool StoreFavouriteName(UserData& d, bool tv, int group, std::string_view name) {
  // substr clamps to the name's length, so a shorter name is stored whole; the cut counts bytes,
  // which in Latin-1 are characters.
  const std::string_view cut = name.substr(0, kFavouriteNameLength);
  for (SettingsCopy copy : kBothCopies) SetFavouriteName(d.WorkingImage, copy, tv, group, cut);
  return true;
}

bool StorePassword(UserData& d, uint16_t password) {
  return StoreSettingItem(d, SettingWord::Password, password);
}

std::string ShownFavouriteName(const ImageBuffer& img, bool tv, int group) {
  std::string name = FavouriteName(img, SettingsCopy::Second, tv, group);
  // Only a leading blank counts: a group 3 name that starts with ' ' shows as "Favorite 3", while
  // an empty stored name is returned empty.
  if (!name.empty() && name.front() == ' ') return "Favorite " + std::to_string(group);
  return name;
}

void StoreSettingsPageFill(UserData& d, const SettingsPageTexts& before) {
  const bool six = HasSixFavourites(d.Variant);
  for (bool tv : {true, false}) {
    for (int group = 1; group <= (six ? 6 : 3); ++group) {
      const std::string shown = ShownFavouriteName(d.WorkingImage, tv, group);
      const std::string& was = (tv ? before.tvNames : before.radioNames)[group - 1];
      if (was != Utf8OfName(shown)) StoreFavouriteName(d, tv, group, shown);
    }
  }
  const uint16_t password = Setting(d.WorkingImage, SettingsCopy::Second, SettingWord::Password);
  // The value stored is the one just read from the second copy, so this writes that copy's
  // password into both copies.
  if (before.password != std::to_string(password)) StorePassword(d, password);
}

}  // namespace vantor
