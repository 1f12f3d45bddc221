#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "lzhuf/lzhuf_constants.h"

namespace vantor::lzhuf {

// How many of the first F bytes of a and b agree, given that the first
// `known` do; eight bytes at a time where the byte order allows. Both
// strings must be readable for F bytes.
inline int CommonLength(const uint8_t* a, const uint8_t* b, int known) {
  int length = known;
  if constexpr (std::endian::native == std::endian::little) {
    for (; length + 8 <= F; length += 8) {
      uint64_t x, y;
      std::memcpy(&x, a + length, 8);
      std::memcpy(&y, b + length, 8);
      if (x != y) return length + std::countr_zero(x ^ y) / 8;
    }
  }
  while (length < F && a[length] == b[length]) ++length;
  return length;
}

}  // namespace vantor::lzhuf
