// vantor-cli set-flags, delete by kind, duplicates and check: the same named
// edits as the window, then a save as convert does; refusals write nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "cli_cases.h"
#include "cli_runner.h"
#include "demo_images.h"
#include "files.h"
#include "image/consistency_check.h"
#include "image/image_fields.h"
#include "session/edits/channel_flags.h"
#include "session/edits/channel_kinds.h"

namespace vantor::test {
namespace {

// The "1.5" demo with faults: TV 2 (BR Fernsehen) has audio PID 9000, TV 3
// (hr-fernsehen) is a copy of TV 1, TV 4 (WDR Koeln) has provider 250,
// radio 2 (hr3) is a copy of radio 1. Written once into the scratch folder.
const std::string& FaultyFile() {
  // Built on the first call and kept in a function-local static, so every test here shares one
  // file and the lambda runs once.
  static const std::string path = [] {
    auto d = LoadedFile(DemoPath("1.5"));
    ImageBuffer& img = d->WorkingImage;
    // Turns a 1-based list position into the record index the order list holds: tv(2) reads
    // TvOrderList[1].
    const auto tv = [&](int n) { return int(d->TvOrderList[size_t(n - 1)]); };
    const auto radio = [&](int n) { return int(d->RadioOrderList[size_t(n - 1)]); };
    // Check reports this PID as above 8191, and --fix can repair it.
    SetChannelPidWord(img, tv(2), ChannelPid::Audio, 9000);
    // Giving TV 3 the program number of TV 1 is what makes delete --duplicates, duplicates and
    // check treat it as a copy.
    SetChannelProgramNumber(img, tv(3), ChannelProgramNumber(img, tv(1)));
    // Provider 250 lies beyond the image's provider count, a fault that check reports and --fix
    // repairs.
    SetChannelProvider(img, tv(4), 250);
    SetChannelProgramNumber(img, radio(2), ChannelProgramNumber(img, radio(1)));
    const std::string file = ScratchDir("faulty") + "/faulty.bin";
    // The faults are saved through the editor's save path, so the file loads again like any other.
    WriteBytes(file, SavedFile(*d));
    return file;
  }();
  return path;
}

// The last line an edit verb prints after writing; the size is read from the written OUT, so it
// must be built after the run.
std::string SavedLine(const std::string& out, const char* version) {
  return "saved " + out + " (version " + version + ", " + std::to_string(ReadBytes(out).size()) +
         " bytes)\n";
}

TEST(CliChannels, EditVerbsSaveWhatTheNamedEditGives) {
  struct Case {
    const char* in;  // a demo version, or "faulty"
    const char* args;
    std::function<void(UserData&)> edit;
    const char* listing;  // what comes before the saved line
  };
  // Wraps SetChannelFlags for the 1-based range first..last of the TV or radio list; the ASSERT
  // fails the case if the edit is refused.
  const auto flags = [](bool isTv, int first, int last, ChannelFlagChanges changes) {
    return [=](UserData& d) {
      ASSERT_FALSE(SetChannelFlags(d, isTv, first, last, changes).Refused());
    };
  };
  // Wraps DeleteChannelsOfKinds; the edit must succeed for the expected bytes to mean anything.
  const auto kinds = [](ChannelKinds k) {
    return [=](UserData& d) { ASSERT_TRUE(DeleteChannelsOfKinds(d, k).ok); };
  };
  using enum FlagChange;
  // Each case pairs the CLI arguments with the named edit that must give the same bytes; listing
  // is the stdout before the saved line, and nullptr skips that check. Satellite names go to the
  // edit as typed, with their spaces and case, so the CLI must match them exactly as the edit
  // does.
  const Case cases[] = {
      {"1.5", "set-flags --channels 2-5 --fav4 on",
       flags(true, 2, 5, {.favourites = {Leave, Leave, Leave, Set}}), ""},
      {"1.4", "set-flags --channels 3 --radio --lock on --fav1 off --fav3 on",
       flags(false, 3, 3, {.lock = Set, .favourites = {Clear, Leave, Set}}), ""},
      {"1.6", "set-flags --channels 1-29 --lock off", flags(true, 1, 29, {.lock = Clear}), ""},
      {"1.5", "set-flags --channels 3-5 --skip on", flags(true, 3, 5, {.skip = Set}), ""},
      {"1.7", "set-flags --channels 24-29 --scrambled off --skip off",
       flags(true, 24, 29, {.skip = Clear, .scrambled = Clear}), ""},
      {"1.4", "set-flags --channels 1-8 --radio --scrambled on --fav2 on",
       flags(false, 1, 8, {.favourites = {Leave, Set}, .scrambled = Set}), ""},
      {"1.5", "delete --scrambled", kinds({.scrambled = true}),
       "TV 25 BBC World New\nTV 27 BBC One Lon\nTV 29 Adult Ch\ndeleted 3 channels\n"},
      {"1.5", "delete --satellite ' hotbird ' --radio",
       kinds({.satellites = {" hotbird "}, .tv = false}),
       "Radio 6 Rai Radio 1\nRadio 7 Rai Radio 3\ndeleted 2 channels\n"},
      {"1.5", "delete --scrambled --tv --satellite HOTBIRD",
       kinds({.scrambled = true, .satellites = {"HOTBIRD"}, .radio = false}), nullptr},
      {"faulty", "delete --duplicates --tv", kinds({.duplicates = true, .radio = false}),
       "TV 3 hr-fernsehen\ndeleted 1 channel\n"},
      {"faulty", "delete --duplicates", kinds({.duplicates = true}),
       "TV 3 hr-fernsehen\nRadio 2 hr3\ndeleted 2 channels\n"},
  };
  // One OUT path serves all cases, so it is removed before each run and a file left from an
  // earlier case cannot pass the comparison.
  const std::string out = ScratchDir("channels") + "/out.bin";
  for (const Case& c : cases) {
    const std::string in = c.in == std::string("faulty") ? FaultyFile() : DemoPath(c.in);
    // The faulty file was saved from the 1.5 demo, so its saved line names version 1.5.
    const std::string version = c.in == std::string("faulty") ? "1.5" : c.in;
    std::string args = c.args;
    // IN and OUT go right after the verb: 'set-flags --channels 2-5 ...' becomes 'set-flags IN OUT
    // --channels 2-5 ...'.
    const size_t verb = args.find(' ');
    args.insert(verb, " " + in + " " + out);
    SCOPED_TRACE(args);
    std::filesystem::remove(out);
    // The fixed --date matches CliTestDate, which EditedFile loads with, so both saves carry the
    // same date.
    auto r = RunCli(args + " --date 2026-03-14");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    if (c.listing) {
      EXPECT_EQ(r.out, c.listing + SavedLine(out, version.c_str()));
    }
    // The expected bytes come from the same edit run through the core on a fresh load of IN, then
    // saved.
    EXPECT_EQ(ReadBytes(out), EditedFile(in, c.edit));
  }
}

// Exit 2 marks a usage mistake found from the arguments alone, exit 1 a refusal that needs the
// file; the missing.bin case without a flag shows the arguments are checked before the file is
// opened.
TEST(CliChannels, RefusalsExitWithoutWritingOut) {
  // IN is the "1.4" demo image: 29 TV and 8 radio channels.
  const RefusalCase cases[] = {
      {"set-flags IN OUT --channels 2 --fav4 on", 1, "version 1.4 has no favourite groups 4-6"},
      {"set-flags IN OUT --channels 0 --lock on", 1, "channels 0 are not in the TV list (1..29)"},
      {"set-flags IN OUT --channels 28-30 --lock on", 1, "not in the TV list (1..29)"},
      {"set-flags IN OUT --channels 9 --radio --fav1 on", 1, "not in the radio list (1..8)"},
      {"set-flags missing.bin OUT --channels 2 --lock on", 1, "Cannot open file"},
      {"set-flags IN OUT --channels 2", 2,
       "needs at least one of --lock, --skip, --scrambled, --fav1..--fav6"},
      {"set-flags IN OUT --channels 2 --skip", 2, "--skip needs on or off"},
      {"set-flags IN OUT --channels 2 --scrambled yes", 2,
       "--scrambled needs on or off, not 'yes'"},
      {"set-flags missing.bin OUT --channels 2", 2, "needs at least one"},  // usage first
      {"set-flags IN OUT --channels 5-3 --lock on", 2, "not '5-3'"},
      {"set-flags IN OUT --lock on", 2, "--channels needs channel numbers"},
      {"set-flags IN OUT --channels 2 --lock yes", 2, "--lock needs on or off, not 'yes'"},
      {"set-flags IN OUT --channels 2 --fav6", 2, "--fav6 needs on or off"},
      {"set-flags IN --channels 2 --lock on", 2, "set-flags takes IN and OUT"},
      {"delete IN OUT --satellite NOSAT", 1, "no satellite is named 'NOSAT'; nothing written"},
      {"delete IN OUT --duplicates", 1, "no channel to delete; nothing written"},
      {"delete IN OUT --unnamed --radio", 1, "no channel to delete"},
      {"delete missing.bin OUT --scrambled", 1, "Cannot open file"},
      {"delete IN OUT --satellite", 2, "--satellite needs a satellite name"},
      {"delete IN OUT --scrambled --channels 3", 2, "--channels does not go with"},
      {"delete IN --scrambled", 2, "delete takes IN and OUT"},
      {"delete IN OUT --unnamed --date 2026-02-30x", 2, "is not a date"},
      {"duplicates", 2, "duplicates takes IN"},
      {"duplicates IN OUT", 2, "duplicates takes IN"},
      {"duplicates missing.bin", 1, "Cannot open file"},
      {"check", 2, "check takes IN"},
      {"check IN --fix", 2, "--fix needs a file OUT"},
      {"check IN OUT", 2, "check takes IN"},
      {"check missing.bin --fix OUT", 1, "Cannot open file"},
      {"check IN --fix OUT --date 2026", 2, "is not a date"},
  };
  // All cases run on the 1.4 demo, whose list lengths and lack of favourite groups 4-6 the
  // messages quote.
  const std::string dir = ScratchDir("refused-channels");
  for (const RefusalCase& c : cases) ExpectRefused(c, DemoPath("1.4"), dir);
}

// duplicates prints each group of equal channels, groups separated by a blank line, and exits 1
// when any group exists.
TEST(CliChannels, DuplicatesListsTheGroupsAndExitsOneForSome) {
  auto r = RunCli("duplicates " + FaultyFile());
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(r.out, "TV 1 Das Erste\nTV 3 hr-fernsehen\n\nRadio 1 Bayern 3\nRadio 2 hr3\n");
  // The clean demo images hold no duplicates: exit 0 and empty output.
  for (const char* version : {"1.4", "1.5", "1.6", "1.7"}) {
    r = RunCli("duplicates " + DemoPath(version));
    EXPECT_EQ(r.exitCode, 0) << version << r.err;
    EXPECT_EQ(r.out, "") << version;
  }
}

TEST(CliChannels, CheckListsAndFixesWhatHasOneAnswer) {
  // The provider limit in the message depends on the image, so it is read from the loaded faulty
  // file.
  const std::string providers =
      std::to_string(ProviderCount(LoadedFile(FaultyFile())->WorkingImage));
  const std::string found[] = {
      "TV 2 BR Fernsehen: audio pid 9000 above 8191",
      "TV 3 hr-fernsehen: duplicate of TV 1",
      "TV 4 WDR Koeln: provider 250 beyond " + providers,
      "Radio 2 hr3: duplicate of Radio 1",
  };
  const std::string dir = ScratchDir("check");
  const std::string out = dir + "/fixed.bin";

  // Without --fix, check lists all four problems, counts them and exits 1.
  auto r = RunCli("check " + FaultyFile());
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(r.out,
            found[0] + "\n" + found[1] + "\n" + found[2] + "\n" + found[3] + "\n4 problems\n");

  // With --fix the PID and provider faults are marked fixed, the two duplicates stay unfixed, and
  // the count falls to 2, so the exit stays 1.
  r = RunCli("check " + FaultyFile() + " --fix " + out + " --date 2026-03-14");
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(r.out, found[0] + " (fixed)\n" + found[1] + "\n" + found[2] + " (fixed)\n" + found[3] +
                       "\n2 problems\n");
  // The written file must equal FixDocument applied to the same document and saved.
  EXPECT_EQ(ReadBytes(out), EditedFile(FaultyFile(), [](UserData& d) { FixDocument(d); }));

  // What remains has no safe answer: nothing repaired, nothing written.
  const std::string again = dir + "/again.bin";
  // On the fixed output only the duplicates remain; --fix repairs nothing, so the exit is 1 and no
  // file is written.
  r = RunCli("check " + out + " --fix " + again);
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(r.out, found[1] + "\n" + found[3] + "\n2 problems\n");
  EXPECT_FALSE(std::filesystem::exists(again));

  // A clean image gives exit 0 and 'no problems', and --fix writes no OUT when nothing was
  // repaired.
  for (const char* version : {"1.4", "1.5", "1.6", "1.7"}) {
    r = RunCli("check " + DemoPath(version) + " --fix " + again);
    EXPECT_EQ(r.exitCode, 0) << version << r.err;
    EXPECT_EQ(r.out, "no problems\n") << version;
    EXPECT_FALSE(std::filesystem::exists(again));
  }
}

}  // namespace
}  // namespace vantor::test
