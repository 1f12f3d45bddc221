// vantor-cli sort, move and delete: the same operations as the editor, then
// a save as convert does; refusals write nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "cli_cases.h"
#include "cli_runner.h"
#include "demo_images.h"
#include "files.h"
#include "image/channel_deletes.h"
#include "image/channel_moves.h"
#include "image/channel_sorts.h"
#include "image/document.h"
#include "image/image_version.h"

namespace vantor::test {
namespace {

// The file the editor would save after running `edit` on the demo image.
std::vector<uint8_t> EditedDemo(const char* version, const std::function<void(UserData&)>& edit) {
  // Applies `edit` through the library to the demo image of `version` and returns the bytes the
  // editor would save, the reference each CLI run's file must equal.
  return EditedFile(DemoPath(version), edit);
}

TEST(CliOrder, EachVerbSavesWhatTheOperationGives) {
  struct Case {
    const char* version;
    const char* args;
    std::function<void(UserData&)> edit;
  };
  // Builds an edit that sorts by `key`, ascending unless `descending` is set.
  auto sort = [](SortKey key, bool descending = false) {
    return [=](UserData& d) { SortChannels(d, key, descending); };
  };
  // Moves pass the list (true for TV), the first and last channel of the range and the target, so
  // "--from 3 --to 8" is the one-channel range 3..3; deletes pass the list and the range.
  const Case cases[] = {
      {"1.5", "--by name", sort(SortKey::Name)},
      {"1.4", "--by name-desc", sort(SortKey::Name, true)},
      {"1.5", "--by lock", sort(SortKey::Lock)},
      {"1.6", "--by fav1", sort(SortKey::Fav1)},
      {"1.5", "--by fav4", sort(SortKey::Fav4)},
      {"1.5", "--by fav6", sort(SortKey::Fav6)},
      {"1.7", "--by antenna", sort(SortKey::Antenna)},
      {"1.4", "--by transponder", sort(SortKey::Transponder)},
      {"1.5", "--from 3 --to 8", [](UserData& d) { MoveChannelRange(d, true, 3, 3, 8); }},
      {"1.4", "--from 3-5 --to 10", [](UserData& d) { MoveChannelRange(d, true, 3, 5, 10); }},
      {"1.6", "--radio --from 8 --to 1", [](UserData& d) { MoveChannelRange(d, false, 8, 8, 1); }},
      {"1.5", "--channels 3-5", [](UserData& d) { DeleteChannelRange(d, true, 3, 5); }},
      {"1.7", "--channels 8 --radio", [](UserData& d) { DeleteChannelRange(d, false, 8, 8); }},
  };
  const std::string out = ScratchDir("order") + "/out.bin";
  for (const Case& c : cases) {
    const std::string args = c.args;
    // The verb is read off the arguments: --by means sort, --from means move, anything else
    // delete.
    const std::string verb = args.starts_with("--by")                   ? "sort"
                             : args.find("--from") != std::string::npos ? "move"
                                                                        : "delete";
    SCOPED_TRACE(verb + " " + args + " on " + c.version);
    auto r =
        RunCli(verb + " " + DemoPath(c.version) + " " + out + " " + args + " --date 2026-03-14");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The byte count in the message is taken from the file just written, so only the message's
    // form is checked here; the content is checked against the library's edit below.
    EXPECT_EQ(r.out, "saved " + out + " (version " + c.version + ", " +
                         std::to_string(ReadBytes(out).size()) + " bytes)\n");
    EXPECT_EQ(ReadBytes(out), EditedDemo(c.version, c.edit));
  }
}

// Counts follow the 1.4 image's 29 TV and 8 radio channels: 27-28 cannot start at 29 because its
// second channel would land on 30, and fav4 and fav6 are refused because 1.4 has no groups 4-6;
// exit 2 marks usage errors such as the reversed range "5-3".
TEST(CliOrder, RefusalsExitWithoutWritingOut) {
  // IN is the "1.4" demo image: 29 TV and 8 radio channels.
  const RefusalCase cases[] = {
      {"sort IN OUT --by fav4", 1, "version 1.4 has no favourite groups 4-6"},
      {"sort IN OUT --by fav6", 1, "version 1.4 has no favourite groups 4-6"},
      {"move IN OUT --from 30 --to 1", 1, "channels 30 are not in the TV list (1..29)"},
      {"move IN OUT --from 0 --to 1", 1, "not in the TV list"},
      {"move IN OUT --from 9 --to 1 --radio", 1, "channels 9 are not in the radio list (1..8)"},
      {"move IN OUT --from 1 --to 30", 1, "channels 1 cannot start at 30 in the TV list (1..29)"},
      {"move IN OUT --from 27-28 --to 29", 1, "cannot start at 29"},
      {"move IN OUT --from 2 --to 0", 1, "cannot start at 0"},
      {"delete IN OUT --channels 25-30", 1, "channels 25-30 are not in the TV list (1..29)"},
      {"delete IN OUT --channels 9 --radio", 1, "not in the radio list (1..8)"},
      {"delete missing.bin OUT --channels 1", 1, "Cannot open file"},
      {"sort IN OUT", 2, "--by needs a key"},
      {"sort IN OUT --by colour", 2, "--by needs a key"},
      {"sort IN --by name", 2, "sort takes IN and OUT"},
      {"move IN OUT --to 1", 2, "--from needs channel numbers"},
      {"move IN OUT --from 5-3 --to 1", 2, "not '5-3'"},
      {"move IN OUT --from 2-x --to 1", 2, "not '2-x'"},
      {"move IN OUT --from 2", 2, "--to needs a channel number"},
      {"delete IN OUT", 2, "--channels needs channel numbers"},
      {"delete IN OUT --channels 3 --date 2026-13-01", 2, "is not a date"},
  };
  const std::string dir = ScratchDir("refused");
  // Every case runs against the 1.4 demo image in the same scratch folder.
  for (const RefusalCase& c : cases) ExpectRefused(c, DemoPath("1.4"), dir);
}

}  // namespace
}  // namespace vantor::test
