// LZHUF against zlib on a full 4000-channel file image: decode and encode
// speed, each timed together with zlib's inflate or deflate of the same
// bytes in the same iterations (the counter vs_zlib is zlib's time over
// ours: 1 means as fast), and the code sizes of the full and the demo
// images next to gzip -9.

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

// The 0x2C000 bytes a default-data write compresses for a full document.
const Bytes& FullImage() {
  static const Bytes image = [] {
    auto d = std::make_unique<vantor::UserData>();
    vantor::demo::BuildFullDocument(*d, vantor::kVersion15, 4000);
    return Bytes(d->FileImage.data(), d->FileImage.data() + vantor::kUserDataSize);
  }();
  return image;
}

Bytes DemoFile(const std::string& name) {
  std::ifstream in(std::string(VANTOR_DEMO_DIR) + "/" + name, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Bytes LzhufStream(vantor::LzhufCodec& codec, const Bytes& source) {
  Bytes stream(vantor::kLzhufHeaderSize + vantor::LzhufCodeCapacity(source.size()));
  const auto r =
      vantor::LzhufEncode(codec, source, std::span(stream).subspan(vantor::kLzhufHeaderSize));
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

// Code sizes: the LZHUF stream (length field and code) and gzip -9 of the
// same bytes; a default image has room for 65520 code bytes.
void BM_EncodedSizes(benchmark::State& state, Bytes (*source)()) {
  auto codec = std::make_unique<vantor::LzhufCodec>();
  const Bytes image = source();
  Bytes stream;
  for (auto _ : state) stream = LzhufStream(*codec, image);
  state.counters["input"] = double(image.size());
  state.counters["lzhuf"] = double(stream.size());
  state.counters["gzip9"] = double(Deflate(image, 9, 15 + 16).size());
}
BENCHMARK_CAPTURE(BM_EncodedSizes, full_4000, [] { return FullImage(); })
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

}  // namespace
