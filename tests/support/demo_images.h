#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "image/user_data.h"

namespace vantor::test {

// The bundled demo image of a version, named by its number or by its name
// ("1.5").
std::string DemoPath(uint8_t imageVersion);
std::string DemoPath(const std::string& versionName);
// The bundled demo image of a version, as a file image buffer.
ImageBuffer DemoFileImage(uint8_t imageVersion);
// A document loaded from the bundled demo image of a version.
std::unique_ptr<UserData> LoadedDemo(uint8_t imageVersion, uint16_t editDate);

}  // namespace vantor::test
