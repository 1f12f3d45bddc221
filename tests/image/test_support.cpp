/*
 * Gives tests the bundled demo images: DemoPath builds a file name from VersionName, ReadBytes
 * reads the file whole, DemoFileImage overlays those bytes on an ImageBuffer(0), and LoadedDemo
 * loads that into a new document.
 */
#include "test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "image/document.h"
#include "image/image_version.h"

namespace vantor::test {

std::string DemoPath(uint8_t imageVersion) {
  return std::string(VANTOR_DEMO_DIR) + "/demo-" + VersionName(imageVersion) + ".bin";
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened records a failure naming the path, and reading carries on.
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ImageBuffer DemoFileImage(uint8_t imageVersion) {
  return OverlayFileBytes(ImageBuffer(0), ReadBytes(DemoPath(imageVersion)));
}

std::unique_ptr<UserData> LoadedDemo(uint8_t imageVersion, uint16_t editDate) {
  auto d = std::make_unique<UserData>();
  EXPECT_EQ(LoadFileImage(*d, DemoFileImage(imageVersion), editDate), LoadResult::Ok);
  return d;
}

}  // namespace vantor::test
