/*
 * Checks BlockCrc32 against the well-known CRC-32 check value, and against zlib's crc32 over
 * random blocks of several lengths.
 */
#include "image/block_crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <vector>

namespace vantor::test {
namespace {

TEST(BlockCrc32, KnownAnswers) {
  const uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  // 0xCBF43926 is the standard CRC-32 check value of the ASCII digits 1 to 9.
  EXPECT_EQ(BlockCrc32(digits, 9), 0xCBF43926u);
  // A zero length gives 0, the same value zlib starts from.
  EXPECT_EQ(BlockCrc32(digits, 0), 0x00000000u);
}

TEST(BlockCrc32, EqualsZlibOverRandomBlocks) {
  // The fixed seed makes every run check the same blocks.
  std::mt19937 rng(7);
  for (size_t len : {1u, 3u, 255u, 4096u, 65532u, 163836u}) {
    std::vector<uint8_t> block(len);
    for (auto& b : block) b = uint8_t(rng());
    EXPECT_EQ(BlockCrc32(block.data(), int32_t(len)), uint32_t(crc32(0L, block.data(), uInt(len))))
        << "length " << len;
  }
}

}  // namespace
}  // namespace vantor::test
