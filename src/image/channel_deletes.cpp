#include "image/channel_deletes.h"

#include <algorithm>

#include "image/image_layout.h"
#include "image/order_lists.h"

namespace vantor {

int DeleteChannelRange(UserData& d, bool isTv, int first, int last) {
  const ChannelOrderList& list = OrderList(d, isTv);
  const int end = std::min({last, OrderCount(d, isTv), layout::kChannelCount});
  int deleted = 0;
  for (int p = std::max(first, 1); p <= end; ++p) {
    if (!HoldsRecord(list[p - 1])) continue;
    ClearChannel(d, isTv, p);
    ++deleted;
  }
  CompactOrderLists(d);
  return deleted;
}

}  // namespace vantor
