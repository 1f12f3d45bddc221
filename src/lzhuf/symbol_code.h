#pragma once

#include "lzhuf/bit_stream.h"
#include "lzhuf/huffman_model.h"
#include "lzhuf/position_code.h"

namespace vantor::lzhuf {

// Sends symbol s with its current Huffman code, then counts it. The code is
// gathered leaf first in a 64-bit register: a tree whose root stays below
// MAX_FREQ cannot grow a leaf anywhere near 64 deep, while codes above 16
// bits are reachable and must not lose their upper bits.
inline int EncodeChar(HuffmanModel& m, BitWriter& out, int s) {
  uint64_t code = 0;
  int length = 0;
  for (int k = m.parent[s + T]; k != R; k = m.parent[k]) {
    code |= uint64_t(k & 1) << length;
    ++length;
  }
  out.PutLong(code, length);
  UpdateModel(m, s);
  return length;
}

// Walks from the root to a leaf, one bit per level, then counts the symbol.
inline int DecodeChar(HuffmanModel& m, BitReader& in) {
  int c = m.child[R];
  while (c < T) c = m.child[c + int(in.GetBit())];
  c -= T;
  UpdateModel(m, c);
  return c;
}

inline void EncodePosition(BitWriter& out, int p) {
  const int u = p >> 6;
  out.Put(kPositionCode.code[u] >> (8 - kPositionCode.length[u]), kPositionCode.length[u]);
  out.Put(uint32_t(p & 0x3F), 6);
}

inline int DecodePosition(BitReader& in) {
  unsigned bits = in.GetBits(8);
  const int u = kPositionCode.upper[bits];
  // The byte holds the prefix code and the first low bits; the rest follow.
  for (int j = kPositionCode.decodeLength[bits] - 2; j > 0; --j) bits = (bits << 1) | in.GetBit();
  return (u << 6) | int(bits & 0x3F);
}

}  // namespace vantor::lzhuf
