// vantor-cli copy-channels and export's filter: outputs, exit codes, OUT as
// the core's copy plus a save, and refusals that write nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli_cases.h"
#include "cli_runner.h"
#include "demo_images.h"
#include "files.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "session/edits/named_edits.h"
#include "session/exchange/channel_copy.h"

namespace vantor::test {
namespace {

// Linear search over every satellite slot by exact name; -1 when none matches.
int SatelliteIndex(const ImageBuffer& img, const std::string& name) {
  for (int s = 0; s < layout::kSatelliteCount; ++s)
    if (SatelliteName(img, s) == name) return s;
  return -1;
}

// The "1.4" demo without TV channels 20-29, its HOTBIRD renamed "HOT BIRD",
// no antenna on TURKSAT and the transponder of Sky News (11954 V on ASTRA
// 28E) moved to 11960. Written once into the scratch folder.
const std::string& TargetFile() {
  // Built once and cached; deleting TV 20-29 leaves 19 TV channels, so copied channels are
  // appended after position 19.
  static const std::string path = [] {
    auto d = LoadedFile(DemoPath("1.4"));
    ImageBuffer& img = d->WorkingImage;
    EXPECT_FALSE(DeleteChannelsEdit(*d, true, 20, 29).Refused());
    // After the rename no satellite is called HOTBIRD, so source channels on it are skipped with
    // 'no satellite "HOTBIRD"'.
    SetSatelliteName(img, SatelliteIndex(img, "HOTBIRD"), "HOT BIRD");
    // Each antenna pointing at TURKSAT is cleared, so a channel on it is skipped with 'no antenna
    // for "TURKSAT"'.
    for (int a = 0; a < layout::kAntennaCount; ++a)
      if (AntennaSatellite(img, a) == SatelliteIndex(img, "TURKSAT"))
        SetAntennaSatellite(img, a, layout::kNoSatellite);
    // Moving the vertical 11954 transponder means a copied channel that uses it must bring the
    // transponder back, as the --missing output shows.
    for (int t = 0; t < layout::kTransponderCount; ++t)
      if (TransponderFrequency(img, t) == 11954 && !TransponderHorizontal(img, t))
        SetTransponderFrequency(img, t, 11960);
    const std::string file = ScratchDir("copy-target") + "/in.bin";
    WriteBytes(file, SavedFile(*d));
    return file;
  }();
  return path;
}

// The target is always made from the 1.4 demo, so the version in this line is fixed.
std::string SavedLine(const std::string& out) {
  return "saved " + out + " (version 1.4, " + std::to_string(ReadBytes(out).size()) + " bytes)\n";
}

TEST(CliCopy, CopySavesWhatTheCoreCopyGives) {
  using Copy = std::function<EditOutcome(UserData&, const UserData&)>;
  struct Case {
    const char* args;
    std::string out;
    Copy copy;
  };
  // --missing appends the channels the target lacks in source order, 20 -> 20 and then 27 -> 21,
  // 28 -> 22, 29 -> 23 after the skips, and reports the added transponder before the channel that
  // needed it.
  const Case cases[] = {
      {"--missing",
       "copied 20 -> 20 \"DMAX\"\n"
       "skipped 21 \"Rai 1\": no satellite \"HOTBIRD\"\n"
       "skipped 22 \"Rai 2\": no satellite \"HOTBIRD\"\n"
       "skipped 23 \"Rai 3\": no satellite \"HOTBIRD\"\n"
       "skipped 24 \"euronews\": no satellite \"HOTBIRD\"\n"
       "skipped 25 \"BBC World New\": no satellite \"HOTBIRD\"\n"
       "skipped 26 \"TRT 1\": no antenna for \"TURKSAT\"\n"
       "copied 27 -> 21 \"BBC One Lon\"\n"
       "added transponder 11954 V 27500 on \"ASTRA 28E\"\n"
       "copied 28 -> 22 \"Sky News\"\n"
       "copied 29 -> 23 \"Adult Ch\"\n"
       "TV: 4 copied, 6 skipped, 1 transponder added\n",
       [](UserData& d, const UserData& src) { return CopyMissingChannelsEdit(d, src, true); }},
      {"--channels 3,1-1,3 --at 2",
       "copied 1 -> 2 \"Das Erste\"\n"
       "copied 3 -> 3 \"hr-fernsehen\"\n"
       "TV: 2 copied, 0 skipped, 0 transponders added\n",
       [](UserData& d, const UserData& src) {
         // The list '3,1-1,3' names channel 3 twice and the range 1-1; the core receives {1, 3},
         // so repeats are dropped and the channels go in ascending order from position 2.
         return CopyChannelsEdit(d, src, true, {1, 3}, 2);
       }},
      {"--radio --channels 8 --at 1",
       "copied 8 -> 1 \"NRK P1\"\n"
       "Radio: 1 copied, 0 skipped, 0 transponders added\n",
       [](UserData& d, const UserData& src) { return CopyChannelsEdit(d, src, false, {8}, 1); }},
  };
  const std::string dir = ScratchDir("copy-channels");
  const std::string src = DemoPath("1.5");
  // The source is loaded once and shared by every case's expected edit.
  const auto source = LoadedFile(src);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const std::string out = dir + "/out.bin";
    // Removed so that an OUT left by the previous case cannot match.
    std::filesystem::remove(out);
    // The order is IN (the target), SRC, OUT, then the case's options.
    const CliResult r = RunCli("copy-channels " + TargetFile() + " " + src + " " + out + " " +
                               c.args + " --date 2026-03-14");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, c.out + SavedLine(out));
    EXPECT_EQ(r.err, "");
    // The expected bytes are the core copy applied to a fresh load of the target and saved.
    EXPECT_EQ(ReadBytes(out), EditedFile(TargetFile(), [&](UserData& d) {
                EXPECT_FALSE(c.copy(d, *source).Refused());
              }));
  }
}

TEST(CliCopy, NothingCopiedWritesNothing) {
  const std::string dir = ScratchDir("copy-nothing");
  // Channels 21 and 22 are both skipped for HOTBIRD, so nothing is copied.
  const CliResult r = RunCli("copy-channels " + TargetFile() + " " + DemoPath("1.5") + " " + dir +
                             "/out.bin --channels 21-22");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out,
            "skipped 21 \"Rai 1\": no satellite \"HOTBIRD\"\n"
            "skipped 22 \"Rai 2\": no satellite \"HOTBIRD\"\n");
  // When nothing is copied, the summary goes to stderr with 'nothing written' and the exit is 1,
  // while the skip lines still go to stdout.
  EXPECT_EQ(r.err, "TV: 0 copied, 2 skipped, 0 transponders added; nothing written\n");
  EXPECT_FALSE(std::filesystem::exists(dir + "/out.bin"));
}

TEST(CliCopy, RefusalsExitWithoutWritingOut) {
  // IN has 19 TV channels; SRC is the "1.5" demo (29 TV, 8 radio).
  const std::string src = " " + DemoPath("1.5") + " ";
  const std::string in = " " + TargetFile() + " ";
  // ExpectRefused replaces only IN, OUT and missing.bin, so SRC is written into each string here
  // and each RefusalCase's empty args is replaced below. '2-99999' is refused at 30, the first
  // number past the source's 29, and using the target as its own SRC leaves nothing missing, which
  // exits 1.
  const std::vector<std::pair<std::string, RefusalCase>> cases = {
      {"copy-channels IN" + src + "OUT", {"", 2, "either --channels LIST or --missing"}},
      {"copy-channels IN" + src + "OUT --channels 1 --missing", {"", 2, "either --channels"}},
      {"copy-channels IN" + src + "OUT --channels 3,,4", {"", 2, "not '3,,4'"}},
      {"copy-channels IN" + src + "OUT --channels 4-3", {"", 2, "not '4-3'"}},
      {"copy-channels IN" + src + "OUT --channels 4,", {"", 2, "not '4,'"}},
      {"copy-channels IN" + src + "OUT --channels", {"", 2, "--channels needs channel numbers"}},
      {"copy-channels IN" + src + "OUT --missing --at x", {"", 2, "--at needs a channel number"}},
      {"copy-channels IN" + src + "OUT --missing --date 2026-13-01", {"", 2, "is not a date"}},
      {"copy-channels IN" + src + "--missing", {"", 2, "copy-channels takes IN, SRC and OUT"}},
      {"copy-channels missing.bin missing.bin OUT --channels x", {"", 2, "not 'x'"}},
      {"copy-channels IN" + src + "OUT --channels 30",
       {"", 1, "channel 30 is not in the source's TV list (1..29); nothing written"}},
      {"copy-channels IN" + src + "OUT --channels 2-99999", {"", 1, "channel 30 is not in"}},
      {"copy-channels IN" + src + "OUT --radio --channels 0", {"", 1, "radio list (1..8)"}},
      {"copy-channels IN" + src + "OUT --channels 1 --at 21",
       {"", 1, "position 21 is outside the TV list (1..20); nothing written"}},
      {"copy-channels IN" + src + "OUT --missing --at 0", {"", 1, "position 0 is outside"}},
      {"copy-channels IN missing.bin OUT --missing", {"", 1, "Cannot open file"}},
      {"copy-channels missing.bin" + src + "OUT --missing", {"", 1, "Cannot open file"}},
      {"copy-channels IN" + in + "OUT --missing", {"", 1, "TV: nothing to copy; nothing written"}},
      {"copy-channels IN" + in + "OUT --radio --missing", {"", 1, "Radio: nothing to copy"}},
  };
  const std::string dir = ScratchDir("refused-copy");
  // args.c_str() stays valid for the call because cases outlives the loop.
  for (const auto& [args, c] : cases)
    ExpectRefused({args.c_str(), c.exitCode, c.message}, TargetFile(), dir);
}

// The exported rows of `args`, header left out.
std::vector<std::string> Rows(const std::string& args) {
  const CliResult r = RunCli("export " + args);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  std::vector<std::string> rows;
  std::istringstream lines(r.out);
  std::string line;
  // The first line is the header: it is read and dropped before rows are collected.
  std::getline(lines, line);
  while (std::getline(lines, line)) rows.push_back(line);
  return rows;
}

// Filters of export on the "1.5" demo and the numbers of the channels they keep.
struct FilterCase {
  const char* options;
  std::vector<int> numbers;
};
// The numbers are 1-based positions in the unfiltered export of the same list, radio when the
// options begin with --radio and TV otherwise.
const FilterCase kFilterCases[] = {
    {"--name rai", {21, 22, 23}},
    {"--name 7", {7}},
    {"--satellite ' hotbird' --free", {21, 22, 23, 24}},
    {"--fav 4", {10, 27}},
    {"--no-fav --satellite 'ASTRA 28E'", {29}},
    {"--scrambled --fav 1", {25}},
    {"--radio --name 3", {1, 2, 3, 7}},
    {"--name nothing", {}},
};

// Each filtered export must give exactly the unfiltered rows at those positions, in order and
// unchanged.
TEST(CliCopy, ExportWritesTheMatchingRowsAsTheyAre) {
  const std::string in = DemoPath("1.5");
  const std::vector<std::string> tv = Rows(in);
  const std::vector<std::string> radio = Rows(in + " --radio");
  for (const FilterCase& c : kFilterCases) {
    SCOPED_TRACE(c.options);
    // Only a leading --radio switches lists, which holds for every case in the table.
    const bool isRadio = std::string(c.options).starts_with("--radio");
    std::vector<std::string> expected;
    // Position n is row n-1 of the unfiltered export.
    for (int n : c.numbers) expected.push_back((isRadio ? radio : tv)[size_t(n - 1)]);
    EXPECT_EQ(Rows(in + " " + c.options), expected);
  }
}

// The first cell of each table row of an HTML export: the channel numbers.
std::vector<int> HtmlRowNumbers(const std::string& args) {
  const CliResult r = RunCli("export --html " + args);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  std::vector<int> numbers;
  // Each table row starts with this exact markup; stoi reads the digits after it and stops at the
  // next non-digit.
  const std::string cell = "<tr><td align=\"right\">";
  // The search resumes one past the last hit, so each row is counted once.
  for (size_t at = r.out.find(cell); at != std::string::npos; at = r.out.find(cell, at + 1))
    numbers.push_back(std::stoi(r.out.substr(at + cell.size())));
  return numbers;
}

TEST(CliCopy, HtmlExportKeepsTheChannelsTheFilterKeeps) {
  const std::string in = DemoPath("1.5");
  for (const FilterCase& c : kFilterCases) {
    SCOPED_TRACE(c.options);
    EXPECT_EQ(HtmlRowNumbers(in + " " + c.options), c.numbers);
  }
  // The header says of how many of the list's channels.
  const CliResult r = RunCli("export --html " + in + " --name rai");
  // The header counts the kept channels against the whole list: 3 of the 29 TV channels.
  EXPECT_NE(r.out.find("<p>TV channels: 3 of 29 &#183;"), std::string::npos) << r.out;
}

// On the 1.4 demo, favourite groups 4 and 5 are refused with exit 1 because the version lacks
// them, while a group outside 1..6 or a missing value is a usage error with exit 2.
TEST(CliCopy, ExportRefusesFiltersTheDocumentCannotHave) {
  const RefusalCase cases[] = {
      {"export IN --fav 4", 1, "version 1.4 has no favourite groups 4-6"},
      {"export IN --satellite NOSAT", 1, "no satellite is named 'NOSAT'"},
      {"export IN --fav 7", 2, "--fav needs a favourite group 1..6"},
      {"export IN --fav", 2, "--fav needs a favourite group 1..6"},
      {"export IN --free --scrambled", 2, "--free and --scrambled exclude each other"},
      {"export IN --name", 2, "--name needs a text"},
      {"export IN --locked OUT", 2, "export takes exactly one FILE"},
      {"export IN --html --fav 5", 1, "version 1.4 has no favourite groups 4-6"},
      {"export missing.bin --html", 1, "Cannot open file"},
  };
  const std::string dir = ScratchDir("refused-export");
  for (const RefusalCase& c : cases) ExpectRefused(c, DemoPath("1.4"), dir);
}

}  // namespace
}  // namespace vantor::test
