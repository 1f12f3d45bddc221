#include "image/image_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace vantor::test {
namespace {

// Every accessor reaches the buffer's last byte and stops the program one
// byte further: an offset computed wrong must never read or write beside
// the image, whatever the width.
struct AccessCase {
  const char* name;
  size_t width;
  std::function<void(ImageBuffer&, size_t)> access;
};

const AccessCase kAccessCases[] = {
    {"U8", 1, [](ImageBuffer& b, size_t off) { (void)b.U8(off); }},
    {"SetU8", 1, [](ImageBuffer& b, size_t off) { b.SetU8(off, 7); }},
    {"U16", 2, [](ImageBuffer& b, size_t off) { (void)b.U16(off); }},
    {"SetU16", 2, [](ImageBuffer& b, size_t off) { b.SetU16(off, 7); }},
    {"U32", 4, [](ImageBuffer& b, size_t off) { (void)b.U32(off); }},
    {"SetU32", 4, [](ImageBuffer& b, size_t off) { b.SetU32(off, 7); }},
};

TEST(ImageBufferDeathTest, EveryAccessorStopsAtTheEnd) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const AccessCase& c : kAccessCases) {
    ImageBuffer buffer;
    c.access(buffer, kUserDataSize - c.width);
    EXPECT_DEATH(c.access(buffer, kUserDataSize - c.width + 1), "") << c.name;
    EXPECT_DEATH(c.access(buffer, SIZE_MAX), "") << c.name;
  }
}

}  // namespace
}  // namespace vantor::test
