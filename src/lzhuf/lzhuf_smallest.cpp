#include <algorithm>

#include "lzhuf/bit_stream.h"
#include "lzhuf/cheapest_parse.h"
#include "lzhuf/lzhuf.h"
#include "lzhuf/nearest_matches.h"
#include "lzhuf/symbol_code.h"
#include "lzhuf/trace_lines.h"

namespace vantor {

namespace {

using namespace lzhuf;

// Each pass prices from the one before; the code hardly shrinks after the
// third, and a pass that does not shrink it ends the search.
constexpr int kMostPasses = 8;

// Codes the steps with a fresh model, exactly as the decoder will read them,
// and records the prices the model gave along the way. Returns the code
// size; `code` has room for any code of the source.
size_t CodeSteps(std::span<const uint8_t> source, std::span<const ParseStep> steps,
                 HuffmanModel& model, std::span<uint8_t> code, SymbolPrices& prices) {
  StartModel(model);
  prices.Clear();
  BitWriter out(code);
  size_t at = 0;
  size_t nextStretch = 0;
  for (const ParseStep& step : steps) {
    if (at >= nextStretch * SymbolPrices::kStretch) {
      prices.Record(model, at / SymbolPrices::kStretch);
      nextStretch = at / SymbolPrices::kStretch + 1;
    }
    if (step.length == 1) {
      EncodeChar(model, out, source[at]);
    } else {
      EncodeChar(model, out, 255 - THRESHOLD + step.length);
      EncodePosition(out, step.distance - 1);
    }
    at += step.length;
  }
  out.Finish();
  return out.size();
}

}  // namespace

LzhufResult LzhufEncodeSmallest(LzhufCodec& codec, std::span<const uint8_t> source,
                                std::span<uint8_t> destination) {
  ParseBuffers& b = codec.parse;
  FindNearestMatches(source, b.search, b.matches);
  b.code.resize(LzhufCodeCapacity(source.size()));
  b.smallestCode.resize(b.code.size());

  LongestParse(b.matches, b.steps);
  size_t smallest = CodeSteps(source, b.steps, codec.model, b.smallestCode, b.prices);
  for (int pass = 0; pass < kMostPasses; ++pass) {
    CheapestParse(b.matches, source, b.prices, b.path, b.steps);
    const size_t size = CodeSteps(source, b.steps, codec.model, b.code, b.prices);
    if (size >= smallest) break;
    smallest = size;
    std::swap(b.code, b.smallestCode);
  }

  if (smallest > destination.size()) return {LzhufError::DestinationFull, smallest};
  std::copy_n(b.smallestCode.begin(), smallest, destination.begin());
  if (codec.trace) TraceSummary(codec.trace, source.size(), smallest);
  return {LzhufError::None, smallest};
}

}  // namespace vantor
