#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantor::test {

using Bytes = std::vector<uint8_t>;

// The whole file; a missing file fails the running test.
Bytes ReadBytes(const std::string& path);
// A 64-bit FNV-1a hash of `bytes`, for known answers of whole files (a
// CRC-32 would not do: a user-data file carries its own, which makes its
// CRC-32 the same for every file of a version).
uint64_t Fnv1a64(const Bytes& bytes);
std::string ReadText(const std::string& path);
void WriteBytes(const std::string& path, const Bytes& bytes);

// A fresh, empty scratch folder for one test, removed when the test
// program ends.
std::string ScratchDir(const std::string& name);

}  // namespace vantor::test
