#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "image/composed_text.h"
#include "image/core_text.h"

#include "image/user_data.h"

namespace vantor {

// `n` with a comma between each group of three digits: "12,345".
std::string GroupedNumber(uint64_t n);

// The channels of a document and the room left for more, against what its
// version stores (a "1.7" document 2000, the others 4000 in TV and radio
// together); never below 0. The window words them ("TV 1,234 · Radio 56 ·
// 2,710 free") in the user's language.
struct ListCounts {
  int tv = 0;
  int radio = 0;
  int free = 0;
  bool operator==(const ListCounts&) const = default;
};
ListCounts CountLists(const UserData& d);

// The transponder records in use, of layout::kTransponderCount.
int TranspondersInUse(const UserData& d);

// How full packed default data are: the channels they hold and the bytes
// of the 64 KiB the header, the code and the checksum take, in KiB with
// one decimal: "3,102 channels in 61.3 of 64 KiB".
CoreText DefaultDataRoomText(int channels, size_t codeSize);
// The patterns of the line above.
const std::vector<CorePattern>& CountTextPatterns();

}  // namespace vantor
