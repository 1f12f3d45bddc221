#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantor::test {

struct CliResult {
  int exitCode;
  std::string out;
  std::string err;
};

// Runs vantor-cli with `args` (already shell-quoted as needed).
CliResult RunCli(const std::string& args);

// A fresh scratch folder for one test.
std::string ScratchDir(const std::string& name);

// The bundled demo image of a version ("1.4" .. "1.7").
std::string Demo(const char* version);

// The bytes of a file (none when it cannot be read).
std::vector<uint8_t> Bytes(const std::string& path);

}  // namespace vantor::test
