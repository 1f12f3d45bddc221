/*
 * Fills %1..%9 patterns with values and takes composed texts apart again. Fill replaces each
 * placeholder in one left-to-right pass, and Literals cuts a pattern into the literal texts
 * between its placeholders. PatternTable keeps each pattern with its literals and buckets the
 * patterns by leading literal. It also keeps the distinct lead lengths, longest first, so Split
 * looks up the text's prefix of each length and tries only that bucket. MatchFrom then cuts the
 * values by backtracking, calling Split again for each value marked core.
 */
#include "image/composed_text.h"

#include <algorithm>

namespace vantor {

namespace {

// The placeholder number at `at` ("%3" -> 3), or 0 where there is none.
int PlaceholderAt(std::string_view text, size_t at) {
  // Only one digit counts: "%12" is placeholder 1 followed by a literal "2", and "%0" or a
  // trailing "%" stays literal.
  if (at + 1 >= text.size() || text[at] != '%') return 0;
  const char digit = text[at + 1];
  return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

template <typename Value>
std::string Fill(std::string_view pattern, const Value* values, size_t count) {
  std::string text;
  text.reserve(pattern.size() + 16 * count);
  for (size_t at = 0; at < pattern.size(); ++at) {
    const int n = PlaceholderAt(pattern, at);
    // A placeholder past the values given, such as "%3" with two values, is copied as literal
    // text; an inserted value is never rescanned.
    if (n > 0 && size_t(n) <= count) {
      text += values[n - 1];
      ++at;
    } else {
      text += pattern[at];
    }
  }
  return text;
}

// The pattern's literal texts around its placeholders, which stand in
// order: "File %1 Opened.  Size : %2" -> "File ", " Opened.  Size : ", "".
std::vector<std::string> Literals(std::string_view pattern) {
  // Starts with one empty literal, so a pattern that begins or ends with a placeholder gets an
  // empty first or last literal: "%1 %2" -> "", " ", "".
  std::vector<std::string> literals(1);
  for (size_t at = 0; at < pattern.size(); ++at) {
    if (PlaceholderAt(pattern, at) > 0) {
      literals.emplace_back();
      ++at;
    } else {
      literals.back() += pattern[at];
    }
  }
  return literals;
}

}  // namespace

std::string Composed(std::string_view pattern, std::initializer_list<std::string_view> values) {
  return Fill(pattern, values.begin(), values.size());
}

std::string Composed(std::string_view pattern, const std::vector<std::string>& values) {
  return Fill(pattern, values.data(), values.size());
}

PatternTable::PatternTable(const std::vector<std::vector<CorePattern>>& lists) {
  for (const std::vector<CorePattern>& list : lists)
    for (const CorePattern& p : list) entries_.push_back({p, Literals(p.text)});
  for (size_t i = 0; i < entries_.size(); ++i) {
    const std::string& lead = entries_[i].literals.front();
    auto& bucket = byLead_[lead];
    // Different leads may share a length; the sort and unique below leave each length once,
    // longest first.
    if (bucket.empty()) leadLengths_.push_back(lead.size());
    bucket.push_back(i);
  }
  std::sort(leadLengths_.begin(), leadLengths_.end(), std::greater<>());
  leadLengths_.erase(std::unique(leadLengths_.begin(), leadLengths_.end()), leadLengths_.end());
  // Within a lead, a text without values is tried first ("Change Password"
  // before "Change %1"), then the pattern with more literal text.
  const auto literalSize = [this](size_t i) {
    size_t size = 0;
    for (const std::string& l : entries_[i].literals) size += l.size();
    // The 1000 outweighs any real literal length, so patterns without placeholders come first in
    // their bucket; stable_sort keeps list order among equal sizes.
    return size + (entries_[i].literals.size() == 1 ? 1000 : 0);
  };
  for (auto& [lead, bucket] : byLead_)
    std::stable_sort(bucket.begin(), bucket.end(),
                     [&](size_t a, size_t b) { return literalSize(a) > literalSize(b); });
}

std::optional<SplitText> PatternTable::Split(std::string_view text) const {
  for (size_t length : leadLengths_) {
    // A pattern that starts with a placeholder has an empty lead of length 0, which is tried last.
    if (length > text.size()) continue;
    const auto bucket = byLead_.find(std::string(text.substr(0, length)));
    if (bucket == byLead_.end()) continue;
    for (size_t i : bucket->second) {
      SplitText split{&entries_[i].pattern, {}};
      if (Matches(entries_[i], text, split.values)) return split;
    }
  }
  return std::nullopt;
}

bool PatternTable::Matches(const Entry& e, std::string_view text,
                           std::vector<std::string>& values) const {
  values.clear();
  // A pattern without values matches only the whole text; the lead is already known to match
  // because the bucket key is the text's prefix.
  if (e.literals.size() == 1) return text == e.literals.front();
  return MatchFrom(e, text, e.literals.front().size(), 1, values);
}

// Matches the value before literal `piece` from `at` on, and the rest after
// it; a later place for the literal is tried when the rest does not match.
bool PatternTable::MatchFrom(const Entry& e, std::string_view text, size_t at, size_t piece,
                             std::vector<std::string>& values) const {
  const std::string& literal = e.literals[piece];
  const bool last = piece + 1 == e.literals.size();
  // Literal `piece` follows value number `piece`, whose bit is piece-1.
  const bool core = e.pattern.coreValues & (1u << (piece - 1));
  const auto accept = [&](size_t end) {
    std::string_view value = text.substr(at, end - at);
    if (core && !Split(value)) return false;
    values.emplace_back(value);
    if (last || MatchFrom(e, text, end + literal.size(), piece + 1, values)) return true;
    values.pop_back();
    return false;
  };
  if (last) {
    // The last literal must end the text without reaching back before `at`; the value is
    // everything in between.
    return text.size() >= at + literal.size() && text.ends_with(literal) &&
           accept(text.size() - literal.size());
  }
  // Earliest place first. In "TV 12 A: B: no name" against "%1 %2 %3: %4", a name cut at "A"
  // leaves "B: no name" as the core %4. If that is no text of the table, the next ": " is tried
  // and the name becomes "A: B".
  for (size_t end = text.find(literal, at); end != std::string_view::npos;
       end = text.find(literal, end + 1))
    if (accept(end)) return true;
  return false;
}

}  // namespace vantor
