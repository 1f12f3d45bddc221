#pragma once

#include <span>
#include <string>

#include "image/user_data.h"
#include "session/document/edit_outcome.h"

namespace vantor {

// What to do with one flag of every channel of a range.
enum class FlagChange { Leave, Set, Clear };

// How one flag stands over the channels of a range.
enum class FlagState { Clear, Set, Mixed };

// One value for each flag of a channel: the lock flag, favourite groups
// 1..6 (favourites[g - 1]), the skip flag and the scrambled flag. Each
// starts as Leave (a change) or Clear (a state).
template <typename T>
struct EachChannelFlag {
  T lock{};
  T favourites[6]{};
  T skip{};
  T scrambled{};
};

using ChannelFlagChanges = EachChannelFlag<FlagChange>;
using ChannelFlagStates = EachChannelFlag<FlagState>;

// True when some flag is set or cleared.
bool AnyChange(const ChannelFlagChanges& changes);

// Why the chosen flags of the channels numbered first..last of the TV or
// radio list cannot be set: the range is not inside the list ("channels
// 30-31 are not in the TV list (1..29)"), or groups 4 to 6 are to change in
// a document whose version has none ("version 1.4 has no favourite groups
// 4-6"). Empty when they can.
CoreText SetChannelFlagsRefusal(const UserData& d, bool isTv, int first, int last,
                                const ChannelFlagChanges& changes);

// Sets or clears the chosen flags of those channels as the step "Set Flags
// of 3 Channels"; the flags left alone, the spare bit and every other byte
// stay as they are. Refused, changing nothing, for what
// SetChannelFlagsRefusal names.
EditOutcome SetChannelFlags(UserData& d, bool isTv, int first, int last,
                            const ChannelFlagChanges& changes);

// The flags of the channels numbered first..last of the TV or radio list,
// as far as the range lies inside the list: Set when every channel has the
// flag, Clear when none has it (or the range holds no channel), Mixed
// otherwise.
ChannelFlagStates RangeFlagStates(const UserData& d, bool isTv, int first, int last);

// The same three for the channels of the listed numbers of the TV or radio
// list, however scattered (the rows a filtered list shows), each number
// counted once. The refusal names the first number outside the list
// ("channel 31 is not in the TV list (1..29)") or an empty choice.
CoreText SetChannelFlagsRefusal(const UserData& d, bool isTv, std::span<const int> numbers,
                                const ChannelFlagChanges& changes);
EditOutcome SetChannelFlags(UserData& d, bool isTv, std::span<const int> numbers,
                            const ChannelFlagChanges& changes);
ChannelFlagStates ChannelsFlagStates(const UserData& d, bool isTv, std::span<const int> numbers);

}  // namespace vantor
