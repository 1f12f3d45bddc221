// The undo history on its own: its depth, its order, and redo forgotten
// after a new step.

#include "session/document/edit_history.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "demo_document.h"
#include "image/image_version.h"
#include "test_texts.h"

namespace vantor::test {
namespace {

TEST(EditHistory, KeepsAtMostItsDepthAndUndoesInOrder) {
  auto d = std::make_unique<UserData>();
  demo::BuildDemoDocument(*d, kVersion15);
  EditHistory history;
  for (int step = 0; step < 150; ++step) {
    DocumentSnapshot before = SnapshotOf(*d);
    d->TvCount = step + 1000;
    history.Record(TestText("Step " + std::to_string(step)), std::move(before));
  }
  EXPECT_EQ(history.StepCount(), EditHistory::kMaxSteps);
  EXPECT_EQ(history.UndoName().English(), "Step 149");
  int undone = 0;
  while (history.Undo(*d)) ++undone;
  EXPECT_EQ(undone, int(EditHistory::kMaxSteps));
  EXPECT_EQ(d->TvCount, 1049);  // the oldest steps were forgotten
  EXPECT_EQ(history.RedoName().English(), "Step 50");
  ASSERT_TRUE(history.Redo(*d));
  EXPECT_EQ(d->TvCount, 1050);
  // A new step forgets what could be redone.
  history.Record(TestText("New"), SnapshotOf(*d));
  EXPECT_FALSE(history.CanRedo());
}

}  // namespace
}  // namespace vantor::test
