#include "image/duplicates.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "image/image_fields.h"
#include "image/image_layout.h"

namespace vantor {

namespace {

// Satellite (6 bits), polarity (1), frequency (16) and program number (16)
// of a channel, packed into one key.
uint64_t TuningKey(const ImageBuffer& img, int c, int t) {
  return uint64_t(ChannelSatellite(img, c)) << 33 | uint64_t(TransponderHorizontal(img, t)) << 32 |
         uint64_t(TransponderFrequency(img, t)) << 16 | ChannelProgramNumber(img, c);
}

void AddGroups(const UserData& d, bool isTv, std::vector<DuplicateGroup>& groups) {
  const ImageBuffer& img = d.WorkingImage;
  const size_t first = groups.size();
  // The first channel of each key, and its group once a copy has shown up.
  struct Seen {
    ListedChannel original;
    size_t group = SIZE_MAX;
  };
  const std::vector<ListedChannel> channels = ListedChannels(d, isTv);
  std::unordered_map<uint64_t, Seen> seen;
  seen.reserve(channels.size());
  for (const ListedChannel& ch : channels) {
    const int t = ChannelTransponder(img, ch.record);
    if (ChannelSatellite(img, ch.record) == layout::kNoSatellite ||
        TransponderSatellite(img, t) == layout::kNoSatellite)
      continue;
    const auto [at, added] = seen.try_emplace(TuningKey(img, ch.record, t), Seen{ch});
    if (added) continue;
    if (at->second.group == SIZE_MAX) {
      at->second.group = groups.size();
      groups.push_back({{at->second.original}});
    }
    groups[at->second.group].channels.push_back(ch);
  }
  // Groups open at their first copy; they are listed by their originals.
  std::sort(groups.begin() + long(first), groups.end(),
            [](const DuplicateGroup& a, const DuplicateGroup& b) {
              return a.channels.front().number < b.channels.front().number;
            });
}

}  // namespace

std::vector<DuplicateGroup> FindDuplicates(const UserData& d) {
  std::vector<DuplicateGroup> groups;
  AddGroups(d, true, groups);
  AddGroups(d, false, groups);
  return groups;
}

std::vector<ListedChannel> LaterCopies(const UserData& d) {
  std::vector<ListedChannel> copies;
  for (const DuplicateGroup& g : FindDuplicates(d))
    copies.insert(copies.end(), g.channels.begin() + 1, g.channels.end());
  // Groups interleave in list order; the copies are listed by number.
  std::stable_sort(copies.begin(), copies.end(),
                   [](const ListedChannel& a, const ListedChannel& b) {
                     return a.isTv != b.isTv ? a.isTv : a.number < b.number;
                   });
  return copies;
}

}  // namespace vantor
