#pragma once

#include "image/user_data.h"

namespace vantor {

// Moves the channels at 1-based positions first..last of the TV or radio
// list, as one block in their order, so that the first of them gets number
// `to`; the channels in between close up behind or in front of the block.
// A block of one channel is the single-row move of a drag. Only the list and
// the channel numbers change. Returns false, changing nothing, when first >
// last or the block does not fit the list at its old or its new place.
bool MoveChannelRange(UserData& d, bool isTv, int first, int last, int to);

}  // namespace vantor
