#include "image/unknown_file.h"

#include <algorithm>

namespace vantor {

namespace {

constexpr CorePattern kEmptyFileText{"SessionTexts",
                                     QT_TRANSLATE_NOOP("SessionTexts", "The file is empty.")};
constexpr CorePattern kTextFileText{
    "SessionTexts", QT_TRANSLATE_NOOP("SessionTexts", "It holds text, not user data.")};
constexpr CorePattern kNoVersionOneText{
    "SessionTexts", QT_TRANSLATE_NOOP("SessionTexts", "%1 byte without a known version string.")};
constexpr CorePattern kNoVersionManyText{
    "SessionTexts", QT_TRANSLATE_NOOP("SessionTexts", "%1 bytes without a known version string.")};

// How much of a file's beginning decides whether it is text.
constexpr size_t kTextProbe = 4096;

// Letters, digits, punctuation, the line and tab controls and any byte of a
// multi-byte character; user data always holds zero bytes and other
// controls in its first kilobytes.
bool IsTextByte(uint8_t b) {
  return b >= 0x20 ? b != 0x7F : b == '\t' || b == '\n' || b == '\r' || b == '\f';
}

}  // namespace

CoreText DescribeUnknownFile(std::span<const uint8_t> start, uint64_t size) {
  if (size == 0 || start.empty()) return CoreText(kEmptyFileText);
  const std::span<const uint8_t> probe = start.first(std::min(start.size(), kTextProbe));
  if (std::all_of(probe.begin(), probe.end(), IsTextByte)) return CoreText(kTextFileText);
  return CoreText(size == 1 ? kNoVersionOneText : kNoVersionManyText,
                  {TextValue::Grouped(int64_t(size))});
}

}  // namespace vantor
