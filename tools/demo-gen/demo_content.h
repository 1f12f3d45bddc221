#pragma once

#include <cstdint>
#include <span>

namespace vantor::demo {

// The readable table the demo images are built from: real satellites with
// their transponders, and channels of the kind those transponders carry.

struct DemoSatellite {
  const char* name;  // at most 9 characters, as the receiver stores it
};

struct DemoAntenna {
  int satellite;  // index into the satellite table, 63 = none
  uint16_t lnb1, lnb2;
  bool universal;
  int diseqcPort;  // 0 None, 1..4 Port A..D
  int tone;        // 0 None, 1 "0 KHz", 2 "22 KHz"
  bool diseqc12;
};

struct DemoTransponder {
  int satellite;
  uint16_t frequency;   // MHz
  uint16_t symbolRate;  // kS/s
  bool horizontal;
};

struct DemoChannel {
  const char* name;
  bool radio;
  int antenna;
  int transponder;  // index into the transponder table
  uint16_t programNumber, videoPid, audioPid, pcrPid, teletextPid;
  const char* favourites;  // digits of the favourite groups, e.g. "14"
  bool lock, skip, scrambled;
  int provider;  // 1-based provider name number, 0 none
};

std::span<const DemoSatellite> Satellites();
std::span<const DemoAntenna> Antennas();
std::span<const DemoTransponder> Transponders();
std::span<const DemoChannel> Channels();
std::span<const char* const> Providers();
std::span<const char* const> TvFavouriteNames();     // six
std::span<const char* const> RadioFavouriteNames();  // six

}  // namespace vantor::demo
