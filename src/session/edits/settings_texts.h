#pragma once

#include <string>
#include <vector>

#include "image/image_fields.h"

namespace vantor {

// A drop-down list of the settings page: the control that shows it, its
// label, its items (the stored value is the item index) and its field.
// Lists that are not `changeable` only show their field.
struct SettingListText {
  const char* control;
  const char* label;
  std::vector<std::string> items;
  bool isWord;
  SettingByte byte;
  SettingWord word;
  bool changeable = true;
  int shift = 0;  // the start-on kind is bit 15 of its word

  // The field's value in the second copy, which the page shows.
  uint16_t Value(const ImageBuffer& img) const;
  // The item text of `value`, or the number where the list has no such item.
  std::string ItemText(uint16_t value) const;
};

// Every list of the settings page in the order of its groups: "System
// Setting" 0..11, "Status" 12 and 13, "Secret" 14 and 15.
const std::vector<SettingListText>& SettingLists();
// The lists the user can change, in the same order.
const std::vector<SettingListText>& ChangeableSettingLists();

}  // namespace vantor
