// The undo steps' names, as the Edit menu shows them.

#include "session/edits/step_names.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace vantor::test {
namespace {

TEST(StepNames, NameTheEditAndHowManyItChanged) {
  const std::pair<std::string, const char*> cases[] = {
      {StepName("Delete", 1, "Channel"), "Delete Channel"},
      {StepName("Move", 3, "Channel"), "Move 3 Channels"},
      {StepName("Delete", 1, "Transponder"), "Delete Transponder"},
      {DeleteStepName(1), "Delete 1 Channel"},
      {DeleteStepName(57), "Delete 57 Channels"},
      {CopyStepName(1), "Copy 1 Channel"},
      {CopyStepName(12), "Copy 12 Channels"},
      {SetFlagsStepName(20), "Set Flags of 20 Channels"},
      {SortStepName(SortKey::Name, false), "Sort By Name (A-Z)"},
      {SortStepName(SortKey::Name, true), "Sort By Name (Z-A)"},
      {SortStepName(SortKey::Lock, false), "Sort By Lock"},
      {SortStepName(SortKey::Fav6, false), "Sort By Fav6"},
      {SortStepName(SortKey::Antenna, false), "Sort By Antenna"},
      {SortStepName(SortKey::Transponder, false), "Sort By Transponder"},
  };
  for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

// The window translates a step's name by the pattern it was made from and
// fills in the same number or label: every name the core makes must come
// apart into its pattern and what was filled in.
TEST(StepNames, ComeApartIntoTheirPatternAndWhatWasFilledIn) {
  struct Case {
    std::string name;
    const char* pattern;
    const char* filled;
  };
  const Case cases[] = {
      {StepName("Delete", 1, "Channel"), "Delete Channel", ""},
      {StepName("Delete", 12, "Channel"), "Delete %1 Channels", "12"},
      {StepName("Move", 3, "Channel"), "Move %1 Channels", "3"},
      {StepName("Move", 1, "Channel"), "Move Channel", ""},
      {StepName("Delete", 1, "Transponder"), "Delete Transponder", ""},
      {DeleteStepName(1), "Delete %1 Channel", "1"},
      {SetFlagsStepName(20), "Set Flags of %1 Channels", "20"},
      {SetFlagsStepName(1), "Set Flags of %1 Channel", "1"},
      {SortStepName(SortKey::Name, true), "Sort By Name (Z-A)", ""},
      {SortStepName(SortKey::Fav2, false), "Sort By Fav%1", "2"},
      {FavouriteNameStepName(4), "Change Fav%1 Name", "4"},
      {SettingStepName("OSD Language"), "Change %1", "OSD Language"},
      {kChangePasswordStep, "Change Password", ""},
      {kImportCsvStep, "Import From CSV", ""},
      {"Renamed Elsewhere", "Renamed Elsewhere", ""},
  };
  for (const Case& c : cases) {
    const StepNameParts parts = SplitStepName(c.name);
    EXPECT_EQ(parts.pattern, c.pattern) << c.name;
    EXPECT_EQ(parts.filled, c.filled) << c.name;
  }
}

}  // namespace
}  // namespace vantor::test
