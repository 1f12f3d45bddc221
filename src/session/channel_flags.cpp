/*
 * Sets, clears and reads per-channel flags over a range of list positions in the working image.
 * The lock, skip and scrambled bits are handled by one table of member pointers and accessors, and
 * favourite groups are looped over by number. SetChannelFlags checks the whole request before it
 * writes anything. RangeFlagStates folds the channels of a range into one Set, Clear or Mixed
 * state per flag.
 */
#include "session/channel_flags.h"

#include <algorithm>

#include "image/image_fields.h"
#include "image/image_version.h"
#include "image/order_lists.h"

namespace vantor {

namespace {

constexpr int kGroups = 6;
// Groups 1 to 3 exist in every version. Groups 4 to 6 exist only when HasSixFavourites is true.
constexpr int kGroupsOfEveryVersion = 3;

// The flags that are one bit each, with where the change and the state of
// each are kept.
struct SingleFlag {
  FlagChange ChannelFlagChanges::*change;
  FlagState ChannelFlagStates::*state;
  bool (*get)(const ImageBuffer&, int);
  void (*set)(ImageBuffer&, int, bool);
};

// Each row ties a change field and a state field to their getter and setter, so both loops treat
// the three bits alike.
constexpr SingleFlag kSingleFlags[] = {
    {&ChannelFlagChanges::lock, &ChannelFlagStates::lock, ChannelLock, SetChannelLock},
    {&ChannelFlagChanges::skip, &ChannelFlagStates::skip, ChannelSkip, SetChannelSkip},
    {&ChannelFlagChanges::scrambled, &ChannelFlagStates::scrambled, ChannelScrambled,
     SetChannelScrambled},
};

std::string RangeText(int first, int last) {
  return first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
}

// The state of a flag after one more channel whose flag is `on`; `first`
// for the range's first channel.
FlagState Joined(FlagState state, bool on, bool first) {
  // Example: channels Set, Set, Clear give Set, then Set, then Mixed. Mixed never equals a
  // channel's state, so once reached it stays.
  const FlagState channel = on ? FlagState::Set : FlagState::Clear;
  return first || state == channel ? channel : FlagState::Mixed;
}

}  // namespace

bool AnyChange(const ChannelFlagChanges& c) {
  const auto changes = [](FlagChange f) { return f != FlagChange::Leave; };
  return changes(c.lock) || changes(c.skip) || changes(c.scrambled) ||
         std::any_of(std::begin(c.favourites), std::end(c.favourites), changes);
}

NamedEditResult SetChannelFlags(UserData& d, bool isTv, int first, int last,
                                const ChannelFlagChanges& changes) {
  const int count = OrderCount(d, isTv);
  // The range check comes first, so a refusal leaves the image untouched. Example: first 30, last
  // 31, count 29 is refused.
  if (first < 1 || last > count || first > last)
    return {false, "channels " + RangeText(first, last) + " are not in the " +
                       (isTv ? "TV" : "radio") + " list (1.." + std::to_string(count) + ")"};
  // This favourite-group check also comes before any write, so a refused request changes nothing.
  if (!HasSixFavourites(d.Variant))
    for (int g = kGroupsOfEveryVersion + 1; g <= kGroups; ++g)
      if (changes.favourites[g - 1] != FlagChange::Leave)
        return {false,
                "version " + VersionName(d.Variant.ImageVersion) + " has no favourite groups 4-6"};
  ImageBuffer& img = d.WorkingImage;
  const ChannelOrderList& list = OrderList(d, isTv);
  for (int p = first; p <= last; ++p) {
    // List positions are 1-based. The entry at a position is the channel's record index in the
    // image.
    const uint16_t c = list[size_t(p - 1)];
    // Entries that name no record are skipped, but the rest of the range still proceeds.
    if (!HoldsRecord(c)) continue;
    for (const SingleFlag& f : kSingleFlags)
      if (changes.*f.change != FlagChange::Leave)
        f.set(img, c, changes.*f.change == FlagChange::Set);
    for (int g = 1; g <= kGroups; ++g)
      if (changes.favourites[g - 1] != FlagChange::Leave)
        SetChannelFavourite(img, c, g, changes.favourites[g - 1] == FlagChange::Set);
  }
  return {true, ""};
}

// The range is clamped to 1..count instead of refused. When no position holds a record, the states
// keep their defaults.
ChannelFlagStates RangeFlagStates(const UserData& d, bool isTv, int first, int last) {
  ChannelFlagStates states;
  const ImageBuffer& img = d.WorkingImage;
  const ChannelOrderList& list = OrderList(d, isTv);
  bool firstChannel = true;
  for (int p = std::max(first, 1); p <= std::min(last, OrderCount(d, isTv)); ++p) {
    const uint16_t c = list[size_t(p - 1)];
    if (!HoldsRecord(c)) continue;
    for (const SingleFlag& f : kSingleFlags)
      states.*f.state = Joined(states.*f.state, f.get(img, c), firstChannel);
    for (int g = 1; g <= kGroups; ++g)
      states.favourites[g - 1] =
          Joined(states.favourites[g - 1], ChannelFavourite(img, c, g), firstChannel);
    // This is cleared only after a channel that holds a record, so the first real channel seeds
    // each state.
    firstChannel = false;
  }
  return states;
}

}  // namespace vantor
