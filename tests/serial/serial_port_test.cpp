/*
 * Tests the serial port component against a pseudo-terminal whose far end the test reads and
 * writes directly, and then against a simulator process reached through a path to its terminal.
 * One QCoreApplication is built on the first SetUp and kept for every later test. The port hands
 * incoming bytes over as a Qt signal, so a test sees them only while PumpUntil runs the event
 * loop. The tests cover the open failure message, byte order in both directions, speed changes,
 * dropping input that arrived during a pause, full version, write and read transfers, and the
 * grouping of byte counts in the transfer dialog's progress text.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "demo_images.h"
#include "files.h"
#include "link/packets.h"
#include "link/transfers.h"
#include "platform/shown_numbers.h"
#include "serial/qt_link_host.h"
#include "serial/serial_port.h"
#include "serial/transfer_dialog.h"
#include "simulator_process.h"

namespace vantor::test {
namespace {

namespace fs = std::filesystem;

// Turns a PortResult into a gtest assertion, so a failed Open prints the port's own error text in
// the failure message.
testing::AssertionResult Opened(const PortResult& r) {
  if (r.ok) return testing::AssertionSuccess();
  return testing::AssertionFailure() << r.error;
}

// argc and argv are function-local statics because QCoreApplication needs them to outlive it. The
// first call builds the application and every later call returns that same object.
QCoreApplication& App() {
  static int argc = 1;
  static char name[] = "link_qt_test";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

// A pseudo-terminal whose far end the test holds.
struct Pty {
  Pty() {
    // O_NOCTTY keeps the terminal from becoming the test process's controlling terminal. grantpt
    // and unlockpt run before ptsname, so the slave path can be opened.
    master = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(master);
    unlockpt(master);
    path = ptsname(master);
    // Held open so the terminal survives the component's close.
    slave = ::open(path.c_str(), O_RDWR | O_NOCTTY);
  }
  ~Pty() {
    ::close(slave);
    ::close(master);
  }
  // Never blocks: poll with a zero timeout reports only data already queued. The loop stops when
  // nothing more is ready or read returns 0 or less, so the result can be empty.
  Bytes ReadAvailable() {
    Bytes got;
    pollfd p{master, POLLIN, 0};
    while (poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) {
      uint8_t chunk[4096];
      const ssize_t n = ::read(master, chunk, sizeof chunk);
      if (n <= 0) break;
      got.insert(got.end(), chunk, chunk + n);
    }
    return got;
  }
  void WriteMaster(const Bytes& bytes) {
    ASSERT_EQ(::write(master, bytes.data(), bytes.size()), ssize_t(bytes.size()));
  }
  // Reads the speed through the slave descriptor, which shares terminal settings with the same
  // device the component opened by path. So this is the speed the component set.
  speed_t Speed() const {
    termios tio{};
    tcgetattr(slave, &tio);
    return cfgetospeed(&tio);
  }
  int master = -1, slave = -1;
  std::string path;
};

// Pumps Qt's events until `done` or about two seconds have passed.
template <typename Done>
void PumpUntil(Done done) {
  QElapsedTimer timer;
  timer.start();
  // Each processEvents call waits at most 20 ms, so `done` is checked about every 20 ms until the
  // 2000 ms limit.
  while (!done() && timer.elapsed() < 2000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

class SerialPortTest : public testing::Test {
 protected:
  void SetUp() override { App(); }
};

TEST_F(SerialPortTest, OpenFailureGivesTheSystemsReason) {
  SerialPort port;
  const PortResult opened = port.Open("/dev/vantor-no-such-port", 115200);
  EXPECT_FALSE(opened.ok);
  EXPECT_FALSE(port.IsOpen());
  const std::string& error = opened.error;
  // rfind from position 0 matches only at the start, so this checks the prefix. The next line
  // checks that some reason text follows the colon.
  EXPECT_EQ(error.rfind("Cannot open /dev/vantor-no-such-port: ", 0), 0u) << error;
  EXPECT_GT(error.size(), std::string("Cannot open /dev/vantor-no-such-port: ").size());
}

TEST_F(SerialPortTest, KeepsTheOrderBothWaysAndChangesSpeedWhileOpen) {
  Pty pty;
  SerialPort port;
  ASSERT_TRUE(Opened(port.Open(pty.path, 115200)));
  EXPECT_EQ(pty.Speed(), B115200);

  // The fixed seed 7 gives the same 20000 bytes on every run. They are written in 20 pieces of
  // 1000 and must come out at the master unchanged and in order.
  Bytes sent(20000);
  std::mt19937 gen(7);
  for (auto& b : sent) b = uint8_t(gen());
  for (size_t at = 0; at < sent.size(); at += 1000) port.Write({sent.data() + at, 1000});
  Bytes atMaster;
  PumpUntil([&] {
    Bytes more = pty.ReadAvailable();
    atMaster.insert(atMaster.end(), more.begin(), more.end());
    return atMaster.size() >= sent.size();
  });
  EXPECT_EQ(atMaster, sent);

  Bytes received;
  QObject::connect(&port, &SerialPort::received, [&](const QByteArray& bytes) {
    received.insert(received.end(), bytes.begin(), bytes.end());
  });
  // The terminal holds a few KiB: write a piece, let the component take it.
  for (size_t at = 0; at < sent.size(); at += 2500) {
    // Waits for each 2500-byte piece before writing the next, 8 pieces in all. This keeps the
    // terminal's buffer from filling.
    pty.WriteMaster(Bytes(sent.begin() + long(at), sent.begin() + long(at + 2500)));
    PumpUntil([&] { return received.size() >= at + 2500; });
  }
  EXPECT_EQ(received, sent);

  EXPECT_TRUE(port.SetBaudRate(57600));
  EXPECT_EQ(pty.Speed(), B57600);
  port.Close();
  // Reopening with the port's own BaudRate shows that the speed SetBaudRate set is kept across
  // Close.
  ASSERT_TRUE(Opened(port.Open(pty.path, port.BaudRate())));
  EXPECT_EQ(pty.Speed(), B57600);
}

TEST_F(SerialPortTest, ClearReceivedDropsWhatArrivedDuringAPause) {
  Pty pty;
  SerialPort port;
  ASSERT_TRUE(Opened(port.Open(pty.path, 115200)));
  LinkState link;
  QtLinkHost host(port, link);
  host.onTrace = [](std::string_view) {};
  // The acknowledge packet arrives during the pause. ClearReceived must drop it, so the first
  // packet ReceivePacket returns is the reboot that is written afterwards.
  pty.WriteMaster(BuildCommandPacket(PID_ACKNOWLEDGE));
  host.Pause(100);
  ClearReceived(link, host);
  pty.WriteMaster(BuildCommandPacket(PID_REBOOT));
  EXPECT_EQ(ReceivePacket(link, host, {}, 10), PID_REBOOT);
}

// The simulator on a pseudo-terminal, for a real run of the transfers.
using Simulator = SimulatorProcess;

TEST_F(SerialPortTest, TransfersRunAgainstTheSimulatedReceiver) {
  const fs::path dir = ScratchDir("link-qt");
  const std::string demo = DemoPath("1.5");
  {
    Simulator sim(dir / "rx", {"--save-dir", dir.string(), "--info", "SA0704/1.7", "--user", demo,
                               "--fault", "crc:3", "--fault", "lower:5"});
    // The simulator's constructor must already have created `rx` as a symlink, since the port
    // opens that path next.
    ASSERT_TRUE(fs::is_symlink(dir / "rx"));
    SerialPort port;
    LinkState link;
    TransferState transfer;
    QtLinkHost host(port, link);
    host.onTrace = [](std::string_view) {};
    ASSERT_TRUE(Opened(port.Open((dir / "rx").string(), link.BaudRate)));

    // The version reply fills 96 bytes. The test reads a NUL-terminated text at offset 80 and
    // expects the part of the --info argument after the slash.
    Bytes info(96);
    SetTransferBuffer(transfer, info.data(), 96);
    ASSERT_EQ(VersionTransfer(link, transfer, host), TransferResult::Completed);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(info.data()) + 80), "1.7");

    // 0x1C000 is 114688 bytes of seeded random data, written as the user image.
    Bytes image(0x1C000);
    std::mt19937 gen(9);
    for (auto& b : image) b = uint8_t(gen());
    SetTransferBuffer(transfer, image.data(), int32_t(image.size()));
    const TransferEnd written = WriteTransfer(link, transfer, host, TransferKind::WriteUser);
    ASSERT_EQ(written, TransferResult::Completed);
    EXPECT_EQ(written.message, kWriteOkMessage);
    EXPECT_EQ(port.BaudRate(), kLowSpeed);

    // The simulator now serves what it was sent.
    Bytes back(0x2C000, 0);
    // The read buffer is 0x2C000 (180224) bytes, larger than the image. So ReceivedSize, not the
    // buffer size, shows that exactly 0x1C000 bytes came back.
    SetTransferBuffer(transfer, back.data(), int32_t(back.size()));
    ASSERT_EQ(ReadTransfer(link, transfer, host, TransferKind::ReadUser),
              TransferResult::Completed);
    EXPECT_TRUE(transfer.DataFromReceiver);
    EXPECT_EQ(transfer.ReceivedSize, 0x1C000);
    // std::mismatch walks image's length over back, which is longer, so it stays in bounds. It
    // reports the first differing byte.
    const auto mismatch = std::mismatch(image.begin(), image.end(), back.begin());
    EXPECT_EQ(mismatch.first, image.end())
        << "first difference at " << (mismatch.first - image.begin());
  }
}

// The transfer dialog's count: the bytes grouped as the window's language
// writes numbers, also where the desktop sets none; the line speed stays a
// plain number.
TEST(TransferProgressText, GroupsTheByteCountsAsTheLanguageWritesNumbers) {
  struct Case {
    const char* locale;
    int32_t done, total;
    const char* text;
  };
  // The "C" case expects commas too, so grouping applies where no language sets one. With a total
  // of 0 only the line speed remains.
  const Case cases[] = {
      {"C", 94208, 180224, "94,208 of 180,224 bytes, 115200 baud"},
      {"en_US", 94208, 180224, "94,208 of 180,224 bytes, 115200 baud"},
      {"de_DE", 94208, 180224, "94.208 of 180.224 bytes, 115200 baud"},
      {"en_US", 0, 65540, "0 of 65,540 bytes, 115200 baud"},
      {"en_US", 0, 0, "115200 baud"},
  };
  for (const Case& c : cases) {
    SetNumberLocale(QLocale(c.locale));
    EXPECT_EQ(TransferProgressText(c.done, c.total, 115200).toStdString(), c.text) << c.locale;
  }
  // Sets the number locale back to US English after the loop, so the last case's German or other
  // setting does not carry into later tests.
  SetNumberLocale(QLocale(QLocale::English, QLocale::UnitedStates));
}

}  // namespace
}  // namespace vantor::test
