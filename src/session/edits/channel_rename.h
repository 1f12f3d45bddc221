#pragma once

#include <string>
#include <vector>

#include "image/core_text.h"
#include "image/user_data.h"
#include "session/document/edit_outcome.h"

namespace vantor {

// Renaming many channels at once: one rule, applied in this order to each
// name: find and replace, remove a prefix, remove a suffix, add a prefix,
// add a suffix, change the case, trim and squeeze the spaces. The user types
// UTF-8; names are stored in the image's single-byte set and cut to what a
// name field holds.
struct RenameRule {
  enum class NameCase { Keep, Upper, Title, Lower };

  std::string find;     // empty: no find and replace
  std::string replace;  // with a regular expression, \1..\9 are its captures
  bool regex = false;
  bool matchCase = true;
  bool wholeName = false;  // find matches the whole name, not a part of it
  std::string removePrefix;
  std::string removeSuffix;
  std::string addPrefix;
  std::string addSuffix;
  NameCase nameCase = NameCase::Keep;
  bool squeeze = false;  // no spaces before or after, one between words
};

// Why `rule` cannot be used (an invalid regular expression, with what is
// wrong with it), or empty.
std::string RenameRuleError(const RenameRule& rule);

// One channel whose name the rule changes.
struct ChannelRename {
  int number = 0;  // in its list
  int record = -1;
  std::string before;                   // as stored
  std::string wanted;                   // what the rule makes, in the stored set, before the cut
  std::string after;                    // as it will be stored
  std::vector<std::string> unstorable;  // characters stored as '?' (UTF-8)
  bool cut = false;                     // longer than a name holds
  bool empty = false;                   // nothing but spaces left
  bool clashes = false;  // another channel of the list on the same transponder has this name

  bool operator==(const ChannelRename&) const = default;
};

// What a rule does to channels `numbers` of the TV or radio list (numbers
// outside the list are passed over): the names it changes, in the order
// given, and how many it leaves as they are. The preview, the edit and
// vantor-cli all show this one list.
struct RenamePlan {
  bool isTv = true;
  std::vector<ChannelRename> changes;
  int unchanged = 0;
  int CutCount() const;
};
RenamePlan PlanRename(const UserData& d, bool isTv, const std::vector<int>& numbers,
                      const RenameRule& rule);

// Stores the plan's names; records that no longer hold the name the plan
// started from are left alone.
void ApplyRenamePlan(UserData& d, const RenamePlan& plan);

// What a rename tells: a line per changed name, "renamed 12 "ZDF HD" ->
// "ZDF"", or "cut 14 ..." where the name was cut, and the count of both.
std::vector<CoreText> RenameLines(const RenamePlan& plan);
CoreText RenameSummary(const RenamePlan& plan);

// The named edit: stores the plan's names as one step, "Rename 50
// Channels". A plan that changes nothing changes nothing.
EditOutcome RenameChannelsEdit(UserData& d, const RenamePlan& plan);

// The most bytes a stored name has.
inline constexpr size_t kNameBytes = 13;

}  // namespace vantor
