/*
 * Deletes channels and whole transponders from the working image. DeleteTransponder counts the
 * transponder's TV and radio channels and clears every listed channel on that antenna and
 * transponder. It then shifts the later transponder records down by one and renumbers the channels
 * that pointed past the removed one. Only after that does it compact the order lists.
 * DeleteChannelRange clears a span of list positions and compacts the lists in the same way.
 */
#include "mainwindow/transponder_removal.h"

#include <algorithm>

#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/order_lists.h"

namespace vantor {

using layout::kChannelCount;
using layout::kTransponderCount;

namespace {

// An order-list entry names a channel only when its top bit is clear and its index is below
// kChannelCount; every other entry is skipped.
bool Listed(uint16_t entry) {
  return (entry & 0x8000) == 0 && entry < kChannelCount;
}

void ClearListChannels(UserData& d, bool isTv, int antenna, int transponder) {
  const ChannelOrderList& list = isTv ? d.TvOrderList : d.RadioOrderList;
  int count = isTv ? d.TvCount : d.RadioCount;
  // Positions are 1-based and bounded both by the list's count and by its capacity.
  for (int p = 1; p <= count && p <= kChannelCount; ++p) {
    uint16_t c = list[p - 1];
    if (!Listed(c)) continue;
    if (ChannelAntenna(d.WorkingImage, c) == antenna &&
        ChannelTransponder(d.WorkingImage, c) == transponder)
      ClearChannel(d, isTv, p);
  }
}

// After the records shift down, a channel on transponder 7 becomes 6 when 5 is removed, so it
// still names the same record; channels on lower numbers stay as they are.
void LowerLaterTransponders(ImageBuffer& img, const ChannelOrderList& list, int transponder) {
  for (uint16_t c : list) {
    if (!Listed(c)) continue;
    uint16_t t = ChannelTransponder(img, c);
    if (t > transponder) SetChannelTransponder(img, c, uint16_t(t - 1));
  }
}

}  // namespace

void ClearTransponderChannels(UserData& d, int antenna, int transponder) {
  ClearListChannels(d, true, antenna, transponder);
  ClearListChannels(d, false, antenna, transponder);
}

void RemoveTransponder(UserData& d, int transponder) {
  if (transponder < 0 || transponder >= kTransponderCount) return;
  ImageBuffer& img = d.WorkingImage;
  for (int i = transponder; i + 1 < kTransponderCount; ++i)
    img.CopyFrom(img, layout::Transponder(i + 1), layout::Transponder(i), layout::kTransponderSize);
  int last = kTransponderCount - 1;
  img.Fill(layout::Transponder(last), layout::kTransponderSize, 0);
  SetTransponderWord0(img, last, 0x003F);
  LowerLaterTransponders(img, d.TvOrderList, transponder);
  LowerLaterTransponders(img, d.RadioOrderList, transponder);
}

}  // namespace vantor

namespace vantor {

int DeleteChannelRange(UserData& d, bool isTv, int first, int last) {
  int count = isTv ? d.TvCount : d.RadioCount;
  int gone = 0;
  // A first position below 1 starts at 1; with first 0, last 5 and a count of 3, positions 1 to 3
  // are cleared and 3 is returned.
  for (int p = std::max(first, 1); p <= last && p <= count; ++p, ++gone) ClearChannel(d, isTv, p);
  CompactOrderLists(d);
  return gone;
}

int DeleteTransponder(UserData& d, int antenna, int transponder) {
  // Counted before clearing, since afterwards these channels no longer match.
  int gone = int(ChannelsOfTransponder(d, antenna, transponder, true).size() +
                 ChannelsOfTransponder(d, antenna, transponder, false).size());
  ClearTransponderChannels(d, antenna, transponder);
  RemoveTransponder(d, transponder);
  CompactOrderLists(d);
  return gone;
}

std::vector<int> ChannelsOfTransponder(const UserData& d, int antenna, int transponder, bool isTv) {
  std::vector<int> found;
  const ImageBuffer& img = d.WorkingImage;
  for (int c = 0; c < layout::kChannelCount; ++c) {
    // Free records carry antenna 63 and transponder 1023; they are no channels.
    if (!ChannelInUse(img, c)) continue;
    if (ChannelAntenna(img, c) != antenna || ChannelTransponder(img, c) != transponder) continue;
    if (ChannelIsRadio(img, c) == isTv) continue;
    found.push_back(c);
  }
  return found;
}

}  // namespace vantor
