#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "image/image_version.h"
#include "link/link_state.h"

namespace vantor::sim {

// One answer of the receiver: bytes put on the line `delayMs` after the
// previous answer left (the first: after the input that caused it).
struct Answer {
  int delayMs = 0;
  std::vector<uint8_t> bytes;
};

// Anything that answers the PC's bytes as a receiver would.
class SimulatedReceiver {
 public:
  virtual ~SimulatedReceiver() = default;
  virtual std::vector<Answer> Feed(std::span<const uint8_t> bytes) = 0;
  // The speed the receiver sends at now.
  virtual int32_t BaudRate() const { return kHighSpeed; }
};

// Misbehaviour on demand. Block numbers count the data packets of one
// stream from 1; each fault fires `times` times, the first times that block
// is sent (read) or answered (write).
enum class FaultKind {
  Crc,         // read: the block's CRC is wrong; write: the block is answered with PID_NEGATE
  Short,       // read: the block stops halfway; write: the answer stops halfway
  Sync,        // the block (read) or its answer (write) has a garbled sync
  Slow,        // the block (read) or its answer (write) comes too late
  Stray,       // a packet with an unknown PID instead of the block or its answer
  Lower,       // write: PID_LOWER_SPEED instead of the answer to the block
  Negate,      // read: PID_NEGATE instead of the block; write: the block is answered so
  Silent,      // answers nothing at all
  AckOnly,     // answers PID_START_UPGRADE with acknowledgements only
  RebootInfo,  // answers the first PID_REQ_INFO with PID_REBOOT
  Alter,       // a written stream is stored with the byte at offset `block` of its
               // document changed, sealed again as a receiver that keeps its own
               // checksums would, so that it still loads when read back
};

struct Fault {
  FaultKind kind = FaultKind::Crc;
  int block = 0;
  int times = 1;
};

// Parses "crc:K[:N]", "short:K[:N]", "sync:K[:N]", "slow:K", "stray:K",
// "lower:K", "negate:K", "alter:OFFSET[:N]", "silent", "ack-only",
// "reboot-info". False when malformed.
bool ParseFault(const std::string& text, Fault& fault);

inline constexpr uint16_t kStrayPid = 0x77;
inline constexpr int kInfoModelOffset = 64;
inline constexpr int kInfoVersionOffset = 80;

// A 96-byte information block: a name at 0, the six model characters at 64
// and the data version text at 80 (empty: none, byte 81 stays 0).
std::array<uint8_t, kVersionInfoSize> MakeInfoBlock(const std::string& model,
                                                    const std::string& version);

struct ReceiverSetup {
  std::array<uint8_t, kVersionInfoSize> info = MakeInfoBlock("SA0704", "1.5");
  int infoChunk = kVersionInfoSize;  // data bytes per information packet
  std::vector<uint8_t> userData;     // sent for PID_READ_USER (none: no answer)
  std::vector<uint8_t> defaultData;  // sent for PID_READ_DEFAULT (none: no answer)
  // A write replaces userData or defaultData with what it stores, so a read
  // after it brings back what was written.
  std::vector<Fault> faults;
};

// The receiver's side of every exchange: information block, reading and
// writing user and default data, speed changes, faults on demand.
class ReceiverModel : public SimulatedReceiver {
 public:
  explicit ReceiverModel(ReceiverSetup setup);

  std::vector<Answer> Feed(std::span<const uint8_t> bytes) override;
  int32_t BaudRate() const override { return baud_; }

  // Called with every stream written to the receiver (user or default).
  std::function<void(bool user, const std::vector<uint8_t>& data)> onStored;
  // Called with every packet's PID as it arrives.
  std::function<void(uint16_t pid)> onPacket;
  // Every PID received, in order.
  const std::vector<uint16_t>& ReceivedPids() const { return pids_; }
  // Data blocks received (including ones answered with a fault).
  int BlocksReceived() const { return blocksReceived_; }

 private:
  enum class State { Idle, SendingInfo, AwaitWriteKind, Receiving, Sending, AwaitEndAck };

  void OnPacket(uint16_t pid, std::span<const uint8_t> payload, bool crcOk,
                std::vector<Answer>& out);
  // PID_REQ_INFO: the information block, or a reboot when that fault is set.
  void SendInfo(std::vector<Answer>& out);
  // PID_START_UPGRADE: the reboot before a write names its kind.
  void StartUpgrade(std::vector<Answer>& out);
  // PID_WRITE_USER / PID_WRITE_DEFAULT after the reboot: blocks follow.
  void StartWrite(bool user, std::vector<Answer>& out);
  // The PC took a block: the next one, the end, or the one it asked again.
  void OnAcknowledge(std::vector<Answer>& out);
  // The PC refused what came: our last answer or the block again.
  void OnNegate(std::vector<Answer>& out);
  void OnDataBlock(std::span<const uint8_t> payload, bool crcOk, std::vector<Answer>& out);
  void StartRead(const std::vector<uint8_t>& data, std::vector<Answer>& out);
  void SendBlock(int delayMs, std::vector<Answer>& out, bool allowFaults);
  void FinishWrite();
  // Applies an Alter fault to a stream about to be stored.
  void AlterStored(bool user, std::vector<uint8_t>& data);
  // Consumes one firing of a fault on this block; false when none is left.
  bool Fire(FaultKind kind, int block);
  bool Has(FaultKind kind) const;

  ReceiverSetup setup_;
  std::vector<Fault> faults_;
  State state_ = State::Idle;
  int32_t baud_ = kHighSpeed;
  std::vector<uint8_t> in_;
  std::vector<uint16_t> pids_;
  int blocksReceived_ = 0;
  // Information block and read stream being sent.
  std::vector<uint8_t> out_;
  std::vector<size_t> blockStarts_;
  size_t block_ = 0;
  // Write stream being received.
  bool writingUser_ = true;
  std::vector<uint8_t> written_;
  std::vector<uint8_t> lastAnswer_;
  // The PC's next acknowledgement answers our PID_NEGATE: send the block.
  bool resendOnAck_ = false;
};

}  // namespace vantor::sim
