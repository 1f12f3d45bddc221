#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "image/user_data.h"

namespace vantor {

// Which channels of a list to show: every option set must hold ("and"); a
// filter with none set shows every channel.
struct ChannelFilter {
  enum class Scrambling : uint8_t { Any, Free, Scrambled };

  // The name contains it (ASCII case ignored); a text of digits also names
  // the channel with that number. Empty: any name.
  std::string name{};
  // On the satellite of this name (ASCII case and surrounding spaces
  // ignored). Empty: any satellite.
  std::string satellite{};
  Scrambling scrambling = Scrambling::Any;
  bool locked = false;
  // In favourite group 1..6; 0: any.
  int favourite = 0;
  // In none of the document's favourite groups.
  bool noFavourite = false;

  bool IsEmpty() const;
};

// Why `filter` cannot be applied to `d` (a favourite group it has not, as 4-6
// outside a "1.5" document, or a satellite name none of its satellites
// has); empty when it can.
std::string ChannelFilterRefusal(const UserData& d, const ChannelFilter& filter);

// A filter prepared for one document: what it needs of the document is
// looked up once, so asking per channel costs no allocation.
class ChannelFilterMatch {
 public:
  ChannelFilterMatch(const UserData& d, const ChannelFilter& filter);
  // Whether the channel of list number `number` in record `record` matches.
  bool Matches(int number, int record) const;

 private:
  const ImageBuffer& img_;
  const ChannelFilter filter_;
  std::optional<int> number_;  // what a name of digits names
  // Per satellite index: whether its name is the one asked for.
  std::array<bool, 64> onSatellite_{};
  int groups_ = 3;
};

// The numbers of the channels of the TV or radio list that match `filter`,
// ascending. A filter ChannelFilterRefusal refuses matches none.
std::vector<int> FilteredChannels(const UserData& d, bool isTv, const ChannelFilter& filter);

}  // namespace vantor
