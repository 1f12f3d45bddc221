#pragma once

// The window's receiver commands against vantor-receiver-sim on a
// pseudo-terminal: the real window and serial component.

#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/port_choice.h"
#include "image/document.h"
#include "serial/transfer_dialog.h"
#include "session/document/document_session.h"
#include "simulator_process.h"
#include "window_fixture.h"

namespace vantor::test {

// Counts how often the object it watches is shown.
class ShowCounter : public QObject {
 public:
  ShowCounter(int* shown, QObject* parent) : QObject(parent), shown_(shown) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) ++*shown_;
    return false;
  }

 private:
  int* shown_;
};

class ReceiverWindow : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    form->Receiver().SetBackupFolder(Scratch("backups"));
    // The read-back after a write has tests of its own (VerifyAfterWrite).
    form->Receiver().VerifyAfterWrite = false;
  }

  // A simulated receiver that stores what it is sent in the scratch folder,
  // chosen as the window's port.
  SimulatorProcess& Start(std::vector<std::string> options) {
    options.insert(options.end(), {"--save-dir", Scratch("").toStdString()});
    sim_.reset();
    sim_ = std::make_unique<SimulatorProcess>(Scratch("rx").toStdString(), options,
                                              Scratch("sim.log").toStdString());
    EXPECT_TRUE(sim_->Running());
    form->Receiver().Port = PortChoiceForPath(Scratch("rx"));
    return *sim_;
  }

  TForm5& Dialog() { return form->Receiver().TransferDialog(); }

  std::vector<uint8_t> Working() const {
    return {form->Data.WorkingImage.data(),
            form->Data.WorkingImage.data() + form->Data.WorkingImage.size()};
  }

  // What the simulator stored under `name`; it stores once the transfer's
  // last packet has reached it, which may be just after the command ended.
  std::vector<uint8_t> Stored(const QString& name) {
    const QString path = Scratch(name);
    if (!QTest::qWaitFor([&] { return QFileInfo::exists(path); }, 3000)) return {};
    return FileBytes(path);
  }

  QStringList Backups() const { return QDir(Scratch("backups")).entryList(QDir::Files); }

  // The working image of the open document as a receiver of `version`
  // keeps it: written in that version and loaded again.
  std::vector<uint8_t> AsWrittenIn(uint8_t version) const {
    auto sent = std::make_unique<UserData>(form->Data);
    sent->Variant.ImageVersion = version;
    EXPECT_EQ(PrepareFileImage(*sent), ConvertResult::Ok);
    auto loaded = std::make_unique<UserData>();
    EXPECT_EQ(LoadFileImage(*loaded, sent->FileImage, form->Data.EditDate), LoadResult::Ok);
    return {loaded->WorkingImage.data(), loaded->WorkingImage.data() + loaded->WorkingImage.size()};
  }

  // "Written to the receiver: 29 TV and 8 radio channels, version 1.7" for
  // the open document.
  QString WrittenStatus(const char* version) const {
    return QString("Written to the receiver: %1 TV and %2 radio channels, version %3")
        .arg(form->Data.TvCount)
        .arg(form->Data.RadioCount)
        .arg(version);
  }

  // Runs `act` once, when the gauge first reaches `percent` in the
  // transfer dialog's `showing`-th showing of this command (1 the first).
  void WhenGaugeReachesInTransfer(int showing, int percent, std::function<void(TForm5&)> act) {
    TForm5& dialog = Dialog();
    auto shown = std::make_shared<int>(0);
    dialog.installEventFilter(new ShowCounter(shown.get(), &dialog));
    auto* gauge = dialog.findChild<QProgressBar*>("CGauge1");
    auto done = std::make_shared<bool>(false);
    QObject::connect(gauge, &QProgressBar::valueChanged, &dialog, [=, &dialog](int value) {
      if (*done || *shown != showing || value < percent) return;
      *done = true;
      act(dialog);
    });
  }

  // The receiver stored the user-data backup at `path` as it went back, in
  // the document's date.
  void ExpectWrittenBack(const QString& path) {
    auto restored = std::make_unique<DocumentSession>();
    ASSERT_TRUE(restored->OpenFile(path.toStdString(), form->Data.EditDate).ok);
    const std::unique_ptr<UserData> expected = restored->PreparedCopy();
    const std::vector<uint8_t> stored = Stored("user.bin");
    ASSERT_EQ(stored.size(), size_t(expected->FileImageLength));
    EXPECT_TRUE(std::equal(stored.begin(), stored.end(), expected->FileImage.data()));
  }

  std::unique_ptr<SimulatorProcess> sim_;
};

}  // namespace vantor::test
