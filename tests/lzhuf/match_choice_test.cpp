#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "lzhuf/bit_stream.h"
#include "lzhuf/huffman_model.h"
#include "lzhuf/lzhuf.h"
#include "lzhuf/symbol_code.h"

namespace vantor::test {
namespace {

using namespace vantor::lzhuf;

using Bytes = std::vector<uint8_t>;

// One coded step: a literal byte, or a match length with its position.
struct Step {
  int literal = -1;
  int length = 0;
  int position = 0;
  bool operator==(const Step&) const = default;
};

void PrintTo(const Step& s, std::ostream* os) {
  if (s.literal >= 0) {
    *os << "literal " << s.literal;
  } else {
    *os << "match " << s.length << " at " << s.position;
  }
}

using Encoder = LzhufResult (*)(LzhufCodec&, std::span<const uint8_t>, std::span<uint8_t>);

// The steps the encoder chose for `source`, read back from its code.
std::vector<Step> CodedSteps(const Bytes& source, Encoder encode = LzhufEncode) {
  auto codec = std::make_unique<LzhufCodec>();
  Bytes code(LzhufCodeCapacity(source.size()));
  const LzhufResult r = encode(*codec, source, code);
  EXPECT_TRUE(r.ok());
  auto model = std::make_unique<HuffmanModel>();
  StartModel(*model);
  BitReader in(std::span(code.data(), r.size));
  std::vector<Step> steps;
  for (size_t done = 0; done < source.size();) {
    const int s = DecodeChar(*model, in);
    if (s < 256) {
      steps.push_back({s, 0, 0});
      ++done;
    } else {
      steps.push_back({-1, s - 253, DecodePosition(in)});
      done += size_t(s - 253);
    }
  }
  return steps;
}

// Runs of one value: every later position matches the whole look-ahead at
// every distance, and the nearest (position 0, distance 1) must win. A run
// of spaces starts with a match into the space-filled window; of the 60
// identical strings inserted before the first byte, the tree keeps the one
// inserted last, 60 bytes back (position 59).
TEST(LzhufMatchChoice, RunsAreCodedAsMatchesAtDistanceOne) {
  struct Case {
    const char* name;
    uint8_t value;
    Step first;
  };
  const Case cases[] = {{"0x55", 0x55, {0x55, 0, 0}}, {"spaces", ' ', {-1, 60, 59}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t length = 0x2C000;
    const std::vector<Step> steps = CodedSteps(Bytes(length, c.value));
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps.front(), c.first);
    const Step sixty{-1, 60, 0};
    for (size_t i = 1; i + 1 < steps.size(); ++i) ASSERT_EQ(steps[i], sixty) << i;
    const Step last = steps.back();
    EXPECT_EQ(last.position, 0);
    EXPECT_GE(last.length, 3);
  }
}

// Of two equally long matches the nearer one is sent.
TEST(LzhufMatchChoice, NearerMatchWinsATie) {
  const std::string text = "abcdXabcdYabcdZ";
  const std::vector<Step> steps = CodedSteps(Bytes(text.begin(), text.end()));
  // Five literals, "abcd" from 0, 'Y', then "abcd" at 10, which matches 4
  // bytes both at 0 (position 9) and at 5 (position 4).
  const std::vector<Step> expected = {{'a', 0, 0}, {'b', 0, 0}, {'c', 0, 0},
                                      {'d', 0, 0}, {'X', 0, 0}, {-1, 4, 4},
                                      {'Y', 0, 0}, {-1, 4, 4},  {'Z', 0, 0}};
  EXPECT_EQ(steps, expected);
}

// The smallest code may refer to the starting spaces of the window, but
// never to the window bytes behind them that nothing has written yet (the
// receiver's decoder need not hold zeros there), and never past the end.
TEST(LzhufMatchChoice, SmallestCodeStaysInsideTheWrittenWindow) {
  std::mt19937 rng(5);
  Bytes mixed(9000);
  for (size_t i = 0; i < mixed.size(); ++i) mixed[i] = uint8_t(i % 97 < 60 ? 0 : rng() % 4);
  const std::string text = "  spaces, then text, text, text and zeros";
  Bytes spaced(text.begin(), text.end());
  spaced.resize(400, 0);
  for (const Bytes& source : {Bytes(300, 0), Bytes(5000, ' '), mixed, spaced}) {
    SCOPED_TRACE(source.size());
    size_t done = 0;
    for (const Step& step : CodedSteps(source, LzhufEncodeSmallest)) {
      if (step.literal >= 0) {
        ++done;
        continue;
      }
      ASSERT_GE(step.length, 3);
      ASSERT_LE(step.length, 60);
      ASSERT_LE(done + size_t(step.length), source.size());
      // Distance position + 1 back from the window position kRingStart + done.
      ASSERT_LE(size_t(step.position) + 1, size_t(kRingStart) + done) << done;
      done += size_t(step.length);
    }
    EXPECT_EQ(done, source.size());
  }
}

}  // namespace
}  // namespace vantor::test
