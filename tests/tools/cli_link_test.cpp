// vantor-cli against vantor-receiver-sim through a real pseudo-terminal.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "cli_cases.h"
#include "cli_runner.h"
#include "demo_images.h"
#include "files.h"
#include "image/document.h"
#include "image/image_fields.h"
#include "image/image_version.h"
#include "simulator_process.h"
#include "uncompressible_document.h"

namespace vantor::test {
namespace {

namespace fs = std::filesystem;

// The simulator, running until the end of the test, saving what it is sent
// into the test's folder.
struct Simulator : SimulatorProcess {
  // The process lives as long as the object: its port is made at dir/rx, it logs to dir/sim.log,
  // and '--save-dir dir' is put before the caller's options.
  Simulator(const fs::path& dir, std::vector<std::string> options)
      : SimulatorProcess(dir / "rx", WithSaveDir(dir, std::move(options)), dir / "sim.log") {}
  // Static, so it can build the options inside the base-class initializer.
  static std::vector<std::string> WithSaveDir(const fs::path& dir, std::vector<std::string> o) {
    o.insert(o.begin(), {"--save-dir", dir.string()});
    return o;
  }
};

// The file image write-user sends for `file` to a receiver of `version`.
Bytes PreparedFor(const fs::path& file, uint8_t version) {
  // Rebuilds write-user's image in-process (load the file, force the receiver's version, prepare),
  // so tests can compare it with what the simulator stored.
  auto d = std::make_unique<UserData>();
  const Bytes bytes = ReadBytes(file);
  // Loaded with today's date; these tests pass no --date to the CLI.
  EXPECT_EQ(LoadFileImage(*d, OverlayFileBytes(d->FileImage, bytes), EditDateToday()),
            LoadResult::Ok);
  d->Variant.ImageVersion = version;
  EXPECT_EQ(PrepareFileImage(*d), ConvertResult::Ok);
  return Bytes(d->FileImage.data(), d->FileImage.data() + d->FileImageLength);
}

// Waits for the simulator to store what it was sent.
Bytes Stored(const fs::path& path) {
  // Polls every 10 ms for about 3 seconds, then reads the path whether or not it appeared.
  for (int i = 0; i < 300 && !fs::exists(path); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return ReadBytes(path);
}

struct FaultSet {
  const char* name;
  std::vector<std::string> options;
  // Defaults to kVersion16, matching the SA0704/1.6 info the write tests start with.
  uint8_t receiverVersion = kVersion16;  // what write-user converts to
};

// Gives gtest the case name to print instead of the raw struct.
void PrintTo(const FaultSet& f, std::ostream* os) {
  *os << f.name;
}

class WriteUserOverPty : public testing::TestWithParam<FaultSet> {};

TEST_P(WriteUserOverPty, ReceiverStoresTheImageInItsVersion) {
  const fs::path dir = ScratchDir(std::string("write-user-") + GetParam().name);
  // SA0704/1.6 comes first; a fault set may add a later --info, as FaultsToAShortImage does with
  // 1.7, and receiverVersion follows that one.
  std::vector<std::string> options = {"--info", "SA0704/1.6"};
  options.insert(options.end(), GetParam().options.begin(), GetParam().options.end());
  Simulator sim(dir, options);
  ASSERT_TRUE(sim.Running());
  const CliResult run = RunCli("write-user --port " + sim.Port() + " " + DemoPath("1.5"));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "Data write OK\n");
  // user.bin is what the simulator stored; it must equal the 1.5 demo converted to the receiver's
  // version.
  EXPECT_EQ(Stored(dir / "user.bin"), PreparedFor(DemoPath("1.5"), GetParam().receiverVersion));
}

INSTANTIATE_TEST_SUITE_P(Cli, WriteUserOverPty,
                         testing::Values(FaultSet{"Clean", {}},
                                         FaultSet{"FaultsToAShortImage",
                                                  {"--info", "SA0704/1.7", "--fault", "crc:3",
                                                   "--fault", "sync:5", "--fault", "lower:7"},
                                                  kVersion17}),
                         [](const auto& info) { return std::string(info.param.name); });

// --backup reads what the receiver held into a new file of DIR before the
// write; a backup that cannot be taken stops the write.
TEST(WriteUserOverPty, BackupFirstKeepsWhatTheReceiverHeld) {
  const fs::path dir = ScratchDir("write-user-backup");
  // The receiver starts out holding the 1.4 demo, which the backup must capture before the write
  // replaces it.
  Simulator sim(dir, {"--info", "SA0704/1.4", "--user", DemoPath("1.4")});
  ASSERT_TRUE(sim.Running());
  const fs::path backups = dir / "backups";
  const CliResult run = RunCli("write-user --backup " + backups.string() + " --port " + sim.Port() +
                               " " + DemoPath("1.5"));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The first line must start with 'backup: <backups>/user-data-', and the whole output must end
  // with '.bin' and the write confirmation.
  ASSERT_EQ(run.out.rfind("backup: " + backups.string() + "/user-data-", 0), 0u) << run.out;
  EXPECT_TRUE(run.out.ends_with(".bin\nData write OK\n")) << run.out;
  // The 8 characters of 'backup: ' are dropped to leave the path up to the first newline.
  const std::string backup = run.out.substr(8, run.out.find('\n') - 8);
  EXPECT_EQ(ReadBytes(backup), ReadBytes(DemoPath("1.4")));
  // The receiver reports 1.4, so the 1.5 demo is converted to 1.4 before sending.
  EXPECT_EQ(Stored(dir / "user.bin"), PreparedFor(DemoPath("1.5"), kVersion14));

  // A receiver with nothing to read back gets nothing written.
  const fs::path empty = ScratchDir("write-user-no-backup");
  // Without --user the receiver has nothing to read back, so the backup fails and no user.bin may
  // appear.
  Simulator silent(empty, {"--info", "SA0704/1.4"});
  ASSERT_TRUE(silent.Running());
  const CliResult refused = RunCli("write-user --backup " + (empty / "b").string() + " --port " +
                                   silent.Port() + " " + DemoPath("1.5"));
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("The receiver's data could not be backed up: "), std::string::npos)
      << refused.err;
  EXPECT_FALSE(fs::exists(empty / "user.bin"));
}

class ReadUserOverPty : public testing::TestWithParam<FaultSet> {};

TEST_P(ReadUserOverPty, FileMatchesTheReceiversData) {
  const fs::path dir = ScratchDir(std::string("read-user-") + GetParam().name);
  // The receiver holds the 1.4 demo; read-user must bring back its exact bytes, with or without
  // the faults.
  std::vector<std::string> options = {"--user", DemoPath("1.4")};
  options.insert(options.end(), GetParam().options.begin(), GetParam().options.end());
  Simulator sim(dir, options);
  ASSERT_TRUE(sim.Running());
  const fs::path out = dir / "out.bin";
  const CliResult run = RunCli("read-user --port " + sim.Port() + " " + out.string());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ReadBytes(out), ReadBytes(DemoPath("1.4")));
}

INSTANTIATE_TEST_SUITE_P(Cli, ReadUserOverPty,
                         testing::Values(FaultSet{"Clean", {}},
                                         FaultSet{"Faults",
                                                  {"--fault", "crc:4", "--fault", "short:6",
                                                   "--fault", "stray:8"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// How full the default data of each demo image are, as write-default says
// before it sends them.
const std::string kDemoRoom = "37 channels in 5.5 of 64 KiB\n";

TEST(DefaultDataOverPty, WrittenDefaultDataReadBackIdentical) {
  const fs::path dir = ScratchDir("default");
  fs::path stored;
  {
    // This simulator lives only inside the braces and ends before the second one starts on the
    // same folder.
    Simulator sim(dir, {"--info", "SA0704/1.7"});
    ASSERT_TRUE(sim.Running());
    const CliResult run = RunCli("write-default --port " + sim.Port() + " " + DemoPath("1.6"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, kDemoRoom + "Data write OK\n");
    // The sent data are kept under their own name and handed to the next simulator with --default.
    stored = dir / "written-default.bin";
    const Bytes written = Stored(dir / "default.bin");
    ASSERT_EQ(written.size(), 65536u);
    WriteBytes(stored, written);
  }
  Simulator sim(dir, {"--info", "SA0704/1.7", "--default", stored.string()});
  ASSERT_TRUE(sim.Running());
  const fs::path raw = dir / "raw.bin", user = dir / "user-1.7.bin";
  // --raw keeps the 64 KiB as the receiver holds them; without it read-default unpacks them into a
  // user file.
  CliResult run = RunCli("read-default --raw --port " + sim.Port() + " " + raw.string());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ReadBytes(raw), ReadBytes(stored));

  // Unpacked, the document keeps the receiver's version.
  run = RunCli("read-default --port " + sim.Port() + " " + user.string());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The unpacked file carries the receiver's 1.7 version, not the 1.6 of the demo that was
  // written.
  EXPECT_EQ(ReadBytes(user), PreparedFor(DemoPath("1.6"), kVersion17));
}

// A letter of the first channel record's name, "Bayern 3" in the
// demo images (the radio list's first channel): stored as "Baxern 3".
constexpr const char* kAlterFirstName = "alter:15204";

struct VerifyCase {
  const char* name;
  const char* verb;
  std::vector<std::string> faults;
  int exitCode;
  // errEnd must be the tail of stderr; an empty errEnd matches any stderr.
  std::string out, errEnd;
};

void PrintTo(const VerifyCase& c, std::ostream* os) {
  *os << c.name;
}

class VerifyAfterWrite : public testing::TestWithParam<VerifyCase> {};

// --verify reads back what the receiver stored and compares it with what
// was sent; a receiver that stores a byte changed is caught.
TEST_P(VerifyAfterWrite, ComparesWhatTheReceiverHoldsWithWhatWasSent) {
  const VerifyCase& c = GetParam();
  const fs::path dir = ScratchDir(std::string("verify-") + c.name);
  std::vector<std::string> options = {"--info", "SA0704/1.6"};
  // Each fault string becomes its own --fault option.
  for (const std::string& f : c.faults) options.insert(options.end(), {"--fault", f});
  Simulator sim(dir, options);
  ASSERT_TRUE(sim.Running());
  const CliResult run =
      RunCli(std::string(c.verb) + " --verify --port " + sim.Port() + " " + DemoPath("1.5"));
  EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
  EXPECT_EQ(run.out, c.out);
  // The length is checked first so the substr below cannot start before the string.
  ASSERT_GE(run.err.size(), c.errEnd.size()) << run.err;
  EXPECT_EQ(run.err.substr(run.err.size() - c.errEnd.size()), c.errEnd);
}

const std::string kWrittenAndVerified =
    "Data write OK\nVerified: the receiver holds the list as written.\n";
const std::string kFirstNameAltered =
    "The receiver's data differ from what was written:\n"
    "renamed Radio 1 \"Bayern 3\" -> \"Baxern 3\"\n";

// Block faults still verify, while the altered name is caught for both verbs: the write itself
// reports OK but the exit is 1.
INSTANTIATE_TEST_SUITE_P(
    Cli, VerifyAfterWrite,
    testing::Values(
        VerifyCase{"UserClean", "write-user", {}, 0, kWrittenAndVerified, ""},
        VerifyCase{"UserAltered",
                   "write-user",
                   {kAlterFirstName},
                   1,
                   "Data write OK\n",
                   kFirstNameAltered},
        VerifyCase{
            "UserAfterBlockFaults", "write-user", {"crc:2", "sync:4"}, 0, kWrittenAndVerified, ""},
        VerifyCase{"DefaultClean", "write-default", {}, 0, kDemoRoom + kWrittenAndVerified, ""},
        VerifyCase{"DefaultAltered",
                   "write-default",
                   {kAlterFirstName},
                   1,
                   kDemoRoom + "Data write OK\n",
                   kFirstNameAltered}),
    [](const auto& info) { return std::string(info.param.name); });

// Default data that cannot fit are refused before the port is opened: the
// receiver gets nothing, not even the version query.
TEST(DefaultDataOverPty, ListThatDoesNotFitIsRefusedBeforeTheReceiverIsTouched) {
  const fs::path dir = ScratchDir("default-full");
  auto full = UncompressibleDocument();
  ASSERT_EQ(PrepareFileImage(*full), ConvertResult::Ok);
  const fs::path in = dir / "full.bin";
  WriteBytes(in, Bytes(full->FileImage.data(), full->FileImage.data() + full->FileImageLength));
  // The simulator runs but must receive nothing.
  Simulator sim(dir, {"--info", "SA0704/1.5"});
  ASSERT_TRUE(sim.Running());

  const CliResult run = RunCli("write-default --port " + sim.Port() + " " + in.string());

  // Exit 1, the size message on stderr, nothing on stdout and no default.bin stored.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("The document holds 4000 channels"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("nothing was sent"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(fs::exists(dir / "default.bin"));
}

TEST(LinkVerbs, ReportFailures) {
  const fs::path dir = ScratchDir("failures");
  // A port path that does not exist fails to open with the system's error text.
  CliResult run = RunCli("version --port " + (dir / "none").string());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("No such file or directory"), std::string::npos) << run.err;

  Simulator sim(dir, {"--user", DemoPath("1.4"), "--fault", "slow:3"});
  ASSERT_TRUE(sim.Running());
  const fs::path out = dir / "out.bin";
  // With this fault the read must end in the time-out message, exit 1 and no output file.
  run = RunCli("read-user --port " + sim.Port() + " " + out.string());
  EXPECT_EQ(run.exitCode, 1);
  // Only stderr from the time-out message on is compared, spelled as the CLI prints it.
  EXPECT_EQ(run.err.substr(run.err.find("Commnunication")), "Commnunication time out!\n");
  EXPECT_FALSE(fs::exists(out));
}

// A device the user may not open (a read-only kernel file refuses even
// root) gets the same hint as the window gives: which group to join.
TEST(LinkVerbs, APortThatMayNotBeOpenedSaysWhichGroupToJoin) {
  const std::string device = "/sys/devices/system/cpu/online";
  // The test is skipped on systems without this file.
  if (!fs::exists(device)) GTEST_SKIP() << "no " << device;
  const CliResult run = RunCli("version --port " + device);
  EXPECT_EQ(run.exitCode, 1);
  // The whole of stderr is compared: the error line followed by the group hint.
  EXPECT_EQ(run.err, "Cannot open " + device +
                         ": Permission denied\n"
                         "On Linux a serial port may be used by the members of the group that "
                         "owns it. Add your user to the group dialout (sudo usermod -aG dialout "
                         "$USER), then log out and in again.\n");
  // Another failure has no such line.
  EXPECT_EQ(RunCli("version --port /nonexistent/tty").err.find("usermod"), std::string::npos);
}

TEST(LinkVerbs, WithoutAPortListTheSerialPortsAndExitWithTwo) {
  for (const char* verb : {"version", "read-user out.bin", "write-user in.bin",
                           "read-default out.bin", "write-default in.bin"}) {
    const CliResult run = RunCli(verb);
    EXPECT_EQ(run.exitCode, 2) << verb;
    EXPECT_NE(run.err.find("needs --port PORT"), std::string::npos) << run.err;
    // Either a port list or the none-found line is accepted, so the test passes on machines with
    // or without serial ports.
    EXPECT_TRUE(run.err.find("Serial ports on this machine:\n  /dev/") != std::string::npos ||
                run.err.find("No serial port was found on this machine.") != std::string::npos)
        << run.err;
  }
}

// The data check before a write: each problem a warning on stderr and the
// write goes on; with --strict nothing is sent.
TEST(WriteUserOverPty, TheDataCheckWarnsAndStrictSendsNothing) {
  const fs::path dir = ScratchDir("write-user-check");
  auto d = LoadedFile(DemoPath("1.5"));
  // TvOrderList[1] is TV 2; it gets the out-of-range audio PID the check warns about.
  SetChannelPidWord(d->WorkingImage, int(d->TvOrderList[1]), ChannelPid::Audio, 9000);
  const std::string planted = (dir / "planted.bin").string();
  WriteBytes(planted, SavedFile(*d));
  const std::string warning = "warning: TV 2 BR Fernsehen: audio pid 9000 above 8191\n";
  for (const char* verb : {"write-user", "write-default"}) {
    SCOPED_TRACE(verb);
    // Each verb gets its own folder and simulator, so a file from one verb cannot satisfy the
    // other's checks.
    const fs::path rx = dir / verb;
    fs::create_directories(rx);
    Simulator sim(rx, {"--info", "SA0704/1.5"});
    ASSERT_TRUE(sim.Running());
    const CliResult strict =
        RunCli(std::string(verb) + " --strict --port " + sim.Port() + " " + planted);
    // With --strict: exit 1, the warning and then the summary on stderr, and neither user.bin nor
    // default.bin stored.
    EXPECT_EQ(strict.exitCode, 1);
    EXPECT_EQ(strict.err, warning + "--strict: 1 problem found; nothing was sent\n");
    EXPECT_FALSE(fs::exists(rx / "user.bin"));
    EXPECT_FALSE(fs::exists(rx / "default.bin"));

    // The same simulator is reused without --strict: the warning still appears but the write goes
    // on.
    const CliResult warned = RunCli(std::string(verb) + " --port " + sim.Port() + " " + planted);
    EXPECT_EQ(warned.exitCode, 0) << warned.err;
    EXPECT_EQ(warned.err, warning);
    // write-default first says how full the default data are.
    EXPECT_EQ(warned.out,
              (verb == std::string("write-default") ? kDemoRoom : "") + "Data write OK\n");
  }
}

TEST(LinkVerbs, NoWriteWithoutTheReceiversVersion) {
  const fs::path dir = ScratchDir("no-version");
  // With the silent fault the version query goes unanswered, so write-user must stop before
  // sending anything.
  Simulator sim(dir, {"--fault", "silent"});
  ASSERT_TRUE(sim.Running());
  const CliResult run = RunCli("write-user --port " + sim.Port() + " " + DemoPath("1.5"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err,
            "Commnunication time out!\n"
            "The receiver did not tell its software version; nothing was sent.\n");
  EXPECT_FALSE(fs::exists(dir / "user.bin"));
}

}  // namespace
}  // namespace vantor::test
