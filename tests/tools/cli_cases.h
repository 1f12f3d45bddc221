#pragma once

#include <functional>
#include <memory>
#include <string>

#include "files.h"
#include "image/user_data.h"

namespace vantor::test {

// The day the CLI tests pass with --date 2026-03-14.
uint16_t CliTestDate();

// The document of the file at `path`, loaded as Open does on that day.
std::unique_ptr<UserData> LoadedFile(const std::string& path);

// The file the editor would save after running `edit` on that document.
Bytes SavedFile(UserData& d);
Bytes EditedFile(const std::string& path, const std::function<void(UserData&)>& edit);

// A verb that must refuse: its arguments, where "IN" stands for the input
// file, "OUT" for the output and "missing.bin" for a file that is not there.
struct RefusalCase {
  const char* args;
  int exitCode;
  const char* message;  // a part of what it says on stderr
};

// Runs the case with IN := `in` and OUT, missing.bin in `dir`: the exit code,
// the message, nothing on stdout and no OUT written.
void ExpectRefused(const RefusalCase& c, const std::string& in, const std::string& dir);

}  // namespace vantor::test
