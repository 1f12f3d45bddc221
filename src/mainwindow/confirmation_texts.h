#pragma once

#include <QString>

#include "image/user_data.h"

namespace vantor {

// The informative line under a delete question: how many channels go and
// the first of their names ("3 channels: ZDF, 3sat, KiKA").
QString ChannelsGoing(const UserData& d, bool isTv, int first, int last);

// How many channels go with transponder `transponder` of antenna `antenna`.
QString ChannelsOfTransponderGoing(const UserData& d, int antenna, int transponder);

}  // namespace vantor
