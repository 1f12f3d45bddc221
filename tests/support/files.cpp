/*
 * File helpers for tests: whole-file reads and writes that fail the running test on error, a
 * 64-bit FNV-1a hash, and scratch folders named by process id and test name. Every scratch folder
 * is recorded in one static registry, whose destructor removes them all when the program exits.
 */
#include "files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace vantor::test {

uint64_t Fnv1a64(const Bytes& bytes) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (uint8_t b : bytes) h = (h ^ b) * 0x100000001b3ull;
  return h;
}

namespace fs = std::filesystem;

namespace {

// Scratch folders outlive the test that made them (a failing test can still
// be looked at while it runs) but not the test program.
class ScratchFolders {
 public:
  ~ScratchFolders() {
    std::error_code ignored;
    // Errors are ignored, so a folder that is already gone causes no exception at exit.
    for (const fs::path& dir : made_) fs::remove_all(dir, ignored);
  }
  void Add(const fs::path& dir) { made_.insert(dir); }

 private:
  std::set<fs::path> made_;
};

}  // namespace

Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReadText(const std::string& path) {
  const Bytes bytes = ReadBytes(path);
  return {bytes.begin(), bytes.end()};
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  EXPECT_TRUE(out) << path;
}

std::string ScratchDir(const std::string& name) {
  // A function-local static, so it is destroyed, and the folders removed, when the program ends.
  static ScratchFolders folders;
  const fs::path dir =
      fs::temp_directory_path() / ("vantor-test-" + std::to_string(::getpid()) + "-" + name);
  // An earlier folder of the same name is cleared first, so each call starts with an empty folder.
  fs::remove_all(dir);
  fs::create_directories(dir);
  folders.Add(dir);
  return dir.string();
}

}  // namespace vantor::test
