/*
 * Sets up one Qt application per test process and the WindowTest fixture that drives a real TForm1
 * through a ScriptedUi. The anonymous-namespace initializers run in the order written: a private
 * HOME, the application, test-mode settings paths, then a message handler that collects refused
 * signal connections. SetUp clears that collection and the remembered "files" settings, builds and
 * shows the window and looks up its controls. TearDown fails the test if any connection was
 * refused, then destroys the window. The helpers open files the way a user would: a file name is
 * queued in ui.FileNames first, and then Open1 is triggered so the open dialog takes that answer.
 */
#include "window_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "../platform/grid_mouse.h"
#include "demo_document.h"
#include "image/document.h"
#include "image/image_version.h"
#include "test_texts.h"

namespace vantor::test {

namespace {
// Each test process keeps its remembered settings in a home of its own:
// ctest runs the window tests in parallel, and the columns or the port one
// process remembers must not reach another's window.
QTemporaryDir ownHome;
// The comma expression runs qputenv for its effect and yields true, so HOME is changed during
// static initialization, before the QApplication defined further down in this unit is made.
const bool homeSet = (qputenv("HOME", ownHome.path().toUtf8()), true);

// QApplication keeps references to argc and argv, so both live at namespace scope for the whole
// process rather than on a stack.
int argc = 1;
char arg0[] = "mainwindow_test";
char* argv[] = {arg0, nullptr};
// Never destroyed: the application must outlive every widget and every Qt
// static that other translation units destroy at exit.
QApplication* const app = new QApplication(argc, argv);
// Remembered settings go to a test location, never the user's.
const bool testPaths = (QStandardPaths::setTestModeEnabled(true), true);

// Qt's complaints about connections it refused: such a connection is
// silently missing, so every window test fails on one.
QStringList refusedConnections;
// The handler that was installed before ours, or null when there was none; each message is passed
// on to it so normal output is unchanged.
QtMessageHandler passOn = nullptr;

// A message counts as a refused connection when its category is "qt.core.qobject.connect" or its
// text starts with "QObject::connect"; a null category is compared as an empty string.
void NoteRefusedConnections(QtMsgType type, const QMessageLogContext& context,
                            const QString& text) {
  if (QLatin1String(context.category ? context.category : "") == "qt.core.qobject.connect" ||
      text.startsWith("QObject::connect"))
    refusedConnections << text;
  if (passOn) passOn(type, context, text);
}
// qInstallMessageHandler returns the previous handler, which is kept in passOn; installing at
// static initialization catches refusals made while any window is built.
const bool watchingConnections = (passOn = qInstallMessageHandler(NoteRefusedConnections), true);
}  // namespace

// Builds VANTOR_DEMO_DIR + "/demo-" + VersionName(imageVersion) + ".bin", so each image version
// has its own demo file.
QString DemoFile(uint8_t imageVersion) {
  return QString("%1/demo-%2.bin")
      .arg(VANTOR_DEMO_DIR, QString::fromStdString(VersionName(imageVersion)));
}

// A file that cannot be opened gives an empty vector, the same as an empty file.
std::vector<uint8_t> FileBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QByteArray b = f.readAll();
  return std::vector<uint8_t>(b.begin(), b.end());
}

// ASSERT_TRUE in a void helper records the failure and returns from WriteBytes only; the calling
// test keeps running.
void WriteBytes(const QString& path, const std::vector<uint8_t>& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
}

// Adapts a plain bool edit to form->Edit: true becomes EditOutcome::Done labelled with
// TestText(name), false a default EditOutcome; the result is Edit's changed flag.
bool WindowTest::EditStep(const char* name, const std::function<bool(UserData&)>& edit) {
  return form
      ->Edit(
          [&](UserData& d) { return edit(d) ? EditOutcome::Done(TestText(name)) : EditOutcome(); })
      .changed;
}

// Refusals from an earlier test are cleared here so that TearDown judges only this one. The
// settings are removed before the window is constructed, so the new window finds no remembered
// files.
void WindowTest::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  refusedConnections.clear();
  // No folder or recent file of an earlier test.
  QSettings().remove("files");
  form = std::make_unique<TForm1>(ui);
  // Runs only after the form exists, because every lookup is a findChild on it.
  FindControls();
  form->show();
  // Waiting for exposure makes sure the grids have their geometry before any mouse event aims at a
  // cell.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

// The refusal check comes first and prints every collected message, one per line.
void WindowTest::TearDown() {
  EXPECT_TRUE(refusedConnections.isEmpty()) << refusedConnections.join('\n').toStdString();
  ClosePopups();
  // Leaving the test must not ask about unsaved changes.
  if (form) form->setAttribute(Qt::WA_DeleteOnClose, false);
  form.reset();
}

// The demo is copied into the scratch folder, so saves and edits never touch the shared demo file.
QString WindowTest::OpenDemo(uint8_t imageVersion, const QString& name) {
  QString path = Scratch(name);
  WriteBytes(path, FileBytes(DemoFile(imageVersion)));
  OpenThroughDialog(path);
  return path;
}

// The name has to be queued before the trigger, because the dialog opened by Open1 takes its
// answer from this queue.
void WindowTest::OpenThroughDialog(const QString& path) {
  ui.FileNames.push_back(path);
  Open1->trigger();
}

// Builds the demo document in memory, applies edit, then PrepareFileImage serialises it; the first
// FileImageLength bytes of FileImage are what gets written.
QString WindowTest::WriteDocument(uint8_t imageVersion, const std::function<void(UserData&)>& edit,
                                  const QString& name) {
  auto d = std::make_unique<UserData>();
  demo::BuildDemoDocument(*d, imageVersion);
  edit(*d);
  PrepareFileImage(*d);
  std::vector<uint8_t> bytes(d->FileImage.data(), d->FileImage.data() + d->FileImageLength);
  QString path = Scratch(name);
  WriteBytes(path, bytes);
  return path;
}

// Open popups are closed first so that a menu left from an earlier right click does not take the
// press.
void WindowTest::Press(StringGrid* grid, int col, int row, Qt::MouseButton b,
                       Qt::KeyboardModifiers m) {
  ClosePopups();
  PressCell(*grid, col, row, b, m);
}

void WindowTest::Release(StringGrid* grid, int col, int row) {
  ReleaseCell(*grid, col, row);
}

// Goes through Press so that popups are closed for clicks too.
void WindowTest::Click(StringGrid* grid, int col, int row) {
  Press(grid, col, row);
  ReleaseCell(*grid, col, row);
}

// Sends only a press. Whatever the press opens stays up for the test to inspect, until the next
// Press or ClosePopups.
void WindowTest::RightClick(StringGrid* grid, int col, int row) {
  Press(grid, col, row, Qt::RightButton);
}

// Processing events lets the page-change handlers run before the test's next step.
void WindowTest::ShowPage(int index) {
  PageControl1->setCurrentIndex(index);
  QApplication::processEvents();
}

// findChild returns null for a name that does not match, so that member stays nullptr; the names
// must match the window's object names exactly.
void WindowTest::FindControls() {
  StringGrid1 = Find<StringGrid>("StringGrid1");
  StringGrid2 = Find<StringGrid>("StringGrid2");
  StringGrid3 = Find<StringGrid>("StringGrid3");
  StringGrid4 = Find<StringGrid>("StringGrid4");
  DeleteThisChannel1 = Find<QAction>("DeleteThisChannel1");
  Save1 = Find<QAction>("Save1");
  Open1 = Find<QAction>("Open1");
  Close1 = Find<QAction>("Close1");
  SaveAs1 = Find<QAction>("SaveAs1");
  Exit1 = Find<QAction>("Exit1");
  DeleteThisTrnasponder = Find<QAction>("DeleteThisTrnasponder");
  DeleteThisChannel = Find<QAction>("DeleteThisChannel");
  AddANewChannel = Find<QAction>("AddANewChannel");
  ReadUserData = Find<QAction>("ReadUserData");
  Options1 = Find<QAction>("Options1");
  MoveTo1 = Find<QAction>("MoveTo1");
  MoveMark1 = Find<QAction>("MoveMark1");
  MoveCancel1 = Find<QAction>("MoveCancel1");
  EditThisTransponder = Find<QAction>("EditThisTransponder");
  EditThisChannel1 = Find<QAction>("EditThisChannel1");
  AddNewChannel = Find<QAction>("AddNewChannel");
  About1 = Find<QAction>("About1");
  Undo1 = Find<QAction>("Undo1");
  Redo1 = Find<QAction>("Redo1");
  EditThisChannel2 = Find<QAction>("EditThisChannel2");
  MoveToNumber1 = Find<QAction>("MoveToNumber1");
  PageControl1 = Find<QTabWidget>("PageControl1");
  Label34 = Find<QLabel>("Label34");
  Label35 = Find<QLabel>("Label35");
  Label36 = Find<QLabel>("Label36");
  StatusPanel1 = Find<QLabel>("StatusPanel1");
  StatusPanel2 = Find<QLabel>("StatusPanel2");
  GroupBox2 = Find<QGroupBox>("GroupBox2");
  RadioButton1 = Find<QRadioButton>("RadioButton1");
  RadioButton2 = Find<QRadioButton>("RadioButton2");
  RadioButton3 = Find<QRadioButton>("RadioButton3");
  RadioButton4 = Find<QRadioButton>("RadioButton4");
  ToolButton1 = Find<QToolButton>("ToolButton1");
  ToolButton2 = Find<QToolButton>("ToolButton2");
  ToolButton3 = Find<QToolButton>("ToolButton3");
  ToolButton4 = Find<QToolButton>("ToolButton4");
  ToolButton5 = Find<QToolButton>("ToolButton5");
  ToolButton6 = Find<QToolButton>("ToolButton6");
  ToolButton7 = Find<QToolButton>("ToolButton7");
  ToolButton8 = Find<QToolButton>("ToolButton8");
  ToolButton9 = Find<QToolButton>("ToolButton9");
  ToolButton10 = Find<QToolButton>("ToolButton10");
  StatusBar1 = Find<QStatusBar>("StatusBar1");
  PopupMenu1 = Find<QMenu>("PopupMenu1");
  PopupMenu2 = Find<QMenu>("PopupMenu2");
  PopupMenu3 = Find<QMenu>("PopupMenu3");
  PopupMenu4 = Find<QMenu>("PopupMenu4");
  W1 = Find<QMenu>("W1");
  R1 = Find<QMenu>("R1");
}

// One entry per column, from 0 to ColCount()-1, for the given row.
QStringList WindowTest::Row(StringGrid* grid, int row) const {
  QStringList cells;
  for (int c = 0; c < grid->ColCount(); ++c) cells << grid->Cells(c, row);
  return cells;
}

// The queued handler records values only from a dialog named "Form4". Other dialogs leave the
// result empty, and so does no dialog at all.
WindowTest::ShownChannel WindowTest::ChannelDialogOf(const std::function<void()>& open) {
  ShownChannel shown;
  ui.Dialogs.push_back([&shown](QDialog& dialog) {
    if (dialog.objectName() != "Form4") return;
    shown.caption = dialog.windowTitle();
    shown.number = dialog.findChild<QLineEdit*>("Edit1")->text();
    shown.name = dialog.findChild<QLineEdit*>("Edit2")->text();
  });
  open();
  // If no dialog took the handler it is removed here, so it cannot reach a later dialog while
  // still holding a reference to the local `shown`.
  if (!ui.Dialogs.empty()) ui.Dialogs.clear();
  return shown;
}

}  // namespace vantor::test
