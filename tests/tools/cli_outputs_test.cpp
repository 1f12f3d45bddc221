// What vantor-cli prints, byte for byte: every verb with its lines, its
// refusals and its usage errors, against the outputs kept in
// cli_outputs.txt. Scripts read these lines, so a change to the way the
// core hands its texts up must not change one byte of them.
//
// After a change that is meant to change an output, write the file again
// with VANTOR_WRITE_CLI_OUTPUTS=path/to/cli_outputs.txt and review its diff.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli_cases.h"
#include "cli_runner.h"
#include "files.h"
#include "image/image_fields.h"

namespace vantor::test {
namespace {

// Each run's arguments: DEMO/ stands for the demo images' folder, every
// other file is in the scratch folder (DIR/).
const char* const kRuns[] = {
    "help",
    "",
    "frobnicate",
    "info DEMO/demo-1.5.bin",
    "info DEMO/demo-1.7.bin",
    "info DIR/missing.bin",
    "info DIR/empty.bin",
    "info DIR/text.txt",
    "info DIR/crc.bin",
    "info DIR/short.bin",
    "info DIR/zeros.bin",
    "convert DEMO/demo-1.5.bin DIR/out.bin --to 1.4 --date 2026-12-12",
    "convert DEMO/demo-1.5.bin DIR/out.bin --to 1.9",
    "convert DIR/crc.bin DIR/out.bin",
    "convert DEMO/demo-1.5.bin DIR/no/such/folder/out.bin",
    "export DEMO/demo-1.5.bin",
    "export DEMO/demo-1.6.bin --radio",
    "export DEMO/demo-1.5.bin --html",
    "export DEMO/demo-1.5.bin --name ZDF",
    "export DEMO/demo-1.5.bin --satellite HOTBIRD --free",
    "export DEMO/demo-1.5.bin --fav 1 --locked",
    "export DEMO/demo-1.5.bin --fav 9",
    "export DEMO/demo-1.5.bin --satellite NOWHERE",
    "sort DEMO/demo-1.5.bin DIR/out.bin --by name --date 2026-12-12",
    "sort DEMO/demo-1.5.bin DIR/out.bin --by colour",
    "move DEMO/demo-1.5.bin DIR/out.bin --from 3-5 --to 10 --date 2026-12-12",
    "move DEMO/demo-1.5.bin DIR/out.bin --from 90 --to 1",
    "move DEMO/demo-1.5.bin DIR/out.bin --from 3-5 --to 99",
    "delete DEMO/demo-1.5.bin DIR/out.bin --channels 4-9 --date 2026-12-12",
    "delete DEMO/demo-1.5.bin DIR/out.bin --channels 40",
    "delete DEMO/demo-1.5.bin DIR/out.bin --scrambled --date 2026-12-12",
    "delete DIR/dups.bin DIR/out.bin --duplicates --tv --date 2026-12-12",
    "delete DIR/faulty.bin DIR/out.bin --unnamed --date 2026-12-12",
    "delete DEMO/demo-1.5.bin DIR/out.bin --satellite NOWHERE",
    "set-flags DEMO/demo-1.5.bin DIR/out.bin --channels 2-4 --lock on --fav2 on --date 2026-12-12",
    "set-flags DEMO/demo-1.5.bin DIR/out.bin --channels 2-4",
    "set-flags DEMO/demo-1.5.bin DIR/out.bin --channels 0-3 --lock on",
    "duplicates DEMO/demo-1.5.bin",
    "duplicates DIR/dups.bin",
    "check DEMO/demo-1.5.bin",
    "check DIR/faulty.bin",
    "check DIR/faulty.bin --fix DIR/out.bin --date 2026-12-12",
    "check DIR/dups.bin",
    "apply-order DEMO/demo-1.5.bin DEMO/demo-1.4.bin DIR/out.bin --date 2026-12-12",
    "apply-order DEMO/demo-1.5.bin DIR/few.bin DIR/out.bin --unmatched delete --date 2026-12-12",
    "apply-order DEMO/demo-1.5.bin DIR/few.bin DIR/out.bin --unmatched keep --date 2026-12-12",
    "apply-order DEMO/demo-1.5.bin DIR/tv.csv DIR/out.bin --radio-ref DIR/radio.csv "
    "--date 2026-12-12",
    "apply-order DEMO/demo-1.5.bin DIR/missing.bin DIR/out.bin",
    "import DEMO/demo-1.5.bin DIR/tv.csv DIR/out.bin --date 2026-12-12",
    "import DEMO/demo-1.5.bin DIR/odd.csv DIR/out.bin --date 2026-12-12",
    "import DEMO/demo-1.5.bin DIR/text.txt DIR/out.bin",
    "copy-channels DEMO/demo-1.5.bin DIR/dups.bin DIR/out.bin --channels 1-3,5 --date 2026-12-12",
    "copy-channels DIR/few.bin DEMO/demo-1.5.bin DIR/out.bin --missing --at 2 --date 2026-12-12",
    "copy-channels DEMO/demo-1.5.bin DEMO/demo-1.4.bin DIR/out.bin --missing",
    "copy-channels DEMO/demo-1.5.bin DEMO/demo-1.4.bin DIR/out.bin --channels 1-99",
    "diff DEMO/demo-1.5.bin DEMO/demo-1.6.bin",
    "diff DEMO/demo-1.5.bin DIR/faulty.bin",
    "diff DEMO/demo-1.5.bin DIR/few.bin",
    "diff DEMO/demo-1.5.bin DIR/dups.bin",
    "import-transponders DEMO/demo-1.5.bin DIR/sats.xml DIR/out.bin --satellite 'ASTRA 19E' "
    "--sat 'Astra 19.2E' --update-sr --date 2026-12-12",
    "import-transponders DEMO/demo-1.5.bin DIR/sats.xml DIR/out.bin --satellite 'ASTRA 19E' "
    "--sat 'Nowhere'",
    "import-transponders DEMO/demo-1.5.bin DIR/text.txt DIR/out.bin --satellite 'ASTRA 19E' "
    "--sat 'Astra 19.2E'",
    "pack-default DEMO/demo-1.5.bin DIR/default.bin --date 2026-12-12",
    "unpack-default DIR/default.bin DIR/out.bin",
    "unpack-default DIR/text.txt DIR/out.bin",
    "lzhuf-decode DIR/text.txt DIR/out.bin",
    "version --port DIR/no-such-port",
    "read-user --port DIR/no-such-port DIR/out.bin",
};

// The files the runs read besides the demo images.
void WriteInputs(const std::string& dir) {
  // Writes `content` byte for byte as `name` in `dir`.
  const auto text = [&](const std::string& name, const std::string& content) {
    WriteBytes(dir + "/" + name, Bytes(content.begin(), content.end()));
  };
  // Damaged and non-image inputs for info and convert: an empty file, a text file, the 1.5 demo
  // image with one byte in the middle changed, its first third, and all zero bytes of its length.
  text("empty.bin", "");
  text("text.txt", "name,satellite\nZDF,ASTRA\n");
  const Bytes demo = ReadBytes(std::string(VANTOR_DEMO_DIR) + "/demo-1.5.bin");
  Bytes crc = demo;
  crc[crc.size() / 2] ^= 0x5A;
  WriteBytes(dir + "/crc.bin", crc);
  WriteBytes(dir + "/short.bin", Bytes(demo.begin(), demo.begin() + long(demo.size() / 3)));
  WriteBytes(dir + "/zeros.bin", Bytes(demo.size(), 0));
  const std::string demo15 = std::string(VANTOR_DEMO_DIR) + "/demo-1.5.bin";
  // PIDs beyond 8191, a provider beyond the list, a name of spaces.
  WriteBytes(dir + "/faulty.bin", EditedFile(demo15, [](UserData& d) {
               // Each setter edits the working image before EditedFile saves it; these four
               // changes are the faults that check, check --fix and delete --unnamed are run
               // against.
               SetChannelPidWord(d.WorkingImage, 1, ChannelPid::Audio, 9000);
               SetChannelPidWord(d.WorkingImage, 3, ChannelPid::Video, 8192);
               SetChannelProvider(d.WorkingImage, 4, 99);
               SetChannelName(d.WorkingImage, 6, "   ");
             }));
  // dups.bin is the 1.5 image with its channels 1-3 copied into itself, so they appear twice, and
  // few.bin keeps TV channels 1-4; the exit codes of these two runs are not checked, so a failure
  // shows only in the runs that read their files.
  RunCli("copy-channels " + demo15 + " " + demo15 + " " + dir +
         "/dups.bin --channels 1-3 --date 2026-12-12");
  RunCli("delete " + demo15 + " " + dir + "/few.bin --channels 5-29 --date 2026-12-12");
  const std::string demo14 = std::string(VANTOR_DEMO_DIR) + "/demo-1.4.bin";
  // tv.csv and radio.csv are the 1.4 image's own exports, so their columns are the ones import and
  // apply-order read.
  text("tv.csv", RunCli("export " + demo14).out);
  text("radio.csv", RunCli("export --radio " + demo14).out);
  std::string odd = RunCli("export " + demo14).out;
  // odd.csv adds two rows to that export: a name too long for the field and one with a character a
  // name cannot store.
  odd += "99,A much too long name for it,ASTRA 19E,11836,H,27500,1,1,0,0,0\n";
  odd += "98,\xe5\x90\x8d,ASTRA 19E,11836,H,27500,1,1,0,0,0\n";
  text("odd.csv", odd);
  text("sats.xml",
       "<satellites>\n  <sat name=\"Astra 19.2E\" position=\"192\">\n"
       "    <transponder frequency=\"11836000\" symbol_rate=\"27500000\" polarization=\"0\"/>\n"
       "    <transponder frequency=\"12188000\" symbol_rate=\"27500000\" polarization=\"0\"/>\n"
       "    <transponder frequency=\"10744000\" symbol_rate=\"22000000\" polarization=\"0\"/>\n"
       "  </sat>\n</satellites>\n");
}

// Searching resumes after the inserted text, so a `to` that contains `from` is not replaced again.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// One run as it is kept: its arguments, its exit code and what it printed
// on each stream, the folders written as DEMO and DIR.
std::string Recorded(const std::string& run, const std::string& dir) {
  std::string args = run;
  // DEMO/ and DIR/ become the real folders before the run, and the real folders become DEMO and
  // DIR again in what is kept, so the record reads the same on any machine.
  ReplaceAll(args, "DEMO/", std::string(VANTOR_DEMO_DIR) + "/");
  ReplaceAll(args, "DIR/", dir + "/");
  // No run starts with an out.bin left by an earlier one; default.bin, written by pack-default, is
  // not removed, and the unpack-default run right after it reads that file.
  std::remove((dir + "/out.bin").c_str());
  const CliResult r = RunCli(args);
  // Record layout: the command line, the exit code, then stdout and stderr between marker lines,
  // closed by "--- end".
  std::string kept = "$ vantor-cli " + run + "\nexit " + std::to_string(r.exitCode) +
                     "\n--- stdout\n" + r.out + "--- stderr\n" + r.err + "--- end\n";
  // The folder with a slash first, then bare, so both file paths and a message naming the folder
  // itself read DIR.
  ReplaceAll(kept, dir + "/", "DIR/");
  ReplaceAll(kept, dir, "DIR");
  ReplaceAll(kept, std::string(VANTOR_DEMO_DIR) + "/", "DEMO/");
  return kept;
}

TEST(CliOutputs, EveryVerbPrintsTheBytesItPrintedBefore) {
  const std::string dir = ScratchDir("outputs");
  WriteInputs(dir);
  std::string outputs;
  for (const char* run : kRuns) outputs += Recorded(run, dir);
  // With VANTOR_WRITE_CLI_OUTPUTS set, the records are written to that path and the test is
  // skipped rather than compared.
  if (const char* path = std::getenv("VANTOR_WRITE_CLI_OUTPUTS")) {
    WriteBytes(path, Bytes(outputs.begin(), outputs.end()));
    GTEST_SKIP() << "written to " << path;
  }
  const std::string expected = ReadText(std::string(VANTOR_TESTS_DIR) + "/cli_outputs.txt");
  // Run by run, so that a difference names its run.
  size_t at = 0, expectedAt = 0;
  for (const char* run : kRuns) {
    // Both texts are cut at each "--- end" line, eight bytes with its newline, so each run's
    // record is compared alone; a kept file with fewer records stops at the first run it lacks.
    const size_t end = outputs.find("--- end\n", at) + 8;
    const size_t expectedEnd = expected.find("--- end\n", expectedAt);
    ASSERT_NE(expectedEnd, std::string::npos) << "no output kept for: " << run;
    EXPECT_EQ(outputs.substr(at, end - at),
              expected.substr(expectedAt, expectedEnd + 8 - expectedAt));
    at = end;
    expectedAt = expectedEnd + 8;
  }
  // Anything left in the kept file after the last run's record means runs were removed from kRuns.
  EXPECT_EQ(expectedAt, expected.size()) << "outputs kept for runs that are gone";
}

}  // namespace
}  // namespace vantor::test
