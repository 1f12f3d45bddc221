#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vantor::lzhuf {

// For every source position, the nearest earlier string the stream can
// refer to for each match length 3..F. The nearest occurrence is always
// the cheapest to code, because a position's code depends only on its
// distance, so these lists hold every match worth pricing.
//
// The entries of one position have strictly increasing lengths and
// distances: entry k says that every length above the previous entry's,
// up to length[k], occurs nearest at distance[k] (1..N) bytes back.
// Lengths never reach past the end of the source.
struct NearestMatches {
  std::vector<uint32_t> first;  // source position -> its first entry; first[n] ends the last
  std::vector<uint8_t> length;
  std::vector<uint16_t> distance;
};

// Everything the search keeps between calls, so that repeated calls
// allocate nothing once the buffers have grown.
struct MatchSearch {
  std::vector<uint8_t> text;             // the window's starting spaces, the source, padding
  std::vector<int32_t> head;             // most recent position per hash of three bytes
  std::vector<int32_t> smaller, larger;  // binary search tree links per position
};

// Finds the nearest matches of every position of `source`, as the decoder
// sees the data: after the space-filled start of the window, at most N
// bytes back, never into window bytes not yet written.
void FindNearestMatches(std::span<const uint8_t> source, MatchSearch& search,
                        NearestMatches& matches);

}  // namespace vantor::lzhuf
