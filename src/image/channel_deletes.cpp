/*
 * Deletes channels from the TV or radio order lists. A range is turned into list positions and
 * handed to the same per-channel delete, which clears each position that holds a channel and then
 * compacts the lists once. Every position is read against the list as it was before the delete.
 */
#include "image/channel_deletes.h"

#include <algorithm>
#include <vector>

#include "image/image_layout.h"
#include "image/order_lists.h"

namespace vantor {

namespace {

// True when 1-based position `p` of the list holds a channel.
bool HoldsChannel(const UserData& d, bool isTv, int p) {
  // Positions beyond the list's count or kChannelCount hold nothing to clear.
  return p >= 1 && p <= std::min(OrderCount(d, isTv), layout::kChannelCount) &&
         HoldsRecord(OrderList(d, isTv)[size_t(p - 1)]);
}

}  // namespace

int DeleteChannelRange(UserData& d, bool isTv, int first, int last) {
  std::vector<ListedChannel> range;
  const int end = std::min({last, OrderCount(d, isTv), layout::kChannelCount});
  for (int p = std::max(first, 1); p <= end; ++p) range.push_back({isTv, p});
  return DeleteChannels(d, range);
}

int DeleteChannels(UserData& d, std::span<const ListedChannel> channels) {
  int deleted = 0;
  for (const ListedChannel& ch : channels) {
    if (!HoldsChannel(d, ch.isTv, ch.number)) continue;
    ClearChannel(d, ch.isTv, ch.number);
    ++deleted;
  }
  // Compacting only after all clears keeps the later positions valid while they are cleared; it
  // also runs when nothing was deleted.
  CompactOrderLists(d);
  return deleted;
}

}  // namespace vantor
