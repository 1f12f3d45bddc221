/*
 * Checks the one-line English description DescribeUnknownFile builds from a file's first bytes and
 * its full size. The cases are an empty file, text with CR, tab or UTF-8 bytes, text whose first
 * binary byte comes late, and binary data whose size is written with thousands separators.
 */
#include "image/unknown_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantor::test {
namespace {

std::vector<uint8_t> Bytes(const std::string& s) {
  return {s.begin(), s.end()};
}

TEST(DescribeUnknownFile, SaysWhatAFileWithoutAVersionHolds) {
  // 0x3039 is 12,345, the count the binary case expects to see written out.
  std::vector<uint8_t> binary(0x3039, 0xFF);
  binary[100] = 0x00;
  std::vector<uint8_t> longText(8000, 'a');
  longText[6000] = 0x00;  // beyond what decides
  struct Case {
    const char* name;
    std::vector<uint8_t> start;
    uint64_t size;
    const char* description;
  };
  const Case cases[] = {
      {"empty", {}, 0, "The file is empty."},
      {"text", Bytes("name,number\r\n\tZDF,2\n"), 20, "It holds text, not user data."},
      {"UTF-8 text", Bytes("Das Erste \xc3\xa4\n"), 13, "It holds text, not user data."},
      {"text, binary later", longText, 8000, "It holds text, not user data."},
      {"binary", binary, 0x3039, "12,345 bytes without a known version string."},
      {"one control byte", {0x01}, 1, "1 byte without a known version string."},
      {"read in part", binary, 1234567, "1,234,567 bytes without a known version string."},
  };
  // The count comes from size, not from the length of start: "read in part" passes the same 12,345
  // bytes with a size of 1,234,567.
  for (const Case& c : cases)
    EXPECT_EQ(DescribeUnknownFile(c.start, c.size).English(), c.description) << c.name;
}

}  // namespace
}  // namespace vantor::test
