/*
 * Converts names between the Latin-1 bytes the image stores and UTF-8. Utf8OfName widens each byte
 * to one or two UTF-8 bytes. NameOfUtf8 narrows, using SequenceLength to find each character's
 * extent and collecting the characters above U+00FF. IsUtf8 and FileTextAsUtf8 use the same
 * validator to decide whether a file's text is already UTF-8 or must be widened from Latin-1.
 */
#include "image/name_charset.h"

#include <algorithm>
#include <cstdint>

namespace vantor {

namespace {

void AppendUtf8(std::string& out, uint8_t latin1) {
  if (latin1 < 0x80) {
    out += char(latin1);
  } else {
    // The top two bits go into the lead byte and the low six into the continuation: 0xE9 becomes
    // 0xC3 0xA9.
    out += char(0xC0 | (latin1 >> 6));
    out += char(0x80 | (latin1 & 0x3F));
  }
}

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
size_t SequenceLength(std::string_view text) {
  // Precondition: `text` is not empty; byte(1) and later are read only after the size check,
  // through short-circuit evaluation.
  const auto byte = [&](size_t i) { return uint8_t(text[i]); };
  const uint8_t lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  uint8_t low = 0x80, high = 0xBF;  // the allowed range of the second byte
  // 0xC0 and 0xC1 are left out because they could only encode ASCII in an overlong form.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  // Only the second byte has a narrowed range; the later bytes need only be continuation bytes
  // (10xxxxxx).
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if ((byte(i) & 0xC0) != 0x80) return 0;
  return length;
}

}  // namespace

std::string Utf8OfName(std::string_view stored) {
  std::string utf8;
  utf8.reserve(stored.size());
  for (char ch : stored) AppendUtf8(utf8, uint8_t(ch));
  return utf8;
}

StoredName NameOfUtf8(std::string_view utf8) {
  StoredName name;
  name.bytes.reserve(utf8.size());
  while (!utf8.empty()) {
    // A malformed byte gives length 0, raised to 1 so the loop advances one byte and always ends.
    const size_t length = std::max<size_t>(SequenceLength(utf8), 1);
    const auto lead = uint8_t(utf8[0]);
    if (length == 1) {
      // ASCII, or a stray byte of text that is no UTF-8: kept as it is.
      name.bytes += utf8[0];
    } else if (length == 2 && lead <= 0xC3) {
      name.bytes += char(((lead & 0x1F) << 6) | (uint8_t(utf8[1]) & 0x3F));
    } else {
      // The linear search keeps each character listed once, in order of first appearance.
      name.bytes += '?';
      const std::string character(utf8.substr(0, length));
      if (std::find(name.unstorable.begin(), name.unstorable.end(), character) ==
          name.unstorable.end())
        name.unstorable.push_back(character);
    }
    utf8.remove_prefix(length);
  }
  return name;
}

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    const size_t length = SequenceLength(text);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

std::string FileTextAsUtf8(std::string_view text) {
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  if (IsUtf8(text)) return std::string(text);
  // Text with even one invalid sequence is widened as a whole from Latin-1.
  return Utf8OfName(text);
}

}  // namespace vantor
