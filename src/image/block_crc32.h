#pragma once

#include <cstdint>

namespace vantor {

// The standard CRC-32 of IEEE 802.3 (as zlib and PNG). It protects the three
// areas of a user-data file image, the default-data image and the payload of
// every link data packet. A count of 0 (or less) gives 0.
uint32_t BlockCrc32(const uint8_t* data, int32_t count);

}  // namespace vantor
