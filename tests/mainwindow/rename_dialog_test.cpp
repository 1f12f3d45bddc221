// Rename Channels: the preview follows the controls, and OK stores what it
// shows as one step.

#include "dialogs/rename_dialog.h"

#include <gtest/gtest.h>

#include <memory>

#include "demo_images.h"
#include "dialog_driver.h"
#include "image/image_fields.h"
#include "platform/scripted_ui.h"
#include "session/document/document_session.h"

namespace vantor::test {
namespace {

// The window's edit path, as far as a dialog sees it.
class SessionHost : public DialogHost {
 public:
  // The session adopts the loaded 1.5 demo as a file document, so every case starts from the same
  // channel names.
  SessionHost() { session.Adopt(std::move(*LoadedDemo(kVersion15, 0)), SourceKind::File); }
  Ui& Asker() override { return ui; }
  void ShowStatus(const QString&) override {}
  // Edits go straight to the session, so the undo name and modified flag checked below come from
  // the session itself.
  EditOutcome Edit(const NamedEdit& edit) override { return session.Apply(edit).outcome; }

  ScriptedUi ui;
  DocumentSession session;
};

// Reads the model text of the grid named PreviewGrid at row, col. The dialog must have that grid.
QString Cell(const RenameDialog& dialog, int row, int col) {
  const auto* grid = dialog.findChild<QTableView*>("PreviewGrid");
  return grid->model()->index(row, col).data().toString();
}

TEST(RenameDialog, PreviewFollowsTheControlsAndOkStoresItAsOneStep) {
  struct Case {
    const char* what;
    std::vector<Entry> entries;
    int rows;
    const char* firstAfter;  // the first listed name after the rename
    const char* note;        // what the first listed row says of it
  };
  // Example, the "cut" case: " Extra Long" appended to "Das Erste" is cut to 13 characters, "Das
  // Erste Ext", and the note column says so.
  const Case cases[] = {
      {"nothing typed", {}, 0, "", ""},
      {"upper (names in capitals already are not listed)",
       {{"CaseBox", "#1"}},
       21,
       "DAS ERSTE",
       ""},
      {"plain find", {{"FindEdit", "Erste"}, {"ReplaceEdit", "Zweite"}}, 1, "Das Zweite", ""},
      {"an invalid expression lists nothing", {{"FindEdit", "("}, {"RegexBox", "1"}}, 0, "", ""},
      // Names of 13 characters already stay as they are.
      {"cut",
       {{"AddSuffixEdit", " Extra Long"}, {"FindEdit", "Das"}, {"ReplaceEdit", "Das"}},
       27,
       "Das Erste Ext",
       "cut to 13 characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SessionHost host;
    RenameDialog dialog(host, host.session.Data());
    int rows = -1;
    QString first, note, button;
    // Runs when the dialog is shown. It types the case's entries, records the preview's row count,
    // new name (column 2), note (column 3) and button label. It clicks Button1 only when rows are
    // listed.
    host.ui.Dialogs.push_back([&](QDialog& shown) {
      for (const Entry& e : c.entries) MakeEntry(shown, e);
      rows = dialog.findChild<QTableView*>("PreviewGrid")->model()->rowCount();
      first = rows > 0 ? Cell(dialog, 0, 2) : QString();
      note = rows > 0 ? Cell(dialog, 0, 3) : QString();
      button = dialog.findChild<QPushButton*>("Button1")->text();
      if (rows > 0) dialog.findChild<QPushButton*>("Button1")->click();
    });
    std::vector<int> all;
    for (int n = 1; n <= host.session.Data().TvCount; ++n) all.push_back(n);
    // Every TV position from 1 to TvCount is offered.
    const std::vector<int> renamed = dialog.Rename(true, all);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(first, c.firstAfter);
    EXPECT_EQ(note, c.note);
    // The label carries the listed count, even "Rename 0".
    EXPECT_EQ(button, QString("Rename %1").arg(c.rows));
    EXPECT_EQ(int(renamed.size()), c.rows);
    const UserData& d = host.session.Data();
    if (c.rows > 0) {
      // renamed holds 1-based list positions, so renamed[0] − 1 indexes TvOrderList, which names
      // the channel in the image.
      EXPECT_EQ(ChannelName(d.WorkingImage, d.TvOrderList[size_t(renamed[0] - 1)]), c.firstAfter);
      EXPECT_EQ(
          host.session.UndoName().English(),
          c.rows == 1 ? "Rename 1 Channel" : "Rename " + std::to_string(c.rows) + " Channels");
    }
    // Only a rename of at least one channel modifies the session.
    EXPECT_EQ(host.session.IsModified(), c.rows > 0);
  }
}

}  // namespace
}  // namespace vantor::test
