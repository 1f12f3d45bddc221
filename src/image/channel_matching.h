#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "image/key_set.h"
#include "image/listed_channels.h"
#include "image/user_data.h"

namespace vantor {

// What a channel is matched by: its name, and where it is broadcast (the
// satellite's name, the transponder's frequency and polarity, the program
// number). `tuned` is false for a reference entry that lacks the latter.
struct MatchKey {
  std::string name;  // as stored
  std::string satellite;
  uint16_t frequency = 0;  // MHz
  bool horizontal = false;
  uint16_t programNumber = 0;
  bool tuned = true;
};

// Frequencies this far apart (MHz, inclusive) are the same transponder.
inline constexpr int kFrequencyTolerance = 2;

// Rule 2's form of a name: surrounding spaces removed, cut to 13
// characters, ASCII letters in lower case. Empty matches nothing.
std::string NameMatchKey(std::string_view name);
// A satellite name with surrounding spaces removed and ASCII letters in
// lower case.
std::string SatelliteMatchKey(std::string_view name);

enum class MatchRule : uint8_t { None, Program, Name };

// A one-to-one pairing of reference entries with a list's channels.
struct Pairing {
  std::vector<int> channelOf;     // per entry: the index of its channel, or -1
  std::vector<MatchRule> ruleOf;  // per entry: the rule that paired it
  std::vector<int> entryOf;       // per channel: the index of its entry, or -1
  int byProgram = 0;
  int byName = 0;

  int Matched() const { return byProgram + byName; }
};

// Pairs `entries` (in the reference's order) with `channels` (in the
// document's list order) in two passes: each entry in turn takes the first
// untaken channel that matches it by rule 1 (same satellite, frequency
// within kFrequencyTolerance, same polarity and program number); then each
// entry still unpaired takes the first untaken channel with the same
// NameMatchKey. `byProgram` false skips the first pass.
//
// Channels are indexed by their keys in hash tables, each bucket in list
// order with a cursor past its taken channels, so the pairing costs
// O(n + m) expected time for n channels and m entries (rule 1 looks at the
// 2 * kFrequencyTolerance + 1 frequencies around an entry's).
Pairing PairChannels(std::span<const MatchKey> channels, std::span<const MatchKey> entries,
                     bool byProgram = true);

// The key of channel record `c`.
MatchKey ChannelMatchKey(const ImageBuffer& img, int c);
// The keys of the channels of the TV or radio list, in list order.
std::vector<MatchKey> ListMatchKeys(const UserData& d, bool isTv);
// Channel record `c`'s key without its name: all that rule 1 asks for.
MatchKey ChannelTuningKey(const ImageBuffer& img, int c);
// The TV or radio list's keys without their names, in list order.
std::vector<MatchKey> ListTuningKeys(const UserData& d, bool isTv);

// Whether a channel matches one of a set by rule 1 (as PairChannels' first
// pass, without pairing: one channel may match many). Hashed, so asking for
// n channels against m costs O(n + m) expected time.
class ProgramMatchSet {
 public:
  explicit ProgramMatchSet(std::span<const MatchKey> channels);
  void Add(const MatchKey& k);
  bool Matches(const MatchKey& k) const;

 private:
  // A key packs the satellite's number among the names seen, the
  // frequency, the polarity and the program number into one integer.
  static uint64_t Key(uint64_t satellite, int frequency, bool horizontal, uint16_t program);
  // The number of a satellite name among those seen, if seen.
  std::optional<uint64_t> SatelliteNumber(const std::string& name) const;

  std::unordered_map<std::string, uint64_t> satellites_;
  KeySet keys_;
  // The last name asked for as stored, and its number: a list's channels
  // come satellite by satellite, so most asks repeat the last one. (So one
  // set is asked from one thread at a time.)
  mutable bool lastKnown_ = false;
  mutable std::string lastSatellite_;
  mutable std::optional<uint64_t> lastNumber_;
};

}  // namespace vantor
