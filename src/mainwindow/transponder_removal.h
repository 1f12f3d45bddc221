#pragma once

#include <vector>

#include "image/user_data.h"

namespace vantor {

// Frees, in both order lists, every channel of antenna `antenna` that uses
// transponder `transponder` (ClearChannel; the counts are left to
// CompactOrderLists).
void ClearTransponderChannels(UserData& d, int antenna, int transponder);

// Removes transponder record `transponder`: the records after it move down
// one place, record 1023 becomes a free record, and every listed channel on a
// later transponder has its transponder index lowered by one so it keeps
// naming the same record.
void RemoveTransponder(UserData& d, int transponder);

}  // namespace vantor

namespace vantor {

// Deletes positions first..last of the TV or radio list; how many went.
int DeleteChannelRange(UserData& d, bool isTv, int first, int last);
// Deletes transponder t of antenna a with its channels; how many channels went.
int DeleteTransponder(UserData& d, int antenna, int transponder);
// The records of antenna a's channels on transponder t in the TV or radio list.
std::vector<int> ChannelsOfTransponder(const UserData& d, int antenna, int transponder, bool isTv);

}  // namespace vantor
