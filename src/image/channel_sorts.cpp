#include "image/channel_sorts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "image/image_fields.h"
#include "image/image_version.h"
#include "image/order_lists.h"

namespace vantor {

namespace {

using Records = std::vector<uint16_t>;

constexpr int kSortByFav4 = kSortByFav1 + 3;
constexpr int kSortByFav6 = kSortByFav1 + 5;

void SortByName(UserData& d, bool isTv, bool descending) {
  Records records = ListedRecords(d, isTv);
  if (!isTv && SortCapitalisesRadioNames(d, kSortByName))
    for (uint16_t c : records) UpperCaseChannelName(d.WorkingImage, c);
  std::vector<std::pair<std::string, uint16_t>> keyed;
  keyed.reserve(records.size());
  for (uint16_t c : records) keyed.emplace_back(ChannelName(d.WorkingImage, c), c);
  // std::string compares its bytes as unsigned values, a prefix first.
  std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto& a, const auto& b) {
    return descending ? b.first < a.first : a.first < b.first;
  });
  for (size_t i = 0; i < keyed.size(); ++i) records[i] = keyed[i].second;
  StoreListOrder(d, isTv, records);
}

bool HasFlag(const ImageBuffer& img, int c, int code) {
  return code == kSortByLock ? ChannelLock(img, c)
                             : ChannelFavourite(img, c, code - kSortByFav1 + 1);
}

void SortByFlag(UserData& d, bool isTv, int code) {
  Records records = ListedRecords(d, isTv);
  std::stable_partition(records.begin(), records.end(),
                        [&](uint16_t c) { return HasFlag(d.WorkingImage, c, code); });
  StoreListOrder(d, isTv, records);
}

int Key(const ImageBuffer& img, int c, int code) {
  return code == kSortByAntenna ? ChannelAntenna(img, c) : ChannelTransponder(img, c);
}

void SortByKey(UserData& d, bool isTv, int code) {
  Records records = ListedRecords(d, isTv);
  std::stable_sort(records.begin(), records.end(), [&](uint16_t a, uint16_t b) {
    return Key(d.WorkingImage, a, code) < Key(d.WorkingImage, b, code);
  });
  StoreListOrder(d, isTv, records);
}

bool IsSortCode(int code) {
  return code == kSortByName || (code >= kSortByLock && code <= kSortByAntenna) ||
         code == kSortByTransponder;
}

}  // namespace

bool SortChannels(UserData& d, int code, bool descending) {
  if (!IsSortCode(code)) return false;
  if (code >= kSortByFav4 && code <= kSortByFav6 && !HasSixFavourites(d.Variant)) return false;
  for (bool isTv : {false, true}) {
    if (code == kSortByName)
      SortByName(d, isTv, descending);
    else if (code == kSortByAntenna || code == kSortByTransponder)
      SortByKey(d, isTv, code);
    else
      SortByFlag(d, isTv, code);
  }
  return true;
}

bool SortCapitalisesRadioNames(const UserData& d, int code) {
  return code == kSortByName && ListedRecords(d, false).size() >= 2;
}

int ColumnSortCode(int column, const ImageVariant& v) {
  // Without groups 4-6 the grid shows " Ant.", "  Satellite" and "TP Id" in
  // columns 11 to 13.
  if (column >= kSortByFav4 && column <= kSortByFav6 && !HasSixFavourites(v)) {
    if (column == kSortByFav4) return kSortByAntenna;
    if (column == kSortByFav6) return kSortByTransponder;
    return 0;
  }
  return IsSortCode(column) ? column : 0;
}

}  // namespace vantor
