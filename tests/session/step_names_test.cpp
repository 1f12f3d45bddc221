// The undo steps' names, as the Edit menu shows them.

#include "session/step_names.h"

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

}  // namespace
}  // namespace vantor::test
