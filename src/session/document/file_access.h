#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vantor {

// The start of a file: at most `limit` bytes, and the file's whole size.
struct FileStart {
  bool ok = false;
  std::string error;  // the system's reason when !ok ("No such file or directory")
  uint64_t size = 0;
  std::vector<uint8_t> bytes;
};

FileStart ReadFileStart(const std::string& path, size_t limit);

struct FileWrite {
  bool ok = false;
  std::string error;  // the system's reason when !ok
};

// Writes `bytes` as the whole content of `path`: into a temporary file in the
// same folder, flushed to the disk, then renamed over `path`, so a failure
// leaves an old file whole and a reader never sees half a file. A new file
// gets the permissions the umask allows, a replaced one keeps its own. When
// the folder takes no new file but `path` exists and is writable, the file
// is written in place instead.
FileWrite WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace vantor
