#pragma once

#include <array>
#include <cstdint>

#include "image/image_buffer.h"

namespace vantor {

inline constexpr uint16_t kEmptyOrderEntry = 0xFFFF;
using ChannelOrderList = std::array<uint16_t, 4000>;

// The variant codes of the four layout versions; 0 = none yet, 0xFF = unknown.
inline constexpr uint8_t kVersion14 = 14;
inline constexpr uint8_t kVersion15 = 15;
inline constexpr uint8_t kVersion16 = 16;
inline constexpr uint8_t kVersion17 = 17;
inline constexpr uint8_t kVersionUnknown = 0xFF;

// The layout variant in force, and the one held across a default-data read.
struct ImageVariant {
  uint8_t ImageVersion = 0;
  uint8_t SavedImageVersion = 0;
};

// The program-wide document state of the image layer: the three image
// buffers, the two channel order lists and the layout variant. The main
// window owns one; the CLI and the tests make their own.
struct UserData {
  ImageBuffer WorkingImage{0xFF};
  ImageBuffer ReferenceImage{0xFF};
  ImageBuffer FileImage{0x00};
  uint32_t FileImageLength = 0;
  ImageVariant Variant;
  uint16_t EditDate = 0xFFFF;

  ChannelOrderList TvOrderList{};
  ChannelOrderList RadioOrderList{};
  int32_t TvCount = 0;
  int32_t RadioCount = 0;
};

}  // namespace vantor
