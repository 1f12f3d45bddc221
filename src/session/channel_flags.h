#pragma once

#include <string>

#include "image/user_data.h"
#include "session/edit_refusal.h"

namespace vantor {

// What to do with one flag of every channel of a range.
enum class FlagChange { Leave, Set, Clear };

// The lock flag and favourite groups 1..6 (favourites[g - 1]).
struct ChannelFlagChanges {
  FlagChange lock = FlagChange::Leave;
  FlagChange favourites[6] = {FlagChange::Leave, FlagChange::Leave, FlagChange::Leave,
                              FlagChange::Leave, FlagChange::Leave, FlagChange::Leave};

  // True when some flag is set or cleared.
  bool Any() const;
};

// Sets or clears the chosen flags of the channels numbered first..last of
// the TV or radio list; the flags left alone, the skip and scrambled bits
// and every other byte stay as they are. Refused, changing nothing, when the
// range is not inside the list ("channels 30-31 are not in the TV list
// (1..29)") and when groups 4 to 6 are to change in a document whose
// version has none ("version 1.4 has no favourite groups 4-6").
NamedEditResult SetChannelFlags(UserData& d, bool isTv, int first, int last,
                                const ChannelFlagChanges& changes);

// The undo step's name: "Set Flags of 20 Channels", "Set Flags of 1 Channel".
std::string SetFlagsStepName(int channels);

}  // namespace vantor
