// The name sort of a full 4000-channel document, against the baseline of the
// plain exchange pass the tests keep as its reference, in the same run.

#include <benchmark/benchmark.h>

#include <memory>

#include "demo_document.h"
#include "exchange_name_sort.h"
#include "image/channel_sorts.h"

namespace {

using vantor::UserData;

const UserData& FullDocument() {
  static const std::unique_ptr<UserData> d = [] {
    auto full = std::make_unique<UserData>();
    vantor::demo::BuildFullDocument(*full, vantor::kVersion15, 4000);
    return full;
  }();
  return *d;
}

bool SameLists(const UserData& a, const UserData& b) {
  return a.WorkingImage == b.WorkingImage && a.TvOrderList == b.TvOrderList &&
         a.RadioOrderList == b.RadioOrderList && a.TvCount == b.TvCount &&
         a.RadioCount == b.RadioCount;
}

// Times `sort` on a fresh copy of the full document in every iteration.
template <class Sort>
void TimeSort(benchmark::State& state, Sort sort) {
  auto d = std::make_unique<UserData>();
  for (auto _ : state) {
    state.PauseTiming();
    *d = FullDocument();
    state.ResumeTiming();
    sort(*d);
    benchmark::ClobberMemory();
  }
  state.counters["channels"] = double(d->TvCount + d->RadioCount);
}

void BM_Baseline_ExchangeNameSort(benchmark::State& state) {
  TimeSort(state, [](UserData& d) { vantor::test::ExchangeNameSort(d, false); });
}

void BM_NameSort(benchmark::State& state) {
  auto fast = std::make_unique<UserData>(FullDocument());
  auto plain = std::make_unique<UserData>(FullDocument());
  vantor::SortChannels(*fast, vantor::SortKey::Name);
  vantor::test::ExchangeNameSort(*plain, false);
  if (!SameLists(*fast, *plain)) {
    state.SkipWithError("the name sort differs from the exchange pass");
    return;
  }
  TimeSort(state, [](UserData& d) { vantor::SortChannels(d, vantor::SortKey::Name); });
}

BENCHMARK(BM_Baseline_ExchangeNameSort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NameSort)->Unit(benchmark::kMillisecond);

}  // namespace
