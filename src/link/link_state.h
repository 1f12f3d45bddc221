#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vantor {

// Packet identifiers of the receiver link (16-bit, big-endian on the wire).
inline constexpr uint16_t PID_ACKNOWLEDGE = 0;
inline constexpr uint16_t PID_NEGATE = 1;
inline constexpr uint16_t PID_STOP_SCENARIO = 2;
inline constexpr uint16_t PID_REBOOT = 4;
inline constexpr uint16_t PID_REQ_INFO = 16;
inline constexpr uint16_t PID_TERM_REQ_INFO = 17;
inline constexpr uint16_t PID_START_UPGRADE = 18;
inline constexpr uint16_t PID_TRANSFER_END = 19;
inline constexpr uint16_t PID_TERM_REQ_INFO_ALT = 23;
inline constexpr uint16_t PID_WRITE_DEFAULT = 30;
inline constexpr uint16_t PID_READ_DEFAULT = 32;
inline constexpr uint16_t PID_TRANSFER_END_ALT = 35;
inline constexpr uint16_t PID_DATA = 48;
inline constexpr uint16_t PID_WRITE_USER = 49;
inline constexpr uint16_t PID_READ_USER = 51;
inline constexpr uint16_t PID_LOWER_SPEED = 64;

inline constexpr size_t kPacketHeaderSize = 12;
inline constexpr size_t kPacketCrcSize = 4;
inline constexpr int32_t kReceiveBufferSize = 8192;
inline constexpr int32_t kHighSpeed = 115200;
inline constexpr int32_t kLowSpeed = 57600;

// The packet layer's state: bytes received and not yet taken, the time-out
// counter that the 50 ms timer lowers, and the line speed the serial
// component keeps between openings.
struct LinkState {
  std::array<uint8_t, kReceiveBufferSize> ReceiveBuffer{};
  int32_t ReceiveCount = 0;
  int32_t TimeoutTicks = 0;
  int32_t BaudRate = kHighSpeed;
  // Set from outside a running transfer (the user's Cancel, a port that
  // vanished): the next wait ends at once and the transfer stops.
  bool StopRequested = false;
};

// What a transfer does (the values of TransferType).
enum class TransferKind : int32_t {
  ReadDefault = 0,
  ReadUser = 1,
  WriteDefault = 2,
  WriteUser = 3,
  ReadVersion = 4,
};

inline constexpr int32_t kDefaultDataBufferSize = 65536;

// The transfer's hand-over state: what to run, the registered buffer (the
// destination of a read, the source of a write) and whether the receiver
// delivered data.
struct TransferState {
  TransferKind TransferType = TransferKind::ReadVersion;
  uint8_t* TransferBuffer = nullptr;
  int32_t TransferSize = 0;
  bool DataFromReceiver = false;
  // The stream size S of the last read that completed.
  int32_t ReceivedSize = 0;
  // Progress of the running transfer: data bytes acknowledged (write) or
  // received (read) of the stream's size, for a display beside the gauge.
  int32_t BytesDone = 0;
  int32_t BytesTotal = 0;
};

}  // namespace vantor
