/*
 * Writes the channel dialog's values into channel records and adds new channels. AddChannel first
 * asks AddChannelRefusal, then takes the lowest free record, fills it with StoreChannel, and
 * appends it to the TV or radio order list, growing that list's count. The outcome names the step
 * and the record used.
 */
#include "session/edits/channel_edits.h"

#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/image_version.h"
#include "image/order_lists.h"
#include "session/edits/refusal_texts.h"
#include "session/edits/step_names.h"

namespace vantor {

bool StoreChannel(UserData& d, int c, const ChannelValues& v) {
  ImageBuffer& img = d.WorkingImage;
  SetChannelAntenna(img, c, v.antenna);
  SetChannelSatellite(img, c, v.satellite);
  // A negative transponder leaves the record's own transponder in place.
  if (v.transponder >= 0) SetChannelTransponder(img, c, uint16_t(v.transponder));
  SetChannelProgramNumber(img, c, v.programNumber);
  SetChannelName(img, c, v.name);
  SetChannelPidValue(img, c, ChannelPid::Video, v.video);
  SetChannelPidValue(img, c, ChannelPid::Audio, v.audio);
  SetChannelPidValue(img, c, ChannelPid::Pcr, v.pcr);
  SetChannelPidValue(img, c, ChannelPid::Teletext, v.teletext);
  SetChannelLock(img, c, v.lock);
  SetChannelSkip(img, c, v.skip);
  SetChannelScrambled(img, c, v.scrambled);
  // Groups 4 to 6 belong to the layout that has them; the others keep them.
  for (int g = 1; g <= (v.sixFavourites ? 6 : 3); ++g)
    SetChannelFavourite(img, c, g, v.favourites[g - 1]);
  SetChannelProvider(img, c, v.provider);
  return true;
}

CoreText AddChannelRefusal(const UserData& d) {
  const int count = d.TvCount + d.RadioCount;
  const uint8_t version = d.Variant.ImageVersion;
  // TV and radio share one record table, so their counts are summed: 1500 TV plus 500 radio in a
  // version holding 2000 is refused. A capacity not above zero skips the version check.
  const int capacity = StoredChannelCapacity(version);
  if (count >= layout::kChannelCount) return CoreText(kChannelNumberFull);
  // A channel the document's files cannot hold would be lost at the save.
  if (capacity > 0 && count >= capacity)
    return CoreText(kVersionStoresFewer, {TextValue::Plain(VersionName(version)),
                                          TextValue::Count(capacity), TextValue::Count(count)});
  return {};
}

EditOutcome AddChannel(UserData& d, bool tv, const ChannelValues& v) {
  if (CoreText refusal = AddChannelRefusal(d); !refusal.empty())
    return EditOutcome::Refuse(refusal);
  const int c = FindFreeChannelSlot(d.WorkingImage);
  // With no free record the add is refused with the same text as a full document.
  if (c < 0) return EditOutcome::Refuse(CoreText(kChannelNumberFull));
  ImageBuffer& img = d.WorkingImage;
  StoreChannel(d, c, v);
  ClearChannelSpareWords(img, c);
  int32_t& listCount = OrderCount(d, tv);
  // With 29 TV channels the new one gets number 30 and goes into order-list slot 29 before the
  // count becomes 30.
  SetChannelNumber(img, c, uint16_t(listCount + 1));
  SetChannelIsRadio(img, c, !tv);
  // The new channel ends its list: its number is its position.
  OrderList(d, tv)[size_t(listCount)] = uint16_t(c);
  listCount += 1;
  EditOutcome added = EditOutcome::Done(kAddChannelStep);
  added.index = c;
  return added;
}

}  // namespace vantor
