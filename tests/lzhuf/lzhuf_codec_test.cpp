/*
 * Tests the LZHUF codec: the longest-match encoder LzhufEncode, the size-minimising
 * LzhufEncodeSmallest, and LzhufDecode. A stream is a 4-byte little-endian length followed by the
 * code. The encoders produce only the code, so the Encode helper writes the length itself, and
 * each helper uses a fresh heap-allocated codec. Tests cover a known answer, empty input, decoding
 * that stops at the stated length, oversize lengths, truncated streams, full destinations, codec
 * reuse and trace output. Round trips run over synthetic and demo data with both encoders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "demo_document.h"
#include "image/image_version.h"
#include "lzhuf/lzhuf.h"

namespace vantor::test {
namespace {

using Bytes = std::vector<uint8_t>;

using Encoder = LzhufResult (*)(LzhufCodec&, std::span<const uint8_t>, std::span<uint8_t>);

// A whole stream as the default image carries it: length field, then code.
Bytes Encode(const Bytes& source, Encoder encode = LzhufEncode) {
  auto codec = std::make_unique<LzhufCodec>();
  // LzhufCodeCapacity gives room enough for the code of any input of that size, so the encode is
  // expected to succeed.
  Bytes stream(kLzhufHeaderSize + LzhufCodeCapacity(source.size()));
  const LzhufResult r = encode(*codec, source, std::span(stream).subspan(kLzhufHeaderSize));
  EXPECT_TRUE(r.ok());
  // The length goes into the first four bytes, low byte first: 120 becomes 0x78, 0, 0, 0.
  for (size_t i = 0; i < 4; ++i) stream[i] = uint8_t(source.size() >> (8 * i));
  // Trims the buffer to the header plus the code size the encoder reported.
  stream.resize(kLzhufHeaderSize + r.size);
  return stream;
}

LzhufResult Decode(const Bytes& stream, Bytes& out) {
  auto codec = std::make_unique<LzhufCodec>();
  // The size of out is the decoder's limit: a header length above it is refused.
  return LzhufDecode(*codec, stream, out);
}

Bytes Decoded(const Bytes& stream, size_t length) {
  // Pre-filled with 0xEE so that bytes the decoder never wrote would show.
  Bytes out(length, 0xEE);
  const LzhufResult r = Decode(stream, out);
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.size, length);
  return out;
}

TEST(LzhufKnownAnswer, HundredTwentyZeros) {
  const Bytes zeros(120, 0);
  // After the 4-byte length come 6 code bytes, the same count the trace test reports.
  const Bytes expected = {0x78, 0x00, 0x00, 0x00, 0xC6, 0x63, 0x00, 0x18, 0xC0, 0x00};
  EXPECT_EQ(Encode(zeros), expected);
  EXPECT_EQ(Decoded(expected, 120), zeros);
}

TEST(LzhufEdges, EmptyInputHasNoCodeAndZeroLengthReadsNone) {
  // An empty input gives just the header, with no code bytes.
  EXPECT_EQ(Encode({}), (Bytes{0, 0, 0, 0}));
  // Only the length field: no code byte may be needed.
  Bytes out(8, 0xEE);
  const LzhufResult r = Decode({0, 0, 0, 0}, out);
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.size, 0u);
  EXPECT_EQ(out, Bytes(8, 0xEE));
}

Bytes Counting(size_t n) {
  Bytes b(n);
  // A slowly rising sequence with few repeats: i*7/3 gives 0, 2, 4, 7, 9, 11, 14, and the values
  // wrap past 255 near i = 110.
  for (size_t i = 0; i < n; ++i) b[i] = uint8_t(i * 7 / 3);
  return b;
}

// The decoder stops at the stream's length, also in the middle of a match
// and with code left over, and writes nothing beyond it.
TEST(LzhufEdges, DecoderStopsAtExactlyTheLength) {
  struct Case {
    const char* name;
    Bytes source;
    size_t length;
  };
  const Case cases[] = {
      {"inside a match of 60 zeros", Bytes(120, 0), 100},
      {"after a literal, more code follows", Counting(300), 151},
      {"the whole input", Counting(300), 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes stream = Encode(c.source);
    // Only the header is rewritten, so the code still covers the whole source and the decoder has
    // code left over when it stops.
    for (size_t i = 0; i < 4; ++i) stream[i] = uint8_t(c.length >> (8 * i));
    // The 64 extra 0xEE bytes past the source must survive.
    Bytes out(c.source.size() + 64, 0xEE);
    const LzhufResult r = Decode(stream, out);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.size, c.length);
    EXPECT_TRUE(std::equal(c.source.begin(), c.source.begin() + long(c.length), out.begin()));
    EXPECT_TRUE(
        std::all_of(out.begin() + long(c.length), out.end(), [](uint8_t b) { return b == 0xEE; }));
  }
}

TEST(LzhufEdges, LengthAboveTheDestinationIsRefusedUntouched) {
  const Bytes stream = Encode(Counting(200));
  // One byte too small for the 200-byte length: the stream is refused with LengthTooLarge and
  // nothing is written.
  Bytes out(199, 0xEE);
  const LzhufResult r = Decode(stream, out);
  EXPECT_EQ(r.error, LzhufError::LengthTooLarge);
  EXPECT_EQ(out, Bytes(199, 0xEE));
}

TEST(LzhufEdges, StreamEndingEarlyIsTruncated) {
  const Bytes full = Encode(Counting(5000));
  // Cuts cover no bytes at all, part of the length field (1 and 3), and code ending 5 bytes or 1
  // byte early. Every one gives Truncated.
  for (size_t keep : {size_t(0), size_t(1), size_t(3), full.size() - 5, full.size() - 1}) {
    SCOPED_TRACE(keep);
    const Bytes cut(full.begin(), full.begin() + long(keep));
    Bytes out(5000);
    EXPECT_EQ(Decode(cut, out).error, LzhufError::Truncated);
  }
}

TEST(LzhufEdges, EncoderNeverWritesPastTheDestination) {
  std::mt19937 rng(7);
  Bytes source(2000);
  for (uint8_t& b : source) b = uint8_t(rng());
  auto codec = std::make_unique<LzhufCodec>();
  Bytes room(140, 0xEE);
  // 2000 random bytes cannot fit in 100. The 40 bytes past the span must keep their 0xEE, and the
  // reported size stays within the span.
  const LzhufResult r = LzhufEncode(*codec, source, std::span(room).first(100));
  EXPECT_EQ(r.error, LzhufError::DestinationFull);
  EXPECT_LE(r.size, 100u);
  EXPECT_EQ(Bytes(room.begin() + 100, room.end()), Bytes(40, 0xEE));
}

// One codec serves call after call: a short input after a long one codes
// exactly as with a fresh codec.
TEST(LzhufEdges, NothingCarriesOverBetweenCalls) {
  const Bytes shortInput = {'a', 'b', 'a', 'b', 'a', 'b', 'c'};
  auto codec = std::make_unique<LzhufCodec>();
  Bytes first(64), second(64), scratch(LzhufCodeCapacity(70000));
  const LzhufResult a = LzhufEncode(*codec, shortInput, first);
  // The long input gets room from LzhufCodeCapacity so that it encodes fully; its result is not
  // needed.
  LzhufEncode(*codec, Counting(70000), scratch);
  const LzhufResult b = LzhufEncode(*codec, shortInput, second);
  EXPECT_EQ(a.size, b.size);
  // Comparing all 64 bytes also checks the bytes after the code.
  EXPECT_EQ(first, second);
}

TEST(LzhufEdges, TraceGoesOnlyToASinkThatIsSet) {
  auto codec = std::make_unique<LzhufCodec>();
  std::string trace;
  codec->trace = [&trace](std::string_view line) { trace += line; };
  Bytes code(64);
  LzhufEncode(*codec, Bytes(120, 0), code);
  // The ratio is 6 / 120 = 0.050.
  EXPECT_NE(trace.find("input: 120 bytes\noutput: 6 bytes\noutput/input: 0.050\n"),
            std::string::npos);
}

struct RoundTrip {
  const char* name;
  Bytes (*make)();
};

Bytes RandomBytes() {
  // About 400 000 literals: the root reaches MAX_FREQ a dozen times.
  std::mt19937 rng(1);
  Bytes b(400000);
  for (uint8_t& x : b) x = uint8_t(rng() >> 24);
  return b;
}

Bytes OneValue() {
  // 4 << 20 is 4 194 304 bytes.
  return Bytes(4 << 20, 0x55);
}  // some 70 000 matches of 60

Bytes ChannelLikeRecords() {
  // Near-identical 36-byte records: short matches and literals, over and over.
  Bytes b;
  for (int i = 0; i < 40000; ++i) {
    const char name[] = "Channel ";
    b.insert(b.end(), name, name + 8);
    // Four digits taken from i shifted by 0, 3, 6 and 9 bits, after the 8-byte name. Each record
    // is 8 + 4 + 12 + 12 = 36 bytes, so 40000 records make 1 440 000 bytes.
    for (int k = 0; k < 4; ++k) b.push_back(uint8_t('0' + (i >> (3 * k)) % 10));
    // Only the first two of the twelve bytes vary, holding the low and second bytes of i.
    for (int k = 0; k < 12; ++k) b.push_back(uint8_t(k == 0 ? i : k == 1 ? i >> 8 : 0));
    for (int k = 0; k < 12; ++k) b.push_back(uint8_t((i * 31 + k) % 13 == 0 ? 0xFF : 0x1F));
  }
  return b;
}

Bytes LeadingSpaces() {
  const std::string text = "    indented text that starts inside the space-filled window";
  return Bytes(text.begin(), text.end());
}

Bytes ThreeSpaces() {
  return Bytes(3, ' ');
}
Bytes OneByte() {
  return Bytes(1, 0x00);
}
// 59 and 61 bytes sit just either side of 60, the match length named in the comments here.
Bytes FiftyNine() {
  return Counting(59);
}
Bytes SixtyOne() {
  return Counting(61);
}

Bytes FullDocumentImage() {
  auto d = std::make_unique<UserData>();
  demo::BuildFullDocument(*d, kVersion15, 4000);
  // Only the first kUserDataSize bytes of the file image are coded.
  return Bytes(d->FileImage.data(), d->FileImage.data() + kUserDataSize);
}

Bytes VariedDocumentImage() {
  auto d = std::make_unique<UserData>();
  demo::BuildVariedDocument(*d, kVersion15, 4000);
  return Bytes(d->FileImage.data(), d->FileImage.data() + kUserDataSize);
}

struct NamedEncoder {
  const char* name;
  Encoder encode;
};
const NamedEncoder kEncoders[] = {{"longest", LzhufEncode}, {"smallest", LzhufEncodeSmallest}};

// Combine pairs every input with both encoders, naming the tests like random_longest and
// one_byte_smallest.
class LzhufRoundTrip : public testing::TestWithParam<std::tuple<RoundTrip, NamedEncoder>> {};

TEST_P(LzhufRoundTrip, DecodesToTheSource) {
  const auto& [input, encoder] = GetParam();
  const Bytes source = input.make();
  const Bytes stream = Encode(source, encoder.encode);
  EXPECT_EQ(Decoded(stream, source.size()), source);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, LzhufRoundTrip,
    testing::Combine(
        testing::Values(RoundTrip{"random", RandomBytes}, RoundTrip{"one_value", OneValue},
                        RoundTrip{"records", ChannelLikeRecords},
                        RoundTrip{"full_document", FullDocumentImage},
                        RoundTrip{"varied_document", VariedDocumentImage},
                        RoundTrip{"leading_spaces", LeadingSpaces},
                        RoundTrip{"three_spaces", ThreeSpaces}, RoundTrip{"one_byte", OneByte},
                        RoundTrip{"fifty_nine", FiftyNine}, RoundTrip{"sixty_one", SixtyOne}),
        testing::ValuesIn(kEncoders)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

Bytes ReadDemo(const std::string& name) {
  std::ifstream in(std::string(VANTOR_DEMO_DIR) + "/" + name, std::ios::binary);
  // A missing file gives an empty vector, which the size assertion in the test catches.
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every demo image decodes back from either code, and the smallest code is
// never larger than the longest-match one.
class LzhufDemoRoundTrip : public testing::TestWithParam<const char*> {};

TEST_P(LzhufDemoRoundTrip, DecodesToTheFile) {
  const Bytes file = ReadDemo(GetParam());
  // A shorter file would mean it was not read in full.
  ASSERT_GE(file.size(), 0x1C000u) << GetParam();
  const Bytes longest = Encode(file);
  const Bytes smallest = Encode(file, LzhufEncodeSmallest);
  EXPECT_EQ(Decoded(longest, file.size()), file);
  EXPECT_EQ(Decoded(smallest, file.size()), file);
  EXPECT_LE(smallest.size(), longest.size());
}

INSTANTIATE_TEST_SUITE_P(Demo, LzhufDemoRoundTrip,
                         testing::Values("demo-1.4.bin", "demo-1.5.bin", "demo-1.6.bin",
                                         "demo-1.7.bin"),
                         [](const auto& info) {
                           // "demo-1.5.bin" is named "15"; built in steps, as GCC 12 warns
                           // on the sum of two substrings at -O3.
                           std::string name(1, info.param[5]);
                           name += info.param[7];
                           return name;
                         });

TEST(LzhufSmallest, FullDocumentCodeIsSmallerThanTheLongestMatchCode) {
  const Bytes image = FullDocumentImage();
  // Strictly smaller for this document, not merely no larger.
  EXPECT_LT(Encode(image, LzhufEncodeSmallest).size(), Encode(image).size());
}

// A code that does not fit leaves the destination as it was and says how
// large it is; a destination of exactly that size takes it.
TEST(LzhufSmallest, CodeThatDoesNotFitWritesNothingAndGivesItsSize) {
  const Bytes source = Counting(3000);
  auto codec = std::make_unique<LzhufCodec>();
  Bytes room(LzhufCodeCapacity(source.size()), 0xEE);
  const LzhufResult fits = LzhufEncodeSmallest(*codec, source, room);
  ASSERT_TRUE(fits.ok());
  const Bytes code(room.begin(), room.begin() + long(fits.size));

  // One byte short of the code: the encoder reports DestinationFull with the size it needed and
  // leaves every byte 0xEE.
  Bytes tight(fits.size - 1, 0xEE);
  const LzhufResult full = LzhufEncodeSmallest(*codec, source, tight);
  EXPECT_EQ(full.error, LzhufError::DestinationFull);
  EXPECT_EQ(full.size, fits.size);
  EXPECT_EQ(tight, Bytes(fits.size - 1, 0xEE));

  Bytes exact(fits.size);
  // A destination of exactly the reported size takes the code and receives the same bytes as the
  // roomy one.
  EXPECT_TRUE(LzhufEncodeSmallest(*codec, source, exact).ok());
  EXPECT_EQ(exact, code);
}

// The buffers the smallest code keeps between calls steer nothing: a short
// input after a long one codes as with a fresh codec.
TEST(LzhufSmallest, NothingCarriesOverBetweenCalls) {
  const Bytes shortInput = Counting(500);
  // Encode uses its own fresh codec, so this is the reference for a codec that has coded nothing
  // before.
  const Bytes fresh = Encode(shortInput, LzhufEncodeSmallest);
  auto codec = std::make_unique<LzhufCodec>();
  Bytes scratch(LzhufCodeCapacity(kUserDataSize)), code(LzhufCodeCapacity(500));
  LzhufEncodeSmallest(*codec, FullDocumentImage(), scratch);
  const LzhufResult r = LzhufEncodeSmallest(*codec, shortInput, code);
  ASSERT_TRUE(r.ok());
  // The reference includes the 4-byte header, so only its code part is compared.
  EXPECT_EQ(Bytes(code.begin(), code.begin() + long(r.size)),
            Bytes(fresh.begin() + kLzhufHeaderSize, fresh.end()));
}

}  // namespace
}  // namespace vantor::test
