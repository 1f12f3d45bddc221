#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "lzhuf/cheapest_parse.h"
#include "lzhuf/huffman_model.h"
#include "lzhuf/lzhuf_constants.h"
#include "lzhuf/match_tree.h"

namespace vantor {

// Receives the codec's progress and summary lines ("input: 180224 bytes\n",
// running counts ending in '\r'). Nobody listens unless a caller sets one.
using LzhufTraceSink = std::function<void(std::string_view line)>;

// All state of one encode or decode. Every call re-initialises what it uses,
// so one codec can serve any number of calls; nothing carries over between
// them but the grown buffers of LzhufEncodeSmallest. About 33 KB: keep it on
// the heap.
struct LzhufCodec {
  lzhuf::HuffmanModel model;
  lzhuf::MatchTree tree;
  std::array<uint8_t, lzhuf::kRingSize> ring;
  lzhuf::ParseBuffers parse;
  LzhufTraceSink trace;
};

enum class LzhufError : uint8_t {
  None = 0,
  DestinationFull = 1,  // encode: the code does not fit into the destination
  LengthTooLarge = 2,   // decode: the stream's length exceeds the destination
  Truncated = 3,        // decode: the code ends before its length is produced
};

struct LzhufResult {
  LzhufError error = LzhufError::None;
  size_t size = 0;  // code bytes written (encode), decoded bytes written (decode)
  bool ok() const { return error == LzhufError::None; }
};

// The stream's 4-byte little-endian length field, followed by the code.
inline constexpr size_t kLzhufHeaderSize = 4;

// Compresses all of `source` and writes the code bits (without the length
// field, which the caller writes) from the start of `destination`. Never
// writes past `destination`: when the code does not fit the result is
// DestinationFull and the destination holds a partial code.
LzhufResult LzhufEncode(LzhufCodec& codec, std::span<const uint8_t> source,
                        std::span<uint8_t> destination);

// Compresses all of `source` like LzhufEncode, into a code the same decoder
// reads, but chooses literals and matches for the fewest bits rather than
// the longest match at each step: it prices every match length at its
// nearest distance with the code lengths the adaptive model gave in a
// previous coding run, takes the cheapest path through the source, codes
// it for real and repeats while the code shrinks; a few times the time of
// LzhufEncode. When the smallest code does not fit, the result is
// DestinationFull with the size it needs, and `destination` is untouched.
LzhufResult LzhufEncodeSmallest(LzhufCodec& codec, std::span<const uint8_t> source,
                                std::span<uint8_t> destination);

// Decodes one whole stream (length field first) into `destination`, exactly
// as many bytes as the length field says and never more. Reads nothing past
// `source`: any look-ahead beyond it sees 0 bits. A length above the
// destination's size is refused before anything is written; a code that runs
// out before the length is reached gives Truncated.
LzhufResult LzhufDecode(LzhufCodec& codec, std::span<const uint8_t> source,
                        std::span<uint8_t> destination);

// The most bytes a code of `codeBytes` bytes can decode to: every code is at
// least 1 bit and a 60-byte match costs at least 10 bits. A stream claiming
// more is truncated for sure.
constexpr uint64_t LzhufLargestDecodedSize(uint64_t codeBytes) {
  return codeBytes * 8 * 6;
}

// A destination size that any source length encodes into (literal codes
// stay far below 24 bits).
constexpr size_t LzhufCodeCapacity(size_t sourceBytes) {
  return 3 * sourceBytes + 16;
}

}  // namespace vantor
