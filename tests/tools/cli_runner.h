#pragma once

#include <string>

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

}  // namespace vantor::test
