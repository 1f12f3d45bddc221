#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "lzhuf/bit_stream.h"
#include "lzhuf/huffman_model.h"
#include "lzhuf/symbol_code.h"

namespace vantor::test {
namespace {

using namespace vantor::lzhuf;

// Symbol counts that grow like the Fibonacci numbers on top of the 306
// symbols never sent: the adaptive tree then hangs those rare symbols below
// a chain of eight heavy ones, deeper than 16 levels, while the root stays
// below MAX_FREQ.
std::vector<int> FibonacciWeightedSymbols() {
  const int kHeavyWeights[] = {310, 620, 930, 1550, 2480, 4030, 6510, 10540};
  std::vector<int> symbols;
  int heavy = 'a';
  for (int weight : kHeavyWeights) {
    symbols.insert(symbols.end(), size_t(weight - 1), heavy);
    ++heavy;
  }
  // Then a few of the rare symbols, each of which is coded from the depths.
  for (int s : {0, 7, 200, 313}) symbols.push_back(s);
  return symbols;
}

TEST(LzhufDeepCode, CodesLongerThanSixteenBitsDecodeBack) {
  const std::vector<int> symbols = FibonacciWeightedSymbols();
  auto encoder = std::make_unique<HuffmanModel>();
  auto decoder = std::make_unique<HuffmanModel>();
  StartModel(*encoder);
  StartModel(*decoder);

  std::vector<uint8_t> code(symbols.size() * 8);
  BitWriter out(code);
  int longest = 0;
  for (int s : symbols) longest = std::max(longest, EncodeChar(*encoder, out, s));
  out.Finish();
  ASSERT_FALSE(out.full());
  EXPECT_GT(longest, 16);

  BitReader in(std::span(code.data(), out.size()));
  for (size_t i = 0; i < symbols.size(); ++i) ASSERT_EQ(DecodeChar(*decoder, in), symbols[i]) << i;
  // All code bits were used up to the last byte's fill.
  EXPECT_LE(in.SourceBits() - in.Consumed(), 7u);
}

}  // namespace
}  // namespace vantor::test
