#pragma once

#include <string>
#include <vector>

#include "image/composed_text.h"
#include "image/core_text.h"
#include "image/user_data.h"

namespace vantor {

// A channel as its list shows it: the list, its number (position + 1) and
// the channel record behind it.
struct ListedChannel {
  bool isTv = true;
  int number = 0;
  int record = -1;

  bool operator==(const ListedChannel&) const = default;
};

// Every channel of the TV or radio list, by number; entries that name no
// record are left out.
std::vector<ListedChannel> ListedChannels(const UserData& d, bool isTv);

// "TV" or "Radio", as the lines about channels start.
const char* ListLabel(bool isTv);
// Both labels, as words a composed line is filled with, and the pattern of
// ListedChannelText.
const std::vector<CorePattern>& ListedChannelPatterns();

// "TV" or "Radio" as a text of its own, translated where it is shown.
CoreText ListLabelText(bool isTv);

// "TV 12 Sky Cinema": the list, the number and the name as stored.
CoreText ListedChannelText(bool isTv, int number, std::string name);
CoreText ListedChannelText(const UserData& d, const ListedChannel& ch);

}  // namespace vantor
