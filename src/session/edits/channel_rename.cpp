/*
 * Plans and applies a rename of many channels by one rule. PlanRename compiles the find expression
 * once, builds a ChannelRename for each listed number through Renamed, keeps those whose stored
 * name changes, then marks names that clash on a transponder. Renamed runs the text steps on the
 * name as UTF-8, converts back to the stored set, then changes case, squeezes spaces and cuts to
 * kNameBytes. RenameChannelsEdit stores the plan and reports it through RenameLines and
 * RenameSummary.
 */
#include "session/edits/channel_rename.h"

#include <regex>
#include <unordered_map>

#include "image/image_fields.h"
#include "image/listed_channels.h"
#include "image/name_charset.h"
#include "session/edits/step_names.h"

namespace vantor {

namespace {

constexpr CorePattern kRenamedLine{"RenameTexts",
                                   QT_TRANSLATE_NOOP("RenameTexts", "renamed %1 \"%2\" -> \"%3\"")};
constexpr CorePattern kCutLine{"RenameTexts",
                               QT_TRANSLATE_NOOP("RenameTexts", "cut %1 \"%2\" -> \"%3\"")};
constexpr CorePattern kRenameSummary{"RenameTexts",
                                     QT_TRANSLATE_NOOP("RenameTexts", "%1: %2 renamed, %3 cut")};

// `text` as a regular expression that matches it literally.
std::string Escaped(const std::string& text) {
  static const std::string special = "\\^$.|?*+()[]{}";
  std::string escaped;
  for (char c : text) {
    // For example "ZDF.HD" becomes "ZDF\.HD", so the dot matches only a dot.
    if (special.find(c) != std::string::npos) escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// What replaces a match, in the form std::regex_replace reads: captures
// written \1..\9 become $1..$9; for a plain text every '$' stays a '$'.
std::string ReplaceFormat(const RenameRule& rule) {
  std::string format;
  for (size_t i = 0; i < rule.replace.size(); ++i) {
    const char c = rule.replace[i];
    if (!rule.regex) {
      // In a std::regex_replace format "$$" writes one '$', so a plain replacement "5$" becomes
      // "5$$".
      format += c == '$' ? "$$" : std::string(1, c);
    } else if (c == '\\' && i + 1 < rule.replace.size() && rule.replace[i + 1] >= '0' &&
               rule.replace[i + 1] <= '9') {
      // In regex mode "\1 HD" becomes "$1 HD"; any other character, a '$' the user types included,
      // passes through unchanged.
      format += '$';
      format += rule.replace[++i];
    } else {
      format += c;
    }
  }
  return format;
}

std::regex FindExpression(const RenameRule& rule) {
  auto flags = std::regex::ECMAScript;
  if (!rule.matchCase) flags |= std::regex::icase;
  const std::string body = rule.regex ? rule.find : Escaped(rule.find);
  // The non-capturing group keeps an alternation whole, so "a|b" on the whole name becomes
  // ^(?:a|b)$ rather than ^a|b$, and capture numbers stay as the user wrote them.
  return std::regex(rule.wholeName ? "^(?:" + body + ")$" : body, flags);
}

bool StartsWith(const std::string& s, const std::string& part) {
  // An empty part never matches, so an empty removePrefix or removeSuffix removes nothing.
  return !part.empty() && s.compare(0, part.size(), part) == 0;
}

bool EndsWith(const std::string& s, const std::string& part) {
  return !part.empty() && s.size() >= part.size() &&
         s.compare(s.size() - part.size(), part.size(), part) == 0;
}

// The stored set's letters: ASCII and the Latin-1 letters whose other case
// is also a Latin-1 letter (not the multiplication and division signs, not
// ß and ÿ, whose capitals it lacks).
bool IsLower(uint8_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
}
bool IsUpper(uint8_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}
char Upper(char c) {
  // A Latin-1 capital is its small letter minus 0x20, as é 0xE9 and É 0xC9, so Upper and Lower
  // shift by that amount.
  return IsLower(uint8_t(c)) ? char(uint8_t(c) - 0x20) : c;
}
char Lower(char c) {
  return IsUpper(uint8_t(c)) ? char(uint8_t(c) + 0x20) : c;
}
bool IsLetterOrDigit(uint8_t c) {
  // ß and ÿ count as letters here though they have no case to change, so they do not start a new
  // word in title case.
  return IsLower(c) || IsUpper(c) || c == 0xDF || c == 0xFF || (c >= '0' && c <= '9');
}

std::string WithCase(std::string name, RenameRule::NameCase nameCase) {
  bool wordStart = true;
  for (char& c : name) {
    switch (nameCase) {
      case RenameRule::NameCase::Keep:
        // Keep returns before touching any character, so the name comes back as it was.
        return name;
      case RenameRule::NameCase::Upper:
        c = Upper(c);
        break;
      case RenameRule::NameCase::Lower:
        c = Lower(c);
        break;
      case RenameRule::NameCase::Title:
        c = wordStart ? Upper(c) : Lower(c);
        break;
    }
    // Title case starts a word after any byte that is not a letter or digit: "ZDF-INFO hd" becomes
    // "Zdf-Info Hd".
    wordStart = !IsLetterOrDigit(uint8_t(c));
  }
  return name;
}

std::string Squeezed(const std::string& name) {
  std::string squeezed;
  for (char c : name) {
    // Leading spaces and every space after a space are dropped, so "  A   B " becomes "A B " and
    // the pop below leaves "A B".
    if (c == ' ' && (squeezed.empty() || squeezed.back() == ' ')) continue;
    squeezed += c;
  }
  if (!squeezed.empty() && squeezed.back() == ' ') squeezed.pop_back();
  return squeezed;
}

// The steps of the rule on a name in UTF-8, up to the case.
std::string RenamedText(std::string name, const RenameRule& rule, const std::regex* find) {
  // A null `find` means no find and replace, as for an empty or invalid find text.
  if (find) name = std::regex_replace(name, *find, ReplaceFormat(rule));
  if (StartsWith(name, rule.removePrefix)) name.erase(0, rule.removePrefix.size());
  if (EndsWith(name, rule.removeSuffix)) name.erase(name.size() - rule.removeSuffix.size());
  return rule.addPrefix + name + rule.addSuffix;
}

ChannelRename Renamed(const UserData& d, int number, int record, const RenameRule& rule,
                      const std::regex* find) {
  ChannelRename r;
  r.number = number;
  r.record = record;
  r.before = ChannelName(d.WorkingImage, record);
  // The user's texts are UTF-8, so the steps run on the decoded name; converting back gives the
  // stored bytes and the characters the set cannot hold. Case changes come after, since Upper and
  // Lower work on stored single bytes.
  StoredName stored = NameOfUtf8(RenamedText(Utf8OfName(r.before), rule, find));
  r.unstorable = std::move(stored.unstorable);
  r.wanted = WithCase(std::move(stored.bytes), rule.nameCase);
  if (rule.squeeze) r.wanted = Squeezed(r.wanted);
  // The cut is judged before truncating: a 15-byte result is marked cut and stored as its first 13
  // bytes.
  r.cut = r.wanted.size() > kNameBytes;
  r.after = r.wanted.substr(0, kNameBytes);
  // An empty or all-space result counts as empty.
  r.empty = r.after.find_first_not_of(' ') == std::string::npos;
  return r;
}

// Marks each change whose new name another channel of the list on the same
// transponder has after the rename, compared as stored.
void MarkClashes(const UserData& d, bool isTv, RenamePlan& plan) {
  std::unordered_map<int, const std::string*> renamed;
  // Records renamed by the plan are counted under their new names, all others under their current
  // ones.
  for (const ChannelRename& r : plan.changes) renamed[r.record] = &r.after;
  std::unordered_map<std::string, int> names;  // transponder and name -> channels
  const auto key = [&](int record, const std::string& name) {
    return std::to_string(ChannelTransponder(d.WorkingImage, record)) + '\n' + name;
  };
  const ChannelOrderList& order = isTv ? d.TvOrderList : d.RadioOrderList;
  const int count = isTv ? d.TvCount : d.RadioCount;
  // Every channel of the list is counted, not only the planned ones, so a new name equal to an
  // untouched neighbour's also clashes. Two channels on transponder 5 both made "ZDF" give a count
  // of 2 and both are marked.
  for (int k = 0; k < count; ++k) {
    const int record = order[size_t(k)];
    const auto it = renamed.find(record);
    ++names[key(record, it != renamed.end() ? *it->second : ChannelName(d.WorkingImage, record))];
  }
  for (ChannelRename& r : plan.changes) r.clashes = names[key(r.record, r.after)] > 1;
}

}  // namespace

std::string RenameRuleError(const RenameRule& rule) {
  if (rule.find.empty()) return {};
  try {
    // Built only to see whether it throws; the expression is discarded.
    FindExpression(rule);
  } catch (const std::regex_error& e) {
    return e.what();
  }
  return {};
}

int RenamePlan::CutCount() const {
  int cut = 0;
  for (const ChannelRename& r : changes) cut += r.cut ? 1 : 0;
  return cut;
}

RenamePlan PlanRename(const UserData& d, bool isTv, const std::vector<int>& numbers,
                      const RenameRule& rule) {
  RenamePlan plan;
  plan.isTv = isTv;
  std::regex find;
  // An invalid expression drops only the find step; the other steps still run.
  const bool finds = !rule.find.empty() && RenameRuleError(rule).empty();
  if (finds) find = FindExpression(rule);
  const ChannelOrderList& order = isTv ? d.TvOrderList : d.RadioOrderList;
  const int count = isTv ? d.TvCount : d.RadioCount;
  for (int number : numbers) {
    if (number < 1 || number > count) continue;
    ChannelRename r = Renamed(d, number, order[size_t(number - 1)], rule, finds ? &find : nullptr);
    // Compared as stored, after the cut: adding a suffix to a name already 13 bytes long cuts back
    // to the same name and counts as unchanged.
    if (r.after == r.before) {
      ++plan.unchanged;
    } else {
      plan.changes.push_back(std::move(r));
    }
  }
  // Clashes need every change known, so they are marked after the loop.
  MarkClashes(d, isTv, plan);
  return plan;
}

void ApplyRenamePlan(UserData& d, const RenamePlan& plan) {
  for (const ChannelRename& r : plan.changes)
    if (ChannelName(d.WorkingImage, r.record) == r.before)
      SetChannelName(d.WorkingImage, r.record, r.after);
}

std::vector<CoreText> RenameLines(const RenamePlan& plan) {
  std::vector<CoreText> lines;
  lines.reserve(plan.changes.size());
  for (const ChannelRename& r : plan.changes)
    lines.emplace_back(r.cut ? kCutLine : kRenamedLine,
                       std::vector<TextValue>{TextValue::Number(r.number),
                                              TextValue::Name(r.before), TextValue::Name(r.after)});
  return lines;
}

CoreText RenameSummary(const RenamePlan& plan) {
  return CoreText(kRenameSummary, {TextValue::Text(ListLabelText(plan.isTv)),
                                   TextValue::Count(int64_t(plan.changes.size())),
                                   TextValue::Count(plan.CutCount())});
}

EditOutcome RenameChannelsEdit(UserData& d, const RenamePlan& plan) {
  ApplyRenamePlan(d, plan);
  // The step name counts the changes; the summary and one line per change go with it.
  return EditOutcome::Done(RenameStepName(int(plan.changes.size())), {RenameSummary(plan)},
                           RenameLines(plan));
}

}  // namespace vantor
