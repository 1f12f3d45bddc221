#include <gtest/gtest.h>

#include "link/link_session.h"
#include "receiver_model.h"
#include "step_host.h"
#include "virtual_line.h"

namespace vantor::test {
namespace {

TEST(PortNames, FirstFourComPortsAreTheSerialDevices) {
  const std::pair<const char*, const char*> cases[] = {{"COM1", "/dev/ttyS0"},
                                                       {"COM4", "/dev/ttyS3"},
                                                       {"COM5", "COM5"},
                                                       {"com1", "com1"},
                                                       {"/dev/ttyUSB0", "/dev/ttyUSB0"}};
  for (const auto& [name, device] : cases) EXPECT_EQ(SerialDevicePath(name), device) << name;
}

TEST(PortNames, AnIndexOutsideTheFourKeepsThePortName) {
  LinkSession session;
  SetComPortIndex(session, 2);
  EXPECT_EQ(session.CommName, "COM3");
  SetComPortIndex(session, 7);
  EXPECT_EQ(session.CommName, "COM3");
}

// Records how the port is opened and closed.
class RecordingPort : public LinkPort {
 public:
  PortResult Open(const std::string& name, int32_t baud) override {
    opened.push_back(name + "@" + std::to_string(baud));
    if (fail) return {false, "no such port"};
    return {true, ""};
  }
  void Close() override { ++closes; }
  std::vector<std::string> opened;
  int closes = 0;
  bool fail = false;
};

TEST(BeginTransfer, ReopensThePortAtTheSpeedTheLinkHoldsWithAnEmptyBuffer) {
  LinkSession session;
  RecordingPort port;
  StepHost host;
  uint8_t buffer[16];
  ASSERT_TRUE(BeginTransfer(session, port, host, TransferKind::ReadVersion, buffer, 16).ok);
  session.Link.ReceiveCount = 5;
  session.Link.BaudRate = kLowSpeed;
  session.Transfer.DataFromReceiver = true;
  SetComPortIndex(session, 1);

  ASSERT_TRUE(BeginTransfer(session, port, host, TransferKind::WriteUser, buffer, 16).ok);
  EXPECT_EQ(port.opened, (std::vector<std::string>{"COM1@115200", "COM2@57600"}));
  EXPECT_EQ(port.closes, 1);
  EXPECT_EQ(session.Link.ReceiveCount, 0);
  EXPECT_TRUE(session.Transfer.DataFromReceiver) << "only a read clears it";
  EXPECT_EQ(session.Transfer.TransferType, TransferKind::WriteUser);
  EXPECT_EQ(session.Transfer.TransferSize, 16);

  ASSERT_TRUE(BeginTransfer(session, port, host, TransferKind::ReadUser, buffer, 16).ok);
  EXPECT_FALSE(session.Transfer.DataFromReceiver);
}

TEST(BeginTransfer, APortThatWillNotOpenStopsTheCommand) {
  LinkSession session;
  RecordingPort port;
  port.fail = true;
  StepHost host;
  ImageVariant variant;
  variant.ImageVersion = kVersion14;
  const VersionQueryResult query = QueryReceiverVersion(session, port, host, variant);
  EXPECT_EQ(query.status, VersionQuery::PortFailed);
  EXPECT_EQ(query.error, "no such port");
  EXPECT_FALSE(session.PortOpen);
  EXPECT_TRUE(host.sent.empty());
  EXPECT_EQ(variant.ImageVersion, kVersion14);
}

struct QueryCase {
  const char* info;  // model/version as the simulator takes it; "" for silence
  uint8_t before;
  VersionQuery result;
  uint8_t after;
};

TEST(QueryReceiverVersion, SelectsTheReceiversLayoutOnlyWhenItAnswers) {
  const QueryCase cases[] = {{"SA0704/1.7", kVersion14, VersionQuery::Answered, kVersion17},
                             {"SA0704", kVersion17, VersionQuery::Answered, kVersion15},
                             {"SA0703", kVersion17, VersionQuery::Answered, kVersion14},
                             {"", kVersion16, VersionQuery::Unanswered, kVersion16}};
  for (const QueryCase& c : cases) {
    sim::ReceiverSetup setup;
    const std::string info = c.info;
    const size_t slash = info.find('/');
    setup.info = sim::MakeInfoBlock(info.substr(0, slash),
                                    slash == std::string::npos ? "" : info.substr(slash + 1));
    if (info.empty()) setup.faults.push_back({sim::FaultKind::Silent, 0, 1});
    sim::ReceiverModel receiver(setup);
    sim::VirtualLine line(receiver);
    LinkSession session;
    RecordingPort port;
    ImageVariant variant;
    variant.ImageVersion = c.before;
    EXPECT_EQ(QueryReceiverVersion(session, port, line, variant).status, c.result) << c.info;
    EXPECT_EQ(variant.ImageVersion, c.after) << c.info;
  }
}

}  // namespace
}  // namespace vantor::test
