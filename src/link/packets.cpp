/*
 * Frames and unframes packets of the receiver link. Each starts with a 12-byte header of eight
 * sync bytes, a big-endian PID and a big-endian length. A data packet follows it with the data and
 * a big-endian CRC32 of that data. Received bytes flow from the host's PumpEvents through
 * Comm1ReceiveData into LinkState::ReceiveBuffer. ReceivePacket waits on that buffer and takes
 * bytes from its front. WaitForCount sets TimeoutTicks before each wait and Timer1Tick lowers it,
 * so a wait ends when enough bytes arrive, when the host has delivered enough ticks, or on a stop
 * request.
 */
#include "link/packets.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <string>

#include "image/block_crc32.h"

namespace vantor {

using enum PacketError;

namespace {

void PutHeader(uint8_t* p, uint16_t pid, uint16_t len) {
  std::memcpy(p, kPacketSync, sizeof kPacketSync);
  p[8] = uint8_t(pid >> 8);
  p[9] = uint8_t(pid);
  p[10] = uint8_t(len >> 8);
  p[11] = uint8_t(len);
}

uint32_t ReadBe32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// The 16-bit length field also counts the CRC, so the data may take at most 65535 - 4 = 65531
// bytes.
constexpr int kMaxDataBytes = 0xFFFF - int(kPacketCrcSize);

// Waits until at least len bytes are buffered; false when the time-out ran
// out first. The count is tested before the counter, so bytes completing the
// amount in the pass of the last tick still count.
bool WaitForCount(LinkState& link, LinkHost& host, int len, int t) {
  // t is in tenths of a second and a tick is 50 ms, so t = 30 gives 60 ticks, three seconds.
  link.TimeoutTicks = 2 * t;
  while (link.ReceiveCount < len) {
    if (link.TimeoutTicks <= 0 || link.StopRequested) return false;
    host.PumpEvents(link);
  }
  return true;
}

}  // namespace

std::vector<uint8_t> BuildCommandPacket(uint16_t pid) {
  std::vector<uint8_t> packet(kPacketHeaderSize);
  PutHeader(packet.data(), pid, 0);
  return packet;
}

std::vector<uint8_t> BuildDataPacket(std::span<const uint8_t> data) {
  const size_t n = data.size();
  std::vector<uint8_t> packet(n + kPacketHeaderSize + kPacketCrcSize);
  // The length covers data and CRC but not the header: 10 data bytes give a length of 14.
  PutHeader(packet.data(), PID_DATA, uint16_t(n + kPacketCrcSize));
  if (n > 0) std::memcpy(packet.data() + kPacketHeaderSize, data.data(), n);
  const uint32_t crc = BlockCrc32(data.data(), int32_t(n));
  uint8_t* tail = packet.data() + kPacketHeaderSize + n;
  // The CRC is written most significant byte first, the order ReadBe32 expects on receive.
  for (int i = 0; i < 4; ++i) tail[i] = uint8_t(crc >> (24 - 8 * i));
  return packet;
}

void SendBytes(LinkHost& host, std::span<const uint8_t> bytes) {
  host.SendBytes(bytes);
}

void SendCommand(LinkHost& host, uint16_t pid) {
  SendBytes(host, BuildCommandPacket(pid));
}

bool SendData(LinkHost& host, std::span<const uint8_t> data) {
  // Checked before building so the uint16_t length in BuildDataPacket cannot wrap.
  if (data.size() > size_t(kMaxDataBytes)) return false;
  try {
    SendBytes(host, BuildDataPacket(data));
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void Comm1ReceiveData(LinkState& link, LinkHost& host, std::span<const uint8_t> bytes) {
  // Bytes are kept only up to the buffer's end. With 8190 bytes held, a 5-byte delivery stores 2
  // and drops 3.
  const size_t room = size_t(kReceiveBufferSize - link.ReceiveCount);
  const size_t taken = std::min(room, bytes.size());
  if (taken > 0) std::memcpy(link.ReceiveBuffer.data() + link.ReceiveCount, bytes.data(), taken);
  link.ReceiveCount += int32_t(taken);
  if (taken < bytes.size())
    host.Trace("receive buffer full: " + std::to_string(bytes.size() - taken) + " bytes dropped\n");
}

void Timer1Tick(LinkState& link) {
  if (link.TimeoutTicks > 0) --link.TimeoutTicks;
}

int TakeReceived(LinkState& link, uint8_t* dst, int len) {
  // A negative len, or one above what is held, is clamped, so the result is the count actually
  // moved.
  const int n = std::clamp(len, 0, int(link.ReceiveCount));
  if (n == 0) return 0;
  std::memcpy(dst, link.ReceiveBuffer.data(), size_t(n));
  // The remaining bytes shift to the front, so the next take starts again at index 0.
  std::memmove(link.ReceiveBuffer.data(), link.ReceiveBuffer.data() + n,
               size_t(link.ReceiveCount - n));
  link.ReceiveCount -= n;
  return n;
}

void ClearReceived(LinkState& link, LinkHost& host) {
  host.DiscardUndelivered();
  link.ReceiveCount = 0;
}

bool WaitForBytes(LinkState& link, LinkHost& host, uint8_t* dst, int len, int t) {
  if (!WaitForCount(link, host, len, t)) return false;
  TakeReceived(link, dst, len);
  return true;
}

PacketResult ReceivePacket(LinkState& link, LinkHost& host, PacketDestination dst, int t) {
  std::array<uint8_t, kPacketHeaderSize> header{};
  const bool complete = WaitForBytes(link, host, header.data(), int(header.size()), t);
  // A stop also makes the wait fail, so it is checked before the time-out to be reported as such.
  if (link.StopRequested) return PACK_ERR_STOPPED;
  if (!complete) return PACK_ERR_TIMEOUT;
  if (std::memcmp(header.data(), kPacketSync, sizeof kPacketSync) != 0) return PACK_ERR_SYNC;
  const auto pid = uint16_t(header[8] * 256 + header[9]);
  // A command packet carries no payload, so its PID is returned without looking at the length
  // field.
  if (pid != PID_DATA) return pid;

  // A payload longer than the receive buffer can never be complete.
  const int len = header[10] * 256 + header[11];
  if (len > kReceiveBufferSize) {
    // This wait can only end by time-out or stop, since len exceeds what the buffer can hold. It
    // still lets a stop be reported as PACK_ERR_STOPPED.
    WaitForCount(link, host, len, t);
    return link.StopRequested ? PACK_ERR_STOPPED : PACK_ERR_LEN;
  }
  std::array<uint8_t, kReceiveBufferSize> area;
  const bool whole = WaitForBytes(link, host, area.data(), len, t);
  if (link.StopRequested) return PACK_ERR_STOPPED;
  if (!whole) return PACK_ERR_LEN;
  // A length below 4 cannot hold the CRC. Otherwise n is the data length: a length of 14 gives 10
  // data bytes with the CRC in area[10..13].
  if (len < int(kPacketCrcSize)) return PACK_ERR_LEN;
  const int n = len - int(kPacketCrcSize);
  if (ReadBe32(area.data() + n) != BlockCrc32(area.data(), n)) return PACK_ERR_CRC;
  if (dst.data != nullptr) {
    // A packet too large for the destination has already left the receive buffer, so its data is
    // lost.
    if (n > dst.capacity) return PACK_ERR_MEMORY;
    std::memcpy(dst.data, area.data(), size_t(n));
  }
  if (dst.outLen != nullptr) *dst.outLen = n;
  return PID_DATA;
}

}  // namespace vantor
