#pragma once

#include <vector>

#include "image/user_data.h"

namespace vantor {

// Frees, in both order lists, every channel of antenna `antenna` that uses
// transponder `transponder` (ClearChannel; the counts are left to
// CompactOrderLists). Returns how many were freed.
int ClearTransponderChannels(UserData& d, int antenna, int transponder);

// Removes transponder record `transponder`: the records after it move down
// one place, record 1023 becomes a free record, and every listed channel on a
// later transponder has its transponder index lowered by one so it keeps
// naming the same record.
void RemoveTransponder(UserData& d, int transponder);

// Deletes transponder `transponder` as seen from antenna `antenna`: its
// channels of that antenna in both lists, then the record, then closes the
// lists up. Channels of other antennas on it stay. Returns how many channels
// went; an antenna or transponder index out of range changes nothing.
int DeleteTransponder(UserData& d, int antenna, int transponder);

// The in-use channel records of antenna `antenna` on transponder
// `transponder` in the TV or radio list, in record order.
std::vector<int> ChannelsOfTransponder(const UserData& d, int antenna, int transponder, bool isTv);

}  // namespace vantor
