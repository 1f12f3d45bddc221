/*
 * Helpers shared by the CLI tests. LoadedFile reads a file into a UserData as Open does on the
 * fixed test day, and SavedFile prepares and copies out the file image. EditedFile chains the two
 * around an edit to give the bytes that tests compare with what the CLI wrote. ExpectRefused puts
 * real paths in place of a refusal case's placeholder words and checks that nothing was written.
 */
#include "cli_cases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "cli_runner.h"
#include "image/document.h"

namespace vantor::test {

uint16_t CliTestDate() {
  return EditDateFor(2026, 3, 14);
}

std::unique_ptr<UserData> LoadedFile(const std::string& path) {
  auto d = std::make_unique<UserData>();
  // The bytes read are laid over an empty ImageBuffer before loading; a failed load is only
  // reported as a test failure, and the document is returned anyway.
  const ImageBuffer file = OverlayFileBytes(ImageBuffer(0), ReadBytes(path));
  EXPECT_EQ(LoadFileImage(*d, file, CliTestDate()), LoadResult::Ok) << path;
  return d;
}

Bytes SavedFile(UserData& d) {
  EXPECT_EQ(PrepareFileImage(d), ConvertResult::Ok);
  // Only the first FileImageLength bytes of FileImage are the saved file; the prepare step sets
  // that length.
  return {d.FileImage.data(), d.FileImage.data() + d.FileImageLength};
}

Bytes EditedFile(const std::string& path, const std::function<void(UserData&)>& edit) {
  auto d = LoadedFile(path);
  edit(*d);
  return SavedFile(*d);
}

void ExpectRefused(const RefusalCase& c, const std::string& in, const std::string& dir) {
  SCOPED_TRACE(c.args);
  std::string args = c.args;
  // Only the first occurrence of each word is replaced, and missing.bin is pointed into dir.
  for (const auto& [word, path] : {std::pair<std::string, std::string>{"IN", in},
                                   {"OUT", dir + "/out.bin"},
                                   {"missing.bin", dir + "/missing.bin"}})
    if (size_t at = args.find(word); at != std::string::npos) args.replace(at, word.size(), path);
  const CliResult r = RunCli(args);
  EXPECT_EQ(r.exitCode, c.exitCode);
  EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
  // dir/out.bin must be absent after the run, so no earlier case in the same dir may leave one
  // behind.
  EXPECT_FALSE(std::filesystem::exists(dir + "/out.bin"));
}

}  // namespace vantor::test
