/*
 * Tests ScriptedUi, which answers questions, file names, dialogs and choices from queues a test
 * fills in, logs each request, and reports through AnyUnanswered when something was asked after
 * its queue ran dry. Tests of QtUi show real message boxes and answer them with zero-delay timers
 * that press a key or click a button once a box is visible. The last test checks how QtNameFilter
 * rewrites caption|patterns pairs into Qt's name filter strings.
 */
#include "platform/scripted_ui.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "platform/qt_ui.h"

namespace vantor::test {
namespace {

// The application the tests that show widgets need, for one test.
struct UiApp {
  // QApplication holds on to argc and argv, so both are members declared before app; they are
  // built first and destroyed after it.
  int argc = 1;
  char name[8] = "ui_test";
  char* argv[2] = {name, nullptr};
  QApplication app{argc, argv};
};

// Each queue is read from its front. SaveFileName, with no file name left, gives no value, and
// AskOkCancel, with no answer left, gives false; only after these does AnyUnanswered turn true.
// Log[2] is the third request, the open-file question, which keeps the filter it was given as its
// caption.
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

// Enter answers what the question gives as its default, and the log keeps
// that default so that a test can see what Enter would have done.
TEST(ScriptedUi, EnterTakesTheDefaultAnswerWhichTheLogKeeps) {
  ScriptedUi ui;
  // One kEnter for each of the five questions, so none goes unanswered.
  ui.Answers = {ScriptedUi::kEnter, ScriptedUi::kEnter, ScriptedUi::kEnter, ScriptedUi::kEnter,
                ScriptedUi::kEnter};
  EXPECT_FALSE(ui.AskOkCancel("Vantor", "replace?"));
  EXPECT_TRUE(ui.AskOkCancel("Vantor", "delete?", {}, BoxAnswer::Ok));
  EXPECT_EQ(ui.AskYesNo("Vantor", "discard?"), BoxAnswer::No);
  EXPECT_EQ(ui.AskYesNo("Vantor", "recover?", BoxAnswer::Yes), BoxAnswer::Yes);
  EXPECT_EQ(ui.AskYesNoCancel("Vantor", "save?"), BoxAnswer::Yes);
  EXPECT_FALSE(ui.AnyUnanswered());
  // Where no default is passed, the log shows Cancel for OK/Cancel, No for Yes/No and Yes for
  // Yes/No/Cancel; a default that is passed is kept as given.
  const std::vector<std::optional<BoxAnswer>> defaults = {
      BoxAnswer::Cancel, BoxAnswer::Ok, BoxAnswer::No, BoxAnswer::Yes, BoxAnswer::Yes};
  ASSERT_EQ(ui.Log.size(), defaults.size());
  for (size_t i = 0; i < defaults.size(); ++i) EXPECT_EQ(ui.Log[i].byDefault, defaults[i]) << i;
}

// A small dialog with one field and OK/Cancel, as the edit dialogs are built.
struct FieldDialog : QDialog {
  // Members are initialised before the constructor body runs, so the field and the button box
  // already exist when the body names them and connects their signals.
  QLineEdit* field = new QLineEdit(this);
  QDialogButtonBox* buttons =
      new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  FieldDialog() {
    setObjectName("FieldDialog");
    setWindowTitle("Field");
    field->setObjectName("Edit1");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  }
};

TEST(ScriptedUi, ModalDialogsAreFilledInAndAcceptedOrCancelled) {
  UiApp app;
  ScriptedUi ui;
  // Builds one script step. It types text into the field found by the object name Edit1, then
  // clicks one standard button, which accepts or rejects through FieldDialog's connections.
  auto typeAndPress = [](QString text, QDialogButtonBox::StandardButton which) {
    return [text, which](QDialog& d) {
      d.findChild<QLineEdit*>("Edit1")->setText(text);
      d.findChild<QDialogButtonBox*>()->button(which)->click();
    };
  };
  ui.Dialogs.push_back(typeAndPress("42", QDialogButtonBox::Ok));
  ui.Dialogs.push_back(typeAndPress("43", QDialogButtonBox::Cancel));
  ui.Dialogs.push_back([](QDialog&) {});  // left open: cancelled

  // The same dialog is run four times: three runs use up the queue, and the fourth finds none and
  // returns false. The log keeps the window title as the caption and the object name as the text.
  FieldDialog dialog;
  EXPECT_TRUE(ui.RunDialog(dialog));
  EXPECT_EQ(dialog.field->text(), "42");
  EXPECT_FALSE(ui.RunDialog(dialog));
  EXPECT_FALSE(ui.RunDialog(dialog));
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(ui.AnyUnanswered());
  EXPECT_FALSE(ui.RunDialog(dialog));  // nothing prepared
  EXPECT_TRUE(ui.AnyUnanswered());
  EXPECT_EQ(ui.Log.front().kind, ScriptedUi::Kind::Dialog);
  EXPECT_EQ(ui.Log.front().caption, "Field");
  EXPECT_EQ(ui.Log.front().text, "FieldDialog");
}

// A choice is answered by a button's caption; a caption it does not offer,
// or none prepared, answers the last button (Cancel) and is marked.
TEST(ScriptedUi, ChoicesAreAnsweredByCaption) {
  ScriptedUi ui;
  const QStringList buttons = {"Check Data...", "Write Anyway", "Cancel"};
  // "Write" is not among the captions, so the second question falls back to index 2, the last
  // button, and is marked. The third finds no choice left and gets 2 as well.
  ui.Choices = {"Write Anyway", "Write"};
  EXPECT_EQ(ui.AskChoice("Vantor", "q", "lines", buttons), 1);
  EXPECT_FALSE(ui.AnyUnanswered());
  EXPECT_EQ(ui.AskChoice("Vantor", "q", "lines", buttons), 2);
  EXPECT_TRUE(ui.AnyUnanswered());
  EXPECT_EQ(ui.AskChoice("Vantor", "q", "lines", buttons), 2);
  EXPECT_EQ(ui.Log.front().kind, ScriptedUi::Kind::Choice);
  EXPECT_EQ(ui.Log.front().buttons, buttons);
  EXPECT_EQ(ui.Log.front().detail, "lines");
}

// The shown choice box: its buttons in order, the last the default and what
// Esc answers.
TEST(QtUi, AChoiceBoxAnswersTheButtonPressedAndEscCancels) {
  UiApp app;
  QtUi ui;
  const QStringList buttons = {"Check Data...", "Write Anyway", "Cancel"};
  // Acts on the box once it is shown.
  auto whenShown = [](std::function<void(QMessageBox&)> act) {
    // The timer is queued before AskChoice, since that call only returns once the box has been
    // answered; with zero delay it fires inside the box's event loop, when the box is already
    // visible.
    QTimer::singleShot(0, [act] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) act(*box);
    });
  };
  QStringList shown;
  whenShown([&](QMessageBox& box) {
    for (QAbstractButton* b : box.buttons()) shown << b->text();
    EXPECT_EQ(box.defaultButton()->text(), "Cancel");
    for (QAbstractButton* b : box.buttons())
      if (b->text() == "Write Anyway") b->click();
  });
  EXPECT_EQ(ui.AskChoice("Vantor", "q", "lines", buttons), 1);
  // Sorted, so the check covers which captions were shown and not the order in which buttons()
  // lists them.
  shown.sort();
  EXPECT_EQ(shown, (QStringList{"Cancel", "Check Data...", "Write Anyway"}));

  // Esc gives index 2, the last button, the same one the box reports as its default.
  whenShown([](QMessageBox& box) {
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&box, &esc);
  });
  EXPECT_EQ(ui.AskChoice("Vantor", "q", "lines", buttons), 2);
}

// The shown OK/Cancel and Yes/No boxes: Enter presses the button the
// question gives as its default, Esc cancels.
TEST(QtUi, EnterAnswersTheQuestionsDefaultAndEscCancels) {
  UiApp app;
  QtUi ui;
  const auto pressWhenShown = [](Qt::Key key) {
    QTimer::singleShot(0, [key] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
          QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
          QApplication::sendEvent(box, &press);
        }
    });
  };
  struct Case {
    Qt::Key key;
    BoxAnswer byDefault;
    BoxAnswer answer;
  };
  // Each row is the key pressed, the default passed and the answer expected. Return follows the
  // default, while Esc gives Cancel even when Ok is the default.
  const Case okCancel[] = {
      {Qt::Key_Return, BoxAnswer::Cancel, BoxAnswer::Cancel},
      {Qt::Key_Return, BoxAnswer::Ok, BoxAnswer::Ok},
      {Qt::Key_Escape, BoxAnswer::Ok, BoxAnswer::Cancel},
  };
  for (const Case& c : okCancel) {
    pressWhenShown(c.key);
    // The ternary turns the bool into a BoxAnswer so that one Case type serves both tables.
    EXPECT_EQ(ui.AskOkCancel("Vantor", "q", {}, c.byDefault) ? BoxAnswer::Ok : BoxAnswer::Cancel,
              c.answer)
        << int(c.byDefault);
  }
  const Case yesNo[] = {
      {Qt::Key_Return, BoxAnswer::No, BoxAnswer::No},
      {Qt::Key_Return, BoxAnswer::Yes, BoxAnswer::Yes},
      {Qt::Key_Escape, BoxAnswer::Yes, BoxAnswer::No},
  };
  for (const Case& c : yesNo) {
    pressWhenShown(c.key);
    EXPECT_EQ(ui.AskYesNo("Vantor", "q", c.byDefault), c.answer) << int(c.byDefault);
  }
}

TEST(QtNameFilter, EachPairBecomesAFilterMatchingItsPatternsInEitherCase) {
  struct Case {
    const char* filter;
    const char* qt;
  };
  // Each caption|patterns pair becomes "caption (patterns)". A parenthesised list in the caption
  // is replaced, stray spaces are dropped, and each pattern is listed in lower case first and then
  // upper case with duplicates removed; "*.BIN" thus gives "*.bin *.BIN", while "*" appears once.
  // Pairs are joined by ";;", and text without "|" is left as it is.
  const Case cases[] = {
      {"Binary files (*.bin )|*.BIN", "Binary files (*.bin *.BIN)"},
      {"Binary files (*.bin)|*.bin", "Binary files (*.bin *.BIN)"},
      {"All|*", "All (*)"},
      {"Lists|*.bin *.csv", "Lists (*.bin *.csv *.BIN *.CSV)"},
      {"Channel lists (*.bin *.csv)|*.bin *.csv|User data (*.bin)|*.bin",
       "Channel lists (*.bin *.csv *.BIN *.CSV);;User data (*.bin *.BIN)"},
      {"Plain", "Plain"},
  };
  for (const Case& c : cases) EXPECT_EQ(QtNameFilter(c.filter), c.qt) << c.filter;
}

}  // namespace
}  // namespace vantor::test
