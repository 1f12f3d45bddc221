// The undo steps' names, as the Edit menu shows them.

#include "session/edits/step_names.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace vantor::test {
namespace {

TEST(StepNames, NameTheEditAndHowManyItChanged) {
  const std::pair<CoreText, const char*> cases[] = {
      {DeleteRangeStepName(1), "Delete Channel"},
      {DeleteRangeStepName(12), "Delete 12 Channels"},
      {MoveStepName(3), "Move 3 Channels"},
      {MoveStepName(1), "Move Channel"},
      {CoreText(kDeleteTransponderStep), "Delete Transponder"},
      {DeleteStepName(1), "Delete 1 Channel"},
      {DeleteStepName(57), "Delete 57 Channels"},
      {CopyStepName(1), "Copy 1 Channel"},
      {CopyStepName(12), "Copy 12 Channels"},
      {SetFlagsStepName(20), "Set Flags of 20 Channels"},
      {SetFlagsStepName(1), "Set Flags of 1 Channel"},
      {SortStepName(SortKey::Name, false), "Sort By Name (A-Z)"},
      {SortStepName(SortKey::Name, true), "Sort By Name (Z-A)"},
      {SortStepName(SortKey::Lock, false), "Sort By Lock"},
      {SortStepName(SortKey::Fav6, false), "Sort By Fav6"},
      {SortStepName(SortKey::Antenna, false), "Sort By Antenna"},
      {SortStepName(SortKey::Transponder, false), "Sort By Transponder"},
      {FavouriteNameStepName(4), "Change Fav4 Name"},
      {SettingStepName("OSD Language"), "Change OSD Language"},
      {CoreText(kChangePasswordStep), "Change Password"},
  };
  for (const auto& [made, expected] : cases) EXPECT_EQ(made.English(), expected);
}

// A settings list's label is a text of its own, translated where the name
// is shown; two steps of the same list carry the same name, so that one
// continues the other.
TEST(StepNames, ASettingsStepNamesItsListByATextOfItsOwn) {
  const CoreText name = SettingStepName("OSD Language");
  ASSERT_EQ(name.values.size(), 1u);
  ASSERT_EQ(name.values[0].kind, TextValue::Kind::Text);
  EXPECT_STREQ(name.values[0].sub.front().pattern->scope, "SettingsTexts");
  EXPECT_EQ(name, SettingStepName("OSD Language"));
  EXPECT_NE(name, SettingStepName("Audio Language"));
}

}  // namespace
}  // namespace vantor::test
