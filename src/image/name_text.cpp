/*
 * Case folding and space trimming for names, ASCII only: bytes above 0x7F, such as Latin-1
 * letters, compare only to themselves.
 */
#include "image/name_text.h"

#include <algorithm>

namespace vantor {

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  const auto same = [](char a, char b) { return AsciiLower(a) == AsciiLower(b); };
  return std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // With equal lengths, containment can only mean the whole strings match.
  return a.size() == b.size() && ContainsIgnoringCase(a, b);
}

std::string_view TrimSpaces(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // Only the space character is trimmed; tabs and other whitespace stay.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsBlankName(std::string_view name) {
  return TrimSpaces(name).empty();
}

}  // namespace vantor
