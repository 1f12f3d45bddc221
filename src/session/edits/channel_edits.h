#pragma once

#include <cstdint>
#include <string>

#include "image/user_data.h"
#include "session/document/edit_outcome.h"

namespace vantor {

// The most characters a channel name keeps.
inline constexpr int kChannelNameLength = 13;

// Everything the channel dialog stores into a channel record.
struct ChannelValues {
  uint8_t antenna = 0;
  uint8_t satellite = 0;
  int transponder = -1;  // -1: keep the record's
  uint16_t programNumber = 0;
  std::string name;  // Latin-1, at most 13 characters are stored
  uint16_t video = 0, audio = 0, pcr = 0, teletext = 0;
  bool lock = false, skip = false, scrambled = false;
  bool favourites[6] = {};
  // Whether groups 4 to 6 are stored; without them the record keeps its own.
  bool sixFavourites = false;
  uint8_t provider = 0;  // provider entry number + 1, 0 none
};

// Stores `v` into channel record `c`. Always true (an edit that applies).
bool StoreChannel(UserData& d, int c, const ChannelValues& v);

// Adds a channel with the values `v` at the end of the TV or radio list, in
// the lowest free record: its number is the list's new length. Refused with
// "Channel number full!" when the document holds 4000 channels, and when
// the files of the document's version hold no more (a "1.7" file holds
// 2000). The step is "Add Channel"; on success `index` is the record used.
EditOutcome AddChannel(UserData& d, bool tv, const ChannelValues& v);

// Why `d` takes no further channel ("Channel number full!", or that the
// files of its version hold no more); empty when it takes one.
CoreText AddChannelRefusal(const UserData& d);

}  // namespace vantor
