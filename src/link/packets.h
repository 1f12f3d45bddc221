#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "link/link_host.h"
#include "link/link_state.h"

namespace vantor {

inline constexpr char kPacketSync[8] = {'Z', 'o', 'r', 'a', 'R', 'o', 'Z', 'i'};

// Why ReceivePacket brought no valid packet; the values are the link's
// negative result codes.
enum class PacketError : int8_t {
  PACK_ERR_MEMORY = -1,
  PACK_ERR_CRC = -2,
  PACK_ERR_LEN = -3,
  PACK_ERR_TIMEOUT = -4,
  PACK_ERR_SYNC = -5,
  // Not from the line: the wait ended because LinkState::StopRequested is set.
  PACK_ERR_STOPPED = -6,
};

// What ReceivePacket brought: the PID of a valid packet, or a PacketError
// (kept as the link's code: the PID, or the negative error code).
class PacketResult {
 public:
  constexpr PacketResult(uint16_t pid) : code_(pid) {}
  constexpr PacketResult(PacketError error) : code_(int32_t(error)) {}

  friend constexpr bool operator==(PacketResult, PacketResult) = default;

 private:
  int32_t code_;
};

// The 12 bytes of a command packet.
std::vector<uint8_t> BuildCommandPacket(uint16_t pid);
// The n + 16 bytes of a data packet around n data bytes (n at most 65531).
std::vector<uint8_t> BuildDataPacket(std::span<const uint8_t> data);

void SendBytes(LinkHost& host, std::span<const uint8_t> bytes);
void SendCommand(LinkHost& host, uint16_t pid);
// False when the packet cannot be built (nothing is sent then).
bool SendData(LinkHost& host, std::span<const uint8_t> data);

// The serial component's receive event: appends the bytes to ReceiveBuffer.
// Bytes that do not fit are dropped (and traced); the packet checks then
// see a damaged packet.
void Comm1ReceiveData(LinkState& link, LinkHost& host, std::span<const uint8_t> bytes);
// One tick of the 50 ms timer.
void Timer1Tick(LinkState& link);

// Moves up to len bytes from the front of ReceiveBuffer to dst.
int TakeReceived(LinkState& link, uint8_t* dst, int len);
// Drops everything received so far, including bytes the serial component
// holds but has not delivered yet.
void ClearReceived(LinkState& link, LinkHost& host);
// Waits (t in tenths of a second, 2t ticks) until len bytes are buffered,
// then takes them. False when the time ran out or a stop was requested
// first (nothing is taken).
bool WaitForBytes(LinkState& link, LinkHost& host, uint8_t* dst, int len, int t);

// Where ReceivePacket puts a data packet's data: nothing when data is null,
// and at most capacity bytes (a longer packet yields PACK_ERR_MEMORY).
struct PacketDestination {
  uint8_t* data = nullptr;
  int capacity = 0;
  int* outLen = nullptr;
};

// Waits for the next packet and validates it; PACK_ERR_STOPPED when a stop
// was requested before or during the wait.
PacketResult ReceivePacket(LinkState& link, LinkHost& host, PacketDestination dst, int t);

}  // namespace vantor
