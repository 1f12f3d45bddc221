// Verbs that act on many channels at once: set-flags, delete by kind,
// duplicates and check. The editing ones load IN as Open does, run the same
// named edit as the window and save OUT as convert does; a refused edit
// writes nothing.

#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "cli_common.h"
#include "cli_edits.h"
#include "image/consistency_check.h"
#include "image/document.h"
#include "image/duplicates.h"
#include "session/edits/channel_flags.h"
#include "session/edits/channel_kinds.h"
#include "session/edits/named_edits.h"

namespace vantor::cli {

namespace {

// HasKindOption reports whether any of these appears anywhere in the arguments; --tv and --radio
// are not among them.
constexpr const char* kKindOptions[] = {"--scrambled", "--satellite", "--unnamed", "--duplicates"};

// Takes "--NAME on|off" out of args into `change`; false after a usage error
// (whose exit code is left in `exitCode`).
bool TakeFlagChange(Args& args, const std::string& name, FlagChange& change, int& exitCode) {
  // When the option is given without a value, or with a value other than on or off, a usage error
  // results: "--lock maybe" gives "--lock needs on or off, not 'maybe'". An absent option leaves
  // `change` as it was.
  bool missing = false;
  const auto value = TakeOption(args, name, missing);
  if (missing || (value && *value != "on" && *value != "off")) {
    exitCode = UsageError(name + " needs on or off" + (value ? ", not '" + *value + "'" : ""));
    return false;
  }
  if (value) change = *value == "on" ? FlagChange::Set : FlagChange::Clear;
  return true;
}

// The kinds a delete names; nullopt after a usage error.
std::optional<ChannelKinds> TakeKinds(Args& args, int& exitCode) {
  ChannelKinds kinds;
  kinds.scrambled = TakeFlag(args, "--scrambled");
  kinds.unnamed = TakeFlag(args, "--unnamed");
  kinds.duplicates = TakeFlag(args, "--duplicates");
  // Each pass takes one --satellite, so the option may be repeated and every name is kept in
  // order; the loop ends when none is left.
  for (bool missing = false;;) {
    auto name = TakeOption(args, "--satellite", missing);
    if (missing) {
      exitCode = UsageError("--satellite needs a satellite name");
      return std::nullopt;
    }
    if (!name) break;
    kinds.satellites.push_back(std::move(*name));
  }
  const bool tv = TakeFlag(args, "--tv");
  const bool radio = TakeFlag(args, "--radio");
  // Neither, or both, means both lists.
  kinds.tv = tv || !radio;
  kinds.radio = radio || !tv;
  return kinds;
}

}  // namespace

bool HasKindOption(const Args& args) {
  for (const std::string& a : args)
    for (const char* option : kKindOptions)
      if (a == option) return true;
  return false;
}

// The options are taken out of args first, so the count check below sees only IN and OUT.
int RunDeleteByKind(Args args) {
  int exitCode = kExitOk;
  auto date = EditDateOption(args, exitCode);
  if (!date) return exitCode;
  auto kinds = TakeKinds(args, exitCode);
  if (!kinds) return exitCode;
  bool missing = false;
  // --channels is refused whether or not it has a value.
  if (TakeOption(args, "--channels", missing) || missing)
    return UsageError(
        "--channels does not go with --scrambled, --satellite, --unnamed or --duplicates");
  if (args.size() != 2) return UsageError("delete takes IN and OUT");
  return EditDocument(
      args, *date, [&](UserData& d) { return DeleteKindsEdit(d, *kinds); },
      [](const EditOutcome& deleted) {
        // Prints one line per deleted channel, then the count, with "channel" for exactly one.
        for (const CoreText& line : deleted.lines) std::cout << line.English() << "\n";
        const size_t n = deleted.lines.size();
        std::cout << "deleted " << n << (n == 1 ? " channel\n" : " channels\n");
        return kExitOk;
      });
}

// The range, the three flags and --fav1 to --fav6 (indexes 0 to 5) are all parsed before the
// argument count is checked, and a run that would change no flag is a usage error.
int RunSetFlags(Args args) {
  int exitCode = kExitOk;
  auto o = TakeListRangeOptions(args, "--channels", exitCode);
  if (!o) return exitCode;
  ChannelFlagChanges changes;
  if (!TakeFlagChange(args, "--lock", changes.lock, exitCode) ||
      !TakeFlagChange(args, "--skip", changes.skip, exitCode) ||
      !TakeFlagChange(args, "--scrambled", changes.scrambled, exitCode))
    return exitCode;
  for (int g = 1; g <= 6; ++g)
    if (!TakeFlagChange(args, "--fav" + std::to_string(g), changes.favourites[g - 1], exitCode))
      return exitCode;
  if (!AnyChange(changes))
    return UsageError(
        "set-flags needs at least one of --lock, --skip, --scrambled, --fav1..--fav6");
  if (args.size() != 2) return UsageError("set-flags takes IN and OUT");
  return EditDocument(args, o->editDate, [&](UserData& d) {
    return SetChannelFlags(d, o->isTv, o->range.first, o->range.last, changes);
  });
}

int RunDuplicates(Args args) {
  if (args.size() != 1) return UsageError("duplicates takes IN");
  const auto session = OpenDocument(args[0], EditDateToday());
  if (!session) return kExitFailure;
  const std::vector<DuplicateGroup> groups = FindDuplicates(session->Data());
  for (size_t i = 0; i < groups.size(); ++i) {
    if (i > 0) std::cout << "\n";
    for (const ListedChannel& ch : groups[i].channels)
      std::cout << ListedChannelText(session->Data(), ch).English() << "\n";
  }
  // Finding any duplicate group gives exit code 1; the groups are printed with a blank line
  // between them.
  return groups.empty() ? kExitOk : kExitFailure;
}

int RunCheck(Args args) {
  int exitCode = kExitOk;
  auto date = EditDateOption(args, exitCode);
  if (!date) return exitCode;
  bool missing = false;
  const auto out = TakeOption(args, "--fix", missing);
  if (missing) return UsageError("--fix needs a file OUT");
  if (args.size() != 1) return UsageError("check takes IN");
  const auto session = OpenDocument(args[0], *date);
  if (!session) return kExitFailure;
  CheckReport report = CheckDocument(session->Data());
  // Saving happens only when --fix was given, something remained and the fix step changed the
  // document; a failed save reports its message and any reason.
  if (out && report.remaining > 0) {
    // The repairs, as the window's Fix makes them: one step, saved only
    // when it repaired something.
    if (session->Apply([&](UserData& d) { return FixDataEdit(d, &report); }).outcome.changed) {
      const SaveResult saved = session->Save(*out);
      if (!saved.ok)
        return Failure(saved.message.English() +
                       (saved.reason.empty() ? "" : ": " + saved.reason.English()));
    }
  }
  // The report is printed and the exit code taken after the fix step, which receives the report by
  // pointer.
  for (const CoreText& line : report.Lines()) std::cout << line.English() << "\n";
  return report.remaining == 0 ? kExitOk : kExitFailure;
}

}  // namespace vantor::cli
