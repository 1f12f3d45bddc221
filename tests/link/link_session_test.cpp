/*
 * Checks how a LinkSession names and opens its serial port. COM1 to COM4 map to /dev/ttyS0 to
 * /dev/ttyS3, and an index picks a COM name only within those four. BeginTransfer reopens the port
 * at the link's current speed and resets the per-transfer state.
 */
#include <gtest/gtest.h>

#include "link/link_session.h"
#include "recording_port.h"
#include "step_host.h"

namespace vantor::test {
namespace {

TEST(PortNames, FirstFourComPortsAreTheSerialDevices) {
  const std::pair<const char*, const char*> cases[] = {{"COM1", "/dev/ttyS0"},
                                                       {"COM4", "/dev/ttyS3"},
                                                       {"COM5", "COM5"},
                                                       {"com1", "com1"},
                                                       {"/dev/ttyUSB0", "/dev/ttyUSB0"}};
  // The mapping is case sensitive and covers only COM1 to COM4; any other name passes through
  // unchanged.
  for (const auto& [name, device] : cases) EXPECT_EQ(SerialDevicePath(name), device) << name;
}

TEST(PortNames, AnIndexOutsideTheFourKeepsThePortName) {
  LinkSession session;
  SetComPortIndex(session, 2);
  EXPECT_EQ(session.CommName, "COM3");
  // Index 7 lies outside 0 to 3, so the name set by index 2 stays.
  SetComPortIndex(session, 7);
  EXPECT_EQ(session.CommName, "COM3");
}

TEST(BeginTransfer, ReopensThePortAtTheSpeedTheLinkHoldsWithAnEmptyBuffer) {
  LinkSession session;
  RecordingPort port;
  StepHost host;
  uint8_t buffer[16];
  ASSERT_TRUE(BeginTransfer(session, port, host, TransferKind::ReadVersion, buffer, 16).ok);
  // Fakes state left from an earlier transfer: buffered bytes, the low speed, data marked as read,
  // and another port.
  session.Link.ReceiveCount = 5;
  session.Link.BaudRate = kLowSpeed;
  session.Transfer.DataFromReceiver = true;
  SetComPortIndex(session, 1);

  ASSERT_TRUE(BeginTransfer(session, port, host, TransferKind::WriteUser, buffer, 16).ok);
  // The first call opened COM1 at 115200; the second closes it and opens COM2 at 57600, the speed
  // the link was set to.
  EXPECT_EQ(port.opened, (std::vector<std::string>{"COM1@115200", "COM2@57600"}));
  EXPECT_EQ(port.closes, 1);
  EXPECT_EQ(session.Link.ReceiveCount, 0);
  EXPECT_TRUE(session.Transfer.DataFromReceiver) << "only a read clears it";
  EXPECT_EQ(session.Transfer.TransferType, TransferKind::WriteUser);
  EXPECT_EQ(session.Transfer.TransferSize, 16);

  ASSERT_TRUE(BeginTransfer(session, port, host, TransferKind::ReadUser, buffer, 16).ok);
  EXPECT_FALSE(session.Transfer.DataFromReceiver);
}

}  // namespace
}  // namespace vantor::test
