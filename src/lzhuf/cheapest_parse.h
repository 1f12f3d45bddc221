#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "lzhuf/huffman_model.h"
#include "lzhuf/nearest_matches.h"

namespace vantor::lzhuf {

// One coded step: a literal (length 1) or a match of length 3..F that
// starts `distance` (1..N) bytes back.
struct ParseStep {
  uint8_t length = 1;
  uint16_t distance = 0;
};

// What each symbol's code cost, in bits, as the adaptive model stood at the
// start of every stretch of kStretch source bytes during one coding run.
// The model changes as it codes, so a stretch's own prices say more than
// one table for the whole source.
class SymbolPrices {
 public:
  static constexpr size_t kStretch = 1024;

  // Records the model's code lengths as the prices of `stretch` and of any
  // stretch before it not yet recorded.
  void Record(const HuffmanModel& m, size_t stretch);
  void Clear() { recorded_ = 0; }
  const uint32_t* At(size_t position) const;

 private:
  std::vector<uint32_t> bits_;  // stretch * N_CHAR + symbol
  size_t recorded_ = 0;
};

// The arrays of the shortest path, kept between calls to spare the
// allocations.
struct PathBuffers {
  std::vector<uint32_t> cost;      // cheapest bits to reach each position
  std::vector<ParseStep> arrival;  // the step that reaches it that cheaply
};

// The longest match at every step, the nearest of that length, else a
// literal: the parse to take the first prices from.
void LongestParse(const NearestMatches& matches, std::vector<ParseStep>& steps);

// The steps through the whole source that cost the fewest bits at the given
// prices, positions priced exactly by their fixed code.
void CheapestParse(const NearestMatches& matches, std::span<const uint8_t> source,
                   const SymbolPrices& prices, PathBuffers& path, std::vector<ParseStep>& steps);

// Everything the search for the smallest code keeps between calls: once
// grown, the buffers serve any later call of no larger a source.
struct ParseBuffers {
  MatchSearch search;
  NearestMatches matches;
  SymbolPrices prices;
  PathBuffers path;
  std::vector<ParseStep> steps;
  std::vector<uint8_t> code, smallestCode;
};

}  // namespace vantor::lzhuf
