#include "window_fixture.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include "../platform/grid_mouse.h"
#include "demo_document.h"
#include "image/document.h"
#include "image/image_version.h"

namespace vantor::testing {

namespace {
int argc = 1;
char arg0[] = "mainwindow_test";
char* argv[] = {arg0, nullptr};
// Never destroyed: the application must outlive every widget and every Qt
// static that other translation units destroy at exit.
QApplication* const app = new QApplication(argc, argv);
}  // namespace

QString DemoFile(uint8_t imageVersion) {
  return QString("%1/demo-%2.bin")
      .arg(VANTOR_DEMO_DIR, QString::fromStdString(VersionName(imageVersion)));
}

std::vector<uint8_t> FileBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QByteArray b = f.readAll();
  return std::vector<uint8_t>(b.begin(), b.end());
}

void WriteBytes(const QString& path, const std::vector<uint8_t>& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
}

void WindowTest::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  form = std::make_unique<TForm1>(ui);
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

void WindowTest::TearDown() {
  ClosePopups();
  // Leaving the test must not ask about unsaved changes.
  if (form) form->setAttribute(Qt::WA_DeleteOnClose, false);
  form.reset();
}

QString WindowTest::OpenDemo(uint8_t imageVersion, const QString& name) {
  QString path = Scratch(name);
  WriteBytes(path, FileBytes(DemoFile(imageVersion)));
  OpenThroughDialog(path);
  return path;
}

void WindowTest::OpenThroughDialog(const QString& path) {
  ui.FileNames.push_back(path);
  form->Open1->trigger();
}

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

void WindowTest::Press(StringGrid* grid, int col, int row, Qt::MouseButton b,
                       Qt::KeyboardModifiers m) {
  ClosePopups();
  PressCell(*grid, col, row, b, m);
}

void WindowTest::Release(StringGrid* grid, int col, int row) {
  ReleaseCell(*grid, col, row);
}

void WindowTest::Click(StringGrid* grid, int col, int row) {
  Press(grid, col, row);
  ReleaseCell(*grid, col, row);
}

void WindowTest::RightClick(StringGrid* grid, int col, int row) {
  Press(grid, col, row, Qt::RightButton);
}

void WindowTest::ShowPage(int index) {
  form->PageControl1->setCurrentIndex(index);
  QApplication::processEvents();
}

QStringList WindowTest::Row(StringGrid* grid, int row) const {
  QStringList cells;
  for (int c = 0; c < grid->ColCount(); ++c) cells << grid->Cells(c, row);
  return cells;
}

}  // namespace vantor::testing
