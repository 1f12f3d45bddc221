/*
 * Finds and loads the bundled demo images: a version number is mapped to its name, then to
 * demo-NAME.bin in the demo folder, whose bytes become a file image buffer or a loaded document.
 */
#include "demo_images.h"

#include <gtest/gtest.h>

#include "files.h"
#include "image/document.h"
#include "image/image_version.h"

namespace vantor::test {

std::string DemoPath(uint8_t imageVersion) {
  return DemoPath(VersionName(imageVersion));
}

std::string DemoPath(const std::string& versionName) {
  return std::string(VANTOR_DEMO_DIR) + "/demo-" + versionName + ".bin";
}

ImageBuffer DemoFileImage(uint8_t imageVersion) {
  return OverlayFileBytes(ImageBuffer(0), ReadBytes(DemoPath(imageVersion)));
}

std::unique_ptr<UserData> LoadedDemo(uint8_t imageVersion, uint16_t editDate) {
  auto d = std::make_unique<UserData>();
  // A failed load fails the running test, but the document is still returned.
  EXPECT_EQ(LoadFileImage(*d, DemoFileImage(imageVersion), editDate), LoadResult::Ok);
  return d;
}

}  // namespace vantor::test
