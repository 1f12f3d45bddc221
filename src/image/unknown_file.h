#pragma once

#include <cstdint>
#include <span>

#include "image/core_text.h"

namespace vantor {

// What a file without a known version string holds, as the line shown
// below "User data Unknown!": "The file is empty.", "It holds text, not user
// data." or "12,345 bytes without a known version string." `start` is the
// file's beginning as it was read, `size` the whole file's size.
CoreText DescribeUnknownFile(std::span<const uint8_t> start, uint64_t size);

}  // namespace vantor
