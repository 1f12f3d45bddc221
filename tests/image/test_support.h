#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "image/user_data.h"

namespace vantor::test {

std::string DemoPath(uint8_t imageVersion);
std::vector<uint8_t> ReadBytes(const std::string& path);
// The bundled demo image of a version, as a file image buffer.
ImageBuffer DemoFileImage(uint8_t imageVersion);
// A document loaded from the bundled demo image of a version.
std::unique_ptr<UserData> LoadedDemo(uint8_t imageVersion, uint16_t editDate);

}  // namespace vantor::test
