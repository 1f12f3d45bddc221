/*
 * Sorts both the radio and TV lists by one key: name, lock or a favourite group, antenna or
 * transponder. Each sort reads the list's records in list order, reorders them with a stable
 * algorithm so equal keys keep their order, and writes the order back with StoreListOrder.
 * ColumnSortKey maps a grid column to a key, allowing for documents without favourite groups 4-6.
 */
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

bool IsGroupFourToSix(SortKey key) {
  return key >= SortKey::Fav4 && key <= SortKey::Fav6;
}

void SortByName(UserData& d, bool isTv, bool descending) {
  Records records = ListedRecords(d, isTv);
  // Radio names are upper-cased in the image before they are keyed, so that change to the names is
  // part of the sort itself.
  if (!isTv && SortCapitalisesRadioNames(d, SortKey::Name))
    for (uint16_t c : records) UpperCaseChannelName(d.WorkingImage, c);
  std::vector<std::pair<std::string, uint16_t>> keyed;
  keyed.reserve(records.size());
  for (uint16_t c : records) keyed.emplace_back(ChannelName(d.WorkingImage, c), c);
  // std::string compares its bytes as unsigned values, a prefix first.
  std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto& a, const auto& b) {
    // Descending swaps the operands rather than reversing the result, so stable_sort keeps equal
    // names in list order either way.
    return descending ? b.first < a.first : a.first < b.first;
  });
  for (size_t i = 0; i < keyed.size(); ++i) records[i] = keyed[i].second;
  StoreListOrder(d, isTv, records);
}

bool HasFlag(const ImageBuffer& img, int c, SortKey key) {
  return key == SortKey::Lock ? ChannelLock(img, c)
                              : ChannelFavourite(img, c, int(key) - int(SortKey::Fav1) + 1);
}

void SortByFlag(UserData& d, bool isTv, SortKey key) {
  Records records = ListedRecords(d, isTv);
  // Flagged channels move to the front and the others after them, each group in its list order.
  std::stable_partition(records.begin(), records.end(),
                        [&](uint16_t c) { return HasFlag(d.WorkingImage, c, key); });
  StoreListOrder(d, isTv, records);
}

int Index(const ImageBuffer& img, int c, SortKey key) {
  return key == SortKey::Antenna ? ChannelAntenna(img, c) : ChannelTransponder(img, c);
}

void SortByIndex(UserData& d, bool isTv, SortKey key) {
  Records records = ListedRecords(d, isTv);
  std::stable_sort(records.begin(), records.end(), [&](uint16_t a, uint16_t b) {
    return Index(d.WorkingImage, a, key) < Index(d.WorkingImage, b, key);
  });
  StoreListOrder(d, isTv, records);
}

bool IsSortKey(SortKey key) {
  return key == SortKey::Name || (key >= SortKey::Lock && key <= SortKey::Antenna) ||
         key == SortKey::Transponder;
}

}  // namespace

SortKey FavouriteSortKey(int group) {
  // Group 1 gives Fav1, and group n the key n - 1 places after it.
  return SortKey(int(SortKey::Fav1) + group - 1);
}

bool SortChannels(UserData& d, SortKey key, bool descending) {
  // Keys that cannot be sorted, and groups 4-6 in a three-group document, are refused before
  // anything changes.
  if (!IsSortKey(key)) return false;
  if (IsGroupFourToSix(key) && !HasSixFavourites(d.Variant)) return false;
  // The radio list is sorted first, then the TV list, each on its own.
  for (bool isTv : {false, true}) {
    if (key == SortKey::Name)
      SortByName(d, isTv, descending);
    else if (key == SortKey::Antenna || key == SortKey::Transponder)
      SortByIndex(d, isTv, key);
    else
      SortByFlag(d, isTv, key);
  }
  return true;
}

bool SortCapitalisesRadioNames(const UserData& d, SortKey key) {
  // A radio list of fewer than two channels is not capitalised.
  return key == SortKey::Name && ListedRecords(d, false).size() >= 2;
}

SortKey ColumnSortKey(int column, const ImageVariant& v) {
  // The column index is taken directly as a SortKey value.
  const SortKey key = SortKey(column);
  // Without groups 4-6 the grid shows " Ant.", "  Satellite" and "TP Id" in
  // columns 11 to 13.
  if (IsGroupFourToSix(key) && !HasSixFavourites(v)) {
    if (key == SortKey::Fav4) return SortKey::Antenna;
    if (key == SortKey::Fav6) return SortKey::Transponder;
    return SortKey::None;
  }
  // Any other column gives None.
  return IsSortKey(key) ? key : SortKey::None;
}

}  // namespace vantor
