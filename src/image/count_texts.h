#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "image/user_data.h"

namespace vantor {

// `n` with a comma between each group of three digits: "12,345".
std::string GroupedNumber(uint64_t n);

// The channels of a document and the room left for more, against what its
// version stores (a "1.7" document 2000, the others 4000 in TV and radio
// together): "TV 1,234 · Radio 56 · 2,710 free".
std::string ListCountsText(const UserData& d);

// The transponder records in use: "812 of 1024 transponders".
std::string TransponderCountText(const UserData& d);

// How full packed default data are: the channels they hold and the bytes
// of the 64 KiB the header, the code and the checksum take, in KiB with
// one decimal: "3,102 channels in 61.3 of 64 KiB".
std::string DefaultDataRoomText(int channels, size_t codeSize);

}  // namespace vantor
