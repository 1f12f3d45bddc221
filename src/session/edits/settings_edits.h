#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "image/image_fields.h"
#include "image/user_data.h"

namespace vantor {

// The settings changes of the settings page. Each stores into both copies
// of the system settings and returns true.

// A drop-down list's item index into its settings field.
bool StoreSettingItem(UserData& d, SettingByte field, uint8_t index);
bool StoreSettingItem(UserData& d, SettingWord field, uint16_t index);

inline constexpr int kFavouriteNameLength = 13;

// Favourite group `group` (1..6) of the TV or radio groups; `name` is
// Latin-1 and cut to 13 characters.
bool StoreFavouriteName(UserData& d, bool tv, int group, std::string_view name);
bool StorePassword(UserData& d, uint16_t password);

// What a favourite-name box shows for a stored name (Latin-1): a name that
// starts with a blank stands for the unnamed group, "Favorite N".
std::string ShownFavouriteName(const ImageBuffer& img, bool tv, int group);

// The texts the settings page's boxes showed before it is filled with a
// document, as UTF-8.
struct SettingsPageTexts {
  std::string tvNames[6];
  std::string radioNames[6];
  std::string password;
};

// What filling the settings page stores: a name box whose text changes
// stores what it now shows ("Favorite N" for an unnamed group, at most 13
// characters) into both copies, and a password box whose text changes
// stores the password into both copies. Groups 4 to 6 only where the
// version has them.
void StoreSettingsPageFill(UserData& d, const SettingsPageTexts& before);

}  // namespace vantor
