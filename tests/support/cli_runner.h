#pragma once

#include <string>

namespace vantor::test {

struct CliResult {
  int exitCode;
  std::string out;
  std::string err;
};

// Runs vantor-cli with `args` (already shell-quoted as needed), its input
// empty.
CliResult RunCli(const std::string& args);
// Runs `program` (a path) the same way.
CliResult RunProgram(const std::string& program, const std::string& args);

}  // namespace vantor::test
