/*
 * Sets, clears and reports the lock, skip, scrambled and favourite-group flags of channels picked
 * from the TV or radio order list, either as a first..last range or as scattered numbers. Each
 * edit asks its refusal function first, which checks the numbers and then the version. Only when
 * that refusal is empty does ChangeFlags write through the order list into the working image. The
 * readers walk the same list and fold each channel's bit into Set, Clear or Mixed.
 */
#include "session/edits/channel_flags.h"

#include <algorithm>

#include "image/image_fields.h"
#include "image/image_version.h"
#include "image/order_lists.h"
#include "session/edits/named_edits.h"
#include "session/edits/step_names.h"

namespace vantor {

namespace {

constexpr int kGroups = 6;
// Only these groups exist in every version; groups 4 to 6 need a version with six favourites.
constexpr int kGroupsOfEveryVersion = 3;

// The flags that are one bit each, with where the change and the state of
// each are kept.
struct SingleFlag {
  FlagChange ChannelFlagChanges::*change;
  FlagState ChannelFlagStates::*state;
  bool (*get)(const ImageBuffer&, int);
  void (*set)(ImageBuffer&, int, bool);
};

constexpr SingleFlag kSingleFlags[] = {
    {&ChannelFlagChanges::lock, &ChannelFlagStates::lock, ChannelLock, SetChannelLock},
    {&ChannelFlagChanges::skip, &ChannelFlagStates::skip, ChannelSkip, SetChannelSkip},
    {&ChannelFlagChanges::scrambled, &ChannelFlagStates::scrambled, ChannelScrambled,
     SetChannelScrambled},
};

// The state of a flag after one more channel whose flag is `on`; `first`
// for the range's first channel.
FlagState Joined(FlagState state, bool on, bool first) {
  const FlagState channel = on ? FlagState::Set : FlagState::Clear;
  // A channel's own state is never Mixed, so once Mixed the result stays Mixed: Set then Clear
  // gives Mixed, and Set then Set stays Set.
  return first || state == channel ? channel : FlagState::Mixed;
}

std::vector<int> RangeNumbers(int first, int last) {
  std::vector<int> numbers;
  // Gives an empty list when first is above last.
  for (int p = first; p <= last; ++p) numbers.push_back(p);
  return numbers;
}

CoreText VersionRefusal(const UserData& d, const ChannelFlagChanges& changes) {
  if (!HasSixFavourites(d.Variant))
    for (int g = kGroupsOfEveryVersion + 1; g <= kGroups; ++g)
      if (changes.favourites[g - 1] != FlagChange::Leave) return NoGroupsFourToSixRefusal(d);
  return {};
}

// Sets the chosen flags of the channels at the given numbers, which lie
// inside the list, each once.
void ChangeFlags(UserData& d, bool isTv, std::span<const int> numbers,
                 const ChannelFlagChanges& changes) {
  ImageBuffer& img = d.WorkingImage;
  const ChannelOrderList& list = OrderList(d, isTv);
  for (const int p : numbers) {
    // Channel numbers start at 1, so number p sits at order-list slot p - 1; entries that hold no
    // record are passed over.
    const uint16_t c = list[size_t(p - 1)];
    if (!HoldsRecord(c)) continue;
    for (const SingleFlag& f : kSingleFlags)
      if (changes.*f.change != FlagChange::Leave)
        f.set(img, c, changes.*f.change == FlagChange::Set);
    for (int g = 1; g <= kGroups; ++g)
      if (changes.favourites[g - 1] != FlagChange::Leave)
        SetChannelFavourite(img, c, g, changes.favourites[g - 1] == FlagChange::Set);
  }
}

}  // namespace

bool AnyChange(const ChannelFlagChanges& c) {
  const auto changes = [](FlagChange f) { return f != FlagChange::Leave; };
  return changes(c.lock) || changes(c.skip) || changes(c.scrambled) ||
         std::any_of(std::begin(c.favourites), std::end(c.favourites), changes);
}

CoreText SetChannelFlagsRefusal(const UserData& d, bool isTv, int first, int last,
                                const ChannelFlagChanges& changes) {
  if (CoreText refusal = ChannelRangeRefusal(d, isTv, first, last); !refusal.empty())
    return refusal;
  return VersionRefusal(d, changes);
}

EditOutcome SetChannelFlags(UserData& d, bool isTv, int first, int last,
                            const ChannelFlagChanges& changes) {
  if (CoreText refusal = SetChannelFlagsRefusal(d, isTv, first, last, changes); !refusal.empty())
    return EditOutcome::Refuse(refusal);
  // The range's numbers are distinct by construction, so no duplicate removal is needed here.
  ChangeFlags(d, isTv, RangeNumbers(first, last), changes);
  // The step counts the range: first 3 and last 5 name 3 channels.
  return EditOutcome::Done(SetFlagsStepName(last - first + 1));
}

ChannelFlagStates RangeFlagStates(const UserData& d, bool isTv, int first, int last) {
  // The range is clamped to 1..count: 25..40 in a list of 29 reads 25..29. A range wholly outside
  // gives no numbers, so every state stays Clear.
  return ChannelsFlagStates(d, isTv,
                            RangeNumbers(std::max(first, 1), std::min(last, OrderCount(d, isTv))));
}

CoreText SetChannelFlagsRefusal(const UserData& d, bool isTv, std::span<const int> numbers,
                                const ChannelFlagChanges& changes) {
  if (CoreText refusal = ChannelNumbersRefusal(d, isTv, numbers); !refusal.empty()) return refusal;
  return VersionRefusal(d, changes);
}

EditOutcome SetChannelFlags(UserData& d, bool isTv, std::span<const int> numbers,
                            const ChannelFlagChanges& changes) {
  if (CoreText refusal = SetChannelFlagsRefusal(d, isTv, numbers, changes); !refusal.empty())
    return EditOutcome::Refuse(refusal);
  // Duplicates are dropped so that each channel is changed once and the step name counts it once.
  const std::vector<int> once = EachNumberOnce(numbers);
  ChangeFlags(d, isTv, once, changes);
  return EditOutcome::Done(SetFlagsStepName(int(once.size())));
}

ChannelFlagStates ChannelsFlagStates(const UserData& d, bool isTv, std::span<const int> numbers) {
  ChannelFlagStates states;
  const ImageBuffer& img = d.WorkingImage;
  const ChannelOrderList& list = OrderList(d, isTv);
  bool firstChannel = true;
  for (const int p : numbers) {
    // Numbers outside the list are skipped silently here, unlike in the refusal.
    if (p < 1 || p > OrderCount(d, isTv)) continue;
    const uint16_t c = list[size_t(p - 1)];
    if (!HoldsRecord(c)) continue;
    for (const SingleFlag& f : kSingleFlags)
      states.*f.state = Joined(states.*f.state, f.get(img, c), firstChannel);
    for (int g = 1; g <= kGroups; ++g)
      states.favourites[g - 1] =
          Joined(states.favourites[g - 1], ChannelFavourite(img, c, g), firstChannel);
    // Only a channel that holds a record ends the first-channel case, so skipped entries never fix
    // the starting state.
    firstChannel = false;
  }
  return states;
}

}  // namespace vantor
