/*
 * Picks out channels of the chosen kinds from the TV and radio lists and deletes them.
 * ChannelsOfKinds turns the wanted satellite names into a set of satellite records, gathers the
 * later copies when duplicates are asked for, then walks each chosen list and takes every channel
 * for which any chosen kind holds. DeleteChannelsOfKinds keeps each taken channel's number and
 * name before handing the selection to DeleteChannels.
 */
#include "session/edits/channel_kinds.h"

#include <algorithm>
#include <bitset>
#include <set>
#include <utility>

#include "image/channel_deletes.h"
#include "image/duplicates.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/name_text.h"
#include "session/edits/refusal_texts.h"

namespace vantor {

namespace {

// Both sides are trimmed before the case-blind compare, so " Astra " and "ASTRA" are the same
// name.
bool SameSatelliteName(std::string_view a, std::string_view b) {
  return EqualsIgnoringCase(TrimSpaces(a), TrimSpaces(b));
}

}  // namespace

bool ChannelKinds::Any() const {
  return scrambled || !satellites.empty() || unnamed || duplicates;
}

KindSelection ChannelsOfKinds(const UserData& d, const ChannelKinds& kinds) {
  const ImageBuffer& img = d.WorkingImage;
  // Every satellite record whose name is one of those asked for.
  std::bitset<layout::kSatelliteCount> onSatellite;
  // A name may belong to several satellite records; each matching record is marked, and one match
  // is enough to accept the name.
  for (const std::string& wanted : kinds.satellites) {
    bool known = false;
    for (int s = 0; s < layout::kSatelliteCount; ++s) {
      if (!SameSatelliteName(SatelliteName(img, s), wanted)) continue;
      onSatellite.set(size_t(s));
      known = true;
    }
    // The refusal comes at the first unknown name, before any channel is looked at.
    if (!known) return {false, CoreText(kNoSatelliteNamed, {TextValue::Name(wanted)}), {}};
  }
  std::set<std::pair<bool, int>> copies;  // (isTv, number)
  if (kinds.duplicates)
    for (const ListedChannel& ch : LaterCopies(d)) copies.emplace(ch.isTv, ch.number);

  KindSelection selection{true, {}, {}};
  for (bool isTv : {true, false}) {
    if (!(isTv ? kinds.tv : kinds.radio)) continue;
    for (const ListedChannel& ch : ListedChannels(d, isTv)) {
      const int c = ch.record;
      const uint8_t satellite = ChannelSatellite(img, c);
      // The bound check guards the bitset, whose test throws for an index at or past its size, as
      // a channel's satellite byte may be.
      if ((kinds.scrambled && ChannelScrambled(img, c)) ||
          (satellite < layout::kSatelliteCount && onSatellite.test(satellite)) ||
          (kinds.unnamed && IsBlankName(ChannelName(img, c))) || copies.contains({isTv, ch.number}))
        selection.channels.push_back(ch);
    }
  }
  return selection;
}

CoreText DeletedChannel::Text() const {
  return ListedChannelText(isTv, number, name);
}

KindDeletion DeleteChannelsOfKinds(UserData& d, const ChannelKinds& kinds) {
  KindSelection selection = ChannelsOfKinds(d, kinds);
  if (!selection.ok) return {false, std::move(selection.message), {}};
  // An empty selection is refused too, so a successful deletion always names at least one channel.
  if (selection.channels.empty()) return {false, CoreText(kNoChannelToDelete), {}};
  KindDeletion deletion{true, {}, {}};
  for (const ListedChannel& ch : selection.channels)
    deletion.deleted.push_back({ch.isTv, ch.number, ChannelName(d.WorkingImage, ch.record)});
  DeleteChannels(d, selection.channels);
  return deletion;
}

std::vector<std::string> SatelliteNames(const UserData& d) {
  std::vector<std::string> names;
  for (int s = 0; s < layout::kSatelliteCount; ++s) {
    std::string name = SatelliteName(d.WorkingImage, s);
    if (IsBlankName(name)) continue;
    if (std::none_of(names.begin(), names.end(),
                     [&](const std::string& n) { return SameSatelliteName(n, name); }))
      names.push_back(std::move(name));
  }
  return names;
}

}  // namespace vantor
