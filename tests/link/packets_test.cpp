/*
 * Checks the packet layer. Each packet starts with a 12-byte header: a fixed sync, the PID in
 * bytes 8 and 9 and a big-endian length in bytes 10 and 11, and data packets add the payload and a
 * 4-byte CRC. ReceivePacket reads packets from the link's receive buffer and returns the PID or a
 * PacketError for each kind of malformed input. WaitForBytes timing and the receive buffer's
 * bounds are checked too.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "link/packets.h"
#include "step_host.h"

namespace vantor::test {
namespace {

using enum PacketError;

using Bytes = std::vector<uint8_t>;

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

Bytes Abc() {
  return {'a', 'b', 'c'};
}

Bytes Slice(const Bytes& b, size_t from, size_t to) {
  return Bytes(b.begin() + long(from), b.begin() + long(to));
}

TEST(PacketBytes, CommandPacketIsTwelveBytesWithLengthZero) {
  EXPECT_EQ(BuildCommandPacket(PID_REQ_INFO),
            (Bytes{0x5A, 0x6F, 0x72, 0x61, 0x52, 0x6F, 0x5A, 0x69, 0x00, 0x10, 0x00, 0x00}));
}

TEST(PacketBytes, DataPacketCarriesLengthAndBigEndianCrc) {
  // The length field counts payload plus CRC: "abc" gives 3 + 4 = 7, and the 19 bytes are 12 of
  // header, 3 of payload and 4 of CRC.
  EXPECT_EQ(BuildDataPacket(Abc()),
            (Bytes{0x5A, 0x6F, 0x72, 0x61, 0x52, 0x6F, 0x5A, 0x69, 0x00, 0x30, 0x00, 0x07, 0x61,
                   0x62, 0x63, 0x35, 0x24, 0x41, 0xC2}));
  // 4,100 payload bytes give 4,116 bytes in all and a length of 4,104, 0x1008, with the high byte
  // first.
  const Bytes big = BuildDataPacket(Bytes(4100, 0x5A));
  EXPECT_EQ(big.size(), 4116u);
  EXPECT_EQ(big[10], 0x10);
  EXPECT_EQ(big[11], 0x08);
}

TEST(PacketBytes, SendDataSendsOnePieceAndRefusesWhatLenCannotHold) {
  StepHost host;
  EXPECT_TRUE(SendData(host, Abc()));
  // 65,532 bytes plus 4 CRC bytes would need a length of 65,536, one past what 16 bits hold, so
  // nothing is sent.
  EXPECT_FALSE(SendData(host, Bytes(65532)));
  ASSERT_EQ(host.sent.size(), 1u);
  EXPECT_EQ(host.sent[0], BuildDataPacket(Abc()));
}

struct ReceiveCase {
  const char* name;
  std::map<int, Bytes> arrivals;
  PacketResult result;
  int outLen;        // -1: not written
  int leftInBuffer;  // bytes still buffered afterwards
};

class ReceiveResult : public testing::TestWithParam<ReceiveCase> {};

TEST_P(ReceiveResult, EachMalformedInputHasItsCode) {
  const ReceiveCase& c = GetParam();
  LinkState link;
  StepHost host;
  host.arrivals = c.arrivals;
  Bytes dst(16, 0xEE);
  int outLen = -1;
  // dst is filled with 0xEE beforehand, so any copy made on an error would show; 8 is the time
  // allowed for the packet.
  EXPECT_EQ(ReceivePacket(link, host, {dst.data(), int(dst.size()), &outLen}, 8), c.result);
  EXPECT_EQ(outLen, c.outLen);
  EXPECT_EQ(link.ReceiveCount, c.leftInBuffer);
  if (c.result != PID_DATA) {
    EXPECT_EQ(dst, Bytes(16, 0xEE)) << "nothing copied on an error";
  }
}

// A command packet with its length overwritten, so a header can announce bytes that follow or
// never arrive.
Bytes Header(uint16_t pid, uint16_t len) {
  Bytes h = BuildCommandPacket(pid);
  h[10] = uint8_t(len >> 8);
  h[11] = uint8_t(len);
  return h;
}

Bytes DamagedAbc() {
  Bytes p = BuildDataPacket(Abc());
  // Flipping one payload bit leaves sync and length intact, so only the CRC check can catch it.
  p[13] ^= 0x01;
  return p;
}

Bytes BadSync() {
  Bytes p = BuildCommandPacket(PID_ACKNOWLEDGE);
  // Only the first packet's sync is broken; ReceivePacket drops those 12 bytes and leaves the good
  // packet after them buffered.
  p[0] = 'z';
  return Concat({p, BuildCommandPacket(PID_ACKNOWLEDGE)});
}

// Arrivals are keyed by tick. "PayloadStops" cuts a 19-byte data packet to 17, so the header is
// taken and its 5 remaining bytes stay buffered. "ElevenBytes" is one byte short of a header and
// times out with all 11 kept. A length below 4 cannot hold the CRC. 17 data bytes overflow the
// 16-byte destination.
INSTANTIATE_TEST_SUITE_P(
    Packets, ReceiveResult,
    testing::Values(
        ReceiveCase{"Command", {{0, BuildCommandPacket(PID_REBOOT)}}, PID_REBOOT, -1, 0},
        ReceiveCase{"CommandWithLengthLeavesTheRest",
                    {{0, Concat({Header(PID_ACKNOWLEDGE, 3), Abc()})}},
                    PID_ACKNOWLEDGE,
                    -1,
                    3},
        ReceiveCase{"Data", {{0, BuildDataPacket(Abc())}}, PID_DATA, 3, 0},
        ReceiveCase{"HeaderInPieces",
                    {{0, Slice(BuildCommandPacket(PID_REBOOT), 0, 5)},
                     {4, Slice(BuildCommandPacket(PID_REBOOT), 5, 12)}},
                    PID_REBOOT,
                    -1,
                    0},
        ReceiveCase{"NoHeader", {}, PACK_ERR_TIMEOUT, -1, 0},
        ReceiveCase{"ElevenBytes", {{0, Bytes(11, 'Z')}}, PACK_ERR_TIMEOUT, -1, 11},
        ReceiveCase{"BadSyncTakesTwelveBytesOnly", {{0, BadSync()}}, PACK_ERR_SYNC, -1, 12},
        ReceiveCase{"CrcMismatch", {{0, DamagedAbc()}}, PACK_ERR_CRC, -1, 0},
        ReceiveCase{
            "LenBelowFour", {{0, Concat({Header(PID_DATA, 3), Abc()})}}, PACK_ERR_LEN, -1, 0},
        ReceiveCase{"LenZero", {{0, Header(PID_DATA, 0)}}, PACK_ERR_LEN, -1, 0},
        ReceiveCase{
            "PayloadStops", {{0, Slice(BuildDataPacket(Abc()), 0, 17)}}, PACK_ERR_LEN, -1, 5},
        ReceiveCase{
            "PayloadLongerThanTheBuffer", {{0, Header(PID_DATA, 9000)}}, PACK_ERR_LEN, -1, 0},
        ReceiveCase{"DataLongerThanTheDestination",
                    {{0, BuildDataPacket(Bytes(17, 1))}},
                    PACK_ERR_MEMORY,
                    -1,
                    0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReceivePacket, OutputsMayBeAbsent) {
  LinkState link;
  StepHost host;
  host.arrivals = {{0, Concat({BuildDataPacket(Abc()), BuildDataPacket(Abc())})}};
  // Without outputs the data packet is still consumed and PID_DATA returned; with a null
  // destination only the length, 3, is written.
  EXPECT_EQ(ReceivePacket(link, host, {}, 8), PID_DATA);
  int n = 0;
  EXPECT_EQ(ReceivePacket(link, host, {nullptr, 0, &n}, 8), PID_DATA);
  EXPECT_EQ(n, 3);
}

TEST(WaitForBytes, GivesUpAfterTwoTicksPerTenthOfASecond) {
  for (int t : {8, 30}) {
    LinkState link;
    StepHost host;
    uint8_t dst[4];
    EXPECT_FALSE(WaitForBytes(link, host, dst, 4, t));
    // t is in tenths of a second, so t = 8 pumps the host 16 times before giving up.
    EXPECT_EQ(host.pumps, 2 * t) << "t=" << t;
  }
}

TEST(WaitForBytes, BytesArrivingWithTheLastTickStillCount) {
  LinkState link;
  StepHost host;
  // With t = 8 the last pump is tick 15, so bytes arriving then still count, while those at tick
  // 16 come too late.
  host.arrivals = {{15, {1, 2, 3, 4}}};
  uint8_t dst[4] = {};
  EXPECT_TRUE(WaitForBytes(link, host, dst, 4, 8));
  EXPECT_EQ(dst[3], 4);

  StepHost late;
  late.arrivals = {{16, {1, 2, 3, 4}}};
  EXPECT_FALSE(WaitForBytes(link, late, dst, 4, 8));
}

TEST(ReceiveBuffer, TakesFromTheFrontAndNeverGrowsPastItsEnd) {
  LinkState link;
  StepHost host;
  Bytes many(kReceiveBufferSize + 100);
  std::iota(many.begin(), many.end(), uint8_t(0));
  // The buffer keeps the first kReceiveBufferSize bytes, drops the rest and writes the dropped
  // count to the trace.
  Comm1ReceiveData(link, host, many);
  EXPECT_EQ(link.ReceiveCount, kReceiveBufferSize);
  EXPECT_NE(host.trace.find("100 bytes dropped"), std::string::npos);

  uint8_t two[2];
  // TakeReceived copies from the front and moves the rest down: after bytes 0 and 1 are taken,
  // byte 2 sits at index 0.
  EXPECT_EQ(TakeReceived(link, two, 2), 2);
  EXPECT_EQ(two[1], 1);
  EXPECT_EQ(link.ReceiveBuffer[0], 2);
  EXPECT_EQ(link.ReceiveCount, kReceiveBufferSize - 2);
  ClearReceived(link, host);
  // After ClearReceived nothing is left, so taking returns 0.
  EXPECT_EQ(TakeReceived(link, two, 2), 0);
}

}  // namespace
}  // namespace vantor::test
