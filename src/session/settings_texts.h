#pragma once

#include <string>
#include <vector>

#include "image/image_fields.h"

namespace vantor {

// A drop-down list of the settings page that the user can change: its
// label, its items (the stored value is the item index) and its field.
struct SettingListText {
  const char* label;
  std::vector<std::string> items;
  bool isWord;
  SettingByte byte;
  SettingWord word;

  // The field's value in the second copy, which the page shows.
  uint16_t Value(const ImageBuffer& img) const;
  // The item text of `value`, or the number where the list has no such item.
  std::string ItemText(uint16_t value) const;
};

// The settings page's changeable lists in the order of the page.
const std::vector<SettingListText>& ChangeableSettingLists();

}  // namespace vantor
