#pragma once

// The full, varied 4000-channel "1.5" document the channel-list benchmarks
// run on, and the baseline they are measured against in the same run: what
// a refill of the all-channel list costs at the least, every channel's
// number and name as text.

#include <benchmark/benchmark.h>

#include <memory>

#include "demo_document.h"
#include "image/listed_channels.h"

namespace vantor::bench {

inline const UserData& VariedFullDocument() {
  static const std::unique_ptr<UserData> d = [] {
    auto full = std::make_unique<UserData>();
    demo::BuildVariedDocument(*full, kVersion15, 4000);
    return full;
  }();
  return *d;
}

inline void ChannelTexts(const UserData& d) {
  for (bool isTv : {true, false})
    for (const ListedChannel& ch : ListedChannels(d, isTv))
      benchmark::DoNotOptimize(ListedChannelText(d, ch));
}

}  // namespace vantor::bench
