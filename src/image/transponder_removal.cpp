/*
 * Deletes a transponder from the working image in three steps: one antenna's channels on it are
 * freed in the TV and radio order lists, the later transponder records shift down one place with
 * the last one refilled as free, and listed channels on later transponders get their index
 * lowered. DeleteTransponder runs the steps in this order because choosing the channels compares
 * transponder indices that the shift changes. It then closes the lists up. ChannelsOfTransponder
 * only reads the image.
 */
#include "image/transponder_removal.h"

#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/order_lists.h"

namespace vantor {

using layout::kAntennaCount;
using layout::kChannelCount;
using layout::kTransponderCount;

namespace {

bool OnTransponder(const ImageBuffer& img, int c, int antenna, int transponder) {
  return ChannelAntenna(img, c) == antenna && ChannelTransponder(img, c) == transponder;
}

int ClearListChannels(UserData& d, bool isTv, int antenna, int transponder) {
  const ChannelOrderList& list = OrderList(d, isTv);
  const int count = OrderCount(d, isTv);
  int cleared = 0;
  // Positions are 1-based for ClearChannel. The loop stops at the list's count and also at
  // kChannelCount, so a larger count is cut off.
  for (int p = 1; p <= count && p <= kChannelCount; ++p) {
    uint16_t c = list[p - 1];
    // Entries that hold no record are skipped before any field is read from the image for them.
    if (!HoldsRecord(c) || !OnTransponder(d.WorkingImage, c, antenna, transponder)) continue;
    ClearChannel(d, isTv, p);
    ++cleared;
  }
  return cleared;
}

void LowerLaterTransponders(ImageBuffer& img, const ChannelOrderList& list, int transponder) {
  for (uint16_t c : list) {
    if (!HoldsRecord(c)) continue;
    uint16_t t = ChannelTransponder(img, c);
    // Example: after transponder 5 is removed, a channel on 7 gets 6, the place record 7 moved to.
    if (t > transponder) SetChannelTransponder(img, c, uint16_t(t - 1));
  }
}

}  // namespace

int ClearTransponderChannels(UserData& d, int antenna, int transponder) {
  return ClearListChannels(d, true, antenna, transponder) +
         ClearListChannels(d, false, antenna, transponder);
}

void RemoveTransponder(UserData& d, int transponder) {
  if (transponder < 0 || transponder >= kTransponderCount) return;
  ImageBuffer& img = d.WorkingImage;
  // Copies run upward from the removed place, so each one reads record i+1 before it is
  // overwritten in the next pass.
  for (int i = transponder; i + 1 < kTransponderCount; ++i)
    img.CopyFrom(img, layout::Transponder(i + 1), layout::Transponder(i), layout::kTransponderSize);
  int last = kTransponderCount - 1;
  img.Fill(layout::Transponder(last), layout::kTransponderSize, 0);
  SetTransponderWord0(img, last, 0x003F);
  LowerLaterTransponders(img, d.TvOrderList, transponder);
  LowerLaterTransponders(img, d.RadioOrderList, transponder);
}

int DeleteTransponder(UserData& d, int antenna, int transponder) {
  if (antenna < 0 || antenna >= kAntennaCount) return 0;
  if (transponder < 0 || transponder >= kTransponderCount) return 0;
  // The channels are chosen before any transponder index changes.
  const int cleared = ClearTransponderChannels(d, antenna, transponder);
  RemoveTransponder(d, transponder);
  // Closes the gaps that ClearChannel left and sets TvCount and RadioCount.
  CompactOrderLists(d);
  return cleared;
}

std::vector<int> ChannelsOfTransponder(const UserData& d, int antenna, int transponder, bool isTv) {
  const ImageBuffer& img = d.WorkingImage;
  std::vector<int> channels;
  // A free record reads as antenna 63 on transponder 1023, so only records
  // in use count.
  for (int c = 0; c < kChannelCount; ++c)
    if (ChannelInUse(img, c) && ChannelIsRadio(img, c) != isTv &&
        OnTransponder(img, c, antenna, transponder))
      channels.push_back(c);
  return channels;
}

}  // namespace vantor
