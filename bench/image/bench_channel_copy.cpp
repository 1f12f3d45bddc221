// Copying channels from another document and filtering a list, on full,
// varied 4000-channel "1.5" documents, against the baseline of one refill
// of the all-channel list in the same run: the text of every channel's
// number and name.

#include <benchmark/benchmark.h>

#include <memory>

#include "image/channel_filter.h"
#include "session/edits/named_edits.h"
#include "session/exchange/channel_copy.h"
#include "varied_document.h"

namespace {

using vantor::UserData;

std::unique_ptr<UserData> Varied(int channels) {
  auto d = std::make_unique<UserData>();
  vantor::demo::BuildVariedDocument(*d, vantor::kVersion15, channels);
  return d;
}

const UserData& FullDocument() {
  return vantor::bench::VariedFullDocument();
}

// The full document without its channels: its satellites, antennas and
// transponders stay, so every channel copied back finds its own.
const UserData& EmptiedDocument() {
  static const std::unique_ptr<UserData> d = [] {
    auto empty = std::make_unique<UserData>(FullDocument());
    for (bool isTv : {true, false})
      if (const int count = isTv ? empty->TvCount : empty->RadioCount; count > 0)
        vantor::DeleteChannelsEdit(*empty, isTv, 1, count);
    return empty;
  }();
  return *d;
}

void BM_Baseline_ChannelTexts(benchmark::State& state) {
  for (auto _ : state) vantor::bench::ChannelTexts(FullDocument());
}

// Every channel of the full document copied as missing into the emptied one
// (a fresh copy in every iteration, not timed).
void BM_CopyMissingIntoEmptyLists(benchmark::State& state) {
  auto d = std::make_unique<UserData>();
  int copied = 0;
  for (auto _ : state) {
    state.PauseTiming();
    *d = EmptiedDocument();
    state.ResumeTiming();
    for (bool isTv : {true, false})
      benchmark::DoNotOptimize(vantor::CopyMissingChannelsEdit(*d, FullDocument(), isTv));
    copied = d->TvCount + d->RadioCount;
  }
  state.counters["copied"] = copied;
}

// Choosing the missing channels of a source whose every channel the
// document has: n channels asked about against n, which must grow as n.
void BM_MissingSelection(benchmark::State& state) {
  const auto src = Varied(int(state.range(0)));
  auto d = std::make_unique<UserData>(*src);
  for (auto _ : state)
    for (bool isTv : {true, false})
      benchmark::DoNotOptimize(vantor::CopyMissingChannelsEdit(*d, *src, isTv));
  state.SetComplexityN(state.range(0));
}

// One keystroke in the filter: the TV and radio lists filtered by a name
// that few channels hold, and by a name and two options.
void BM_FilterKeystroke(benchmark::State& state) {
  vantor::ChannelFilter filter;
  filter.name = "zdf";
  if (state.range(0) == 1) {
    filter.name = "e";
    filter.scrambling = vantor::ChannelFilter::Scrambling::Free;
    filter.noFavourite = true;
  }
  size_t shown = 0;
  for (auto _ : state) {
    shown = 0;
    for (bool isTv : {true, false})
      shown += vantor::FilteredChannels(FullDocument(), isTv, filter).size();
  }
  state.counters["shown"] = double(shown);
}

BENCHMARK(BM_Baseline_ChannelTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyMissingIntoEmptyLists)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MissingSelection)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FilterKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
