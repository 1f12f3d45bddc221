#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// Names in the image are bytes of one single-byte character set, Latin-1:
// byte n is the character U+00nn, as the window shows them. Every file we
// read or write is UTF-8 on the outside; these convert at that edge.

// A stored name (Latin-1 bytes) as UTF-8.
std::string Utf8OfName(std::string_view stored);

// UTF-8 text as a stored name: a character beyond U+00FF, which the image
// cannot hold, becomes '?' and is listed once in `unstorable` (as UTF-8, in
// the order it first appears).
struct StoredName {
  std::string bytes;
  std::vector<std::string> unstorable;
};
StoredName NameOfUtf8(std::string_view utf8);

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool IsUtf8(std::string_view text);

// The text of a file as UTF-8: a leading UTF-8 byte-order mark is skipped;
// text that is valid UTF-8 stays as it is, anything else is read as the
// names' single-byte set.
std::string FileTextAsUtf8(std::string_view text);

// The UTF-8 byte-order mark, which some spreadsheets want before a CSV.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace vantor
