#pragma once

#include <cstdint>
#include <string_view>

#include "image/user_data.h"
#include "session/document/edit_outcome.h"

namespace vantor {

// What the antenna dialog stores into an antenna record; a list index of
// -1 (no item chosen) leaves its field as it was.
struct AntennaValues {
  int type = -1;       // 0 "Fixed", 1 "DiSEqC 1.2"
  int lnb = -1;        // 0 "Normal", 1 "Universal"
  int tone = -1;       // 0 None, 1 "0 KHz", 2 "22 KHz"
  int port = -1;       // 0 None, 1..4 Port A..D
  int satellite = -1;  // 0..62
  uint16_t frequency1 = 0;
  uint16_t frequency2 = 0;
};

// Stores `v` into antenna record `a`. Always true.
bool StoreAntenna(UserData& d, int a, const AntennaValues& v);

// Renames satellite `s` (Latin-1, at most 9 characters are stored); false
// for an index past the satellite table ("NONE" names no record).
bool RenameSatellite(UserData& d, int s, std::string_view name);

// What the transponder dialog stores.
struct TransponderValues {
  uint16_t frequency = 0;   // MHz
  uint16_t symbolRate = 0;  // kS/s
  bool horizontal = false;
};

// Stores `v` into transponder record `t`. Always true.
bool StoreTransponder(UserData& d, int t, const TransponderValues& v);

// The lowest transponder record whose satellite index marks it free, or -1.
int FreeTransponder(const ImageBuffer& img);

// Adds a transponder of antenna `antenna`'s satellite in the lowest free
// record; refused with "Transponder data full!" when none is free. The step
// is "Add Transponder"; on success `index` is the record used.
EditOutcome AddTransponder(UserData& d, int antenna, const TransponderValues& v);
// The same for satellite index `satellite` (its low 6 bits are stored).
EditOutcome AddSatelliteTransponder(UserData& d, int satellite, const TransponderValues& v);

}  // namespace vantor
