#include "lzhuf/cheapest_parse.h"

#include <algorithm>
#include <array>
#include <limits>

#include "lzhuf/lzhuf_constants.h"
#include "lzhuf/position_code.h"

namespace vantor::lzhuf {

namespace {

constexpr int MatchSymbol(int length) {
  return 255 - THRESHOLD + length;
}

// Bits of the position code for a match `distance` bytes back.
constexpr std::array<uint8_t, N + 1> MakeDistanceBits() {
  std::array<uint8_t, N + 1> bits{};
  for (int d = 1; d <= N; ++d) bits[size_t(d)] = uint8_t(PositionCodeLength((d - 1) >> 6) + 6);
  return bits;
}
constexpr std::array<uint8_t, N + 1> kDistanceBits = MakeDistanceBits();

}  // namespace

void SymbolPrices::Record(const HuffmanModel& m, size_t stretch) {
  if (bits_.size() < (stretch + 1) * N_CHAR) bits_.resize((stretch + 1) * N_CHAR);
  uint32_t* row = &bits_[stretch * N_CHAR];
  // A parent's count is the sum of its children's, so it stands above both
  // in the frequency order: one pass down from the root gives every depth.
  std::array<uint8_t, T> depth;
  depth[R] = 0;
  for (int c = R - 1; c >= 0; --c) {
    depth[size_t(c)] = uint8_t(depth[m.parent[size_t(c)]] + 1);
    if (m.child[size_t(c)] >= T) row[m.child[size_t(c)] - T] = depth[size_t(c)];
  }
  // A stretch the coder jumped over in one match keeps the prices of the
  // one after it.
  for (; recorded_ < stretch; ++recorded_) std::copy(row, row + N_CHAR, &bits_[recorded_ * N_CHAR]);
  recorded_ = stretch + 1;
}

const uint32_t* SymbolPrices::At(size_t position) const {
  const size_t stretch = std::min(position / kStretch, recorded_ - 1);
  return &bits_[stretch * N_CHAR];
}

void LongestParse(const NearestMatches& matches, std::vector<ParseStep>& steps) {
  steps.clear();
  const size_t n = matches.first.size() - 1;
  for (size_t i = 0; i < n;) {
    const uint32_t end = matches.first[i + 1];
    if (end == matches.first[i]) {
      steps.push_back({});
      ++i;
    } else {
      steps.push_back({matches.length[end - 1], matches.distance[end - 1]});
      i += matches.length[end - 1];
    }
  }
}

void CheapestParse(const NearestMatches& matches, std::span<const uint8_t> source,
                   const SymbolPrices& prices, PathBuffers& path, std::vector<ParseStep>& steps) {
  const size_t n = source.size();
  path.cost.assign(n + 1, std::numeric_limits<uint32_t>::max());
  path.arrival.resize(n + 1);
  path.cost[0] = 0;
  for (size_t i = 0; i < n; ++i) {
    const uint32_t* bits = prices.At(i);
    const uint32_t here = path.cost[i];
    uint32_t* cost = &path.cost[i];
    ParseStep* arrival = &path.arrival[i];
    if (here + bits[source[i]] < cost[1]) {
      cost[1] = here + bits[source[i]];
      arrival[1] = {};
    }
    // A match of the longest length the stream allows is taken whole: a
    // shorter one there hardly ever pays, and long runs cost one step per
    // position instead of F - THRESHOLD.
    const uint32_t last = matches.first[i + 1];
    int length = last > matches.first[i] && matches.length[last - 1] == F ? F : THRESHOLD + 1;
    for (uint32_t k = length == F ? last - 1 : matches.first[i]; k < last; ++k) {
      const uint16_t distance = matches.distance[k];
      const uint32_t base = here + kDistanceBits[distance];
      for (; length <= matches.length[k]; ++length) {
        const uint32_t total = base + bits[MatchSymbol(length)];
        if (total < cost[length]) {
          cost[length] = total;
          arrival[length] = {uint8_t(length), distance};
        }
      }
    }
  }
  steps.clear();
  for (size_t i = n; i > 0; i -= path.arrival[i].length) steps.push_back(path.arrival[i]);
  std::reverse(steps.begin(), steps.end());
}

}  // namespace vantor::lzhuf
