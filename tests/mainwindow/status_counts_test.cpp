// The counts of the document in the status bar, following every edit.

#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QRegularExpression>
#include <QToolTip>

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

// A message longer than the room beside the counts loses its middle to "…" and shows
// whole as the tool tip, rather than being cut off without a sign.
TEST_F(WindowTest, AStatusMessageTooLongForItsFieldShowsWholeAsItsToolTip) {
  OpenDemo(kVersion15);
  form->resize(640, form->height());
  const QString message =
      "File /home/dealer/" + QString("customers/").repeated(20) + "a.bin Opened.";
  StatusPanel1->setText(message);
  QCoreApplication::processEvents();
  ASSERT_LT(StatusPanel1->width(), StatusPanel1->sizeHint().width());
  EXPECT_EQ(StatusPanel1->text(), message);
  const QPoint middle = StatusPanel1->rect().center();
  QHelpEvent hover(QEvent::ToolTip, middle, StatusPanel1->mapToGlobal(middle));
  QCoreApplication::sendEvent(StatusPanel1, &hover);
  EXPECT_EQ(QToolTip::text(), message);
}

}  // namespace
}  // namespace vantor::test
