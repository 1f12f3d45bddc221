#pragma once

#include <string>

#include "image/channel_sorts.h"

namespace vantor {

// The names of undo steps, as the Edit menu shows them ("&Undo Delete 3
// Channels"), made here once for the window and the tools.

// "Delete 3 Channels", "Delete Channel": an edit of `n` things named by the
// page it was made on.
std::string StepName(const std::string& verb, int n, const std::string& thing);
// "Delete 57 Channels", "Delete 1 Channel": a delete of channels chosen by
// kind or as duplicates.
std::string DeleteStepName(int channels);
// "Copy 12 Channels", "Copy 1 Channel": channels copied from another file.
std::string CopyStepName(int channels);
// "Set Flags of 20 Channels", "Set Flags of 1 Channel".
std::string SetFlagsStepName(int channels);
// "Sort By Name (A-Z)", "Sort By Fav2", "Sort By Antenna".
std::string SortStepName(SortKey key, bool descending);

}  // namespace vantor
