/*
 * Codes and decodes the LZHUF stream: each symbol, a literal byte or a match length, goes through
 * the adaptive Huffman model, and a match adds its position. Both sides start ring and model alike
 * and update the model after every symbol in the same order.
 */
#include "lzhuf/lzhuf.h"

#include <algorithm>

#include "lzhuf/bit_stream.h"
#include "lzhuf/symbol_code.h"
#include "lzhuf/trace_lines.h"

namespace vantor {

namespace {

using namespace lzhuf;

// The window starts as spaces; the look-ahead area starts as zeros so that
// what an earlier call left there cannot steer the match finder.
void StartRing(std::array<uint8_t, kRingSize>& ring) {
  std::fill(ring.begin(), ring.begin() + kRingStart, uint8_t(' '));
  std::fill(ring.begin() + kRingStart, ring.end(), uint8_t(0));
}

}  // namespace

LzhufResult LzhufEncode(LzhufCodec& codec, std::span<const uint8_t> source,
                        std::span<uint8_t> destination) {
  HuffmanModel& model = codec.model;
  MatchTree& tree = codec.tree;
  auto& ring = codec.ring;
  StartModel(model);
  InitTree(tree);
  StartRing(ring);
  BitWriter out(destination);

  size_t next = 0;  // next source byte
  int s = 0;        // oldest window position, replaced by the next byte
  int r = kRingStart;
  int n = 0;  // bytes in the look-ahead still to be coded
  while (n < F && next < source.size()) ring[size_t(r + n++)] = source[next++];
  // Inserting the F positions before r lets the opening bytes match the space-filled starting
  // window.
  for (int i = 1; i <= F; ++i) InsertNode(tree, ring, r - i);
  InsertNode(tree, ring, r);

  size_t traceAt = 0;
  while (n > 0) {
    // Past n the look-ahead holds stale or zero bytes at the end of the source, so a match stops
    // at n.
    int length = std::min(tree.matchLength, n);
    if (length <= THRESHOLD) {
      length = 1;
      EncodeChar(model, out, ring[size_t(r)]);
    } else {
      // Match lengths 3..60 become symbols 256..313: length 3 gives 255 - 2 + 3 = 256.
      EncodeChar(model, out, 255 - THRESHOLD + length);
      EncodePosition(out, tree.matchPosition);
    }
    // Stops at the first symbol that overflows, returning the partial code's size.
    if (out.full()) return {LzhufError::DestinationFull, out.size()};

    int step = 0;
    for (; step < length && next < source.size(); ++step) {
      const uint8_t c = source[next++];
      DeleteNode(tree, s);
      ring[size_t(s)] = c;
      // Mirrors the first F - 1 window bytes past N so the string at any position stays
      // contiguous.
      if (s < F - 1) ring[size_t(s + N)] = c;
      s = (s + 1) & (N - 1);
      r = (r + 1) & (N - 1);
      InsertNode(tree, ring, r);
    }
    if (codec.trace && next > traceAt) {
      TraceCount(codec.trace, next, '\r');
      traceAt += kTraceStep;
    }
    // With the source used up, the rest of the step only drains the look-ahead, inserting
    // positions while bytes remain to code.
    for (; step < length; ++step) {
      DeleteNode(tree, s);
      s = (s + 1) & (N - 1);
      r = (r + 1) & (N - 1);
      if (--n > 0) InsertNode(tree, ring, r);
    }
  }
  out.Finish();
  if (out.full()) return {LzhufError::DestinationFull, out.size()};
  if (codec.trace) TraceSummary(codec.trace, source.size(), out.size());
  return {LzhufError::None, out.size()};
}

LzhufResult LzhufDecode(LzhufCodec& codec, std::span<const uint8_t> source,
                        std::span<uint8_t> destination) {
  if (source.size() < kLzhufHeaderSize) return {LzhufError::Truncated, 0};
  const size_t length = size_t(source[0]) | size_t(source[1]) << 8 | size_t(source[2]) << 16 |
                        size_t(source[3]) << 24;
  if (length == 0) return {};
  if (length > destination.size()) return {LzhufError::LengthTooLarge, 0};

  HuffmanModel& model = codec.model;
  auto& ring = codec.ring;
  StartModel(model);
  StartRing(ring);
  BitReader in(source.subspan(kLzhufHeaderSize));

  uint8_t* out = destination.data();
  size_t count = 0;
  size_t traceAt = 0;
  int r = kRingStart;
  while (count < length) {
    const int c = DecodeChar(model, in);
    if (c < 256) {
      out[count++] = uint8_t(c);
      ring[size_t(r)] = uint8_t(c);
      r = (r + 1) & (N - 1);
    } else {
      // Position 0 starts at the byte just written, so a copy repeats that byte, reading what the
      // loop itself writes.
      const int start = r - DecodePosition(in) - 1;
      // A match reaching past the length is cut there: the destination
      // holds the length and no more.
      const size_t copy = std::min(size_t(c - 255 + THRESHOLD), length - count);
      for (size_t k = 0; k < copy; ++k) {
        const uint8_t b = ring[size_t((start + int(k)) & (N - 1))];
        out[count++] = b;
        ring[size_t(r)] = b;
        r = (r + 1) & (N - 1);
      }
    }
    // Bits past the source read as 0; Truncated comes with the bytes written so far.
    if (in.Consumed() > in.SourceBits()) return {LzhufError::Truncated, count};
    if (codec.trace && count > traceAt) {
      TraceCount(codec.trace, count, '\r');
      traceAt += kTraceStep;
    }
  }
  if (codec.trace) TraceCount(codec.trace, count, '\n');
  return {LzhufError::None, count};
}

}  // namespace vantor
