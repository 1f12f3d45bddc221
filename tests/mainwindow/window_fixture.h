#pragma once

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <memory>
#include <vector>

#include "image/user_data.h"
#include "mainwindow/tform1.h"
#include "platform/scripted_ui.h"

namespace vantor::test {

// The window's question before a modified document is closed, and its
// message after a save.
inline const QString kModified = "This file has been modified .Do you want to save ?";
inline const QString kSaved = "The binary file has been saved  OK";

QString DemoFile(uint8_t imageVersion);
std::vector<uint8_t> FileBytes(const QString& path);
void WriteBytes(const QString& path, const std::vector<uint8_t>& bytes);

// A real main window, shown offscreen, answering every box through a
// scripted Ui, with a scratch folder for the files a test writes.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs `edit` through the window's edit path as a step named `name`
  // (nothing when it returns false); true when the document changed.
  bool EditStep(const char* name, const std::function<bool(UserData&)>& edit);

  // What the channel dialog shows when `open` opens it (it is cancelled
  // then): its caption, the channel number (Edit1) and the name (Edit2);
  // all empty when no channel dialog opened.
  struct ShownChannel {
    QString caption, number, name;
  };
  ShownChannel ChannelDialogOf(const std::function<void()>& open);

  // The file the window's document belongs to.
  QString DocumentFileName() const { return QString::fromStdString(form->Session().FileName()); }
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
  // Finds every control by name, after the window was made.
  void FindControls();

  ScriptedUi ui;
  std::unique_ptr<TForm1> form;

  // The window's controls, found by their designer names.
  StringGrid* StringGrid1 = nullptr;
  StringGrid* StringGrid2 = nullptr;
  StringGrid* StringGrid3 = nullptr;
  StringGrid* StringGrid4 = nullptr;
  QAction* DeleteThisChannel1 = nullptr;
  QAction* Save1 = nullptr;
  QAction* Open1 = nullptr;
  QAction* Close1 = nullptr;
  QAction* SaveAs1 = nullptr;
  QAction* Exit1 = nullptr;
  QAction* DeleteThisTrnasponder = nullptr;
  QAction* DeleteThisChannel = nullptr;
  QAction* AddANewChannel = nullptr;
  QAction* ReadUserData = nullptr;
  QAction* Options1 = nullptr;
  QAction* MoveTo1 = nullptr;
  QAction* MoveMark1 = nullptr;
  QAction* MoveCancel1 = nullptr;
  QAction* EditThisTransponder = nullptr;
  QAction* EditThisChannel1 = nullptr;
  QAction* AddNewChannel = nullptr;
  QAction* About1 = nullptr;
  QAction* Undo1 = nullptr;
  QAction* Redo1 = nullptr;
  QAction* EditThisChannel2 = nullptr;
  QAction* MoveToNumber1 = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QLabel* Label34 = nullptr;
  QLabel* Label35 = nullptr;
  QLabel* Label36 = nullptr;
  QLabel* StatusPanel1 = nullptr;
  QLabel* StatusPanel2 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QRadioButton* RadioButton3 = nullptr;
  QRadioButton* RadioButton4 = nullptr;
  QToolButton* ToolButton1 = nullptr;
  QToolButton* ToolButton2 = nullptr;
  QToolButton* ToolButton3 = nullptr;
  QToolButton* ToolButton4 = nullptr;
  QToolButton* ToolButton5 = nullptr;
  QToolButton* ToolButton6 = nullptr;
  QToolButton* ToolButton7 = nullptr;
  QToolButton* ToolButton8 = nullptr;
  QToolButton* ToolButton9 = nullptr;
  QToolButton* ToolButton10 = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QMenu* PopupMenu2 = nullptr;
  QMenu* PopupMenu3 = nullptr;
  QMenu* PopupMenu4 = nullptr;
  QMenu* W1 = nullptr;
  QMenu* R1 = nullptr;

 private:
  QTemporaryDir dir_;
};

}  // namespace vantor::test

// Readable QStrings in test failures.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}
