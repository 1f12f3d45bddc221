// Loading and saving a full 4000-channel image, against the baseline of
// one checksum pass over the same bytes (the least any load must do).

#include <benchmark/benchmark.h>

#include <memory>

#include "demo_document.h"
#include "image/block_crc32.h"
#include "image/document.h"
#include "image/image_version.h"
#include "image/order_lists.h"

namespace {

// Builds a new 4000-channel "1.5" document on every call, so each benchmark below works on its own
// copy and none sees another's loads or saves.
std::unique_ptr<vantor::UserData> FullDocument() {
  auto d = std::make_unique<vantor::UserData>();
  vantor::demo::BuildFullDocument(*d, vantor::kVersion15, 4000);
  return d;
}

// The floor for load and save: one CRC32 pass over the file image, with its bytes reported the
// same way as theirs so the throughputs compare directly.
void BM_Baseline_Crc32OfFileImage(benchmark::State& state) {
  auto d = FullDocument();
  for (auto _ : state)
    benchmark::DoNotOptimize(vantor::BlockCrc32(d->FileImage.data(), int32_t(d->FileImageLength)));
  state.SetBytesProcessed(int64_t(state.iterations()) * d->FileImageLength);
}

void BM_LoadFullImage(benchmark::State& state) {
  auto source = FullDocument();
  auto d = std::make_unique<vantor::UserData>();
  // Every iteration loads the same source bytes into the same target document.
  for (auto _ : state) benchmark::DoNotOptimize(vantor::LoadFileImage(*d, source->FileImage, 0));
  state.SetBytesProcessed(int64_t(state.iterations()) * source->FileImageLength);
}

void BM_SaveFullImage(benchmark::State& state) {
  auto d = FullDocument();
  for (auto _ : state) benchmark::DoNotOptimize(vantor::PrepareFileImage(*d));
  // Bytes are counted from the document's FileImageLength, read after the loop has run.
  state.SetBytesProcessed(int64_t(state.iterations()) * d->FileImageLength);
}

// No bytes counter here, so only the time per rebuild is reported.
void BM_RebuildOrderLists(benchmark::State& state) {
  auto d = FullDocument();
  for (auto _ : state) vantor::RebuildOrderLists(*d);
}

BENCHMARK(BM_Baseline_Crc32OfFileImage);
BENCHMARK(BM_LoadFullImage);
BENCHMARK(BM_SaveFullImage);
BENCHMARK(BM_RebuildOrderLists);

}  // namespace
