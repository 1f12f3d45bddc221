#pragma once

#include <cstdint>
#include <vector>

#include "image/image_layout.h"
#include "image/user_data.h"

namespace vantor {

// True when an order-list entry names a channel record; empty entries and
// anything a faulty caller left there do not.
inline bool HoldsRecord(uint16_t entry) {
  return entry < layout::kChannelCount;
}

// The TV or radio order list and its count.
inline ChannelOrderList& OrderList(UserData& d, bool isTv) {
  return isTv ? d.TvOrderList : d.RadioOrderList;
}
inline const ChannelOrderList& OrderList(const UserData& d, bool isTv) {
  return isTv ? d.TvOrderList : d.RadioOrderList;
}
inline int32_t& OrderCount(UserData& d, bool isTv) {
  return isTv ? d.TvCount : d.RadioCount;
}
inline int32_t OrderCount(const UserData& d, bool isTv) {
  return isTv ? d.TvCount : d.RadioCount;
}

// The records the TV or radio list names, in list order; entries that name
// no record are left out.
std::vector<uint16_t> ListedRecords(const UserData& d, bool isTv);

// Puts `records` at the head of the list, numbered from 1, and empties the
// entries they no longer fill.
void StoreListOrder(UserData& d, bool isTv, const std::vector<uint16_t>& records);

// Rebuilds both channel order lists and their counts from the channel table
// and the channel type table of the working image.
void RebuildOrderLists(UserData& d);

// Rewrites the channel table, the type table and the provider table in list
// order (radio first, then TV), frees the remaining records, writes the total
// into both settings copies and rebuilds the lists.
void StoreChannelOrder(UserData& d);
// The same, with `scratch` holding the copy of the working image that the
// records are read from, so that repeated saves allocate nothing.
void StoreChannelOrder(UserData& d, ImageBuffer& scratch);

// Frees the record at 1-based position `position` of the TV or radio list
// and empties that entry; the count is not changed (CompactOrderLists does).
void ClearChannel(UserData& d, bool isTv, int position);

// Closes the gaps ClearChannel leaves and renumbers the channels that move.
void CompactOrderLists(UserData& d);

// The lowest channel record index from `from` on whose channel number is 0
// or above 4000, or -1 when every such record is in use.
int FindFreeChannelSlot(const ImageBuffer& img, int from = 0);

}  // namespace vantor
