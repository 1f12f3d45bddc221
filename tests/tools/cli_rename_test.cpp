// vantor-cli rename: its lines, exit codes and the file it writes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli_cases.h"
#include "cli_runner.h"
#include "files.h"
#include "image/image_fields.h"
#include "session/edits/channel_rename.h"

namespace vantor::test {
namespace {

std::string Demo() {
  return std::string(VANTOR_DEMO_DIR) + "/demo-1.5.bin";
}

// Each case runs rename from the 1.5 demo into a fresh OUT, then checks the exit code, stdout up
// to the saved line, whether OUT exists and, for exit 2, a usage text on stderr.
TEST(CliRename, PrintsEachChangedNameAndWritesWhatThePlanGives) {
  struct Case {
    const char* args;  // after "rename IN OUT"
    int exitCode;
    const char* out;  // stdout, the "saved" line left out
  };
  // A name longer than the stored field is cut and counted as both renamed and cut: "DLF" plus "
  // Extra Long" is 14 characters, and only the first 13 are kept. A run that changes no name exits
  // 1 and writes nothing. A bad expression, clashing or incomplete options, an unknown case and a
  // reversed range all exit 2.
  const Case cases[] = {
      {"--case upper --channels 1-2", 0,
       "renamed 1 \"Das Erste\" -> \"DAS ERSTE\"\n"
       "renamed 2 \"BR Fernsehen\" -> \"BR FERNSEHEN\"\n"
       "TV: 2 renamed, 0 cut\n"},
      {"--find '^(\\w+) (\\w+)$' --replace '\\2 \\1' --regex --channels 1-3", 0,
       "renamed 1 \"Das Erste\" -> \"Erste Das\"\n"
       "renamed 2 \"BR Fernsehen\" -> \"Fernsehen BR\"\n"
       "TV: 2 renamed, 0 cut\n"},
      {"--add-suffix ' Extra Long' --channels 5 --radio", 0,
       "cut 5 \"DLF\" -> \"DLF Extra Lon\"\nRadio: 1 renamed, 1 cut\n"},
      {"--find 'Das Erste' --replace 'K\xc3\xb6ln' --channels 1", 0,
       "renamed 1 \"Das Erste\" -> \"K\xc3\xb6ln\"\nTV: 1 renamed, 0 cut\n"},
      {"--case upper --channels 1 --dry-run", 0,
       "renamed 1 \"Das Erste\" -> \"DAS ERSTE\"\nTV: 1 renamed, 0 cut\n"},
      {"--find ' HD' --replace ''", 1, "TV: 0 renamed, 0 cut\n"},
      {"--find '(' --replace '' --regex", 2, ""},
      {"--case upper --squeeze", 2, ""},
      {"--regex --case upper", 2, ""},
      {"--find x", 2, ""},
      {"--case sideways", 2, ""},
      {"--channels 2-1 --squeeze", 2, ""},
  };
  const std::string dir = ScratchDir("rename");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // Removed first so that the existence check sees only what this run wrote.
    std::filesystem::remove(dir + "/out.bin");
    const CliResult r = RunCli("rename " + Demo() + " " + dir + "/out.bin " + c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    std::string out = r.out;
    // Everything from "saved " onward is dropped, because the case texts hold only the lines
    // before it.
    if (size_t saved = out.find("saved "); saved != std::string::npos) out.erase(saved);
    EXPECT_EQ(out, c.out);
    // OUT must exist exactly when the run succeeded and was not a dry run; a dry run still prints
    // its lines.
    const bool written =
        c.exitCode == 0 && std::string(c.args).find("--dry-run") == std::string::npos;
    EXPECT_EQ(std::filesystem::exists(dir + "/out.bin"), written);
    if (c.exitCode == 2) {
      EXPECT_NE(r.err.find("usage"), std::string::npos) << r.err;
    }
  }
  // An invalid expression is named.
  EXPECT_NE(RunCli("rename " + Demo() + " " + dir + "/out.bin --find '(' --replace '' --regex")
                .err.find("not a regular expression"),
            std::string::npos);
}

// The file written is the document with the plan applied, as the window's
// edit stores it.
TEST(CliRename, WritesTheBytesOfThePlanApplied) {
  const std::string dir = ScratchDir("rename-bytes");
  ASSERT_EQ(RunCli("rename " + Demo() + " " + dir + "/out.bin --remove-prefix B --date 2026-03-14")
                .exitCode,
            0);
  RenameRule rule;
  rule.removePrefix = "B";
  // The expected bytes come from planning the same rule over every TV channel number from 1 to
  // TvCount on the demo and applying it, so the CLI output must match that edit byte for byte.
  const Bytes expected = EditedFile(Demo(), [&](UserData& d) {
    std::vector<int> all;
    for (int n = 1; n <= d.TvCount; ++n) all.push_back(n);
    ApplyRenamePlan(d, PlanRename(d, true, all, rule));
  });
  EXPECT_EQ(ReadBytes(dir + "/out.bin"), expected);
}

}  // namespace
}  // namespace vantor::test
