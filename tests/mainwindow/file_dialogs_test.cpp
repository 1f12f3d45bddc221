// Every file dialog of the window lists the files it is for: its filter,
// turned into Qt's name filters as the window's Ui turns it, lists the
// matching files of a folder (in either letter case) in a real QFileDialog
// and leaves out files of other kinds; and Save As starts at the
// document's own folder and name.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTest>

#include "mainwindow/remembered_settings.h"
#include "platform/qt_ui.h"
#include "window_fixture.h"

namespace vantor::test {
namespace {

// The files a non-native file dialog on `folder` with `nameFilters` shows.
QStringList ListedFiles(const QString& nameFilters, const QString& folder) {
  QFileDialog dialog(nullptr, QString(), folder, nameFilters);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  auto* model = dialog.findChild<QFileSystemModel*>();
  if (!model) {
    ADD_FAILURE() << "the file dialog has no file system model";
    return {};
  }
  QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
  dialog.show();
  if (loaded.isEmpty()) {
    EXPECT_TRUE(loaded.wait(5000));
  }
  QTest::qWait(20);  // the rows the loader found arrive before it says so
  const QModelIndex root = model->index(folder);
  QStringList files;
  for (int row = 0; row < model->rowCount(root); ++row) {
    const QModelIndex entry = model->index(row, 0, root);
    if (!model->isDir(entry)) files << model->fileName(entry);
  }
  files.sort();
  return files;
}

struct DialogCase {
  const char* item;   // the menu item that shows the dialog
  QStringList shown;  // of the files below, sorted
};

void PrintTo(const DialogCase& c, std::ostream* os) {
  *os << c.item;
}

class FileDialogs : public WindowTest, public testing::WithParamInterface<DialogCase> {};

TEST_P(FileDialogs, TheFilterListsTheFilesTheCommandReads) {
  const DialogCase& c = GetParam();
  OpenDemo(kVersion15);
  const QString folder = Scratch("choose");
  ASSERT_TRUE(QDir().mkpath(folder));
  for (const char* name : {"list.bin", "OTHER.BIN", "order.csv", "satellites.xml", "notes.txt"}) {
    QFile file(folder + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  ui.Log.clear();
  Find<QAction>(c.item)->trigger();  // the dialog is cancelled

  ASSERT_FALSE(ui.Log.empty());
  const ScriptedUi::Shown& dialog = ui.Log.front();
  ASSERT_TRUE(dialog.kind == ScriptedUi::Kind::OpenDialog ||
              dialog.kind == ScriptedUi::Kind::SaveDialog);
  EXPECT_EQ(ListedFiles(QtNameFilter(dialog.caption), folder), c.shown)
      << dialog.caption.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Window, FileDialogs,
                         testing::Values(DialogCase{"Open1", {"OTHER.BIN", "list.bin"}},
                                         DialogCase{"SaveAs1", {"OTHER.BIN", "list.bin"}},
                                         DialogCase{"ApplyOrderFrom1",
                                                    {"OTHER.BIN", "list.bin", "order.csv"}},
                                         DialogCase{"ImportFromCsv1", {"order.csv"}},
                                         DialogCase{"CompareWithFile1", {"OTHER.BIN", "list.bin"}},
                                         DialogCase{"ImportTransponders1", {"satellites.xml"}}),
                         [](const auto& info) { return std::string(info.param.item); });

// Open starts in the open document's folder; without one, in the folder a
// document was last opened from or saved to, never the program's working
// folder.
TEST_F(WindowTest, OpenStartsInTheDocumentsFolderElseTheLastOneUsed) {
  const auto openStartsIn = [&] {
    ui.Log.clear();
    ui.FileNames.push_back(std::nullopt);
    Open1->trigger();
    return ui.Log.empty() ? QString("no dialog") : ui.Log.back().detail;
  };
  // Nothing opened yet: the dialog is left to start in the home folder.
  EXPECT_EQ(openStartsIn(), QString());
  const QString document = OpenDemo(kVersion15, "customer.bin");
  QDir().mkpath(Scratch("elsewhere"));
  RememberFileUsed(Scratch("elsewhere/other.bin"));
  EXPECT_EQ(openStartsIn(), QFileInfo(document).absolutePath());
  ASSERT_EQ(form->Close1Click(), CloseOutcome::Closed);
  EXPECT_EQ(openStartsIn(), QFileInfo(Scratch("elsewhere")).absoluteFilePath());
}

TEST_F(WindowTest, SaveAsStartsAtTheDocumentsOwnFolderAndName) {
  const QString path = OpenDemo(kVersion15, "customer.bin");
  ui.Log.clear();
  SaveAs1->trigger();
  ASSERT_EQ(ui.Log.size(), 1u);
  EXPECT_EQ(ui.Log[0].kind, ScriptedUi::Kind::SaveDialog);
  EXPECT_EQ(ui.Log[0].detail, path);
}

}  // namespace
}  // namespace vantor::test
