#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "image/text_marker.h"

namespace vantor {

// A text the core composes with numbers or names in it ("File %1 Opened.
// Size : %2"), made from one marked pattern so that the window can take the
// English text apart again and show it translated, filled with the same
// values. `vantor-cli` prints the English text as it is composed.
struct CorePattern {
  const char* scope;  // the translation scope the pattern is marked in
  const char* text;   // the English pattern, %1..%9 in order
  // Bit n-1 set: the value at %n is itself a core text ("TV", a check's
  // problem), translated in turn; the other values are data and stay.
  unsigned coreValues = 0;
};

// Bits of CorePattern::coreValues for the placeholders %n given.
constexpr unsigned CoreValues(std::initializer_list<int> placeholders) {
  unsigned bits = 0;
  for (int n : placeholders) bits |= 1u << (n - 1);
  return bits;
}

// `pattern` with each %n replaced by values[n-1], in one pass: a value
// holding "%2" stays as it is.
std::string Composed(std::string_view pattern, std::initializer_list<std::string_view> values);
std::string Composed(std::string_view pattern, const std::vector<std::string>& values);

// A composed text taken apart: the pattern it was made from and its values.
struct SplitText {
  const CorePattern* pattern = nullptr;
  std::vector<std::string> values;
};

// The patterns of several scopes, indexed by the literal text they start
// with, so that a long list of lines is taken apart without trying every
// pattern on every line.
class PatternTable {
 public:
  explicit PatternTable(const std::vector<std::vector<CorePattern>>& lists);

  // The pattern `text` was composed from and its values, nothing for a text
  // of no pattern. A pattern with more literal text before its first value
  // wins; a value is cut at the first place where the rest still matches,
  // and a core value must itself be a text of the table.
  std::optional<SplitText> Split(std::string_view text) const;

 private:
  struct Entry {
    CorePattern pattern;
    std::vector<std::string> literals;  // around the values: one more than values
  };
  bool Matches(const Entry& e, std::string_view text, std::vector<std::string>& values) const;
  bool MatchFrom(const Entry& e, std::string_view text, size_t at, size_t piece,
                 std::vector<std::string>& values) const;

  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::vector<size_t>> byLead_;
  std::vector<size_t> leadLengths_;  // longest first
};

}  // namespace vantor
