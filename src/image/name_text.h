#pragma once

#include <string>
#include <string_view>

namespace vantor {

// How names are compared and trimmed where a person typed or another
// receiver wrote them.

// The letters A-Z and a-z compare equal to their other case; every other
// byte only to itself.
char AsciiLower(char c);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// `text` without its leading and trailing spaces.
std::string_view TrimSpaces(std::string_view text);
// Empty, or spaces only.
bool IsBlankName(std::string_view name);

}  // namespace vantor
