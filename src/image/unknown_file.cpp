#include "image/unknown_file.h"

#include <algorithm>

#include "image/count_texts.h"

namespace vantor {

namespace {

// How much of a file's beginning decides whether it is text.
constexpr size_t kTextProbe = 4096;

// Letters, digits, punctuation, the line and tab controls and any byte of a
// multi-byte character; user data always holds zero bytes and other
// controls in its first kilobytes.
bool IsTextByte(uint8_t b) {
  return b >= 0x20 ? b != 0x7F : b == '\t' || b == '\n' || b == '\r' || b == '\f';
}

}  // namespace

std::string DescribeUnknownFile(std::span<const uint8_t> start, uint64_t size) {
  if (size == 0 || start.empty()) return "The file is empty.";
  const std::span<const uint8_t> probe = start.first(std::min(start.size(), kTextProbe));
  if (std::all_of(probe.begin(), probe.end(), IsTextByte)) return "It holds text, not user data.";
  return GroupedNumber(size) + (size == 1 ? " byte" : " bytes") +
         " without a known version string.";
}

}  // namespace vantor
