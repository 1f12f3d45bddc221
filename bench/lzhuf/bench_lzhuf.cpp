// LZHUF against zlib on a full 4000-channel file image: decode and encode
// speed, each timed together with zlib's inflate or deflate of the same
// bytes in the same iterations (the counter vs_zlib is zlib's time over
// ours: 1 means as fast); the smallest code against the longest-match one
// in the same iterations (vs_longest: its time over the longest-match
// time); the code sizes of the full and the demo images with both parses
// next to gzip -9; and how many channels of the full document fit into a
// default image with each parse, for the full document and for a varied
// list that does not fit.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "demo_document.h"
#include "image/image_version.h"
#include "lzhuf/lzhuf.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;

using DocumentBuilder = void (*)(vantor::UserData&, uint8_t, int);

// The 0x2C000 bytes a default-data write compresses for a document of 4000
// channels.
Bytes FileImageOf(DocumentBuilder build) {
  auto d = std::make_unique<vantor::UserData>();
  build(*d, vantor::kVersion15, 4000);
  return Bytes(d->FileImage.data(), d->FileImage.data() + vantor::kUserDataSize);
}

const Bytes& FullImage() {
  static const Bytes image = FileImageOf(vantor::demo::BuildFullDocument);
  return image;
}

// A varied full list, one that does not fit a default image.
const Bytes& VariedImage() {
  static const Bytes image = FileImageOf(vantor::demo::BuildVariedDocument);
  return image;
}

Bytes DemoFile(const std::string& name) {
  std::ifstream in(std::string(VANTOR_DEMO_DIR) + "/" + name, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

using Encoder = vantor::LzhufResult (*)(vantor::LzhufCodec&, std::span<const uint8_t>,
                                        std::span<uint8_t>);

Bytes LzhufStream(vantor::LzhufCodec& codec, const Bytes& source,
                  Encoder encode = vantor::LzhufEncode) {
  Bytes stream(vantor::kLzhufHeaderSize + vantor::LzhufCodeCapacity(source.size()));
  const auto r = encode(codec, source, std::span(stream).subspan(vantor::kLzhufHeaderSize));
  if (!r.ok()) std::abort();
  for (size_t i = 0; i < 4; ++i) stream[i] = uint8_t(source.size() >> (8 * i));
  stream.resize(vantor::kLzhufHeaderSize + r.size);
  return stream;
}

// windowBits 15 + 16 gives the gzip wrapper, as gzip writes it.
Bytes Deflate(const Bytes& source, int level, int windowBits = 15) {
  z_stream z{};
  if (deflateInit2(&z, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) std::abort();
  Bytes out(deflateBound(&z, uLong(source.size())) + 32);
  z.next_in = const_cast<Bytef*>(source.data());
  z.avail_in = uInt(source.size());
  z.next_out = out.data();
  z.avail_out = uInt(out.size());
  if (deflate(&z, Z_FINISH) != Z_STREAM_END) std::abort();
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

void Inflate(const Bytes& packed, Bytes& out) {
  uLongf size = uLongf(out.size());
  if (uncompress(out.data(), &size, packed.data(), uLong(packed.size())) != Z_OK) std::abort();
}

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_LzhufDecodeFullImage(benchmark::State& state) {
  auto codec = std::make_unique<vantor::LzhufCodec>();
  const Bytes& image = FullImage();
  const Bytes stream = LzhufStream(*codec, image);
  const Bytes packed = Deflate(image, Z_DEFAULT_COMPRESSION);
  Bytes out(image.size());
  double ours = 0, zlib = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    Inflate(packed, out);
    zlib += Since(start);
    start = Clock::now();
    benchmark::DoNotOptimize(vantor::LzhufDecode(*codec, stream, out));
    const double t = Since(start);
    ours += t;
    state.SetIterationTime(t);
  }
  if (out != image) state.SkipWithError("decoded image differs");
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(image.size()));
  state.counters["vs_zlib"] = zlib / ours;
}
BENCHMARK(BM_LzhufDecodeFullImage)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LzhufEncodeFullImage(benchmark::State& state) {
  auto codec = std::make_unique<vantor::LzhufCodec>();
  const Bytes& image = FullImage();
  Bytes code(vantor::LzhufCodeCapacity(image.size()));
  double ours = 0, zlib = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    benchmark::DoNotOptimize(Deflate(image, Z_DEFAULT_COMPRESSION));
    zlib += Since(start);
    start = Clock::now();
    benchmark::DoNotOptimize(vantor::LzhufEncode(*codec, image, code));
    const double t = Since(start);
    ours += t;
    state.SetIterationTime(t);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(image.size()));
  state.counters["vs_zlib"] = zlib / ours;
}
BENCHMARK(BM_LzhufEncodeFullImage)->UseManualTime()->Unit(benchmark::kMillisecond);

// zlib alone, for its absolute speed on the same bytes.
void BM_ZlibInflateFullImage(benchmark::State& state) {
  const Bytes& image = FullImage();
  const Bytes packed = Deflate(image, Z_DEFAULT_COMPRESSION);
  Bytes out(image.size());
  for (auto _ : state) Inflate(packed, out);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(image.size()));
}
BENCHMARK(BM_ZlibInflateFullImage)->Unit(benchmark::kMillisecond);

void BM_ZlibDeflateFullImage(benchmark::State& state) {
  const Bytes& image = FullImage();
  for (auto _ : state) benchmark::DoNotOptimize(Deflate(image, Z_DEFAULT_COMPRESSION));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(image.size()));
}
BENCHMARK(BM_ZlibDeflateFullImage)->Unit(benchmark::kMillisecond);

// The smallest code against the longest-match one: encode time, and the
// decode time of each code.
void BM_LzhufEncodeSmallestFullImage(benchmark::State& state) {
  auto codec = std::make_unique<vantor::LzhufCodec>();
  const Bytes& image = FullImage();
  Bytes code(vantor::LzhufCodeCapacity(image.size()));
  double longest = 0, smallest = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    benchmark::DoNotOptimize(vantor::LzhufEncode(*codec, image, code));
    longest += Since(start);
    start = Clock::now();
    benchmark::DoNotOptimize(vantor::LzhufEncodeSmallest(*codec, image, code));
    const double t = Since(start);
    smallest += t;
    state.SetIterationTime(t);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(image.size()));
  state.counters["vs_longest"] = smallest / longest;
}
BENCHMARK(BM_LzhufEncodeSmallestFullImage)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LzhufDecodeSmallestFullImage(benchmark::State& state) {
  auto codec = std::make_unique<vantor::LzhufCodec>();
  const Bytes& image = FullImage();
  const Bytes longestStream = LzhufStream(*codec, image);
  const Bytes smallestStream = LzhufStream(*codec, image, vantor::LzhufEncodeSmallest);
  Bytes out(image.size());
  double longest = 0, smallest = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    benchmark::DoNotOptimize(vantor::LzhufDecode(*codec, longestStream, out));
    longest += Since(start);
    start = Clock::now();
    benchmark::DoNotOptimize(vantor::LzhufDecode(*codec, smallestStream, out));
    const double t = Since(start);
    smallest += t;
    state.SetIterationTime(t);
  }
  if (out != image) state.SkipWithError("decoded image differs");
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(image.size()));
  state.counters["vs_longest"] = smallest / longest;
}
BENCHMARK(BM_LzhufDecodeSmallestFullImage)->UseManualTime()->Unit(benchmark::kMillisecond);

// Code sizes: the LZHUF stream (length field and code) of the longest-match
// and of the smallest code, their ratio, and gzip -9 of the same bytes; a
// default image has room for 65520 code bytes.
void BM_EncodedSizes(benchmark::State& state, Bytes (*source)()) {
  auto codec = std::make_unique<vantor::LzhufCodec>();
  const Bytes image = source();
  Bytes longest, smallest;
  for (auto _ : state) {
    longest = LzhufStream(*codec, image);
    smallest = LzhufStream(*codec, image, vantor::LzhufEncodeSmallest);
  }
  state.counters["input"] = double(image.size());
  state.counters["lzhuf"] = double(longest.size());
  state.counters["smallest"] = double(smallest.size());
  state.counters["ratio"] = double(smallest.size()) / double(longest.size());
  state.counters["gzip9"] = double(Deflate(image, 9, 15 + 16).size());
}
BENCHMARK_CAPTURE(BM_EncodedSizes, full_4000, [] { return FullImage(); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EncodedSizes, varied_4000, [] { return VariedImage(); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EncodedSizes, demo_1_4, [] { return DemoFile("demo-1.4.bin"); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EncodedSizes, demo_1_5, [] { return DemoFile("demo-1.5.bin"); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EncodedSizes, demo_1_6, [] { return DemoFile("demo-1.6.bin"); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EncodedSizes, demo_1_7, [] { return DemoFile("demo-1.7.bin"); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The most channels of a document (at most the 4000 an image holds) whose
// file image codes into a default image, found by bisection.
int ChannelsThatFit(vantor::LzhufCodec& codec, Encoder encode, DocumentBuilder build) {
  constexpr size_t kRoom = 65520;
  Bytes code(kRoom);
  auto fits = [&](int channels) {
    auto d = std::make_unique<vantor::UserData>();
    build(*d, vantor::kVersion15, channels);
    return encode(codec, std::span(d->FileImage.data(), vantor::kUserDataSize), code).ok();
  };
  int low = 0, high = 4000;
  if (fits(high)) return high;
  while (high - low > 1) {
    const int middle = (low + high) / 2;
    (fits(middle) ? low : high) = middle;
  }
  return low;
}

void BM_ChannelsThatFit(benchmark::State& state, DocumentBuilder build) {
  auto codec = std::make_unique<vantor::LzhufCodec>();
  int longest = 0, smallest = 0;
  for (auto _ : state) {
    longest = ChannelsThatFit(*codec, vantor::LzhufEncode, build);
    smallest = ChannelsThatFit(*codec, vantor::LzhufEncodeSmallest, build);
  }
  state.counters["longest"] = longest;
  state.counters["smallest"] = smallest;
}
BENCHMARK_CAPTURE(BM_ChannelsThatFit, full, vantor::demo::BuildFullDocument)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChannelsThatFit, varied, vantor::demo::BuildVariedDocument)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
