// vantor-cli against vantor-receiver-sim through a real pseudo-terminal.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "image/document.h"
#include "image/image_version.h"
#include "simulator_process.h"

namespace vantor {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty vector, which
// then fails the comparisons below.
Bytes ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadText(const fs::path& path) {
  Bytes b = ReadBytes(path);
  return std::string(b.begin(), b.end());
}

// Demo images sit in the directory given by VANTOR_DEMO_DIR, one per version; "1.5" gives
// demo-1.5.bin.
fs::path Demo(const char* version) {
  return fs::path(VANTOR_DEMO_DIR) / (std::string("demo-") + version + ".bin");
}

// A scratch folder of its own for every test.
class ScratchDir {
 public:
  ScratchDir() {
    // mkdtemp replaces the trailing XXXXXX in place and creates the folder, so the pattern must be
    // a writable string that lives until the path is copied.
    std::string pattern = (fs::temp_directory_path() / "vantor-link-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  // Removes the folder together with everything the simulator and the CLI wrote into it.
  ~ScratchDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The simulator, running until the end of the test, saving what it is sent
// into the test's folder.
struct Simulator : test::SimulatorProcess {
  // --save-dir goes first, so the test's own options follow it; the other two paths, rx and
  // sim.log, also sit in the test's folder.
  Simulator(const fs::path& dir, std::vector<std::string> options)
      : SimulatorProcess(dir / "rx", WithSaveDir(dir, std::move(options)), dir / "sim.log") {}
  static std::vector<std::string> WithSaveDir(const fs::path& dir, std::vector<std::string> o) {
    o.insert(o.begin(), {"--save-dir", dir.string()});
    return o;
  }
};

// exitCode stays -1 when the CLI did not exit normally; out and err hold what it wrote to stdout
// and stderr.
struct CliRun {
  int exitCode = -1;
  std::string out, err;
};

CliRun RunCli(const fs::path& dir, const std::string& args) {
  const fs::path out = dir / "cli.out", err = dir / "cli.err";
  // Runs the CLI through the shell with stdout and stderr sent to files and stdin from /dev/null,
  // so it cannot wait on terminal input; args are not quoted, so paths must not hold spaces.
  const std::string command = std::string(VANTOR_CLI) + " " + args + " >" + out.string() + " 2>" +
                              err.string() + " </dev/null";
  const int status = std::system(command.c_str());
  // WIFEXITED is false when the process ended on a signal, which the result reports as -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(out), ReadText(err)};
}

// The file image write-user sends for `file` to a receiver of `version`.
Bytes PreparedFor(const fs::path& file, uint8_t version) {
  // Builds the expected image the same way write-user does: load the file's bytes into a fresh
  // UserData dated today, set the receiver's version and convert.
  auto d = std::make_unique<UserData>();
  const Bytes bytes = ReadBytes(file);
  EXPECT_EQ(LoadFileImage(*d, OverlayFileBytes(d->FileImage, bytes), EditDateToday()),
            LoadResult::Ok);
  d->Variant.ImageVersion = version;
  EXPECT_EQ(PrepareFileImage(*d), kConvertOk);
  // Only the first FileImageLength bytes of the buffer make up the prepared image.
  return Bytes(d->FileImage.data(), d->FileImage.data() + d->FileImageLength);
}

// Waits for the simulator to store what it was sent.
Bytes Stored(const fs::path& path) {
  // Polls every 10 ms for up to 300 rounds, about three seconds; if the file never appears, the
  // read below gives empty bytes and the comparison fails.
  for (int i = 0; i < 300 && !fs::exists(path); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return ReadBytes(path);
}

struct FaultSet {
  const char* name;
  std::vector<std::string> options;
  // The default matches the "SA0704/1.6" that every write test announces first; a case that
  // announces another version must set this too.
  uint8_t receiverVersion = kVersion16;  // what write-user converts to
};

void PrintTo(const FaultSet& f, std::ostream* os) {
  *os << f.name;
}

class WriteUserOverPty : public testing::TestWithParam<FaultSet> {};

TEST_P(WriteUserOverPty, ReceiverStoresTheImageInItsVersion) {
  ScratchDir dir;
  // The case's options come after the default --info, so the 1.7 case, which expects a 1.7 image,
  // relies on its later --info being the one the simulator reports.
  std::vector<std::string> options = {"--info", "SA0704/1.6"};
  options.insert(options.end(), GetParam().options.begin(), GetParam().options.end());
  Simulator sim(dir.path(), options);
  ASSERT_TRUE(sim.Running());
  // write-user asks the receiver for its version and converts the demo 1.5 file to that version
  // before sending.
  const CliRun run =
      RunCli(dir.path(), "write-user --port " + sim.Port() + " " + Demo("1.5").string());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "Data write OK\n");
  // What the simulator saved in user.bin must equal the image PreparedFor makes for the version
  // the receiver reported.
  EXPECT_EQ(Stored(dir.path() / "user.bin"), PreparedFor(Demo("1.5"), GetParam().receiverVersion));
}

// Each case's name field is also its gtest parameter name; the faulty case announces 1.7 and
// injects crc, sync and lower faults, yet must still end with "Data write OK".
INSTANTIATE_TEST_SUITE_P(Cli, WriteUserOverPty,
                         testing::Values(FaultSet{"Clean", {}},
                                         FaultSet{"FaultsToAShortImage",
                                                  {"--info", "SA0704/1.7", "--fault", "crc:3",
                                                   "--fault", "sync:5", "--fault", "lower:7"},
                                                  kVersion17}),
                         [](const auto& info) { return std::string(info.param.name); });

class ReadUserOverPty : public testing::TestWithParam<FaultSet> {};

TEST_P(ReadUserOverPty, FileMatchesTheReceiversData) {
  ScratchDir dir;
  // The simulator serves the demo 1.4 file as its user data, and the file the CLI writes must
  // match it byte for byte.
  std::vector<std::string> options = {"--user", Demo("1.4").string()};
  options.insert(options.end(), GetParam().options.begin(), GetParam().options.end());
  Simulator sim(dir.path(), options);
  ASSERT_TRUE(sim.Running());
  const fs::path out = dir.path() / "out.bin";
  const CliRun run = RunCli(dir.path(), "read-user --port " + sim.Port() + " " + out.string());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ReadBytes(out), ReadBytes(Demo("1.4")));
}

// The faulty read injects crc, short and stray faults and must still exit with 0 and give the same
// bytes.
INSTANTIATE_TEST_SUITE_P(Cli, ReadUserOverPty,
                         testing::Values(FaultSet{"Clean", {}},
                                         FaultSet{"Faults",
                                                  {"--fault", "crc:4", "--fault", "short:6",
                                                   "--fault", "stray:8"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DefaultDataOverPty, WrittenDefaultDataReadBackIdentical) {
  ScratchDir dir;
  fs::path stored;
  {
    // This simulator lives only in this block, so it stops before the second one starts on the
    // same folder; its default.bin is copied out before that happens.
    Simulator sim(dir.path(), {"--info", "SA0704/1.7"});
    ASSERT_TRUE(sim.Running());
    const CliRun run =
        RunCli(dir.path(), "write-default --port " + sim.Port() + " " + Demo("1.6").string());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Data write OK\n");
    stored = dir.path() / "written-default.bin";
    const Bytes written = Stored(dir.path() / "default.bin");
    // A default-data write stores exactly 65,536 bytes.
    ASSERT_EQ(written.size(), 65536u);
    std::ofstream(stored, std::ios::binary)
        .write(reinterpret_cast<const char*>(written.data()), std::streamsize(written.size()));
  }
  // The second simulator serves the stored bytes as its default data, so the reads below return
  // what the write left on the receiver.
  Simulator sim(dir.path(), {"--info", "SA0704/1.7", "--default", stored.string()});
  ASSERT_TRUE(sim.Running());
  const fs::path raw = dir.path() / "raw.bin", user = dir.path() / "user-1.7.bin";
  // --raw saves the receiver's bytes unchanged, so they must equal what was stored.
  CliRun run = RunCli(dir.path(), "read-default --raw --port " + sim.Port() + " " + raw.string());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ReadBytes(raw), ReadBytes(stored));

  // Unpacked, the document keeps the receiver's version.
  run = RunCli(dir.path(), "read-default --port " + sim.Port() + " " + user.string());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The expected bytes are the demo 1.6 file converted to 1.7, the version both simulators
  // announce.
  EXPECT_EQ(ReadBytes(user), PreparedFor(Demo("1.6"), kVersion17));
}

TEST(LinkVerbs, ReportFailures) {
  ScratchDir dir;
  // A port path that does not exist makes even the version query fail with exit code 1 and the
  // system's error text on stderr.
  CliRun run = RunCli(dir.path(), "version --port " + (dir.path() / "none").string());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("No such file or directory"), std::string::npos) << run.err;

  // With the slow fault the read must time out, exit with 1 and leave no output file behind.
  Simulator sim(dir.path(), {"--user", Demo("1.4").string(), "--fault", "slow:3"});
  ASSERT_TRUE(sim.Running());
  const fs::path out = dir.path() / "out.bin";
  run = RunCli(dir.path(), "read-user --port " + sim.Port() + " " + out.string());
  EXPECT_EQ(run.exitCode, 1);
  // Only the stderr text from the time-out message on is compared, so any earlier lines may vary.
  EXPECT_EQ(run.err.substr(run.err.find("Commnunication")), "Commnunication time out!\n");
  EXPECT_FALSE(fs::exists(out));
}

TEST(LinkVerbs, NoWriteWithoutTheReceiversVersion) {
  ScratchDir dir;
  // A silent receiver never reports its version, so write-user stops before sending data and the
  // simulator saves no user.bin.
  Simulator sim(dir.path(), {"--fault", "silent"});
  ASSERT_TRUE(sim.Running());
  const CliRun run =
      RunCli(dir.path(), "write-user --port " + sim.Port() + " " + Demo("1.5").string());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err,
            "Commnunication time out!\n"
            "The receiver did not tell its software version; nothing was sent.\n");
  EXPECT_FALSE(fs::exists(dir.path() / "user.bin"));
}

}  // namespace
}  // namespace vantor
