/*
 * Works out what changed between a document snapshot and the current data, for the views to
 * refresh. ChangesBetween first compares whole regions of the working image to set one flag per
 * part. Only for the parts that changed does it mark single antennas, satellites, transponders and
 * channels. The TV and radio order lists are compared separately, as a range of differing
 * positions plus whether the count changed. The Merge methods combine the results of successive
 * steps by union, so that one refresh can cover several edits.
 */
#include "session/document/document_changes.h"

#include <algorithm>
#include <cstring>

#include "image/image_fields.h"
#include "image/image_layout.h"

namespace vantor {

namespace {

using namespace layout;

enum class Part { Antennas, Transponders, Settings, Channels };

struct Region {
  size_t begin;
  size_t end;
  Part part;
};

// The working image cut into the parts the views show. The bytes between
// the tables that the editor does not interpret go with the table before
// them, so every byte is in one region.
constexpr size_t kSettingsSize = kChannelBase - kSettingsMain;
// The regions run in sequence from 0 to kUserDataSize with no gap. The settings appear twice, as a
// main block and a second block of the same size.
constexpr Region kRegions[] = {
    {0, kTransponderBase, Part::Antennas},  // antenna records, then satellite names
    {kTransponderBase, kSettingsMain, Part::Transponders},
    {kSettingsMain, kChannelBase, Part::Settings},
    {kChannelBase, kSettingsSecond, Part::Channels},  // records, provider and type tables
    {kSettingsSecond, kSettingsSecond + kSettingsSize, Part::Settings},
    {kSettingsSecond + kSettingsSize, kUserDataSize, Part::Channels},  // the provider names
};

// Channels falls out of the switch, so it maps to channelRecords.
bool& FlagOf(DocumentChanges& c, Part part) {
  switch (part) {
    case Part::Antennas:
      return c.antennas;
    case Part::Transponders:
      return c.transponders;
    case Part::Settings:
      return c.settings;
    case Part::Channels:
      break;
  }
  return c.channelRecords;
}

bool SameBytes(const ImageBuffer& a, const ImageBuffer& b, size_t at, size_t size) {
  return std::memcmp(a.data() + at, b.data() + at, size) == 0;
}

// Marks each of `count` records of `size` bytes from `base` that differ.
void AddChangedRecords(ChangedRecords& into, const ImageBuffer& a, const ImageBuffer& b,
                       size_t base, size_t size, int count) {
  for (int r = 0; r < count; ++r)
    if (!SameBytes(a, b, base + size * size_t(r), size)) into.Add(r);
}

void AddChangedChannels(DocumentChanges& c, const ImageBuffer& a, const ImageBuffer& b) {
  // Each table is compared whole first. Per-channel compares run only for the tables that differ.
  const bool records = !SameBytes(a, b, kChannelBase, kChannelSize * size_t(kChannelCount));
  const bool providers = !SameBytes(a, b, kChannelProviderTable, size_t(kChannelCount));
  const bool types = !SameBytes(a, b, kChannelTypeTable, 2 * size_t(kChannelCount));
  if (records || providers || types) {
    for (int ch = 0; ch < kChannelCount; ++ch) {
      // One compare per table that changed; the fields apart from the number
      // only for a channel whose bytes differ.
      const bool differs = (records && !SameBytes(a, b, Channel(ch), kChannelSize)) ||
                           (providers && !SameBytes(a, b, kChannelProviderTable + size_t(ch), 1)) ||
                           (types && !SameBytes(a, b, kChannelTypeTable + 2 * size_t(ch), 2));
      // A channel is marked only when its bytes differ and SameChannelFields also reports a
      // difference.
      if (differs && !SameChannelFields(a, b, ch)) c.changedChannels.Add(ch);
    }
  }
  // This one compare covers everything from the provider count through the end of the provider
  // name table.
  c.providerNames =
      !SameBytes(a, b, kProviderCount,
                 kProviderTable - kProviderCount + size_t(kProviderCapacity) * kProviderNameSize);
}

// The range runs from the first differing position counted from the front to the first counted
// from the back, 0-based and inclusive. Example: [5,7,9,11] against [5,8,9,12] gives first 1, last
// 3.
ChangedRange RangeBetween(const ChannelOrderList& before, int32_t beforeCount,
                          const ChannelOrderList& after, int32_t afterCount) {
  ChangedRange range;
  range.countChanged = beforeCount != afterCount;
  const auto differ = std::mismatch(before.begin(), before.end(), after.begin());
  // Identical arrays leave first and last at their defaults, so only countChanged can report a
  // change.
  if (differ.first == before.end()) return range;
  range.first = int(differ.first - before.begin());
  const auto last = std::mismatch(before.rbegin(), before.rend(), after.rbegin());
  // rend minus the reverse mismatch is one past the last differing index. Example: a difference at
  // index 3 of 4 gives 4 − 1 = 3.
  range.last = int(before.rend() - last.first) - 1;
  return range;
}

}  // namespace

// Out-of-range records are ignored. The marks are allocated at the first Add, so a set that is
// never touched holds no storage.
void ChangedRecords::Add(int record) {
  if (record < 0 || record >= capacity_) return;
  if (marks_.empty()) marks_.resize(size_t(capacity_));
  marks_[size_t(record)] = true;
}

void ChangedRecords::Merge(const ChangedRecords& other) {
  if (!other.Any()) return;
  // When this set is empty, the other's marks are copied whole instead of being ORed one by one.
  if (!Any()) {
    marks_ = other.marks_;
    return;
  }
  for (size_t r = 0; r < marks_.size() && r < other.marks_.size(); ++r)
    if (other.marks_[r]) marks_[r] = true;
}

void ChangedRange::Merge(const ChangedRange& other) {
  countChanged |= other.countChanged;
  // A negative first in other means it has no range, so only its countChanged is taken.
  if (other.first < 0) return;
  // The merged range is the smallest span that covers both: the lower first and the higher last.
  first = first < 0 ? other.first : std::min(first, other.first);
  last = std::max(last, other.last);
}

void DocumentChanges::Merge(const DocumentChanges& later) {
  channelRecords |= later.channelRecords;
  tvList |= later.tvList;
  radioList |= later.radioList;
  transponders |= later.transponders;
  antennas |= later.antennas;
  settings |= later.settings;
  changedChannels.Merge(later.changedChannels);
  providerNames |= later.providerNames;
  tvRange.Merge(later.tvRange);
  radioRange.Merge(later.radioRange);
  changedTransponders.Merge(later.changedTransponders);
  changedAntennas.Merge(later.changedAntennas);
  changedSatellites.Merge(later.changedSatellites);
}

DocumentChanges ChangesBetween(const DocumentSnapshot& before, const UserData& after) {
  DocumentChanges c;
  const uint8_t* a = before.WorkingImage.data();
  const uint8_t* b = after.WorkingImage.data();
  for (const Region& r : kRegions) {
    bool& flag = FlagOf(c, r.part);
    // The check stops once a part's flag is set. This matters because Settings and Channels each
    // own two regions.
    if (!flag && std::memcmp(a + r.begin, b + r.begin, r.end - r.begin) != 0) flag = true;
  }
  const ImageBuffer& was = before.WorkingImage;
  const ImageBuffer& is = after.WorkingImage;
  // Per-record marks are computed only for parts whose region compare found a difference.
  if (c.antennas) {
    AddChangedRecords(c.changedAntennas, was, is, kAntennaBase, kAntennaSize, kAntennaCount);
    AddChangedRecords(c.changedSatellites, was, is, kSatelliteBase, kSatelliteSize,
                      kSatelliteCount);
  }
  if (c.transponders)
    AddChangedRecords(c.changedTransponders, was, is, kTransponderBase, kTransponderSize,
                      kTransponderCount);
  if (c.channelRecords) AddChangedChannels(c, was, is);
  // The order lists are compared every time, whatever the image flags say.
  c.tvRange = RangeBetween(before.TvOrderList, before.TvCount, after.TvOrderList, after.TvCount);
  c.radioRange = RangeBetween(before.RadioOrderList, before.RadioCount, after.RadioOrderList,
                              after.RadioCount);
  // A list counts as changed when its range holds a change or its count changed.
  c.tvList = c.tvRange.Any();
  c.radioList = c.radioRange.Any();
  return c;
}

}  // namespace vantor
