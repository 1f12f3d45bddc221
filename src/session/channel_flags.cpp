#include "session/channel_flags.h"

#include <algorithm>

#include "image/image_fields.h"
#include "image/image_version.h"
#include "image/order_lists.h"

namespace vantor {

namespace {

constexpr int kGroups = 6;
constexpr int kGroupsOfEveryVersion = 3;

std::string RangeText(int first, int last) {
  return first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
}

}  // namespace

bool ChannelFlagChanges::Any() const {
  return lock != FlagChange::Leave ||
         std::any_of(std::begin(favourites), std::end(favourites),
                     [](FlagChange f) { return f != FlagChange::Leave; });
}

NamedEditResult SetChannelFlags(UserData& d, bool isTv, int first, int last,
                                const ChannelFlagChanges& changes) {
  const int count = OrderCount(d, isTv);
  if (first < 1 || last > count || first > last)
    return {false, "channels " + RangeText(first, last) + " are not in the " +
                       (isTv ? "TV" : "radio") + " list (1.." + std::to_string(count) + ")"};
  if (!HasSixFavourites(d.Variant))
    for (int g = kGroupsOfEveryVersion + 1; g <= kGroups; ++g)
      if (changes.favourites[g - 1] != FlagChange::Leave)
        return {false,
                "version " + VersionName(d.Variant.ImageVersion) + " has no favourite groups 4-6"};
  ImageBuffer& img = d.WorkingImage;
  const ChannelOrderList& list = OrderList(d, isTv);
  for (int p = first; p <= last; ++p) {
    const uint16_t c = list[size_t(p - 1)];
    if (!HoldsRecord(c)) continue;
    if (changes.lock != FlagChange::Leave) SetChannelLock(img, c, changes.lock == FlagChange::Set);
    for (int g = 1; g <= kGroups; ++g)
      if (changes.favourites[g - 1] != FlagChange::Leave)
        SetChannelFavourite(img, c, g, changes.favourites[g - 1] == FlagChange::Set);
  }
  return {true, ""};
}

std::string SetFlagsStepName(int channels) {
  return "Set Flags of " + std::to_string(channels) + (channels == 1 ? " Channel" : " Channels");
}

}  // namespace vantor
