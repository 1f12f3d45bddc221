#include "platform/scripted_ui.h"

#include <gtest/gtest.h>

#include "platform/qt_ui.h"

namespace vantor {
namespace {

TEST(ScriptedUi, AnswersInOrderAndRecordsUnansweredQuestions) {
  ScriptedUi ui;
  ui.Answers = {BoxAnswer::Ok, BoxAnswer::No};
  ui.FileNames = {QString("/tmp/a.bin")};
  EXPECT_TRUE(ui.AskOkCancel("Vantor", "Delete this channel?"));
  EXPECT_EQ(ui.AskYesNoCancel("Vantor", "q"), BoxAnswer::No);
  EXPECT_EQ(ui.OpenFileName("Binary files (*.bin )|*.BIN"), QString("/tmp/a.bin"));
  EXPECT_FALSE(ui.AnyUnanswered());
  EXPECT_FALSE(ui.SaveFileName("x").has_value());
  EXPECT_FALSE(ui.AskOkCancel("Vantor", "again"));
  EXPECT_TRUE(ui.AnyUnanswered());
  ui.ShowMessage("Vantor", "one");
  ui.ShowError("Vantor", "two");
  EXPECT_EQ(ui.Messages(), (std::vector<QString>{"one", "two"}));
  EXPECT_EQ(ui.Log[2].caption, "Binary files (*.bin )|*.BIN");
}

TEST(QtNameFilter, MatchesThePatternInEitherCase) {
  EXPECT_EQ(QtNameFilter("Binary files (*.bin )|*.BIN"), "Binary files (*.bin *.BIN)");
  EXPECT_EQ(QtNameFilter("Binary files (*.bin)|*.bin"), "Binary files (*.bin *.BIN)");
  EXPECT_EQ(QtNameFilter("All|*"), "All (*)");
}

}  // namespace
}  // namespace vantor
