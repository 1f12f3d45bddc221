// vantor-cli apply-order, import, diff and import-transponders against the
// "1.4" demo image (29 TV and 8 radio channels on ASTRA 19E): outputs, exit
// codes, and refusals that write nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "demo_images.h"
#include "files.h"

namespace vantor::test {
namespace {

// `args` with IN, OUT and the names of `files` replaced by their paths in
// `dir`, after writing each file's text there.
std::string WithPaths(std::string args, const std::string& dir,
                      const std::vector<std::pair<std::string, std::string>>& files) {
  // Replaces only whole words, bounded by the start or end of `args` or by a space, so "IN" in
  // "apply-order IN ref.csv OUT" is replaced but the same letters inside a longer word are not;
  // each later search starts one past the last hit.
  auto replace = [&](const std::string& word, const std::string& path) {
    for (size_t at = args.find(word); at != std::string::npos; at = args.find(word, at + 1)) {
      const bool whole = (at == 0 || args[at - 1] == ' ') &&
                         (at + word.size() == args.size() || args[at + word.size()] == ' ');
      if (whole) args.replace(at, word.size(), path);
    }
  };
  // Every file is written to `dir` whether or not `args` names it, so a run can read any of them;
  // a name absent from `args` is simply left unreplaced.
  for (const auto& [name, text] : files) {
    const std::string path = dir + "/" + name;
    WriteBytes(path, Bytes(text.begin(), text.end()));
    replace(name, path);
  }
  // IN is always the "1.4" demo image and OUT always out.bin in `dir`, the file the refusal test
  // expects never to appear.
  replace("IN", DemoPath("1.4"));
  replace("OUT", dir + "/out.bin");
  return args;
}

// The first `n` names of the exported TV (or radio) list of `file`.
std::vector<std::string> ExportedNames(const std::string& file, bool radio, size_t n) {
  const CliResult r = RunCli("export " + file + (radio ? " --radio" : ""));
  std::vector<std::string> names;
  // Skips the CSV header line; each later line gives the text between its first and second comma,
  // so "1,ZDF,28006,..." yields "ZDF", taken as it stands with no unquoting.
  size_t at = r.out.find('\n');
  // Stops after `n` names, at the last line, or when the only newline left ends the output, so a
  // trailing newline adds no empty name; a shorter list returns fewer than `n` names.
  while (names.size() < n && at != std::string::npos && at + 1 < r.out.size()) {
    const size_t comma = r.out.find(',', at + 1);
    const size_t next = r.out.find(',', comma + 1);
    names.push_back(r.out.substr(comma + 1, next - comma - 1));
    at = r.out.find('\n', at + 1);
  }
  return names;
}

// Header of the reference and import CSVs built below; the rows under it follow the same six
// columns.
const char* const kHeader = "number,name,program_number,satellite,frequency,polarity\n";

TEST(CliLists, ApplyOrderPutsTheReferenceFirst) {
  struct Case {
    const char* args;
    std::string out;
    std::vector<std::string> tv;     // the first TV names after it
    std::vector<std::string> radio;  // the first radio names after it
  };
  // Two rows, ZDF then 3sat; the expected lines count one match by program and one by name, and
  // the expected TV order puts ZDF first although its number column says 9, so the rows' order,
  // not their numbers, sets the new order.
  const std::string ref = std::string(kHeader) + "9,zdf,1,x,1,H\n1,3sat,28007,astra 19e,11955,H\n";
  // The first case leaves the 27 unmatched TV channels after the matched ones and the radio list
  // as it was; the second deletes the unmatched channels of both lists, and its radio reference
  // has only a name column, whose "HR3" matches hr3 of the 8 radio channels.
  const Case cases[] = {
      {"apply-order IN ref.csv OUT",
       "TV: 2 matched (1 by program, 1 by name), 27 not in the reference\n",
       {"ZDF", "3sat", "Das Erste"},
       {"Bayern 3", "hr3"}},
      {"apply-order IN ref.csv OUT --unmatched delete --radio-ref radio.csv",
       "TV: 2 matched (1 by program, 1 by name), 27 deleted\n"
       "Radio: 1 matched (0 by program, 1 by name), 7 deleted\n",
       {"ZDF", "3sat"},
       {"hr3"}},
  };
  const std::string dir = ScratchDir("apply-order");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const CliResult r =
        RunCli(WithPaths(c.args, dir, {{"ref.csv", ref}, {"radio.csv", "name\nHR3\n"}}) +
               " --date 2026-03-14");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Only the leading lines are compared; what follows, such as the line naming the saved file,
    // is not.
    EXPECT_EQ(r.out.substr(0, c.out.size()), c.out);
    EXPECT_EQ(ExportedNames(dir + "/out.bin", false, c.tv.size()), c.tv);
    EXPECT_EQ(ExportedNames(dir + "/out.bin", true, c.radio.size()), c.radio);
  }
  // A user-data reference orders both lists; against itself nothing moves.
  const CliResult same = RunCli("apply-order " + DemoPath("1.4") + " " + DemoPath("1.5") + " " +
                                dir + "/same.bin --date 2026-03-14");
  ASSERT_EQ(same.exitCode, 0) << same.err;
  EXPECT_EQ(same.out.substr(0, same.out.find("saved")),
            "TV: 29 matched (29 by program, 0 by name), 0 not in the reference\n"
            "Radio: 8 matched (8 by program, 0 by name), 0 not in the reference\n");
  EXPECT_EQ(RunCli("diff " + DemoPath("1.4") + " " + dir + "/same.bin").exitCode, 0);
}

TEST(CliLists, RefusalsAndUsageErrorsWriteNothing) {
  struct Case {
    const char* args;
    int exitCode;
    const char* message;
  };
  // Exit code 1 marks a refusal of the inputs' content and 2 a usage error; `message` need only
  // occur somewhere in stderr.
  const Case cases[] = {
      {"apply-order IN nomatch.csv OUT", 1, "no channel of the TV list matches the reference"},
      {"apply-order IN ref.csv OUT --radio-ref nomatch.csv", 1,
       "no channel of the radio list matches the reference"},
      {"apply-order IN noname.csv OUT", 1, "the CSV has no column \"name\""},
      {"apply-order IN broken.csv OUT", 1, "line 2: a quoted field is not closed"},
      {"apply-order IN binary.bin OUT", 1, "User data Unknown!"},
      {"apply-order IN missing.csv OUT", 1, "Cannot open file"},
      {"apply-order IN ref.csv OUT --unmatched drop", 2, "--unmatched needs keep or delete"},
      {"apply-order IN ref.csv", 2, "apply-order takes IN, REF and OUT"},
      {"apply-order IN ref.csv OUT --date 2026-13-01", 2, "is not a date"},
      {"import IN nomatch.csv OUT", 1, "no row of the CSV matches a channel"},
      {"import IN noname.csv OUT", 1, "the CSV has no column \"name\""},
      {"import IN ref.csv OUT --radio", 1, "no row of the CSV matches a channel"},
      {"import IN ref.csv", 2, "import takes IN, CSV and OUT"},
      {"import-transponders IN sats.xml OUT --satellite astra", 2, "--sat needs"},
      {"import-transponders IN sats.xml OUT --sat Astra", 2, "--satellite needs"},
      {"import-transponders IN sats.xml OUT --satellite THOR --sat Astra", 1,
       "no satellite is named \"THOR\""},
      {"import-transponders IN sats.xml OUT --satellite 'astra 19e' --sat astra", 1,
       "has no <sat> named \"astra\""},
      {"import-transponders IN bad.xml OUT --satellite 'astra 19e' --sat Astra", 1,
       "line 3, column 3: mismatched tag"},
      {"import-transponders IN known.xml OUT --satellite 'astra 19e' --sat Astra", 1,
       "no transponder added or updated"},
  };
  // All files are written for every case; "ref.csv" holds only ZDF, a TV channel, so importing it
  // with --radio matches no row, and "known.xml" repeats the frequency and symbol rate of
  // transponder 0 seen in the import-transponders test below, so nothing is added or updated.
  const std::vector<std::pair<std::string, std::string>> files = {
      {"ref.csv", std::string(kHeader) + "1,ZDF,,,,\n"},
      {"nomatch.csv", "name\nNothing\n"},
      {"noname.csv", "number,title\n1,ZDF\n"},
      {"broken.csv", "name\n\"ZDF\n"},
      {"binary.bin", std::string("\0\1\2", 3)},
      {"sats.xml",
       "<satellites><sat name=\"Astra\"><transponder frequency=\"10744000\" "
       "symbol_rate=\"22000000\" polarization=\"0\"/></sat></satellites>"},
      {"bad.xml", "<satellites>\n<sat name=\"Astra\">\n</satellites>\n"},
      {"known.xml",
       "<satellites><sat name=\"Astra\"><transponder frequency=\"11836000\" "
       "symbol_rate=\"27500000\" polarization=\"0\"/></sat></satellites>"},
  };
  const std::string dir = ScratchDir("lists-refused");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const CliResult r = RunCli(WithPaths(c.args, dir, files));
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // No case may create OUT; the same `dir` serves every case and nothing here removes out.bin,
    // so one stray write would fail this case and every later one.
    EXPECT_FALSE(std::filesystem::exists(dir + "/out.bin"));
  }
}

TEST(CliLists, ImportListsRowsAndCountsChangedRecords) {
  const std::string dir = ScratchDir("import");
  // A byte-order mark and CRLF line ends; rows are numbered from the first data row, so Sky Sport
  // is row 2.
  const std::string csv =
      "\xEF\xBB\xBFnumber,name,program_number,lock,favourites,satellite,frequency,polarity\r\n"
      "1,ZDF HD,28006,Y,,ASTRA 19E,11953,H\r\n"
      "2,Sky Sport,28999,,,ASTRA 19E,11954,H\r\n"
      "3,3sat,,X,,,,\r\n"
      "4,Das Erste,,,4,,,\r\n";
  const CliResult r =
      RunCli(WithPaths("import IN in.csv OUT --date 2026-03-14", dir, {{"in.csv", csv}}));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // Rows with no matching channel or an invalid field are reported and the rest still applied: ZDF
  // is matched by its program number, then renamed and locked, and Das Erste's favourites "4"
  // leaves fav1 off while groups 4-6 are ignored, giving the 2 changed records the diff below
  // lists.
  EXPECT_EQ(r.out,
            "row 2: no channel \"Sky Sport\" 11954 H 28999\n"
            "row 3: invalid lock \"X\"\n"
            "favourite groups 4-6 ignored: version 1.4 has none\n"
            "2 channel records changed\n"
            "saved " +
                dir + "/out.bin (version 1.4, 180224 bytes)\n");
  const CliResult diff = RunCli("diff " + DemoPath("1.4") + " " + dir + "/out.bin");
  // Exit 1 because the two files differ, as with cmp.
  EXPECT_EQ(diff.exitCode, 1);
  EXPECT_EQ(diff.out,
            "changed TV 1 \"Das Erste\": fav1 off\n"
            "renamed TV 6 \"ZDF\" -> \"ZDF HD\"\n"
            "changed TV 6 \"ZDF HD\": lock on\n");
}

// The same names saved as a spreadsheet would: Latin-1 with commas, UTF-8
// with a byte-order mark, UTF-8 with semicolons. Each gives the same file
// and the same lines; export writes the names back as UTF-8.
TEST(CliLists, ImportReadsUtf8Latin1AndSemicolonsAlikeAndExportWritesUtf8) {
  const std::string dir = ScratchDir("import-charset");
  // The Latin-1 file writes its last name with a literal "?", so only the two UTF-8 files report
  // the unstorable character.
  const std::string files[] = {
      "name,program_number,satellite,frequency,polarity\n"
      "WDR K\xF6ln,28111,ASTRA 19E,11836,H\n"
      "BR Fernsehen HD,28107,ASTRA 19E,11836,H\n"
      "Das Erste ?,28106,ASTRA 19E,11836,H\n",
      "\xEF\xBB\xBFname,program_number,satellite,frequency,polarity\r\n"
      "WDR K\xC3\xB6ln,28111,ASTRA 19E,11836,H\r\n"
      "BR Fernsehen HD,28107,ASTRA 19E,11836,H\r\n"
      "Das Erste \xE5\x90\x8D,28106,ASTRA 19E,11836,H\r\n",
      "name;program_number;satellite;frequency;polarity\n"
      "WDR K\xC3\xB6ln;28111;ASTRA 19E;11836;H\n"
      "BR Fernsehen HD;28107;ASTRA 19E;11836;H\n"
      "Das Erste \xE5\x90\x8D;28106;ASTRA 19E;11836;H\n",
  };
  const std::string cut = "line 3: \"BR Fernsehen HD\" cut to \"BR Fernsehen \"\n";
  const std::string unstorable =
      "line 4: \"\xE5\x90\x8D\" cannot be stored in a channel name, kept as \"?\"\n";
  const std::string saved = "saved " + dir + "/out.bin (version 1.4, 180224 bytes)\n";
  const std::string expected[] = {
      cut + "3 channel records changed\n" + saved,
      cut + unstorable + "3 channel records changed\n" + saved,
      cut + unstorable + "3 channel records changed\n" + saved,
  };
  // The first file's output is kept and each later one must match it byte for byte.
  Bytes first;
  for (size_t i = 0; i < std::size(files); ++i) {
    SCOPED_TRACE(i);
    const CliResult r =
        RunCli(WithPaths("import IN in.csv OUT --date 2026-03-14", dir, {{"in.csv", files[i]}}));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, expected[i]);
    const Bytes out = ReadBytes(dir + "/out.bin");
    if (i == 0)
      first = out;
    else
      EXPECT_TRUE(out == first) << "differs from the Latin-1 comma CSV's";
  }
  // The Latin-1 byte F6 comes back as the UTF-8 bytes C3 B6, and the unstorable character as "?".
  EXPECT_EQ(ExportedNames(dir + "/out.bin", false, 4),
            (std::vector<std::string>{"Das Erste ?", "BR Fernsehen ", "hr-fernsehen",
                                      "WDR K\xC3\xB6ln"}));

  const CliResult plain = RunCli("export " + dir + "/out.bin");
  const CliResult marked = RunCli("export --bom " + dir + "/out.bin");
  ASSERT_EQ(marked.exitCode, 0) << marked.err;
  // --bom adds exactly the three byte-order-mark bytes in front and changes nothing else.
  EXPECT_EQ(marked.out, "\xEF\xBB\xBF" + plain.out);
  // --bom together with --html is a usage error.
  EXPECT_EQ(RunCli("export --bom --html " + dir + "/out.bin").exitCode, 2);
}

TEST(CliLists, DiffExitsAsCmpDoes) {
  const std::string dir = ScratchDir("diff");
  WriteBytes(dir + "/text.bin", Bytes(100, 'x'));
  struct Case {
    std::string a, b;
    int exitCode;
  };
  // diff follows cmp's exit codes: 0 when the channel lists match even across versions, 2 when a
  // file is missing or not an image, and stdout stays empty in each of these cases.
  const Case cases[] = {
      {DemoPath("1.4"), DemoPath("1.5"), 0},  // the same lists in two versions
      {DemoPath("1.4"), dir + "/missing.bin", 2},
      {dir + "/text.bin", DemoPath("1.4"), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a + " " + c.b);
    const CliResult r = RunCli("diff " + c.a + " " + c.b);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    EXPECT_EQ(r.out, "");
  }
  // A single file is a usage error, exit 2.
  EXPECT_EQ(RunCli("diff " + DemoPath("1.4")).exitCode, 2);
}

TEST(CliLists, ImportTranspondersAddsAndUpdates) {
  const std::string dir = ScratchDir("import-transponders");
  const std::string xml =
      "<?xml version=\"1.0\"?>\n<satellites>\n<sat name=\"Astra 19.2E\" position=\"192\">\n"
      "<transponder frequency=\"11835500\" symbol_rate=\"22000000\" polarization=\"2\"/>\n"
      "<transponder frequency=\"10744000\" symbol_rate=\"22000000\" polarization=\"1\"/>\n"
      "<transponder frequency=\"abc\" symbol_rate=\"22000000\" polarization=\"1\"/>\n"
      "</sat>\n</satellites>\n";
  // The leading space and lower case in ' astra 19e' still find the image's ASTRA 19E; the XML's
  // values are a thousand times the printed ones, so 11835500 meets the existing 11836 transponder
  // and 22000000 becomes 22000, which --update-sr writes over 27500.
  const CliResult r =
      RunCli(WithPaths("import-transponders IN s.xml OUT --satellite ' astra 19e' "
                       "--sat 'Astra 19.2E' --update-sr --date 2026-03-14",
                       dir, {{"s.xml", xml}}));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out,
            "updated transponder 0: 11836 H 27500 symbol rate 27500 -> 22000\n"
            "added transponder 16: ASTRA 19E 10744 V 22000\n"
            "line 6: skipped: invalid frequency \"abc\"\n"
            "saved " +
                dir + "/out.bin (version 1.4, 180224 bytes)\n");
  EXPECT_EQ(RunCli("diff " + DemoPath("1.4") + " " + dir + "/out.bin").out,
            "changed transponder 0: ASTRA 19E 11836 H 27500 -> ASTRA 19E 11836 H 22000\n"
            "added transponder 16: ASTRA 19E 10744 V 22000\n");
}

}  // namespace
}  // namespace vantor::test
