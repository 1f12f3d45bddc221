#pragma once

#include <array>
#include <cstdint>

namespace vantor::lzhuf {

// The fixed prefix code for the upper six bits u of a match position: 3 bits
// for u = 0 up to 8 bits for u = 48..63, codes assigned in ascending order of
// u, each the previous one plus one, with 0 bits appended as the length grows.
struct PositionCode {
  std::array<uint8_t, 64> length;         // code length of u
  std::array<uint8_t, 64> code;           // code of u, left-aligned in a byte
  std::array<uint8_t, 256> upper;         // u whose code a byte starts with
  std::array<uint8_t, 256> decodeLength;  // that code's length
};

constexpr uint8_t PositionCodeLength(int u) {
  return u < 1 ? 3 : u < 4 ? 4 : u < 12 ? 5 : u < 24 ? 6 : u < 48 ? 7 : 8;
}

constexpr PositionCode MakePositionCode() {
  PositionCode pc{};
  unsigned code = 0;
  int length = PositionCodeLength(0);
  for (int u = 0; u < 64; ++u) {
    const int next = PositionCodeLength(u);
    code <<= next - length;
    length = next;
    pc.length[u] = uint8_t(length);
    pc.code[u] = uint8_t(code << (8 - length));
    // Every byte that starts with this code decodes to u.
    const int first = pc.code[u];
    for (int b = first; b < first + (1 << (8 - length)); ++b) {
      pc.upper[b] = uint8_t(u);
      pc.decodeLength[b] = uint8_t(length);
    }
    ++code;
  }
  return pc;
}

inline constexpr PositionCode kPositionCode = MakePositionCode();

static_assert(kPositionCode.code[1] == 0x20 && kPositionCode.code[4] == 0x50 &&
              kPositionCode.code[63] == 0xFF && kPositionCode.upper[0xFF] == 63);

}  // namespace vantor::lzhuf
