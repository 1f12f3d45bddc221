// The counts of the document in the status bar, following every edit.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "dialog_driver.h"
#include "image/image_version.h"
#include "window_fixture.h"

namespace vantor::test {
namespace {

TEST_F(WindowTest, StatusBarCountsFollowAnAddADeleteAndAnUndo) {
  auto* counts = Find<QLabel>("CountsPanel");
  auto* transponders = Find<QLabel>("TransponderPanel");
  EXPECT_EQ(counts->text(), "");
  OpenDemo(kVersion15);
  EXPECT_EQ(counts->text(), "TV 29 \u00b7 Radio 8 \u00b7 3,963 free");
  // The transponders in use are counted on the first page only.
  EXPECT_TRUE(QRegularExpression("^[1-9][0-9]* of 1024 transponders$")
                  .match(transponders->text())
                  .hasMatch())
      << transponders->text().toStdString();
  EXPECT_FALSE(transponders->isHidden());

  Click(StringGrid3, 1, 1);
  ui.Dialogs.push_back(Enter({{"Edit2", "New One"}, {"Edit3", "77"}}));
  AddNewChannel->trigger();
  EXPECT_EQ(counts->text(), "TV 30 \u00b7 Radio 8 \u00b7 3,962 free");

  ShowPage(1);
  EXPECT_TRUE(transponders->isHidden());
  Click(StringGrid4, 3, 2);
  ui.Answers.push_back(BoxAnswer::Ok);
  DeleteThisChannel1->trigger();
  EXPECT_EQ(counts->text(), "TV 29 \u00b7 Radio 8 \u00b7 3,963 free");

  Undo1->trigger();
  EXPECT_EQ(counts->text(), "TV 30 \u00b7 Radio 8 \u00b7 3,962 free");
  ui.Answers.push_back(BoxAnswer::No);  // closed without saving
  Close1->trigger();
  EXPECT_EQ(counts->text(), "");
}

}  // namespace
}  // namespace vantor::test
