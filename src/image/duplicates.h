#pragma once

#include <vector>

#include "image/listed_channels.h"
#include "image/user_data.h"

namespace vantor {

// Channels of one list that the receiver tunes alike: the same own satellite
// (record +13 bits 0-5), the same transponder frequency and polarity (two
// transponder records with the same ones count as one) and the same program
// number. The original, first in list order, comes first; the others are
// its later copies, in list order.
struct DuplicateGroup {
  std::vector<ListedChannel> channels;
};

// The duplicate groups of the TV list, then of the radio list, each list in
// the order of the originals' numbers. Channels without a satellite (63) or
// whose transponder record is free take no part.
std::vector<DuplicateGroup> FindDuplicates(const UserData& d);

// Every later copy of those groups, TV before radio, each list by number.
std::vector<ListedChannel> LaterCopies(const UserData& d);

}  // namespace vantor
