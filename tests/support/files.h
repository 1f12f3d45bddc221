#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantor::test {

using Bytes = std::vector<uint8_t>;

// The whole file; a missing file fails the running test.
Bytes ReadBytes(const std::string& path);
std::string ReadText(const std::string& path);
void WriteBytes(const std::string& path, const Bytes& bytes);

// A fresh, empty scratch folder for one test, removed when the test
// program ends.
std::string ScratchDir(const std::string& name);

}  // namespace vantor::test
