// copy-channels: channels of another user-data image, with their
// transponders, into a document's list. Both files are opened as Open opens
// them; the copy is the core's named edit, so OUT holds what the window
// would save after the same copy.

#include <algorithm>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli_common.h"
#include "cli_edits.h"
#include "image/image_layout.h"
#include "session/exchange/channel_copy.h"

namespace vantor::cli {

// Takes the date first, then the --radio, --missing, --channels and --at options. Only the three
// file arguments should remain after that.
int RunCopyChannels(Args args) {
  int exitCode = kExitOk;
  auto date = EditDateOption(args, exitCode);
  if (!date) return exitCode;
  const bool isTv = !TakeFlag(args, "--radio");
  const bool missing = TakeFlag(args, "--missing");
  bool noValue = false;
  const auto listText = TakeOption(args, "--channels", noValue);
  if (noValue) return UsageError("--channels needs channel numbers such as 3,7-9,12");
  const auto atText = TakeOption(args, "--at", noValue);
  if (noValue) return UsageError("--at needs a channel number");
  // True when both --channels and --missing are given, or neither, so exactly one of them is
  // required.
  if (listText.has_value() == missing)
    return UsageError("copy-channels takes either --channels LIST or --missing");
  std::vector<int> numbers;
  if (listText) {
    auto parsed = ParseChannelList(*listText);
    if (!parsed)
      return UsageError("--channels needs numbers N or N-M (N <= M), comma-separated, not '" +
                        *listText + "'");
    numbers = std::move(*parsed);
  }
  std::optional<int> at;
  if (atText) {
    at = ParseNumber(*atText);
    if (!at) return UsageError("--at needs a channel number, not '" + *atText + "'");
  }
  // This is checked only after every option has been removed, so the options may appear anywhere
  // on the command line.
  if (args.size() != 3) return UsageError("copy-channels takes IN, SRC and OUT");

  const auto session = OpenDocument(args[0], *date);
  if (!session) return kExitFailure;
  // The source is opened with the same date stamp as IN, through the same Open path.
  const auto source = OpenDocument(args[1], *date);
  if (!source) return kExitFailure;
  const UserData& src = source->Data();
  // The edit reads `src` by reference, which stays valid because `source` lives until the function
  // returns. `missing` chooses between copying the absent channels and copying the listed numbers.
  const EditOutcome outcome = session
                                  ->Apply([&](UserData& d) {
                                    return missing ? CopyMissingChannelsEdit(d, src, isTv, at)
                                                   : CopyChannelsEdit(d, src, isTv, numbers, at);
                                  })
                                  .outcome;
  // The per-channel lines are printed even when the edit is refused; the summary is printed only
  // when it is not.
  PrintLines(outcome.lines);
  if (outcome.Refused()) return Failure(outcome.refusal.English() + "; nothing written");
  PrintLines(outcome.summary);
  return SaveDocument(*session, args[2]);
}

}  // namespace vantor::cli
