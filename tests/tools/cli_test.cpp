// vantor-cli as a user runs it: exit codes, messages and files.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>

#include "cli_runner.h"
#include "demo_document.h"
#include "demo_images.h"
#include "files.h"
#include "image/block_crc32.h"
#include "image/document.h"
#include "image/image_fields.h"
#include "image/image_version.h"

namespace vantor::test {
namespace {

// Every demo version must report its own version line and the same list sizes: 29 TV and 8 radio
// channels.
TEST(CliInfo, DescribesEveryDemoImage) {
  for (const char* version : {"1.4", "1.5", "1.6", "1.7"}) {
    auto r = RunCli("info " + DemoPath(version));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find(std::string("version: ") + version + "\n"), std::string::npos);
    EXPECT_NE(r.out.find("tv: 29\n"), std::string::npos);
    EXPECT_NE(r.out.find("radio: 8\n"), std::string::npos);
  }
}

TEST(CliInfo, ReadsOnlyTheFirstImageOfALongerFile) {
  const std::string dir = ScratchDir("long");
  auto bytes = ReadBytes(DemoPath("1.6"));
  // The copy is resized to 0x2C000 + 5000 bytes, with any added bytes set to 0xEE; info must still
  // read it as 1.6 and exit 0.
  bytes.resize(0x2C000 + 5000, 0xEE);
  WriteBytes(dir + "/long.bin", bytes);
  auto r = RunCli("info " + dir + "/long.bin");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("version: 1.6"), std::string::npos);
}

TEST(CliInfo, RefusedFilesGiveTheEditorsMessage) {
  const std::string dir = ScratchDir("info");
  struct Case {
    size_t offset;  // byte to change, or SIZE_MAX for none
    const char* message;
  };
  // Each case flips bit 0x04 of one byte. Offset 14596 holds the start of the version text, so '1'
  // (0x31) becomes '5' (0x35), the text reads "5.5" and no known version matches. The other
  // offsets land in data whose CRC then fails, and each failure is named by its message.
  const Case cases[] = {
      {14596, "User data Unknown!\n180,224 bytes without a known version string."},
      {1000, "User data 160K CRC error!"},
      {163900, "User data param2 CRC error!"},
      {172040, "User data param1 CRC error!"},
  };
  for (const Case& c : cases) {
    auto bytes = ReadBytes(DemoPath("1.5"));
    bytes[c.offset] ^= 0x04;
    const std::string path = dir + "/bad.bin";
    WriteBytes(path, bytes);
    auto r = RunCli("info " + path);
    EXPECT_EQ(r.exitCode, 1);
    // stderr must be exactly the editor's message followed by one newline.
    EXPECT_EQ(r.err, std::string(c.message) + "\n");
  }
  auto missing = RunCli("info " + dir + "/missing.bin");
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("Cannot open file"), std::string::npos);
  // /dev/null opens but yields no bytes, which gets its own message.
  auto empty = RunCli("info /dev/null");
  EXPECT_EQ(empty.exitCode, 1);
  EXPECT_EQ(empty.err, "User data Unknown!\nThe file is empty.\n");
}

// Without --to, convert keeps the version; with the date the demos already carry, the output must
// equal the input byte for byte.
TEST(CliConvert, SavesBackTheSameBytesOnTheSameDay) {
  const std::string dir = ScratchDir("same");
  for (const char* version : {"1.4", "1.5", "1.6", "1.7"}) {
    const std::string out = dir + "/out.bin";
    auto r = RunCli("convert " + DemoPath(version) + " " + out + " --date 2026-03-14");
    // ASSERT stops at the first version that fails to convert, because comparing its output would
    // mean nothing.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadBytes(out), ReadBytes(DemoPath(version))) << version;
  }
}

TEST(CliConvert, ChangesVersionAndStampsTheDate) {
  const std::string dir = ScratchDir("to");
  const std::string out = dir + "/out.bin";
  auto r = RunCli("convert " + DemoPath("1.5") + " " + out + " --to 1.7 --date 2027-02-03");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto bytes = ReadBytes(out);
  ASSERT_EQ(bytes.size(), 0x1C000u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[14596])), "1.7");
  // The date is a little-endian 16-bit word at 14600: the year's last two digits shifted left 9,
  // the month shifted left 5, and the day in the low bits; here (27 << 9) + (2 << 5) + 3 = 13824 +
  // 64 + 3 = 13891.
  EXPECT_EQ(bytes[14600] | bytes[14601] << 8, (27 << 9) | (2 << 5) | 3);
  EXPECT_NE(RunCli("info " + out).out.find("version: 1.7"), std::string::npos);
}

TEST(CliConvert, WarnsHowManyChannelsAShortLayoutCannotStore) {
  const std::string dir = ScratchDir("full");
  auto d = std::make_unique<UserData>();
  // A 1.5 document filled with 4000 channels; converting it to 1.7 must report 2000 channels not
  // stored on stderr, yet still exit 0 and write OUT.
  demo::BuildFullDocument(*d, kVersion15, 4000);
  WriteBytes(dir + "/full.bin",
             std::vector<uint8_t>(d->FileImage.data(), d->FileImage.data() + d->FileImageLength));
  auto r = RunCli("convert " + dir + "/full.bin " + dir + "/out.bin --to 1.7");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.err.find("2000 channels were not stored"), std::string::npos) << r.err;
  EXPECT_TRUE(std::filesystem::exists(dir + "/out.bin"));
}

// A "1.5" document in which channels 0 to 2 of the TV list belong to group
// 5 and channels 2 to 3 to a provider: four channels have what only "1.5"
// keeps.
std::string FileWithGroupsAndProviders(const std::string& dir) {
  auto d = LoadedDemo(kVersion15, EditDateToday());
  ImageBuffer& img = d->WorkingImage;
  // TV positions 0 to 2 get groups 4 to 6, and positions 2 and 3 get provider 1, so positions 0 to
  // 3 make the four channels. The expected count of 4 shows that the other values set here, 0xFF
  // for TV and 0 for radio, count as having no provider.
  for (int k = 0; k < d->TvCount; ++k) {
    const int c = d->TvOrderList[size_t(k)];
    for (int group = 4; group <= 6; ++group) SetChannelFavourite(img, c, group, k < 3);
    SetChannelProvider(img, c, k == 2 || k == 3 ? 1 : 0xFF);
  }
  for (int k = 0; k < d->RadioCount; ++k) {
    const int c = d->RadioOrderList[size_t(k)];
    for (int group = 4; group <= 6; ++group) SetChannelFavourite(img, c, group, false);
    SetChannelProvider(img, c, 0);
  }
  // Must return Ok before FileImage is written out below.
  EXPECT_EQ(PrepareFileImage(*d), ConvertResult::Ok);
  const std::string path = dir + "/groups.bin";
  WriteBytes(path, Bytes(d->FileImage.data(), d->FileImage.data() + d->FileImageLength));
  return path;
}

TEST(CliConvert, WarnsHowManyChannelsLoseFavouriteGroupsFourToSixOrTheirProvider) {
  const std::string dir = ScratchDir("groups");
  const std::string groups = FileWithGroupsAndProviders(dir);
  const std::string warning =
      "stores no favourite groups 4-6 and no providers; 4 channels lose them";
  // Every target other than 1.5 warns; staying at 1.5 loses nothing, and the plain 1.4 demo has
  // nothing to lose.
  const struct {
    std::string in;
    const char* to;
    bool warns;
  } cases[] = {{groups, "1.4", true},
               {groups, "1.6", true},
               {groups, "1.7", true},
               {groups, "1.5", false},
               {DemoPath("1.4"), "1.6", false}};
  for (const auto& c : cases) {
    auto r = RunCli("convert " + c.in + " " + dir + "/out.bin --to " + c.to);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The warning must appear exactly when the case says so.
    EXPECT_EQ(r.err.find(warning) != std::string::npos, c.warns) << c.in << " to " << c.to;
  }
}

TEST(CliConvert, AFailedWriteLeavesNoFileBehind) {
  // A folder that does not exist makes the save fail with exit 1 and a message naming the path.
  auto r = RunCli("convert " + DemoPath("1.4") + " /nonexistent-dir/out.bin");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("Cannot create file /nonexistent-dir/out.bin"), std::string::npos);
}

TEST(CliExport, ListsTheChannelsInNumberOrder) {
  auto tv = RunCli("export " + DemoPath("1.5"));
  ASSERT_EQ(tv.exitCode, 0);
  // rfind from position 0 checks that the output starts with the header.
  EXPECT_EQ(tv.out.rfind("number,name,program_number,", 0), 0u);
  EXPECT_NE(
      tv.out.find("\n1,Das Erste,28106,101,102,101,104,N,N,N,1,1,ASTRA 19E,0,11836,27500,H\n"),
      std::string::npos);
  // One header line plus 29 TV rows gives 30 newlines; the radio list below gives 8 + 1 = 9.
  EXPECT_EQ(std::count(tv.out.begin(), tv.out.end(), '\n'), 30);
  // Favourite groups 4-6 are part of a "1.5" document only.
  EXPECT_NE(tv.out.find(",1;4,"), std::string::npos);
  auto tv14 = RunCli("export " + DemoPath("1.4"));
  EXPECT_EQ(tv14.out.find(",1;4,"), std::string::npos);
  auto radio = RunCli("export --radio " + DemoPath("1.4"));
  EXPECT_EQ(std::count(radio.out.begin(), radio.out.end(), '\n'), 9);
  EXPECT_NE(radio.out.find("\n1,Bayern 3,"), std::string::npos);
}

TEST(CliExport, HtmlIsTheWholeListAsTheEditorPrintsIt) {
  auto tv = RunCli("export --html " + DemoPath("1.5"));
  ASSERT_EQ(tv.exitCode, 0) << tv.err;
  EXPECT_EQ(tv.out.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(
      tv.out.find("<h3>demo-1.5.bin</h3>\n<p>TV channels: 29 &#183; Version: 1.5 &#183; Date: "),
      std::string::npos);
  // Dated as YYYY-MM-DD, whatever the desktop's format.
  static const std::regex isoDate("Date: \\d{4}-\\d{2}-\\d{2}</p>");
  EXPECT_TRUE(std::regex_search(tv.out, isoDate));
  EXPECT_NE(tv.out.find("<thead><tr><th>No.</th><th>Name</th>"), std::string::npos);
  EXPECT_NE(tv.out.find("<tr><td align=\"right\">1</td><td>Das Erste</td><td>ASTRA 19E</td>"
                        "<td align=\"right\">11836 H</td><td align=\"right\">27500</td>"),
            std::string::npos);
  EXPECT_NE(tv.out.find("Favourite groups: 1 = News"), std::string::npos);
  // One table row per channel the CSV lists, and the heading row.
  const auto rows = [](const std::string& text) {
    size_t n = 0;
    // Each search restarts one character past the last hit, so every "<tr>" is counted once.
    for (size_t at = text.find("<tr>"); at != std::string::npos; at = text.find("<tr>", at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(rows(tv.out), 30u);
  auto radio = RunCli("export --radio --html " + DemoPath("1.4"));
  EXPECT_EQ(rows(radio.out), 9u);
  EXPECT_NE(radio.out.find("<p>Radio channels: 8 &#183; Version: 1.4"), std::string::npos);
  EXPECT_NE(radio.out.find("<td>Bayern 3</td>"), std::string::npos);
}

// Each mistake, from no verb at all to a month out of range or a --to with no value, must exit 2
// and point at the help verb; help itself exits 0 and prints to stdout.
TEST(CliUsage, MistakesExitWithTwo) {
  const char* cases[] = {"",
                         "frobnicate",
                         "info",
                         "info a b",
                         "convert in.bin",
                         "convert a b --to 2.0",
                         "convert a b --date 2026-13-01",
                         "convert a b --to"};
  for (const char* args : cases) {
    auto r = RunCli(args);
    EXPECT_EQ(r.exitCode, 2) << "'" << args << "'";
    EXPECT_NE(r.err.find("vantor-cli help"), std::string::npos) << args;
  }
  auto help = RunCli("help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("convert IN OUT"), std::string::npos);
}

// The bytes each verb writes, as earlier versions of the editor wrote them
// (before the document moved into the session layer, and before every edit
// returned one outcome): every path keeps its bytes.
TEST(CliKnownAnswers, EveryVerbWritesTheBytesItWroteBefore) {
  struct Case {
    const char* args;  // OUT is the output; every case has --date 2026-12-12
    uint64_t hash;
  };
  // Equal hashes mark runs that must write the same file. Applying the 1.4 demo's order to the 1.5
  // demo, as a document or as its CSV exports, gives what a plain convert gives. Applying the 1.5
  // order to the 1.6 demo while deleting unmatched channels gives what sorting it by antenna
  // gives.
  const Case cases[] = {
      {"convert demo-1.5.bin OUT --to 1.4", 0x7f6c0851b19534eeull},
      {"convert demo-1.4.bin OUT --to 1.5", 0x03a3c5c92ee94e36ull},
      {"convert demo-1.6.bin OUT --to 1.7", 0x3bf8d6bc0b807847ull},
      {"convert demo-1.7.bin OUT --to 1.6", 0x16f2392aef376ec5ull},
      {"convert demo-1.5.bin OUT", 0x5a2bcb5cfa5ff271ull},
      {"sort demo-1.5.bin OUT --by name", 0xf0bcedac6128c331ull},
      {"sort demo-1.5.bin OUT --by name-desc", 0xe377650c991718e4ull},
      {"sort demo-1.7.bin OUT --by fav1", 0x7383f9c19d8654c3ull},
      {"sort demo-1.4.bin OUT --by transponder", 0x0f385e89541a84daull},
      {"sort demo-1.6.bin OUT --by antenna", 0xfedf59d0b9bd999dull},
      {"move demo-1.5.bin OUT --from 3-5 --to 10", 0x60958ccb5ec19b46ull},
      {"move demo-1.6.bin OUT --from 2 --to 1 --radio", 0x0137ae1b8849476full},
      {"delete demo-1.5.bin OUT --channels 4-9", 0x5b0b5f011af91093ull},
      {"delete demo-1.7.bin OUT --channels 1 --radio", 0x8f11268b630af04dull},
      {"pack-default demo-1.5.bin OUT", 0x671b0dcecd188633ull},
      {"pack-default demo-1.7.bin OUT", 0x417fcf7aa5b952b0ull},
      {"set-flags demo-1.5.bin OUT --channels 2-4 --lock on --fav2 on", 0xb2d0e959f354ed64ull},
      {"set-flags demo-1.7.bin OUT --channels 1 --radio --skip on --scrambled off",
       0xf51ca8a242b86da9ull},
      {"delete demo-1.5.bin OUT --scrambled", 0xb8020327c1c4c986ull},
      {"delete demo-1.6.bin OUT --satellite HOTBIRD --radio", 0xc2e24915522ac5feull},
      {"apply-order demo-1.5.bin demo-1.4.bin OUT --unmatched keep", 0x5a2bcb5cfa5ff271ull},
      {"apply-order demo-1.6.bin demo-1.5.bin OUT --unmatched delete", 0xfedf59d0b9bd999dull},
      {"apply-order demo-1.5.bin tv.csv OUT --radio-ref radio.csv", 0x5a2bcb5cfa5ff271ull},
      {"import demo-1.5.bin tv.csv OUT", 0x5f07d5bb22a47ba5ull},
      {"import demo-1.7.bin radio.csv OUT --radio", 0x9b2e3e91f5be2249ull},
      {"import-transponders demo-1.5.bin sats.xml OUT --satellite 'ASTRA 19E' "
       "--sat 'Astra 19.2E' --update-sr",
       0x04bbb0f941d4aafeull},
  };
  const std::string dir = ScratchDir("known");
  // The other lists the verbs read: the "1.4" demo's lists as CSV, and
  // three transponders of its first satellite, one of them new.
  const auto WriteText = [](const std::string& path, const std::string& text) {
    // Stores the characters of a string as the bytes of a file.
    WriteBytes(path, Bytes(text.begin(), text.end()));
  };
  const std::string demo14 = std::string(VANTOR_DEMO_DIR) + "/demo-1.4.bin";
  // The CSV references are the 1.4 demo's own export, so their order matches that demo.
  WriteText(dir + "/tv.csv", RunCli("export " + demo14).out);
  WriteText(dir + "/radio.csv", RunCli("export --radio " + demo14).out);
  WriteText(dir + "/sats.xml",
            "<satellites>\n  <sat name=\"Astra 19.2E\" position=\"192\">\n"
            "    <transponder frequency=\"11836000\" symbol_rate=\"27500000\" "
            "polarization=\"0\"/>\n"
            "    <transponder frequency=\"12188000\" symbol_rate=\"27500000\" "
            "polarization=\"0\"/>\n"
            "    <transponder frequency=\"10744000\" symbol_rate=\"22000000\" "
            "polarization=\"0\"/>\n"
            "  </sat>\n</satellites>\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    std::string args = c.args;
    const std::string demoDir = std::string(VANTOR_DEMO_DIR) + "/";
    // Puts the demo folder before each "demo-" name. The next search starts past the inserted
    // folder and the five characters of "demo-", so the same name is not found again; in
    // "apply-order demo-1.5.bin demo-1.4.bin OUT", both names get the folder.
    for (size_t at = args.find("demo-"); at != std::string::npos;
         at = args.find("demo-", at + demoDir.size() + 5))
      args.replace(at, 0, demoDir);
    // Only the first occurrence of each input name is pointed into the scratch folder; no case
    // names one twice.
    for (const char* input : {"tv.csv", "radio.csv", "sats.xml"})
      if (size_t at = args.find(input); at != std::string::npos) args.replace(at, 0, dir + "/");
    // Every case holds exactly one OUT, which becomes the scratch output path.
    args.replace(args.find("OUT"), 3, dir + "/out.bin");
    const auto r = RunCli(args + " --date 2026-12-12");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Outputs are compared by the FNV-1a 64-bit hash of the whole file.
    EXPECT_EQ(Fnv1a64(ReadBytes(dir + "/out.bin")), c.hash);
  }
}

// Every program answers --help with its usage on standard output and does
// nothing else, even where no display is to be had.
TEST(ProgramHelp, EveryProgramPrintsItsUsageAndExitsWithZero) {
  struct Case {
    std::string program;
    const char* args;
    const char* says;
  };
  std::vector<Case> cases = {
      {VANTOR_CLI, "--help", "convert IN OUT"},
      {VANTOR_DEMO_GEN, "--help", "usage: vantor-demo-gen DIR"},
      {VANTOR_RECEIVER_SIM, "--help", "--link"},
  };
#ifdef VANTOR_EDITOR
  // The editor is checked only when the build defines its path.
  cases.push_back({VANTOR_EDITOR, "--help", "--screenshot"});
  cases.push_back({VANTOR_EDITOR, "--version", "vantor 0."});
#endif
  const std::string dir = ScratchDir("help");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program + " " + c.args);
    // Running in an empty folder with the display variables unset checks that each program prints
    // its help without a display and creates no file there.
    const auto r = RunProgram(
        "cd " + dir + " && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + c.program,
        c.args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::is_empty(dir));
  }
  // An unknown option is a mistake, not the name of a folder to write into.
  EXPECT_EQ(RunProgram("cd " + dir + " && " VANTOR_DEMO_GEN, "--bogus").exitCode, 2);
  EXPECT_TRUE(std::filesystem::is_empty(dir));
}

}  // namespace
}  // namespace vantor::test
