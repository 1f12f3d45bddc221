#pragma once

#include <string>
#include <vector>

#include "image/listed_channels.h"
#include "image/user_data.h"

namespace vantor {

// Which channels a delete by kind takes: those of the chosen lists for which
// any chosen kind holds.
struct ChannelKinds {
  bool scrambled = false;                 // flag byte bit 7
  std::vector<std::string> satellites{};  // own satellite named so (ASCII case and
                                          // surrounding spaces aside)
  bool unnamed = false;                   // empty, or spaces only
  bool duplicates = false;                // later copies (duplicates.h)
  bool tv = true;
  bool radio = true;

  // True when some kind is chosen.
  bool Any() const;
};

// The channels of those kinds, TV before radio, each list by number; or,
// refused, a satellite name that no satellite of the document has ("no
// satellite is named 'ASTRA'").
struct KindSelection {
  bool ok = false;
  CoreText message;
  std::vector<ListedChannel> channels;
};
KindSelection ChannelsOfKinds(const UserData& d, const ChannelKinds& kinds);

// A channel as it was before a delete: "TV 12 Sky Cinema" is its text.
struct DeletedChannel {
  bool isTv = true;
  int number = 0;
  std::string name;  // as stored, possibly empty

  CoreText Text() const;
};

struct KindDeletion {
  bool ok = false;
  CoreText message;  // why nothing was deleted
  std::vector<DeletedChannel> deleted;
};

// Deletes the channels of those kinds as a range delete does (the lists
// close up). Refused, changing nothing, for an unknown satellite name and
// when no channel is of those kinds ("no channel to delete").
KindDeletion DeleteChannelsOfKinds(UserData& d, const ChannelKinds& kinds);

// The names of the document's satellites, each once (ASCII case and
// surrounding spaces aside, the first spelling), blank names left out, in
// record order: the choice a delete by satellite offers.
std::vector<std::string> SatelliteNames(const UserData& d);

}  // namespace vantor
