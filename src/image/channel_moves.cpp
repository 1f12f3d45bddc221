#include "image/channel_moves.h"

#include <algorithm>

#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/order_lists.h"

namespace vantor {

bool MoveChannelRange(UserData& d, bool isTv, int first, int last, int to) {
  const int count = std::min(OrderCount(d, isTv), layout::kChannelCount);
  // Tested in this order so that no sum of the caller's numbers can overflow.
  if (first < 1 || last < first || last > count || to < 1 || to > count - (last - first))
    return false;
  const int length = last - first + 1;
  ChannelOrderList& list = OrderList(d, isTv);
  // Zero-based half-open span [begin, end) that the move rotates.
  const int begin = std::min(first, to) - 1;
  const int end = std::max(last, to + length - 1);
  if (to < first)
    std::rotate(list.begin() + begin, list.begin() + first - 1, list.begin() + end);
  else
    std::rotate(list.begin() + begin, list.begin() + last, list.begin() + end);
  for (int k = begin; k < end; ++k)
    if (HoldsRecord(list[k])) SetChannelNumber(d.WorkingImage, list[k], uint16_t(k + 1));
  return true;
}

}  // namespace vantor
