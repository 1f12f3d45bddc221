#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

#include "image/user_data.h"
#include "mainwindow/tform1.h"
#include "platform/scripted_ui.h"

namespace vantor::testing {

QString DemoFile(uint8_t imageVersion);
std::vector<uint8_t> FileBytes(const QString& path);
void WriteBytes(const QString& path, const std::vector<uint8_t>& bytes);

// A real main window, shown offscreen, answering every box through a
// scripted Ui, with a scratch folder for the files a test writes.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Copies a demo image into the scratch folder and opens it through Open.
  QString OpenDemo(uint8_t imageVersion, const QString& name = "demo.bin");
  // Opens `path` through Open with the dialog answering it.
  void OpenThroughDialog(const QString& path);
  // Writes a file image of `imageVersion` built from the demo document after
  // `edit` changed its working image and lists.
  QString WriteDocument(uint8_t imageVersion, const std::function<void(UserData&)>& edit,
                        const QString& name = "fixture.bin");
  QString Scratch(const QString& name) const { return dir_.filePath(name); }

  // Cell presses by grid name, through real mouse events.
  void Press(StringGrid* grid, int col, int row, Qt::MouseButton b = Qt::LeftButton,
             Qt::KeyboardModifiers m = Qt::NoModifier);
  void Release(StringGrid* grid, int col, int row);
  void Click(StringGrid* grid, int col, int row);
  void RightClick(StringGrid* grid, int col, int row);
  void ShowPage(int index);
  template <typename T>
  T* Find(const char* name) {
    return form->findChild<T*>(QString::fromLatin1(name));
  }
  QStringList Row(StringGrid* grid, int row) const;

  ScriptedUi ui;
  std::unique_ptr<TForm1> form;

 private:
  QTemporaryDir dir_;
};

}  // namespace vantor::testing

// Readable QStrings in test failures.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}
