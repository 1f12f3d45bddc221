#pragma once

#include "image/user_data.h"

namespace vantor {

// Deletes the channels at 1-based positions first..last of the TV or radio
// list (ClearChannel each, then CompactOrderLists); positions outside the
// list are skipped. Returns how many channels went.
int DeleteChannelRange(UserData& d, bool isTv, int first, int last);

}  // namespace vantor
