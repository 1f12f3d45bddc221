/*
 * Fixed byte offsets, sizes and counts of the working image, with helpers that turn a record index
 * into its start offset without any range check. Each table ends where the next begins or leaves a
 * small gap: 4 + 64 * 12 = 772 starts the satellites, 2308 + 1024 * 12 = 14596 starts the main
 * settings, and 15190 + 4000 * 36 = 159190 starts the channel provider table.
 */
#pragma once

#include <cstddef>

// Fixed offsets of the working layout of the user-data image.
namespace vantor::layout {

inline constexpr size_t kAntennaBase = 4;
inline constexpr size_t kAntennaSize = 12;
inline constexpr int kAntennaCount = 64;

inline constexpr size_t kSatelliteBase = 772;
inline constexpr size_t kSatelliteSize = 24;
inline constexpr size_t kSatelliteNameWidth = 10;  // at most 9 characters and a NUL
inline constexpr int kSatelliteCount = 63;
// Equal to kSatelliteCount, so it lies one past the last real satellite and fits the six-bit
// satellite fields as 0x3F.
inline constexpr int kNoSatellite = 63;

inline constexpr size_t kTransponderBase = 2308;
inline constexpr size_t kTransponderSize = 12;
inline constexpr int kTransponderCount = 1024;

inline constexpr size_t kSettingsMain = 14596;
inline constexpr size_t kSettingsSecond = 172032;
inline constexpr size_t kVersionStringWidth = 4;
inline constexpr size_t kFavouriteNameWidth = 14;
inline constexpr size_t kTvFavouriteNames = 153;
inline constexpr size_t kRadioFavouriteNames = 237;

inline constexpr size_t kChannelBase = 15190;
inline constexpr size_t kChannelSize = 36;
inline constexpr size_t kChannelNameWidth = 14;
inline constexpr int kChannelCount = 4000;

inline constexpr size_t kChannelProviderTable = 159190;
inline constexpr size_t kChannelTypeTable = 163840;

inline constexpr size_t kProviderCount = 172758;
inline constexpr size_t kProviderMarker = 172759;
inline constexpr size_t kProviderTable = 172760;
inline constexpr size_t kProviderNameSize = 16;
inline constexpr int kProviderCapacity = 200;

// Starts at the same offset as kChannelTypeTable, so the 8000-byte type table lies inside this
// 8192-byte area.
inline constexpr size_t kParam2Area = 163840;
inline constexpr size_t kParam2AreaSize = 8192;

inline constexpr size_t Antenna(int a) {
  return kAntennaBase + kAntennaSize * size_t(a);
}
inline constexpr size_t Satellite(int s) {
  return kSatelliteBase + kSatelliteSize * size_t(s);
}
inline constexpr size_t Transponder(int t) {
  return kTransponderBase + kTransponderSize * size_t(t);
}
inline constexpr size_t Channel(int c) {
  return kChannelBase + kChannelSize * size_t(c);
}

}  // namespace vantor::layout
