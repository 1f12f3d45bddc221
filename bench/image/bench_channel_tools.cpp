// The consistency check, the duplicate search, the delete by kind and the
// find of the next channel on a full, varied 4000-channel "1.5" document,
// against two baselines in the same run: one copy of the whole document, and
// the text of every channel's number and name.

#include <benchmark/benchmark.h>

#include <memory>

#include "image/channel_search.h"
#include "image/consistency_check.h"
#include "image/duplicates.h"
#include "session/edits/channel_kinds.h"
#include "varied_document.h"

namespace {

using vantor::UserData;

const UserData& FullDocument() {
  return vantor::bench::VariedFullDocument();
}

void BM_Baseline_CopyDocument(benchmark::State& state) {
  auto d = std::make_unique<UserData>();
  for (auto _ : state) {
    *d = FullDocument();
    benchmark::ClobberMemory();
  }
}

// What a refill of the all-channel list costs at the least: every channel's
// number and name as text.
void BM_Baseline_ChannelTexts(benchmark::State& state) {
  for (auto _ : state) vantor::bench::ChannelTexts(FullDocument());
}

void BM_CheckDocument(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(vantor::CheckDocument(FullDocument()));
  state.counters["problems"] = double(vantor::CheckDocument(FullDocument()).problems.size());
}

void BM_FindDuplicates(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(vantor::FindDuplicates(FullDocument()));
  state.counters["groups"] = double(vantor::FindDuplicates(FullDocument()).size());
}

// Deletes the scrambled channels, the duplicates and those of one
// satellite from a fresh copy in every iteration (the copy is not timed).
void BM_DeleteByKind(benchmark::State& state) {
  const vantor::ChannelKinds kinds{
      .scrambled = true, .satellites = {"HOTBIRD"}, .unnamed = true, .duplicates = true};
  auto d = std::make_unique<UserData>();
  size_t deleted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    *d = FullDocument();
    state.ResumeTiming();
    deleted = vantor::DeleteChannelsOfKinds(*d, kinds).deleted.size();
    benchmark::ClobberMemory();
  }
  state.counters["deleted"] = double(deleted);
}

// The next channel whose name contains a text that few names hold.
void BM_FindNext(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(
        vantor::FindChannel(FullDocument(), true, "zdf", 1, vantor::FindStep::Next));
}

BENCHMARK(BM_Baseline_CopyDocument)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_ChannelTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckDocument)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindDuplicates)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteByKind)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindNext)->Unit(benchmark::kMicrosecond);

}  // namespace
