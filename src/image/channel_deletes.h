#pragma once

#include <span>

#include "image/listed_channels.h"
#include "image/user_data.h"

namespace vantor {

// Deletes the channels at 1-based positions first..last of the TV or radio
// list (ClearChannel each, then CompactOrderLists); positions outside the
// list are skipped. Returns how many channels went.
int DeleteChannelRange(UserData& d, bool isTv, int first, int last);

// Deletes the listed channels of either list (ClearChannel each, at the
// positions their numbers give, then CompactOrderLists once), as a range
// delete closes the lists up. Entries whose position holds no channel are
// skipped. Returns how many channels went.
int DeleteChannels(UserData& d, std::span<const ListedChannel> channels);

}  // namespace vantor
