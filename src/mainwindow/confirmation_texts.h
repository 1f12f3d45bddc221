#pragma once

#include <QString>
#include <span>

#include "image/user_data.h"

namespace vantor {

// The informative line under a delete question: how many channels go and
// the first of their names ("3 channels: ZDF, 3sat, KiKA").
QString ChannelsGoing(const UserData& d, bool isTv, int first, int last);
// The same for the channels of the listed numbers (the rows a filtered list
// shows); numbers outside the list are left out.
QString ChannelsGoing(const UserData& d, bool isTv, std::span<const int> numbers);

// How many channels go with transponder `transponder` of antenna `antenna`.
QString ChannelsOfTransponderGoing(const UserData& d, int antenna, int transponder);

}  // namespace vantor
