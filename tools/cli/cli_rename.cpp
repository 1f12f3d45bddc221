// rename: many channel names at once, by one rule, as the window's Rename
// Channels does.

#include <iostream>

#include "cli_edits.h"
#include "image/name_charset.h"
#include "session/edits/channel_rename.h"

namespace vantor::cli {

namespace {

// The rule's options; false after a usage error (its exit code left in
// `exitCode`). Exactly one kind of change is given.
bool TakeRenameRule(Args& args, RenameRule& rule, int& exitCode) {
  // `noValue` is shared by every TakeOption call here. `kinds` counts how many kinds of change
  // were given, and the find/replace pair counts as one.
  bool noValue = false;
  int kinds = 0;
  // Takes one text option into its rule field and counts it. If the option has no value, it
  // records the usage error in `exitCode` and returns false.
  const auto text = [&](const char* option, std::string& into) {
    if (auto value = TakeOption(args, option, noValue)) {
      into = *value;
      ++kinds;
    }
    if (noValue) exitCode = UsageError(std::string(option) + " needs a text");
    return !noValue;
  };
  const auto find = TakeOption(args, "--find", noValue);
  if (noValue) return (exitCode = UsageError("--find needs a text")), false;
  const auto replace = TakeOption(args, "--replace", noValue);
  // --find and --replace must come as a pair. Either one alone is refused, just like a missing
  // value.
  if (noValue || find.has_value() != replace.has_value())
    return (exitCode = UsageError("--find and --replace go together")), false;
  if (find) {
    // An empty find text would match nothing useful, so it is refused even when --replace is
    // given.
    if (find->empty()) return (exitCode = UsageError("--find needs a text")), false;
    rule.find = *find;
    rule.replace = *replace;
    ++kinds;
  }
  rule.regex = TakeFlag(args, "--regex");
  // Matching is case-sensitive unless --ignore-case is given.
  rule.matchCase = !TakeFlag(args, "--ignore-case");
  // Both flags only change how --find matches, so they are refused with any other kind of change.
  if ((rule.regex || !rule.matchCase) && !find)
    return (exitCode = UsageError("--regex and --ignore-case go with --find")), false;
  if (!text("--add-prefix", rule.addPrefix) || !text("--remove-prefix", rule.removePrefix) ||
      !text("--add-suffix", rule.addSuffix) || !text("--remove-suffix", rule.removeSuffix))
    return false;
  if (const auto nameCase = TakeOption(args, "--case", noValue); nameCase || noValue) {
    // Comparing the optional with a string is false when it is empty. That is why `--case` given
    // without a value reaches the error branch below.
    if (nameCase == "upper")
      rule.nameCase = RenameRule::NameCase::Upper;
    else if (nameCase == "title")
      rule.nameCase = RenameRule::NameCase::Title;
    else if (nameCase == "lower")
      rule.nameCase = RenameRule::NameCase::Lower;
    else
      return (exitCode = UsageError("--case needs upper, title or lower")), false;
    ++kinds;
  }
  if (TakeFlag(args, "--squeeze")) {
    rule.squeeze = true;
    ++kinds;
  }
  // Exactly one kind is allowed. For example, --add-prefix X --squeeze counts 2, and no change
  // option at all counts 0; both are refused.
  if (kinds != 1)
    return (exitCode =
                UsageError("rename takes one of --find/--replace, --add-prefix, --remove-prefix, "
                           "--add-suffix, --remove-suffix, --case or --squeeze")),
           false;
  // A non-empty error from RenameRuleError is reported as a bad regular expression in --find.
  if (const std::string error = RenameRuleError(rule); !error.empty())
    return (exitCode = UsageError("--find is not a regular expression: " + error)), false;
  return true;
}

}  // namespace

// Channel numbers come from --channels, or else cover the whole chosen list. A plan is built once
// and its lines and summary are printed. The plan is then applied and OUT saved, unless it is
// empty or --dry-run is given.
int RunRename(Args args) {
  int exitCode = kExitOk;
  auto date = EditDateOption(args, exitCode);
  if (!date) return exitCode;
  const bool isTv = !TakeFlag(args, "--radio");
  const bool dryRun = TakeFlag(args, "--dry-run");
  bool noValue = false;
  const auto listText = TakeOption(args, "--channels", noValue);
  if (noValue) return UsageError("--channels needs channel numbers such as 3,7-9,12");
  // Stays empty without --channels and is filled with every channel once the document is open.
  std::optional<std::vector<int>> numbers;
  if (listText) {
    numbers = ParseChannelList(*listText);
    if (!numbers)
      return UsageError("--channels needs numbers N or N-M (N <= M), comma-separated, not '" +
                        *listText + "'");
  }
  RenameRule rule;
  if (!TakeRenameRule(args, rule, exitCode)) return exitCode;
  if (args.size() != 2) return UsageError("rename takes IN and OUT");

  const auto session = OpenDocument(args[0], *date);
  // An open failure exits with kExitFailure here.
  if (!session) return kExitFailure;
  if (!numbers) {
    const UserData& d = session->Data();
    numbers.emplace();
    // Numbers run from 1 up to the chosen list's count. A radio list of 3 channels gives {1, 2,
    // 3}.
    for (int n = 1; n <= (isTv ? d.TvCount : d.RadioCount); ++n) numbers->push_back(n);
  }
  // The same plan is printed and then applied, so --dry-run shows exactly the changes a real run
  // would make.
  const RenamePlan plan = PlanRename(session->Data(), isTv, *numbers, rule);
  // Names are typed in UTF-8 here, so they are printed in UTF-8 too.
  for (const CoreText& line : RenameLines(plan)) std::cout << Utf8OfName(line.English()) << "\n";
  std::cout << RenameSummary(plan).English() << "\n";
  // When the plan has no changes, the exit code is 1 and OUT is never written, with or without
  // --dry-run.
  if (plan.changes.empty()) return kExitFailure;
  if (dryRun) return kExitOk;
  // Applies the planned renames to the open session and then saves it to OUT.
  session->Apply([&](UserData& d) { return RenameChannelsEdit(d, plan); });
  return SaveDocument(*session, args[1]);
}

}  // namespace vantor::cli
