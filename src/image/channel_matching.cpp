/*
 * Pairs reference entries with a list's channels, and tests channels against a set, by rule 1
 * (satellite name, frequency within tolerance, polarity, program number); pairing also uses rule 2
 * (the name key). Keys are built from the working image in list order. PairChannels indexes the
 * channels in hash buckets keyed by strings, while ProgramMatchSet packs numeric keys into a
 * KeySet and caches the last satellite name it looked up.
 */
#include "image/channel_matching.h"

#include <algorithm>
#include <unordered_map>

#include "image/image_fields.h"
#include "image/name_text.h"
#include "image/order_lists.h"

namespace vantor {

namespace {

// Names are compared on their first 13 characters only.
constexpr size_t kNameMatchLength = 13;

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& ch : lower) ch = AsciiLower(ch);
  return lower;
}

// The channels that share one key, in list order; `next` skips those taken.
struct Bucket {
  std::vector<int> channels;
  size_t next = 0;

  // The cursor only moves forward, because a channel once taken stays taken; each bucket is
  // scanned once over the whole pairing, which keeps the cost linear.
  int FirstUntaken(const std::vector<int>& entryOf) {
    while (next < channels.size() && entryOf[size_t(channels[next])] >= 0) ++next;
    return next < channels.size() ? channels[next] : -1;
  }
};

std::string ProgramKey(const MatchKey& k, int frequency) {
  std::string key = SatelliteMatchKey(k.satellite);
  // The NUL separates the name from the digits, so satellite "Astra1" at 2 MHz and "Astra" at 12
  // MHz give different keys.
  key += '\0';
  key += std::to_string(frequency);
  // The polarity letter likewise separates frequency from program number: 1234 and 5 give
  // "1234H5", 123 and 45 give "123H45".
  key += k.horizontal ? 'H' : 'V';
  key += std::to_string(k.programNumber);
  return key;
}

// Records the pair in both directions and counts it under its rule.
void Pair(Pairing& p, size_t entry, int channel, MatchRule rule) {
  p.channelOf[entry] = channel;
  p.ruleOf[entry] = rule;
  p.entryOf[size_t(channel)] = int(entry);
  ++(rule == MatchRule::Program ? p.byProgram : p.byName);
}

}  // namespace

std::string NameMatchKey(std::string_view name) {
  return LowerAscii(TrimSpaces(name).substr(0, kNameMatchLength));
}

std::string SatelliteMatchKey(std::string_view name) {
  return LowerAscii(TrimSpaces(name));
}

Pairing PairChannels(std::span<const MatchKey> channels, std::span<const MatchKey> entries,
                     bool byProgram) {
  Pairing p;
  p.channelOf.assign(entries.size(), -1);
  p.ruleOf.assign(entries.size(), MatchRule::None);
  p.entryOf.assign(channels.size(), -1);

  if (byProgram) {
    std::unordered_map<std::string, Bucket> buckets;
    for (size_t c = 0; c < channels.size(); ++c)
      buckets[ProgramKey(channels[c], channels[c].frequency)].channels.push_back(int(c));
    for (size_t e = 0; e < entries.size(); ++e) {
      const MatchKey& k = entries[e];
      if (!k.tuned) continue;
      // The first untaken channel in list order among the buckets of the
      // nearby frequencies.
      int best = -1;
      // With tolerance 2, an entry at 11778 looks in buckets 11776 to 11780; the channel earliest
      // in list order among them wins, not the nearest frequency.
      for (int f = int(k.frequency) - kFrequencyTolerance;
           f <= int(k.frequency) + kFrequencyTolerance; ++f) {
        auto it = buckets.find(ProgramKey(k, f));
        if (it == buckets.end()) continue;
        const int c = it->second.FirstUntaken(p.entryOf);
        if (c >= 0 && (best < 0 || c < best)) best = c;
      }
      if (best >= 0) Pair(p, e, best, MatchRule::Program);
    }
  }

  std::unordered_map<std::string, Bucket> names;
  for (size_t c = 0; c < channels.size(); ++c) {
    std::string key = NameMatchKey(channels[c].name);
    // Channels whose name key is empty are not indexed, so empty names never pair.
    if (!key.empty()) names[std::move(key)].channels.push_back(int(c));
  }
  for (size_t e = 0; e < entries.size(); ++e) {
    // Entries already paired by program are skipped; this pass only fills the gaps.
    if (p.channelOf[e] >= 0) continue;
    auto it = names.find(NameMatchKey(entries[e].name));
    if (it == names.end()) continue;
    const int c = it->second.FirstUntaken(p.entryOf);
    if (c >= 0) Pair(p, e, c, MatchRule::Name);
  }
  return p;
}

MatchKey ChannelTuningKey(const ImageBuffer& img, int c) {
  const int t = ChannelTransponder(img, c);
  // The name is left empty; ChannelMatchKey fills it in.
  return {{},
          SatelliteName(img, ChannelSatellite(img, c)),
          TransponderFrequency(img, t),
          TransponderHorizontal(img, t),
          ChannelProgramNumber(img, c),
          true};
}

MatchKey ChannelMatchKey(const ImageBuffer& img, int c) {
  MatchKey k = ChannelTuningKey(img, c);
  k.name = ChannelName(img, c);
  return k;
}

namespace {

std::vector<MatchKey> ListKeys(const UserData& d, bool isTv,
                               MatchKey (*key)(const ImageBuffer&, int)) {
  std::vector<MatchKey> keys;
  keys.reserve(size_t(OrderCount(d, isTv)));
  for (uint16_t c : ListedRecords(d, isTv)) keys.push_back(key(d.WorkingImage, c));
  return keys;
}

}  // namespace

std::vector<MatchKey> ListMatchKeys(const UserData& d, bool isTv) {
  return ListKeys(d, isTv, ChannelMatchKey);
}

std::vector<MatchKey> ListTuningKeys(const UserData& d, bool isTv) {
  return ListKeys(d, isTv, ChannelTuningKey);
}

ProgramMatchSet::ProgramMatchSet(std::span<const MatchKey> channels) {
  keys_.Reserve(channels.size());
  for (const MatchKey& k : channels) Add(k);
}

uint64_t ProgramMatchSet::Key(uint64_t satellite, int frequency, bool horizontal,
                              uint16_t program) {
  // Program number in bits 0-15, polarity in bit 16, frequency from bit 17 (a value up to 65535
  // ends at bit 32), satellite number from bit 40; satellite 1, 10 MHz, horizontal, program 5
  // gives 1<<40 | 10<<17 | 1<<16 | 5.
  return satellite << 40 | uint64_t(uint32_t(frequency)) << 17 | uint64_t(horizontal) << 16 |
         program;
}

void ProgramMatchSet::Add(const MatchKey& k) {
  if (!k.tuned) return;
  // A name not yet seen gets the next number, the count of names seen so far.
  std::optional<uint64_t> satellite = SatelliteNumber(k.satellite);
  if (!satellite) {
    satellite = satellites_.size();
    satellites_.emplace(SatelliteMatchKey(k.satellite), *satellite);
    // SatelliteNumber has just stored this name as the last one asked for, so setting its number
    // keeps the cache right for the next ask.
    lastNumber_ = satellite;  // the name last asked for is this one
  }
  keys_.Insert(Key(*satellite, k.frequency, k.horizontal, k.programNumber));
}

std::optional<uint64_t> ProgramMatchSet::SatelliteNumber(const std::string& name) const {
  // The cache compares the name as stored, not its match key, so " Astra" and "Astra" each miss
  // the cache once but map to the same number.
  if (!lastKnown_ || name != lastSatellite_) {
    const auto it = satellites_.find(SatelliteMatchKey(name));
    lastSatellite_ = name;
    lastNumber_ = it == satellites_.end() ? std::nullopt : std::optional(it->second);
    lastKnown_ = true;
  }
  return lastNumber_;
}

bool ProgramMatchSet::Matches(const MatchKey& k) const {
  if (!k.tuned) return false;
  const std::optional<uint64_t> satellite = SatelliteNumber(k.satellite);
  if (!satellite) return false;
  // The lower bound is clamped at 0, as frequencies are unsigned.
  for (int f = std::max(int(k.frequency) - kFrequencyTolerance, 0);
       f <= int(k.frequency) + kFrequencyTolerance; ++f)
    if (keys_.Contains(Key(*satellite, f, k.horizontal, k.programNumber))) return true;
  return false;
}

}  // namespace vantor
