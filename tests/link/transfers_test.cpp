/*
 * Runs whole transfers between RunTransfer and a simulated receiver over a VirtualLine that counts
 * time in ticks, with no real port. Each test builds a receiver (a ReceiverModel with injected
 * faults, or a hand-written SimulatedReceiver), a line over it and fresh LinkState and
 * TransferState, then points the transfer at a buffer with SetTransferBuffer. The checks then
 * cover the result, the bytes stored or read, the packets the PC sent, the speed left on the link
 * and the trace. Retries, speed lowering, stop requests, unusable streams, the version query and
 * random noise are each covered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "link/packets.h"
#include "link/transfers.h"
#include "receiver_model.h"
#include "virtual_line.h"

namespace vantor::test {
namespace {

using sim::Fault;
using sim::FaultKind;
using sim::ReceiverModel;
using sim::ReceiverSetup;
using sim::VirtualLine;
using Bytes = std::vector<uint8_t>;

// A fixed seed gives the same bytes on every run, so images and expected results repeat.
Bytes RandomBytes(size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  Bytes b(n);
  for (auto& x : b) x = uint8_t(gen());
  return b;
}

// 0x2C000 is 180,224 bytes, which a write sends as 44 data packets of 4,096 bytes.
const Bytes& UserImage() {
  static const Bytes bytes = RandomBytes(0x2C000, 1);
  return bytes;
}
// 65,536 bytes, as the stream messages show, sent by the default write as 16 data packets.
const Bytes& DefaultImage() {
  static const Bytes bytes = RandomBytes(kDefaultDataBufferSize, 2);
  return bytes;
}

// The PID sits big-endian in bytes 8 and 9 of each sent packet; anything shorter than a header is
// skipped.
int CountSent(const VirtualLine& line, uint16_t pid) {
  return int(std::count_if(line.sent.begin(), line.sent.end(), [pid](const Bytes& p) {
    return p.size() >= 12 && p[8] * 256 + p[9] == pid;
  }));
}

// Counts hits that may overlap, since each search starts one past the last hit.
int CountOf(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// One transfer against the simulated receiver in virtual time.
struct Exchange {
  // receiver is declared before line, so it is built first and can be handed to the line's
  // constructor.
  explicit Exchange(ReceiverSetup setup) : receiver(std::move(setup)), line(receiver) {
    // The callback captures this, so an Exchange must stay where it was made.
    receiver.onStored = [this](bool user, const Bytes& data) {
      (user ? storedUser : storedDefault) = data;
    };
  }
  TransferEnd Run(TransferKind type, Bytes& buffer) {
    transfer.TransferType = type;
    // The transfer reads from or writes into buffer in place, so buffer must outlive the call.
    SetTransferBuffer(transfer, buffer.data(), int32_t(buffer.size()));
    TransferEnd end = RunTransfer(link, transfer, line);
    line.Settle();
    return end;
  }
  ReceiverModel receiver;
  VirtualLine line;
  LinkState link;
  TransferState transfer;
  Bytes storedUser, storedDefault;
};

ReceiverSetup WithData(std::vector<Fault> faults = {}) {
  ReceiverSetup setup;
  setup.userData = UserImage();
  setup.defaultData = DefaultImage();
  setup.faults = std::move(faults);
  return setup;
}

// dataPacketsSent, negatesSent and lowerSpeedsSent count what the PC sent with PID_DATA,
// PID_NEGATE and PID_LOWER_SPEED; traced lists texts the line's trace must hold.
struct Script {
  const char* name;
  TransferKind type;
  std::vector<Fault> faults;
  TransferResult result;
  int dataPacketsSent;  // by the PC
  int negatesSent;
  int lowerSpeedsSent;
  int32_t baudAfter;
  std::vector<std::string> traced;
};

void PrintTo(const Script& s, std::ostream* os) {
  *os << s.name;
}

class ReceiverScript : public testing::TestWithParam<Script> {};

TEST_P(ReceiverScript, EndsAsTheReceiverDictates) {
  const Script& s = GetParam();
  Exchange x(WithData(s.faults));
  const bool user = s.type == TransferKind::ReadUser || s.type == TransferKind::WriteUser;
  const Bytes& image = user ? UserImage() : DefaultImage();
  const bool write = s.type == TransferKind::WriteUser || s.type == TransferKind::WriteDefault;
  // A read gets a buffer of 0xA5, so any byte written by a failed read would show.
  Bytes buffer = write ? image : Bytes(image.size(), 0xA5);

  const TransferEnd end = x.Run(s.type, buffer);
  EXPECT_EQ(end, s.result);

  const bool ok = s.result == TransferResult::Completed;
  if (write) {
    // A failed write must leave nothing stored; a completed one stores exactly the image.
    EXPECT_EQ(ok ? image : Bytes{}, user ? x.storedUser : x.storedDefault);
    EXPECT_EQ(end.message, ok ? kWriteOkMessage : kTimeOutMessage);
  } else {
    // A read counts as delivered only when DataFromReceiver is set, and a failed read leaves the
    // 0xA5 filling untouched.
    EXPECT_EQ(x.transfer.DataFromReceiver, ok);
    EXPECT_EQ(buffer, ok ? image : Bytes(image.size(), 0xA5));
    EXPECT_EQ(end.message, ok ? "" : kTimeOutMessage);
  }
  EXPECT_EQ(CountSent(x.line, PID_DATA), s.dataPacketsSent);
  EXPECT_EQ(CountSent(x.line, PID_NEGATE), s.negatesSent);
  EXPECT_EQ(CountSent(x.line, PID_LOWER_SPEED), s.lowerSpeedsSent);
  EXPECT_EQ(x.link.BaudRate, s.baudAfter);
  for (const std::string& t : s.traced)
    EXPECT_NE(x.line.trace.find(t), std::string::npos) << "trace lacks: " << t;
}

constexpr auto kDone = TransferResult::Completed;
constexpr auto kTimedOut = TransferResult::TimedOut;
// Stopped is the end of the write whose receiver gave a stray answer; the trace then shows
// PID_STOP_SCENARIO, and the write still reports the time-out message.
constexpr auto kStopped = TransferResult::Stopped;

// A clean user write sends 180,224 / 4,096 = 44 data packets and a default write 16. Each negated
// block is sent again, so two CRC faults give 46, and a lower-speed answer gives 45. In reads the
// PC answers a length error with PID_NEGATE five times in a row, then with PID_LOWER_SPEED,
// leaving kLowSpeed. A good block starts the count again, so two runs of five give ten negates.
// Endless faults end after kFailuresInARowLimit failures.
INSTANTIATE_TEST_SUITE_P(
    Transfers, ReceiverScript,
    testing::Values(
        Script{"WriteUser",
               TransferKind::WriteUser,
               {},
               kDone,
               44,
               0,
               0,
               kHighSpeed,
               {"PID_REBOOT\nPID_START_UPGRADE\n", "TRANSFER END \n"}},
        Script{"WriteDefault", TransferKind::WriteDefault, {}, kDone, 16, 0, 0, kHighSpeed, {}},
        Script{"ReadUser",
               TransferKind::ReadUser,
               {},
               kDone,
               0,
               0,
               0,
               kHighSpeed,
               {"orgb[buff_off] 0 0orgb[buff_off+1] 2orgb[buff_off+1] c0orgb[buff_off+1] 0 "
                "image size=2c000 \n",
                "err_len_count 0\n"}},
        Script{"ReadDefault", TransferKind::ReadDefault, {}, kDone, 0, 0, 0, kHighSpeed, {}},
        Script{"WriteNegatedBlockIsSentAgain",
               TransferKind::WriteUser,
               {{FaultKind::Crc, 5, 2}},
               kDone,
               46,
               0,
               0,
               kHighSpeed,
               {"PID_NEGATE\n"}},
        Script{"WriteGarbledAnswer",
               TransferKind::WriteUser,
               {{FaultKind::Sync, 3, 1}},
               kDone,
               44,
               1,
               0,
               kHighSpeed,
               {"PACK_ERR_SYNC\nPACK_ERR_LEN\n"}},
        Script{"WriteShortAnswer",
               TransferKind::WriteUser,
               {{FaultKind::Short, 3, 1}},
               kDone,
               44,
               1,
               0,
               kHighSpeed,
               {"PACK_ERR_LEN\n"}},
        Script{"WriteLowerSpeed",
               TransferKind::WriteUser,
               {{FaultKind::Lower, 7, 1}},
               kDone,
               45,
               0,
               0,
               kLowSpeed,
               {"PID_LOWER_SPEED\nPID_NEGATE\n"}},
        Script{"WriteStrayAnswerStops",
               TransferKind::WriteUser,
               {{FaultKind::Stray, 4, 1}},
               kStopped,
               4,
               0,
               0,
               kHighSpeed,
               {"PID_STOP_SCENARIO\n", "PACK_ERR_TIMEOUT\n"}},
        Script{"WriteSlowAnswer",
               TransferKind::WriteUser,
               {{FaultKind::Slow, 4, 1}},
               kTimedOut,
               4,
               0,
               0,
               kHighSpeed,
               {"PACK_ERR_TIMEOUT\n"}},
        Script{"WriteSilent",
               TransferKind::WriteUser,
               {{FaultKind::Silent, 0, 1}},
               kTimedOut,
               0,
               0,
               0,
               kHighSpeed,
               {}},
        Script{"WriteAcknowledgedOnly",
               TransferKind::WriteUser,
               {{FaultKind::AckOnly, 0, 1}},
               kTimedOut,
               0,
               0,
               0,
               kHighSpeed,
               {"PID_ACKNOWLEDGE\nPID_ACKNOWLEDGE\nPID_ACKNOWLEDGE\n"}},
        Script{"ReadCrcError",
               TransferKind::ReadUser,
               {{FaultKind::Crc, 5, 1}},
               kDone,
               0,
               1,
               0,
               kHighSpeed,
               {"\n pack_received crc error....... 4 "}},
        Script{"ReadFiveLengthErrors",
               TransferKind::ReadUser,
               {{FaultKind::Short, 3, 5}},
               kDone,
               0,
               5,
               0,
               kHighSpeed,
               {"\n pack_received len error....... 2 "}},
        Script{"ReadSixthLengthErrorLowersSpeed",
               TransferKind::ReadUser,
               {{FaultKind::Short, 3, 6}},
               kDone,
               0,
               5,
               1,
               kLowSpeed,
               {"err_len_count 0\n"}},
        Script{"ReadSeventhAsWell",
               TransferKind::ReadUser,
               {{FaultKind::Short, 3, 7}},
               kDone,
               0,
               5,
               2,
               kLowSpeed,
               {}},
        Script{"ReadGoodBlockResetsTheCount",
               TransferKind::ReadUser,
               {{FaultKind::Short, 3, 5}, {FaultKind::Short, 4, 5}},
               kDone,
               0,
               10,
               0,
               kHighSpeed,
               {}},
        Script{"ReadReceiverNegates",
               TransferKind::ReadUser,
               {{FaultKind::Negate, 4, 1}},
               kDone,
               0,
               0,
               0,
               kHighSpeed,
               {"\n PID_NEGATE "}},
        Script{"ReadGarbledSync",
               TransferKind::ReadUser,
               {{FaultKind::Sync, 6, 1}},
               kDone,
               0,
               0,
               0,
               kHighSpeed,
               {"\n &&&&&&&&&&&&&&&&&&&&&& "}},
        Script{"ReadStrayPacket",
               TransferKind::ReadUser,
               {{FaultKind::Stray, 6, 1}},
               kDone,
               0,
               0,
               0,
               kHighSpeed,
               {}},
        Script{"ReadReceiverPausesTooLong",
               TransferKind::ReadUser,
               {{FaultKind::Slow, 6, 1}},
               kTimedOut,
               0,
               0,
               0,
               kHighSpeed,
               {"PACK_ERR_TIMEOUT \n"}},
        Script{"WriteEndlessNegatesGiveUp",
               TransferKind::WriteUser,
               {{FaultKind::Crc, 1, 1000}},
               kTimedOut,
               1 + kFailuresInARowLimit,
               0,
               0,
               kHighSpeed,
               {}},
        Script{"ReadEndlessLengthErrorsGiveUp",
               TransferKind::ReadUser,
               {{FaultKind::Short, 3, 1000}},
               kTimedOut,
               0,
               5,
               kFailuresInARowLimit - 5,
               kLowSpeed,
               {}},
        Script{"ReadSilent",
               TransferKind::ReadUser,
               {{FaultKind::Silent, 0, 1}},
               kTimedOut,
               0,
               0,
               0,
               kHighSpeed,
               {"PACK_ERR_TIMEOUT\n"}}),
    [](const auto& info) { return std::string(info.param.name); });

// 44 gauge values, one per acknowledged block: the first is 2, since 4,096 of 180,224 bytes is
// about 2.3 percent, and the last is 100, never going down.
TEST(WriteTransfer, GaugeShowsTwoAfterTheFirstAcknowledgementAndEndsAtHundred) {
  Exchange x(WithData());
  Bytes image = UserImage();
  ASSERT_EQ(x.Run(TransferKind::WriteUser, image), TransferResult::Completed);
  ASSERT_EQ(x.line.gauge.size(), 44u);
  EXPECT_EQ(x.line.gauge.front(), 2);
  EXPECT_EQ(x.line.gauge.back(), 100);
  EXPECT_TRUE(std::is_sorted(x.line.gauge.begin(), x.line.gauge.end()));
}

// A line on which the user asks to stop once the gauge reaches `stopAt`
// (0: before the transfer starts).
struct StoppingLine : VirtualLine {
  // ticksAtRequest stays -1 until the first request, so a stop is asked for at most once.
  StoppingLine(sim::SimulatedReceiver& r, LinkState& l, int at)
      : VirtualLine(r), link(l), stopAt(at) {}
  void SetGauge(int percent) override {
    VirtualLine::SetGauge(percent);
    // A gauge value at or past stopAt asks for the stop; when Request was already called before
    // the run, no second request follows.
    if (percent >= stopAt && ticksAtRequest < 0) Request();
  }
  void Request() {
    link.StopRequested = true;
    ticksAtRequest = ticks;
  }
  LinkState& link;
  int stopAt;
  int ticksAtRequest = -1;
};

struct StopCase {
  const char* name;
  TransferKind type;
  int stopAt;
};

void PrintTo(const StopCase& c, std::ostream* os) {
  *os << c.name;
}

class StopRequest : public testing::TestWithParam<StopCase> {};

TEST_P(StopRequest, EndsTheTransferWithinATickAndTellsTheReceiver) {
  const StopCase& c = GetParam();
  ReceiverModel receiver(WithData());
  Bytes stored;
  receiver.onStored = [&](bool, const Bytes& data) { stored = data; };
  LinkState link;
  StoppingLine line(receiver, link, c.stopAt);
  // stopAt 0 sets StopRequested before RunTransfer, so the transfer sees the stop from its start.
  if (c.stopAt == 0) line.Request();
  const bool write = c.type == TransferKind::WriteUser || c.type == TransferKind::WriteDefault;
  const bool user = c.type == TransferKind::WriteUser || c.type == TransferKind::ReadUser;
  const Bytes& image = user ? UserImage() : DefaultImage();
  Bytes buffer = write ? image : Bytes(image.size(), 0xA5);
  TransferState transfer;
  transfer.TransferType = c.type;
  SetTransferBuffer(transfer, buffer.data(), int32_t(buffer.size()));

  const TransferEnd end = RunTransfer(link, transfer, line);
  EXPECT_EQ(end, TransferResult::Cancelled);
  line.Settle();

  ASSERT_GE(line.ticksAtRequest, 0);
  // The transfer must end no more than one tick after the stop was asked for.
  EXPECT_LE(line.ticks - line.ticksAtRequest, 1);
  ASSERT_FALSE(line.sent.empty());
  // The last packet sent is PID_STOP_SCENARIO, which tells the receiver the transfer is over; a
  // cancel shows no message.
  EXPECT_EQ(line.sent.back(), BuildCommandPacket(PID_STOP_SCENARIO));
  EXPECT_EQ(end.message, "");
  EXPECT_TRUE(stored.empty());
  EXPECT_FALSE(transfer.DataFromReceiver);
  // A stopped read leaves its destination as it was.
  if (!write && c.type != TransferKind::ReadVersion) {
    EXPECT_EQ(buffer, Bytes(image.size(), 0xA5));
  }
}

// The halfway cases stop once the gauge reaches 50; the others, the version query included, stop
// before the run.
INSTANTIATE_TEST_SUITE_P(
    Transfers, StopRequest,
    testing::Values(StopCase{"WriteUserHalfway", TransferKind::WriteUser, 50},
                    StopCase{"WriteDefaultAtStart", TransferKind::WriteDefault, 0},
                    StopCase{"ReadUserHalfway", TransferKind::ReadUser, 50},
                    StopCase{"ReadDefaultAtStart", TransferKind::ReadDefault, 0},
                    StopCase{"Version", TransferKind::ReadVersion, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WriteTransfer, ProgressCountsTheDataBytesOfTheStream) {
  Exchange x(WithData());
  Bytes image = UserImage();
  ASSERT_EQ(x.Run(TransferKind::WriteUser, image), TransferResult::Completed);
  // Both counters end at the image size, 180,224 bytes, in both directions.
  EXPECT_EQ(x.transfer.BytesDone, int32_t(image.size()));
  EXPECT_EQ(x.transfer.BytesTotal, int32_t(image.size()));
  Bytes back(image.size(), 0);
  ASSERT_EQ(x.Run(TransferKind::ReadUser, back), TransferResult::Completed);
  EXPECT_EQ(x.transfer.BytesDone, int32_t(image.size()));
  EXPECT_EQ(x.transfer.BytesTotal, int32_t(image.size()));
}

TEST(WriteTransfer, LowerSpeedIsKeptForTheNextTransfer) {
  // The Lower fault makes the receiver ask for the lower speed during the write; the later version
  // read keeps that speed, with one speed change in all.
  Exchange x(WithData({{FaultKind::Lower, 2, 1}}));
  Bytes image = UserImage();
  ASSERT_EQ(x.Run(TransferKind::WriteUser, image), TransferResult::Completed);
  Bytes info(96);
  ASSERT_EQ(x.Run(TransferKind::ReadVersion, info), TransferResult::Completed);
  EXPECT_EQ(x.line.baudChanges, std::vector<int32_t>{kLowSpeed});
  EXPECT_EQ(x.link.BaudRate, kLowSpeed);
}

// At two ticks per tenth of a second, 60 ticks is three seconds without an answer.
TEST(WriteTransfer, SilentReceiverTimesOutAfterSixtyTicks) {
  Exchange x(WithData({{FaultKind::Silent, 0, 1}}));
  Bytes image = UserImage();
  EXPECT_EQ(x.Run(TransferKind::WriteUser, image), TransferResult::TimedOut);
  EXPECT_EQ(x.line.ticks, 60);
}

TEST(WriteTransfer, AcknowledgementsOnlyEndThreeSecondsAfterTheLast) {
  Exchange x(WithData({{FaultKind::AckOnly, 0, 1}}));
  Bytes image = UserImage();
  const TransferEnd end = x.Run(TransferKind::WriteUser, image);
  // Acknowledgements at about 0, 1 and 2 s; the wait then runs 60 ticks.
  EXPECT_GT(x.line.Now(), 4950 * VirtualLine::kMs);
  EXPECT_LE(x.line.Now(), 5050 * VirtualLine::kMs);
  EXPECT_EQ(end.message, kTimeOutMessage);
}

// After PID_STOP_SCENARIO the block buffer is gone: whatever the receiver
// asks for afterwards, no block is sent and the speed stays up.
class AnswersAfterStop : public sim::SimulatedReceiver {
 public:
  // The loop body runs at most once, on the first 12 bytes fed. The start request gets PID_REBOOT
  // and the first data packet an acknowledgement. The second data packet gets a stray PID, then an
  // acknowledgement, a negate and a lower-speed request, each delayed by 100.
  std::vector<sim::Answer> Feed(std::span<const uint8_t> bytes) override {
    for (size_t at = 0; at + 12 <= bytes.size(); at = bytes.size()) {
      const int pid = bytes[8] * 256 + bytes[9];
      if (pid == PID_START_UPGRADE) return {{0, BuildCommandPacket(PID_REBOOT)}};
      if (pid == PID_DATA && ++blocks_ == 2)
        return {{0, BuildCommandPacket(sim::kStrayPid)},
                {100, BuildCommandPacket(PID_ACKNOWLEDGE)},
                {100, BuildCommandPacket(PID_NEGATE)},
                {100, BuildCommandPacket(PID_LOWER_SPEED)}};
      if (pid == PID_DATA) return {{0, BuildCommandPacket(PID_ACKNOWLEDGE)}};
    }
    return {};
  }

 private:
  int blocks_ = 0;
};

TEST(WriteTransfer, NothingIsSentFromAReleasedBlock) {
  AnswersAfterStop receiver;
  VirtualLine line(receiver);
  LinkState link;
  TransferState transfer;
  Bytes image = UserImage();
  SetTransferBuffer(transfer, image.data(), int32_t(image.size()));
  // WriteTransfer is called directly; the stray answer after the second block stops it, and none
  // of the later answers may bring another block.
  const TransferEnd end = WriteTransfer(link, transfer, line, TransferKind::WriteUser);
  EXPECT_EQ(end, TransferResult::Stopped);
  EXPECT_EQ(CountSent(line, PID_DATA), 2);
  EXPECT_EQ(CountSent(line, PID_STOP_SCENARIO), 1);
  // The one recorded speed change is to kHighSpeed; the later PID_LOWER_SPEED must not add
  // another.
  EXPECT_EQ(line.baudChanges, std::vector<int32_t>{kHighSpeed});
  EXPECT_EQ(end.message, kTimeOutMessage);
}

// A receiver that sends a hand-made stream: START_UPGRADE, then one block
// per acknowledgement, then PID_TRANSFER_END.
class StreamReceiver : public sim::SimulatedReceiver {
 public:
  explicit StreamReceiver(std::vector<Bytes> blocks) : blocks_(std::move(blocks)) {}
  std::vector<sim::Answer> Feed(std::span<const uint8_t> bytes) override {
    // Fewer than 12 bytes hold no PID, so nothing is answered.
    if (bytes.size() < 12) return {};
    const int pid = bytes[8] * 256 + bytes[9];
    if (pid == PID_READ_USER || pid == PID_READ_DEFAULT)
      return {{0, BuildCommandPacket(PID_START_UPGRADE)}, {0, BuildDataPacket(blocks_[0])}};
    if (pid != PID_ACKNOWLEDGE || ended_) return {};
    // next_ starts at 0, the block sent with START_UPGRADE, so each acknowledgement sends the
    // following block until the list runs out; after PID_TRANSFER_END, acknowledgements get no
    // answer.
    if (++next_ < blocks_.size()) return {{0, BuildDataPacket(blocks_[next_])}};
    ended_ = true;
    return {{0, BuildCommandPacket(PID_TRANSFER_END)}};
  }

 private:
  std::vector<Bytes> blocks_;
  size_t next_ = 0;
  bool ended_ = false;
};

// s fills the first four bytes, high byte first, and the rest is 0x11: SizeThen(0x2C000, 4096)
// gives 4,100 bytes starting 00 02 C0 00.
Bytes SizeThen(uint32_t s, size_t dataBytes) {
  Bytes b(4 + dataBytes, 0x11);
  for (size_t i = 0; i < 4; ++i) b[i] = uint8_t(s >> (24 - 8 * i));
  return b;
}

struct UnusableStream {
  const char* name;
  int32_t destination;
  std::vector<Bytes> blocks;
  const char* message;
};

void PrintTo(const UnusableStream& s, std::ostream* os) {
  *os << s.name;
}

class ReadOfUnusableStream : public testing::TestWithParam<UnusableStream> {};

// Every unusable stream must leave the 0xA5 buffer untouched, leave DataFromReceiver unset and
// tell the receiver to stop exactly once.
TEST_P(ReadOfUnusableStream, FailsCleanly) {
  const UnusableStream& c = GetParam();
  StreamReceiver receiver(c.blocks);
  VirtualLine line(receiver);
  LinkState link;
  TransferState transfer;
  Bytes buffer(size_t(c.destination), 0xA5);
  SetTransferBuffer(transfer, buffer.data(), c.destination);
  const TransferEnd end = ReadTransfer(link, transfer, line, TransferKind::ReadUser);
  EXPECT_EQ(end, TransferResult::Unusable);
  EXPECT_FALSE(transfer.DataFromReceiver);
  EXPECT_EQ(buffer, Bytes(size_t(c.destination), 0xA5));
  EXPECT_EQ(end.message, c.message);
  EXPECT_EQ(CountSent(line, PID_STOP_SCENARIO), 1);
}

// The first block carries the size and 4,096 data bytes; each later block is 4,096 bytes filled
// with its index.
std::vector<Bytes> Blocks(uint32_t s, int count) {
  std::vector<Bytes> blocks = {SizeThen(s, 4096)};
  for (int i = 1; i < count; ++i) blocks.push_back(Bytes(4096, uint8_t(i)));
  return blocks;
}

// 0x2C000 is 180,224, more than a 65,536-byte destination. 0x3F000 is 258,048, more than 204,284,
// which is 204,288 less the 4 size bytes. Ten blocks deliver 4,096 + 9 × 4,096 = 40,960 data
// bytes. 52 blocks send 4,100 + 51 × 4,096 = 212,996 bytes, past 204,288. A two-byte first block
// holds no full size and counts as no data.
INSTANTIATE_TEST_SUITE_P(
    Streams, ReadOfUnusableStream,
    testing::Values(
        UnusableStream{"SizeZero", 0x2C000, Blocks(0, 2),
                       "Data from receiver unusable: the receiver announced no data."},
        UnusableStream{"NoSizeInTheFirstBlock",
                       0x2C000,
                       {{0, 0}},
                       "Data from receiver unusable: the receiver announced no data."},
        UnusableStream{"LargerThanTheDestination", kDefaultDataBufferSize, Blocks(0x2C000, 2),
                       "Data from receiver unusable: the receiver announced 180224 bytes, at most "
                       "65536 fit."},
        UnusableStream{"LargerThanTheStreamBuffer", 0x40000, Blocks(0x3F000, 2),
                       "Data from receiver unusable: the receiver announced 258048 bytes, at most "
                       "204284 fit."},
        UnusableStream{"FewerBytesThanAnnounced", 0x2C000, Blocks(0x2C000, 10),
                       "Data from receiver incomplete: 40960 of 180224 bytes received."},
        UnusableStream{"MoreBlocksThanTheStreamBufferHolds", 0x2C000, Blocks(0x2C000, 52),
                       "Data from receiver unusable: more than 204288 bytes sent."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadTransfer, SilentReceiverTimesOutAfterAHundredTicks) {
  Exchange x(WithData({{FaultKind::Silent, 0, 1}}));
  Bytes buffer(0x2C000);
  EXPECT_EQ(x.Run(TransferKind::ReadUser, buffer), TransferResult::TimedOut);
  // A read waits 100 ticks, five seconds, where a write waits 60.
  EXPECT_EQ(x.line.ticks, 100);
}

TEST(ReadTransfer, ShortStreamFillsItsStartOnly) {
  ReceiverSetup setup;
  // 0x1C000 is 114,688 bytes, less than the 180,224-byte buffer: only that start is written,
  // ReceivedSize reports it, and the byte just past it keeps its 0xA5.
  setup.userData = RandomBytes(0x1C000, 3);
  Exchange x(setup);
  Bytes buffer(0x2C000, 0xA5);
  ASSERT_EQ(x.Run(TransferKind::ReadUser, buffer), TransferResult::Completed);
  EXPECT_EQ(x.transfer.ReceivedSize, 0x1C000);
  EXPECT_TRUE(std::equal(setup.userData.begin(), setup.userData.end(), buffer.begin()));
  EXPECT_EQ(buffer[0x1C000], 0xA5);
}

TEST(VersionTransfer, ReadsTheInformationBlock) {
  // The 96-byte block comes in pieces of 96, 40 or 1 bytes, so 1, 3 or 96 packets; (96 + chunk -
  // 1) / chunk rounds up.
  for (int chunk : {96, 40, 1}) {
    ReceiverSetup setup;
    setup.info = sim::MakeInfoBlock("SA0705", "1.6");
    setup.infoChunk = chunk;
    Exchange x(setup);
    Bytes info(96, 0xA5);
    ASSERT_EQ(x.Run(TransferKind::ReadVersion, info), TransferResult::Completed) << chunk;
    EXPECT_TRUE(x.transfer.DataFromReceiver);
    EXPECT_EQ(info, Bytes(setup.info.begin(), setup.info.end()));
    EXPECT_EQ(CountOf(x.line.trace, "\n pack_received OK....... "), (96 + chunk - 1) / chunk);
  }
}

TEST(VersionTransfer, RebootPausesSevenSecondsThenAsksAgain) {
  Exchange x(WithData({{FaultKind::RebootInfo, 0, 1}}));
  Bytes info(96);
  ASSERT_EQ(x.Run(TransferKind::ReadVersion, info), TransferResult::Completed);
  // After PID_REBOOT in answer to the query, the PC pauses exactly seven seconds and asks once
  // more.
  EXPECT_EQ(x.line.paused, 7000 * VirtualLine::kMs);
  EXPECT_EQ(CountSent(x.line, PID_REQ_INFO), 2);
  EXPECT_NE(x.line.trace.find("\n PID_REBOOT \n &&&&&&&&&&&&&&&&&&&&&& "), std::string::npos);
}

TEST(VersionTransfer, UnansweredQueryEndsAfterTenSeconds) {
  Exchange x(WithData({{FaultKind::Silent, 0, 1}}));
  Bytes info(96, 0xA5);
  const TransferEnd end = x.Run(TransferKind::ReadVersion, info);
  EXPECT_EQ(end, TransferResult::TimedOut);
  EXPECT_FALSE(x.transfer.DataFromReceiver);
  // Each of the kVersionRequestLimit queries waits 2 × kVersionTimeout ticks and logs one
  // time-out.
  EXPECT_EQ(CountSent(x.line, PID_REQ_INFO), kVersionRequestLimit);
  EXPECT_EQ(x.line.ticks, kVersionRequestLimit * 2 * kVersionTimeout);
  EXPECT_EQ(end.message, kTimeOutMessage);
  EXPECT_EQ(CountOf(x.line.trace, "TIME OUT \n"), kVersionRequestLimit);
}

// A receiver that answers the information request with its own script.
class InfoScript : public sim::SimulatedReceiver {
 public:
  explicit InfoScript(std::vector<sim::Answer> answers) : answers_(std::move(answers)) {}
  std::vector<sim::Answer> Feed(std::span<const uint8_t> bytes) override {
    // Answers only the first information request, with the whole script at once.
    if (bytes.size() < 12 || bytes[9] != PID_REQ_INFO || answered_) return {};
    answered_ = true;
    return answers_;
  }

 private:
  std::vector<sim::Answer> answers_;
  bool answered_ = false;
};

TEST(VersionTransfer, KeepsWithinTheInformationBlock) {
  InfoScript receiver({{0, BuildDataPacket(Bytes(90, 1))},
                       {0, BuildDataPacket(Bytes(90, 2))},
                       {0, BuildDataPacket(Bytes(7000, 3))},
                       {0, BuildCommandPacket(PID_TERM_REQ_INFO_ALT)}});
  VirtualLine line(receiver);
  LinkState link;
  TransferState transfer;
  Bytes info(100, 0xA5);
  // The buffer is 100 bytes but the transfer is told 96, so bytes 96 to 99 show any write past the
  // block.
  SetTransferBuffer(transfer, info.data(), 96);
  EXPECT_EQ(VersionTransfer(link, transfer, line), TransferResult::Completed);
  // Expected: the first packet's 90 bytes, 6 from the second, nothing from the 7,000-byte third,
  // and the 4 guard bytes still 0xA5; PID_TERM_REQ_INFO_ALT then ends the query.
  Bytes expected(90, 1);
  expected.resize(96, 2);
  expected.resize(100, 0xA5);
  EXPECT_EQ(info, expected);
}

TEST(VersionTransfer, AnImmediateEndLeavesTheBlockZero) {
  InfoScript receiver({{0, BuildCommandPacket(PID_TERM_REQ_INFO)}});
  VirtualLine line(receiver);
  LinkState link;
  TransferState transfer;
  Bytes info(96, 0xA5);
  SetTransferBuffer(transfer, info.data(), 96);
  EXPECT_EQ(VersionTransfer(link, transfer, line), TransferResult::Completed);
  // An end with no data still completes, sets DataFromReceiver and leaves all 96 bytes zero.
  EXPECT_EQ(info, Bytes(96, 0));
  EXPECT_TRUE(transfer.DataFromReceiver);
}

TEST(VersionTransfer, EndlessChatterEndsTheQuery) {
  // 400 acknowledgements, 10 apart, never bring data or an end, so the query must give up by
  // itself.
  std::vector<sim::Answer> chatter(400, {10, BuildCommandPacket(PID_ACKNOWLEDGE)});
  InfoScript receiver(chatter);
  VirtualLine line(receiver);
  LinkState link;
  TransferState transfer;
  Bytes info(96);
  SetTransferBuffer(transfer, info.data(), 96);
  const TransferEnd end = VersionTransfer(link, transfer, line);
  EXPECT_EQ(end, TransferResult::TimedOut);
  EXPECT_EQ(end.message, kTimeOutMessage);
}

}  // namespace
}  // namespace vantor::test

namespace vantor::test {
namespace {

// A receiver that mostly answers as a receiver would, with noise mixed in:
// random bytes, packets with random PIDs and lengths, cut and damaged
// packets, blocks announcing random sizes, at random moments. It falls
// silent after a while, so even a transfer that never gave up would end.
class NoisyReceiver : public sim::SimulatedReceiver {
 public:
  // Each seed gives a repeatable run.
  explicit NoisyReceiver(unsigned seed) : gen_(seed) {}
  std::vector<sim::Answer> Feed(std::span<const uint8_t> bytes) override {
    // After kFeedLimit feeds it answers nothing, so every run ends; the test checks the limit was
    // never reached.
    if (++feeds > kFeedLimit) return {};
    std::vector<sim::Answer> out;
    const int pid = bytes.size() >= 12 ? bytes[8] * 256 + bytes[9] : -1;
    // Pick(0, 4) > 0 answers properly four times in five: a read request gets PID_START_UPGRADE, a
    // start gets PID_REBOOT, and a data packet an acknowledgement. Reads, acknowledgements,
    // negates and info requests also get a stream block.
    if (Pick(0, 4) > 0) {
      if (pid == PID_READ_USER || pid == PID_READ_DEFAULT)
        out.push_back({0, BuildCommandPacket(PID_START_UPGRADE)});
      if (pid == PID_START_UPGRADE) out.push_back({0, BuildCommandPacket(PID_REBOOT)});
      if (pid == PID_DATA) out.push_back({Pick(0, 50), BuildCommandPacket(PID_ACKNOWLEDGE)});
      if (pid == PID_READ_USER || pid == PID_READ_DEFAULT || pid == PID_ACKNOWLEDGE ||
          pid == PID_NEGATE || pid == PID_REQ_INFO)
        out.push_back({Pick(0, 50), Block()});
    }
    // One feed in three adds noise, delayed up to 100 three times in four and up to 1,500
    // otherwise.
    if (Pick(0, 2) == 0) out.push_back({Pick(0, 3) > 0 ? Pick(0, 100) : Pick(0, 1500), Noise()});
    return out;
  }
  static constexpr int kFeedLimit = 5000;
  int feeds = 0;

 private:
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }
  // A block of a stream: mostly of the size a user-data image has.
  Bytes Block() {
    // A block is 1 to 4,100 bytes of one value; three in four announce 0x2C000 in their first four
    // bytes, the rest a random size up to 0x7FFFFFFF, and blocks under 4 bytes hold only part of
    // it.
    Bytes data(size_t(Pick(1, 4100)), uint8_t(Pick(0, 255)));
    const uint32_t size = Pick(0, 3) > 0 ? 0x2C000 : uint32_t(Pick(0, 0x7FFFFFFF));
    for (size_t i = 0; i < 4 && i < data.size(); ++i) data[i] = uint8_t(size >> (24 - 8 * i));
    return BuildDataPacket(data);
  }
  Bytes Noise() {
    static const uint16_t kPids[] = {PID_ACKNOWLEDGE, PID_NEGATE,        PID_REBOOT,
                                     PID_DATA,        PID_START_UPGRADE, PID_TRANSFER_END,
                                     PID_LOWER_SPEED, PID_TERM_REQ_INFO, 0x7777};
    Bytes b;
    // Four kinds of noise: random bytes, a command header with a random length, a data packet of
    // up to 9,000 bytes that may be damaged in the middle or cut short, and a plain command
    // packet; kPids has nine entries, hence Pick(0, 8).
    switch (Pick(0, 3)) {
      case 0:
        b.resize(size_t(Pick(1, 300)));
        for (auto& x : b) x = uint8_t(Pick(0, 255));
        return b;
      case 1:
        b = BuildCommandPacket(kPids[Pick(0, 8)]);
        b[10] = uint8_t(Pick(0, 255));
        b[11] = uint8_t(Pick(0, 255));
        return b;
      case 2:
        b = BuildDataPacket(Bytes(size_t(Pick(0, 9000)), uint8_t(Pick(0, 255))));
        if (Pick(0, 1)) b[b.size() / 2] ^= 0x40;
        // A cut keeps at least one byte, so a cut packet is never empty.
        if (Pick(0, 1)) b.resize(size_t(Pick(1, int(b.size()))));
        return b;
      default:
        return BuildCommandPacket(kPids[Pick(0, 8)]);
    }
  }
  std::mt19937 gen_;
};

TEST(TransfersUnderNoise, EndByThemselvesAndStayInsideTheirBuffers) {
  // 40 seeds times four transfer kinds make 160 runs, each with a new receiver, line and state.
  for (unsigned seed = 1; seed <= 40; ++seed) {
    for (TransferKind type : {TransferKind::ReadUser, TransferKind::ReadDefault,
                              TransferKind::WriteUser, TransferKind::ReadVersion}) {
      NoisyReceiver receiver(seed);
      VirtualLine line(receiver);
      LinkState link;
      TransferState transfer;
      transfer.TransferType = type;
      const int32_t size = type == TransferKind::ReadVersion   ? 96
                           : type == TransferKind::ReadDefault ? kDefaultDataBufferSize
                                                               : 0x2C000;
      // 64 guard bytes of 0xA5 follow the part the transfer is given, to catch writes past its
      // end.
      Bytes buffer(size_t(size) + 64, 0xA5);
      SetTransferBuffer(transfer, buffer.data(), size);
      const TransferEnd result = RunTransfer(link, transfer, line);
      SCOPED_TRACE(testing::Message() << "seed " << seed << " type " << TransferCaption(type));
      EXPECT_LT(receiver.feeds, NoisyReceiver::kFeedLimit) << "the transfer did not give up";
      EXPECT_LE(link.ReceiveCount, kReceiveBufferSize);
      EXPECT_TRUE(
          std::all_of(buffer.begin() + size, buffer.end(), [](uint8_t b) { return b == 0xA5; }));
      // A read or version query that did not complete must not claim data from the receiver;
      // writes are left out of this check.
      if (type != TransferKind::WriteUser && !(result == TransferResult::Completed)) {
        EXPECT_FALSE(transfer.DataFromReceiver);
      }
    }
  }
}

}  // namespace
}  // namespace vantor::test
