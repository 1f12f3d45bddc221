/*
 * Sorts each list by name through neighbouring exchanges, swapping channel numbers along with the
 * entries, then compacts the lists.
 */
#include "exchange_name_sort.h"

#include <string>
#include <utility>

#include "image/image_fields.h"
#include "image/order_lists.h"

namespace vantor::test {

namespace {

void ExchangePass(UserData& d, bool isTv, bool descending) {
  ImageBuffer& img = d.WorkingImage;
  ChannelOrderList& list = OrderList(d, isTv);
  const int n = OrderCount(d, isTv);
  // Passes never shorten, so each of the n - 1 passes visits every pair. With 0 or 1 entries
  // nothing runs and no radio name changes.
  for (int pass = 0; pass < n - 1; ++pass) {
    for (int j = 0; j < n - 1; ++j) {
      const uint16_t a = list[j];
      const uint16_t b = list[j + 1];
      if (!isTv) {
        // Names are capitalised in place before comparing, so every radio name a pass touches ends
        // in capitals.
        UpperCaseChannelName(img, a);
        UpperCaseChannelName(img, b);
      }
      const std::string nameA = ChannelName(img, a);
      const std::string nameB = ChannelName(img, b);
      if (descending ? nameA < nameB : nameA > nameB) {
        std::swap(list[j], list[j + 1]);
        // Numbers are exchanged with the entries, so each record keeps the number of its position.
        const uint16_t numberA = ChannelNumber(img, a);
        SetChannelNumber(img, a, ChannelNumber(img, b));
        SetChannelNumber(img, b, numberA);
      }
    }
  }
}

}  // namespace

void ExchangeNameSort(UserData& d, bool descending) {
  ExchangePass(d, false, descending);
  ExchangePass(d, true, descending);
  CompactOrderLists(d);
}

}  // namespace vantor::test
