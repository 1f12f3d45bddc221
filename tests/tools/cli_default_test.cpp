// The default-data and LZHUF verbs of vantor-cli as a user runs them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "cli_runner.h"
#include "demo_images.h"
#include "files.h"
#include "image/block_crc32.h"
#include "image/count_texts.h"
#include "image/document.h"
#include "image/image_buffer.h"
#include "uncompressible_document.h"

namespace vantor::test {
namespace {

// Packing and unpacking gives the file a save on the same day writes, in
// the version's own length.
TEST(CliDefault, PackThenUnpackGivesTheSavedFile) {
  const std::string dir = ScratchDir("pack");
  for (const std::string version : {"1.4", "1.5", "1.6", "1.7"}) {
    SCOPED_TRACE(version);
    const std::string packed = dir + "/default-" + version;
    const std::string unpacked = dir + "/unpacked-" + version + ".bin";
    const std::string saved = dir + "/saved-" + version + ".bin";
    auto r = RunCli("pack-default " + DemoPath(version) + " " + packed + " --date 2024-03-09");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Packed default data must come out exactly 0x10000 bytes.
    EXPECT_EQ(ReadBytes(packed).size(), 0x10000u);
    // The second line says how full the packed data are, from the first's
    // channel count and code size.
    int channels = 0;
    size_t code = 0;
    // The %*s fields skip the file name and version; both the channel count and the code size must
    // be parsed.
    ASSERT_EQ(
        std::sscanf(r.out.c_str(), "packed %*s (version %*s %d channels, %zu of", &channels, &code),
        2)
        << r.out;
    // Everything after the first newline must be the room text computed from those two numbers.
    EXPECT_EQ(r.out.substr(r.out.find('\n') + 1),
              DefaultDataRoomText(channels, code).English() + "\n");
    r = RunCli("unpack-default " + packed + " " + unpacked);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // convert with the same --date gives the reference, so unpacking must reproduce the saved file
    // byte for byte.
    ASSERT_EQ(RunCli("convert " + DemoPath(version) + " " + saved + " --date 2024-03-09").exitCode,
              0);
    EXPECT_EQ(ReadBytes(unpacked), ReadBytes(saved));
  }
}

TEST(CliDefault, StreamRoundTripAndKnownAnswer) {
  const std::string dir = ScratchDir("stream");
  WriteBytes(dir + "/zeros", Bytes(120, 0));
  // A known answer for 120 zero bytes under --exact pins the stream format itself, not just the
  // round trip.
  ASSERT_EQ(RunCli("lzhuf-encode --exact " + dir + "/zeros " + dir + "/zeros.lzh").exitCode, 0);
  EXPECT_EQ(ReadBytes(dir + "/zeros.lzh"),
            (Bytes{0x78, 0x00, 0x00, 0x00, 0xC6, 0x63, 0x00, 0x18, 0xC0, 0x00}));

  // The smallest code by default, the longest-match one with --exact: both
  // decode to the file.
  for (const std::string exact : {"", "--exact "}) {
    SCOPED_TRACE(exact);
    // substr(0, 7) gives "" or "--exact", so the streams are demo.lzh and demo--exact.lzh.
    const std::string stream = dir + "/demo" + exact.substr(0, 7) + ".lzh";
    ASSERT_EQ(RunCli("lzhuf-encode " + exact + DemoPath("1.6") + " " + stream).exitCode, 0);
    auto r = RunCli("lzhuf-decode " + stream + " " + dir + "/demo.bin");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadBytes(dir + "/demo.bin"), ReadBytes(DemoPath("1.6")));
  }
  // On this input the default encoding must come out smaller than --exact.
  EXPECT_LT(ReadBytes(dir + "/demo.lzh").size(), ReadBytes(dir + "/demo--exact.lzh").size());
}

// Every refused input: exit 1, the message on stderr, no output file.
TEST(CliDefault, RefusedInputsWriteNothing) {
  const std::string dir = ScratchDir("refused");
  ASSERT_EQ(RunCli("pack-default " + DemoPath("1.5") + " " + dir + "/good").exitCode, 0);
  Bytes damaged = ReadBytes(dir + "/good");
  // Flipping one bit deep in the data must fail the CRC check.
  damaged[40000] ^= 0x10;
  WriteBytes(dir + "/damaged", damaged);
  Bytes old(0x10000, 0);
  for (int i = 0; i < 8; ++i) old[size_t(i)] = uint8_t("zorarozi"[i]);
  WriteBytes(dir + "/old", old);  // its checksum word is wrong as well
  WriteBytes(dir + "/short", Bytes(1000, 0));
  ASSERT_EQ(RunCli("lzhuf-encode " + DemoPath("1.4") + " " + dir + "/demo.lzh").exitCode, 0);
  Bytes cut = ReadBytes(dir + "/demo.lzh");
  // Dropping the last three bytes makes the stream end early.
  cut.resize(cut.size() - 3);
  WriteBytes(dir + "/cut.lzh", cut);
  WriteBytes(dir + "/liar.lzh", Bytes{0xFF, 0xFF, 0xFF, 0x7F, 0x00});

  // Sound default data around bytes that are no user data.
  WriteBytes(dir + "/zeros", Bytes(0x2C000, 0));
  ASSERT_EQ(RunCli("lzhuf-encode " + dir + "/zeros " + dir + "/zeros.lzh").exitCode, 0);
  // Default data that are sound but whose code unpacks to zeros: everything after the first 8
  // bytes is cleared, the encoded zeros go at offset 8, and the CRC word at 0xFFFC is recomputed,
  // so only the content check can fail.
  Bytes foreign = ReadBytes(dir + "/good");
  const Bytes zeros = ReadBytes(dir + "/zeros.lzh");
  std::fill(foreign.begin() + 8, foreign.end(), 0);
  std::copy(zeros.begin(), zeros.end(), foreign.begin() + 8);
  WriteLe32(foreign.data() + 0xFFFC, BlockCrc32(foreign.data(), 0xFFFC));
  WriteBytes(dir + "/foreign", foreign);

  // A document too big to pack, saved as a file, so pack-default must refuse it.
  auto full = UncompressibleDocument();
  ASSERT_EQ(PrepareFileImage(*full), ConvertResult::Ok);
  WriteBytes(dir + "/full.bin",
             Bytes(full->FileImage.data(), full->FileImage.data() + full->FileImageLength));

  struct Case {
    std::string args;
    std::string message;
  };
  const Case cases[] = {
      {"unpack-default " + dir + "/damaged", "CRC Error,Default Data has been damaged."},
      {"unpack-default " + dir + "/old", "CRC Error,Default Data has been damaged."},
      {"unpack-default " + dir + "/foreign", "User data Unknown!"},
      {"unpack-default " + dir + "/short", "is not default data: 1000 bytes, not 65536"},
      {"unpack-default " + dir + "/missing", "Cannot open file"},
      {"lzhuf-decode " + dir + "/cut.lzh", "is truncated"},
      {"lzhuf-decode " + dir + "/liar.lzh", "is truncated"},
      {"pack-default " + dir + "/full.bin", "The document holds 4000 channels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const std::string out = dir + "/out";
    // The output path goes last, as the one argument every case leaves out.
    auto r = RunCli(c.args + " " + out);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(out));
  }
}

// Each is a wrong argument count or a bad date, so exit 2 comes from the arguments alone and the
// named files need not exist.
TEST(CliDefault, MistakesExitWithTwo) {
  for (const char* args : {"lzhuf-encode one", "lzhuf-decode a b c", "pack-default in",
                           "pack-default in out --date 2024-13-01", "pack-default in out --date",
                           "unpack-default in"}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(RunCli(args).exitCode, 2);
  }
}

}  // namespace
}  // namespace vantor::test
