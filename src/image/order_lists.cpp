/*
 * Keeps the TV and radio order lists in step with the channel records of the working image. The
 * lists hold a record index per position; entries at or above kChannelCount are empty, and the
 * number stored in a record is its 1-based position. RebuildOrderLists derives the lists from the
 * records. StoreChannelOrder works the other way, physically reordering the records and then
 * rebuilding. ClearChannel followed by CompactOrderLists removes channels and closes the gaps.
 */
#include "image/order_lists.h"

#include <algorithm>

#include "image/image_fields.h"
#include "image/image_layout.h"

namespace vantor {

using layout::kChannelCount;
using layout::kChannelSize;

std::vector<uint16_t> ListedRecords(const UserData& d, bool isTv) {
  const ChannelOrderList& list = OrderList(d, isTv);
  // Capping at kChannelCount stops reading there even when the stored count is larger.
  const int count = std::min(OrderCount(d, isTv), layout::kChannelCount);
  std::vector<uint16_t> records;
  for (int k = 0; k < count; ++k)
    if (HoldsRecord(list[k])) records.push_back(list[k]);
  return records;
}

void StoreListOrder(UserData& d, bool isTv, const std::vector<uint16_t>& records) {
  ChannelOrderList& list = OrderList(d, isTv);
  int32_t& count = OrderCount(d, isTv);
  const int size = int(records.size());
  // Precondition: `records` holds at most kChannelCount entries; the loop writes them without
  // checking.
  for (int k = 0; k < size; ++k) {
    list[k] = records[k];
    SetChannelNumber(d.WorkingImage, records[k], uint16_t(k + 1));
  }
  // Empties the entries from the new size up to the old count, clamped to the table. With count 10
  // and size 6 it fills 6..10; with count 3 and size 6, oldEnd is 6 and nothing is filled.
  const int oldEnd = std::clamp(int(count), size, layout::kChannelCount);
  std::fill(list.begin() + size, list.begin() + oldEnd, kEmptyOrderEntry);
  count = size;
}

void RebuildOrderLists(UserData& d) {
  d.TvCount = 0;
  d.RadioCount = 0;
  d.TvOrderList.fill(kEmptyOrderEntry);
  d.RadioOrderList.fill(kEmptyOrderEntry);
  // Relies on every in-use record carrying a number from 1 to the list's length, since the number
  // is used directly as an index.
  for (int c = 0; c < kChannelCount; ++c) {
    if (!ChannelInUse(d.WorkingImage, c)) continue;
    int n = ChannelNumber(d.WorkingImage, c);
    if (ChannelIsRadio(d.WorkingImage, c)) {
      d.RadioOrderList[n - 1] = uint16_t(c);
      ++d.RadioCount;
    } else {
      d.TvOrderList[n - 1] = uint16_t(c);
      ++d.TvCount;
    }
  }
}

namespace {

// Copies record s of `source` with its type and provider entries into record
// d of the working image and numbers it.
void PlaceChannel(ImageBuffer& img, const ImageBuffer& source, int s, int d, int number) {
  img.CopyFrom(source, layout::Channel(s), layout::Channel(d), kChannelSize);
  SetChannelTypeWord(img, d, ChannelTypeWord(source, s));
  SetChannelProvider(img, d, ChannelProvider(source, s));
  SetChannelNumber(img, d, uint16_t(number));
}

}  // namespace

void StoreChannelOrder(UserData& d) {
  ImageBuffer scratch;
  StoreChannelOrder(d, scratch);
}

void StoreChannelOrder(UserData& d, ImageBuffer& scratch) {
  // Records are overwritten in place as they are placed, so they are read from this earlier copy.
  // Placing record 5 into slot 0 and then record 0 into slot 1 needs the original record 0, not
  // the one already replaced.
  scratch = d.WorkingImage;
  const ImageBuffer& source = scratch;
  ImageBuffer& img = d.WorkingImage;
  // The lists may only point at record indices; anything else (an entry a
  // caller left empty) would read outside the table, so it is skipped.
  int placed = 0;
  auto place = [&](const ChannelOrderList& list, int count) {
    for (int i = 0; i < count; ++i) {
      int s = list[i];
      if (s >= kChannelCount) continue;
      PlaceChannel(img, source, s, placed, i + 1);
      ++placed;
    }
  };
  // Radio goes first, so the radio channels take the lowest record indices and TV follows.
  place(d.RadioOrderList, d.RadioCount);
  place(d.TvOrderList, d.TvCount);
  uint16_t total = uint16_t(d.TvCount + d.RadioCount);
  SetSetting(img, SettingsCopy::Main, SettingWord::TotalChannelCount, total);
  SetSetting(img, SettingsCopy::Second, SettingWord::TotalChannelCount, total);
  // Every record from `placed` on is freed, since the placed channels fill the indices below it.
  FreeChannelRecords(img, placed);
  // The records moved, so the lists are rebuilt to point at their new indices.
  RebuildOrderLists(d);
}

void ClearChannel(UserData& d, bool isTv, int position) {
  ChannelOrderList& list = isTv ? d.TvOrderList : d.RadioOrderList;
  // `position` is 1-based; anything outside 1..kChannelCount is ignored.
  if (position < 1 || position > kChannelCount) return;
  int c = list[position - 1];
  if (c >= kChannelCount) return;  // already empty
  ClearChannelRecord(d.WorkingImage, c);
  list[position - 1] = kEmptyOrderEntry;
}

namespace {

// A stable compaction: `hole` is the first empty slot, and each valid entry after it moves there
// and takes that slot's number. [3, E, 7, 9] with count 4 becomes [3, 7, 9, E], with 7 numbered 2
// and 9 numbered 3; the return value is 3.
int CompactOrderList(ImageBuffer& img, ChannelOrderList& list, int count) {
  int hole = -1;
  int valid = 0;
  for (int k = 0; k < count && k < kChannelCount; ++k) {
    // Anything but a record index is a hole: a cleared entry, or one a
    // faulty caller left, which must not be renumbered outside the table.
    if (list[k] >= kChannelCount) {
      if (hole < 0) hole = k;
      continue;
    }
    ++valid;
    if (hole >= 0) {
      list[hole] = list[k];
      list[k] = kEmptyOrderEntry;
      SetChannelNumber(img, list[hole], uint16_t(hole + 1));
      ++hole;
    }
  }
  // Empties the tail beyond the valid entries, up to the old count.
  for (int k = valid; k < count && k < kChannelCount; ++k) list[k] = kEmptyOrderEntry;
  return valid;
}

}  // namespace

void CompactOrderLists(UserData& d) {
  d.TvCount = CompactOrderList(d.WorkingImage, d.TvOrderList, d.TvCount);
  d.RadioCount = CompactOrderList(d.WorkingImage, d.RadioOrderList, d.RadioCount);
}

// A negative `from` starts the search at record 0.
int FindFreeChannelSlot(const ImageBuffer& img, int from) {
  for (int c = std::max(from, 0); c < kChannelCount; ++c)
    if (!ChannelInUse(img, c)) return c;
  return -1;
}

}  // namespace vantor
