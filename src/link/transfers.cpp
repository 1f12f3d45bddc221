/*
 * Runs the three exchanges with the receiver over the serial link: writing a data stream, reading
 * one back, and querying the information block. RunTransfer picks one by TransferType. Each works
 * packet by packet through ReceivePacket, SendCommand and SendData on the LinkHost. It answers
 * damaged packets with PID_NEGATE and ends on a time-out, on too many failures in a row, or when
 * ReceivePacket reports PACK_ERR_STOPPED. Progress goes to BytesDone, BytesTotal and the host's
 * gauge, and the outcome returns as a TransferEnd whose message the caller shows.
 */
#include "link/transfers.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "image/text_marker.h"
#include "link/packets.h"

namespace vantor {

using enum PacketError;

namespace {

// Trace text for packets that have no handling of their own.
inline constexpr const char* kOtherPacketTrace = "\n &&&&&&&&&&&&&&&&&&&&&& ";

template <typename... Args>
std::string Format(const char* format, Args... args) {
  // snprintf cuts longer output to 159 characters plus the terminator, so a trace never overruns
  // this buffer.
  char text[160];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

uint32_t ReadBe32(const uint8_t* p) {
  // Most significant byte first: 00 00 10 04 gives 0x1004, that is 4100.
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

void WriteBe32(uint8_t* p, uint32_t v) {
  // The inverse of ReadBe32: i = 0 shifts by 24 and writes the top byte first.
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (24 - 8 * i));
}

// Waits for PID_REBOOT, the receiver's answer to PID_START_UPGRADE; every
// other packet is passed over. False after a time-out or too many others.
bool AwaitReboot(LinkState& link, LinkHost& host) {
  // Every packet that is not PID_REBOOT counts, so at most 50 packets are waited for, each for up
  // to 3 s.
  for (int passedOver = 0; passedOver < kFailuresInARowLimit; ++passedOver) {
    const PacketResult r = ReceivePacket(link, host, {}, kWriteAnswerTimeout);
    if (r == PID_REBOOT) {
      host.Trace("PID_REBOOT\n");
      return true;
    }
    if (r == PID_ACKNOWLEDGE) host.Trace("PID_ACKNOWLEDGE\n");
    if (r == PACK_ERR_TIMEOUT || r == PACK_ERR_STOPPED) return false;
  }
  return false;
}

// Waits for PID_START_UPGRADE, which announces the requested stream; data
// packets before it are validated and dropped. False after a time-out or
// too many others.
bool AwaitStreamStart(LinkState& link, LinkHost& host) {
  // Same scheme as AwaitReboot, but each wait lasts up to 5 s, since the receiver first prepares
  // its stream.
  for (int passedOver = 0; passedOver < kFailuresInARowLimit; ++passedOver) {
    const PacketResult r = ReceivePacket(link, host, {}, kReadStartTimeout);
    if (r == PID_START_UPGRADE) {
      host.Trace("PID_START_UPGRADE\n");
      return true;
    }
    if (r == PID_ACKNOWLEDGE) host.Trace("PID_ACKNOWLEDGE\n");
    if (r == PACK_ERR_STOPPED) return false;
    if (r == PACK_ERR_TIMEOUT) {
      host.Trace("PACK_ERR_TIMEOUT\n");
      return false;
    }
  }
  return false;
}

// Ends a transfer whose stop was requested: the receiver is told to stop
// and what it still sends is dropped.
TransferEnd StopOnRequest(LinkState& link, LinkHost& host) {
  host.Trace("PID_STOP_SCENARIO\n");
  SendCommand(host, PID_STOP_SCENARIO);
  ClearReceived(link, host);
  return {TransferResult::Cancelled, ""};
}

TransferEnd TimedOut() {
  return {TransferResult::TimedOut, kTimeOutMessage};
}

// A wait for the start of an exchange ended without it: by request or by
// time-out.
TransferEnd StartFailed(LinkState& link, LinkHost& host) {
  // When a stop was requested, that wins over a time-out, so the receiver is still told to stop.
  if (link.StopRequested) return StopOnRequest(link, host);
  return TimedOut();
}

void ShowProgress(TransferState& transfer, LinkHost& host, int32_t done, int32_t total,
                  int percent) {
  // The byte counters and the gauge are updated together, so the dialog's figures and bar agree.
  transfer.BytesDone = done;
  transfer.BytesTotal = total;
  host.SetGauge(percent);
}

void TraceStreamSize(LinkHost& host, const uint8_t* size, uint32_t s) {
  // Traces byte 0 both as read and shifted to its weight in the size, then each further byte, then
  // the decoded size.
  host.Trace(Format("orgb[buff_off] %x %x", unsigned(size[0]), unsigned(size[0]) << 24));
  for (int i = 1; i < 4; ++i) host.Trace(Format("orgb[buff_off+1] %x", unsigned(size[i])));
  host.Trace(Format(" image size=%x \n", unsigned(s)));
}

// Why an announced stream size cannot be taken; empty when it can.
std::string StreamSizeProblem(uint32_t s, int32_t destinationSize) {
  // Zero means no stream; ReadTransfer also passes 0 when fewer than the 4 size bytes arrived.
  if (s == 0) return kNoStreamText.text;
  // A negative destination counts as 0, and the buffer loses 4 bytes to the size. Example: s =
  // 300000 with a 500000-byte destination is over 204284, so the message says at most 204284 fit.
  if (s > uint32_t(std::max(destinationSize, 0)) || s > uint32_t(kReadStreamBufferSize) - 4)
    return Composed(
        kStreamTooLongText.text,
        {std::to_string(s), std::to_string(std::min(destinationSize, kReadStreamBufferSize - 4))});
  return "";
}

// Ends a read whose stream cannot be used: the receiver is told to stop and
// nothing reaches the destination.
TransferEnd AbandonRead(LinkState& link, LinkHost& host, std::string message) {
  SendCommand(host, PID_STOP_SCENARIO);
  ClearReceived(link, host);
  return {TransferResult::Unusable, std::move(message)};
}

// The stream a write sends: the 4-byte size and the source, cut into blocks
// of 4100 bytes (size and first 4096) and then 4096, each sent from the one
// block buffer so that it can be sent again.
class OutgoingStream {
 public:
  // `block` must hold kWriteBlockSize (4100) bytes and `source` `size` bytes; neither is owned.
  OutgoingStream(const uint8_t* source, int32_t size, uint8_t* block)
      : source_(source), size_(size), block_(block) {}

  void SendFirst(LinkHost& host) {
    // For size 10000: the block holds the 4 size bytes and source bytes 0..4095, 4100 bytes are
    // sent, and position_ becomes 4096.
    const int n = std::min(kStreamChunk, size_);
    WriteBe32(block_, uint32_t(size_));
    std::memcpy(block_ + 4, source_, size_t(n));
    position_ = n;
    Send(host, 4 + n);
  }
  // Counts the last block as acknowledged; false when the stream is complete.
  bool Acknowledge() {
    // For size 10000 the acknowledged total goes 4100, 8196, 10004; at 10004 it equals size + 4,
    // so the stream is complete.
    acknowledged_ += lastLength_;
    return acknowledged_ < size_ + 4;
  }
  void SendNext(LinkHost& host) {
    // Acknowledged bytes include the 4 size bytes, so size + 4 - acknowledged_ is exactly the
    // source still unsent. For size 10000: after 4100 it is 5904, so 4096 go; after 8196 it is
    // 1808.
    const int n = std::min(kStreamChunk, size_ + 4 - acknowledged_);
    std::memcpy(block_, source_ + position_, size_t(n));
    position_ += n;
    Send(host, n);
  }
  // Works because SendNext refills the block only after Acknowledge, so the buffer still holds the
  // last block sent.
  void SendAgain(LinkHost& host) const { SendData(host, {block_, size_t(lastLength_)}); }
  // Widened to 64 bits so acknowledged_ * 100 cannot overflow; WriteTransfer rejects size <= 0, so
  // the division is safe.
  int Percent() const { return int(int64_t(acknowledged_) * 100 / size_); }
  // Source bytes acknowledged so far (the size bytes not counted).
  int32_t DataAcknowledged() const { return std::clamp(acknowledged_ - 4, 0, size_); }

 private:
  void Send(LinkHost& host, int length) {
    // Remembers the length so that SendAgain repeats exactly this block.
    lastLength_ = length;
    SendAgain(host);
  }

  const uint8_t* source_;
  int32_t size_;
  uint8_t* block_;
  // Next source byte to copy into the block.
  int32_t position_ = 0;
  // Bytes of the block last sent, size bytes included.
  int lastLength_ = 0;
  // Stream bytes the receiver has confirmed, the 4 size bytes included.
  int32_t acknowledged_ = 0;
};

// A read's answer to the receiver's PID_NEGATE and to a damaged block: the
// block comes again; the sixth and every further length error in a row also
// lowers the speed.
void AskForTheBlockAgain(LinkState& link, LinkHost& host, PacketResult result, int32_t blocks,
                         int32_t& lengthErrors) {
  // Pending input is dropped and the receiver gets PID_ACKNOWLEDGE after a short pause.
  if (result == PID_NEGATE) {
    host.Trace("\n PID_NEGATE ");
    ClearReceived(link, host);
    host.Pause(10);
    SendCommand(host, PID_ACKNOWLEDGE);
  } else if (result == PACK_ERR_LEN) {
    host.Trace(Format("\n pack_received len error....... %d ", int(blocks)));
    // ReadTransfer resets this count on every PID_DATA, so only errors in a row add up. The first
    // five get PID_NEGATE; from the sixth on, both sides drop to kLowSpeed.
    ++lengthErrors;
    ClearReceived(link, host);
    host.Pause(5);
    if (lengthErrors < 6) {
      SendCommand(host, PID_NEGATE);
      host.Pause(10);
    } else {
      SendCommand(host, PID_LOWER_SPEED);
      host.Pause(500);
      SetLinkSpeed(link, host, kLowSpeed);
    }
  } else {
    // Only PACK_ERR_CRC reaches here from ReadTransfer; it leaves lengthErrors as it is.
    host.Trace(Format("\n pack_received crc error....... %d ", int(blocks)));
    host.Pause(100);
    ClearReceived(link, host);
    host.Pause(10);
    SendCommand(host, PID_NEGATE);
  }
}

}  // namespace

const std::vector<CorePattern>& TransferTextPatterns() {
  // Built once, on the first call.
  static const std::vector<CorePattern> patterns = {kTimeOutText,          kWriteOkText,
                                                    kNoStreamText,         kStreamTooLongText,
                                                    kStreamIncompleteText, kStreamOverrunText};
  return patterns;
}

std::string TransferCaption(TransferKind transferType) {
  // QT_TRANSLATE_NOOP only marks the text for translation and yields the source text; translating
  // it is left to the caller.
  switch (transferType) {
    case TransferKind::ReadDefault:
      return QT_TRANSLATE_NOOP("TransferTexts", "Read default from receiver");
    case TransferKind::ReadUser:
      return QT_TRANSLATE_NOOP("TransferTexts", "Read user data from receiver");
    case TransferKind::WriteDefault:
      return QT_TRANSLATE_NOOP("TransferTexts", "Write default to receiver");
    case TransferKind::WriteUser:
      return QT_TRANSLATE_NOOP("TransferTexts", "Write user data to receiver");
    case TransferKind::ReadVersion:
      return QT_TRANSLATE_NOOP("TransferTexts", "Read software version from receiver");
  }
  // Reached only for a value outside the enumerators.
  return "";
}

uint16_t TransferPid(TransferKind transferType) {
  switch (transferType) {
    case TransferKind::ReadDefault:
      return PID_READ_DEFAULT;
    case TransferKind::ReadUser:
      return PID_READ_USER;
    case TransferKind::WriteDefault:
      return PID_WRITE_DEFAULT;
    case TransferKind::WriteUser:
      return PID_WRITE_USER;
    case TransferKind::ReadVersion:
      return PID_REQ_INFO;
  }
  return PID_REQ_INFO;
}

void SetTransferBuffer(TransferState& transfer, uint8_t* buffer, int32_t size) {
  // The buffer is not owned: the caller keeps it alive for the transfer.
  transfer.TransferBuffer = buffer;
  transfer.TransferSize = size;
}

void SetLinkSpeed(LinkState& link, LinkHost& host, int32_t baud) {
  link.BaudRate = baud;
  host.SetBaudRate(baud);
}

TransferEnd WriteTransfer(LinkState& link, TransferState& transfer, LinkHost& host,
                          TransferKind transferType) {
  const uint8_t* source = transfer.TransferBuffer;
  const int32_t s = transfer.TransferSize;
  std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[kWriteBlockSize]);
  // Without block memory, a source or a positive size, only PID_STOP_SCENARIO is sent. This also
  // keeps every later division by the size safe.
  if (!block || source == nullptr || s <= 0) {
    host.Trace("PID_STOP_SCENARIO\n");
    SendCommand(host, PID_STOP_SCENARIO);
    return {TransferResult::Stopped, ""};
  }

  transfer.BytesDone = 0;
  transfer.BytesTotal = s;
  // Handshake order: PID_START_UPGRADE, wait for PID_REBOOT, then the data PID; the blocks follow
  // only after that.
  SendCommand(host, PID_START_UPGRADE);
  if (!AwaitReboot(link, host)) return StartFailed(link, host);
  host.Trace("PID_START_UPGRADE\n");
  SendCommand(host, TransferPid(transferType));
  // The answer to the data PID is not read: drop it, including what arrived
  // during the pause, or it would pass for the first block's answer.
  host.Pause(500);
  ClearReceived(link, host);

  OutgoingStream stream(source, s, block.get());
  stream.SendFirst(host);

  // Answers since the last PID_ACKNOWLEDGE; at kFailuresInARowLimit (50) the write ends as timed
  // out.
  int failures = 0;
  for (;;) {
    const PacketResult r = ReceivePacket(link, host, {}, kWriteAnswerTimeout);
    if (r == PACK_ERR_STOPPED) return StopOnRequest(link, host);
    if (r == PACK_ERR_TIMEOUT) host.Trace("PACK_ERR_TIMEOUT\n");
    // Once the write was stopped here, the block is gone, and the end reports Stopped, still with
    // the time-out text.
    if (r == PACK_ERR_TIMEOUT || failures >= kFailuresInARowLimit)
      return block ? TimedOut() : TransferEnd{TransferResult::Stopped, kTimeOutMessage};
    ++failures;
    // After PID_STOP_SCENARIO the block is gone: answers that would send it
    // again are ignored until the time-out ends the transfer.
    const bool stopped = !block;
    if (r == PID_ACKNOWLEDGE) {
      host.Trace("PID_ACKNOWLEDGE\n");
      if (stopped) continue;
      // Only an acknowledgement of a live stream clears the failure count.
      failures = 0;
      if (stream.Acknowledge()) {
        stream.SendNext(host);
        ShowProgress(transfer, host, stream.DataAcknowledged(), s, stream.Percent());
        continue;
      }
      host.Trace("TRANSFER END \n");
      SendCommand(host, PID_TRANSFER_END);
      // Releasing the block also marks the write as ended, as the stopped test above reads it.
      block.reset();
      ShowProgress(transfer, host, s, s, 100);
      return {TransferResult::Completed, kWriteOkMessage};
    }
    if (r == PID_NEGATE) {
      host.Trace("PID_NEGATE\n");
      if (!stopped) stream.SendAgain(host);
    } else if (r == PID_LOWER_SPEED) {
      host.Trace("PID_LOWER_SPEED\n");
      host.Trace("PID_NEGATE\n");
      if (stopped) continue;
      // Both sides change speed, and after a pause the same block goes again at the lower rate.
      SetLinkSpeed(link, host, kLowSpeed);
      host.Pause(1000);
      stream.SendAgain(host);
    } else if (r == PACK_ERR_SYNC || r == PACK_ERR_LEN) {
      if (r == PACK_ERR_SYNC) host.Trace("PACK_ERR_SYNC\n");
      host.Trace("PACK_ERR_LEN\n");
      // Pending input is dropped before PID_NEGATE, so stale bytes are not read as the next
      // answer.
      ClearReceived(link, host);
      host.Pause(1);
      SendCommand(host, PID_NEGATE);
    } else {
      // Any other answer, such as PACK_ERR_CRC or an unknown PID, stops the write and restores
      // kHighSpeed. The loop then runs on until a time-out or the failure limit ends it.
      host.Trace("PID_STOP_SCENARIO\n");
      SendCommand(host, PID_STOP_SCENARIO);
      block.reset();
      SetLinkSpeed(link, host, kHighSpeed);
    }
  }
}

TransferEnd ReadTransfer(LinkState& link, TransferState& transfer, LinkHost& host,
                         TransferKind transferType) {
  // Without a buffer, the size is 0, so any announced stream is rejected and the final memcpy
  // never writes through null.
  const int32_t destinationSize = transfer.TransferBuffer ? transfer.TransferSize : 0;
  transfer.BytesDone = 0;
  transfer.BytesTotal = 0;
  SendCommand(host, TransferPid(transferType));
  if (!AwaitStreamStart(link, host)) return StartFailed(link, host);
  host.Pause(200);

  // Holds the 4 size bytes and the data; each block is received at offset `received` into the room
  // left.
  std::vector<uint8_t> stream(kReadStreamBufferSize, 0);
  int32_t received = 0;
  int32_t blocks = 0;
  int32_t lengthErrors = 0;
  uint32_t s = 0;
  int failures = 0;
  for (;;) {
    // Checked before each wait: 50 non-data packets in a row end the read.
    if (failures >= kFailuresInARowLimit) {
      ClearReceived(link, host);
      return TimedOut();
    }
    int n = 0;
    const PacketResult r =
        ReceivePacket(link, host, {stream.data() + received, kReadStreamBufferSize - received, &n},
                      kReadBlockTimeout);
    if (r == PACK_ERR_STOPPED) return StopOnRequest(link, host);
    failures = r == PID_DATA ? 0 : failures + 1;
    if (r == PID_DATA) {
      // Each good block is acknowledged at once, and a good block ends any run of length errors.
      SendCommand(host, PID_ACKNOWLEDGE);
      host.Pause(100);
      lengthErrors = 0;
      received += n;
      if (blocks == 0) {
        // The first block carries the size: a block starting 00 00 10 00 announces 4096 bytes.
        s = ReadBe32(stream.data());
        TraceStreamSize(host, stream.data(), s);
        std::string problem = received < 4 ? StreamSizeProblem(0, destinationSize)
                                           : StreamSizeProblem(s, destinationSize);
        if (!problem.empty()) return AbandonRead(link, host, problem);
      }
      // `s` is nonzero here, since a zero size was rejected above. For s = 10000 and 4100
      // received, the gauge shows 4096 bytes and 41%, capped at 100.
      ShowProgress(transfer, host, std::min(received - 4, int32_t(s)), int32_t(s),
                   int(std::min(uint32_t(received) * 100u / s, 100u)));
      ++blocks;
    } else if (r == PID_TRANSFER_END || r == PID_TRANSFER_END_ALT) {
      SendCommand(host, PID_ACKNOWLEDGE);
      host.Trace(Format("err_len_count %d\n", int(lengthErrors)));
      host.Pause(10);
      // A transfer end before any data block means no stream.
      if (blocks == 0) return AbandonRead(link, host, StreamSizeProblem(0, destinationSize));
      // At least 4 bytes arrived, since the first block passed the size check. Example: s = 10000
      // and 8196 received gives 8192 of 10000.
      if (uint32_t(received - 4) < s)
        return AbandonRead(link, host,
                           Composed(kStreamIncompleteText.text,
                                    {std::to_string(received - 4), std::to_string(s)}));
      // `s` fits, as StreamSizeProblem held it to the destination size.
      std::memcpy(transfer.TransferBuffer, stream.data() + 4, s);
      transfer.ReceivedSize = int32_t(s);
      transfer.DataFromReceiver = true;
      return {TransferResult::Completed, ""};
    } else if (r == PID_NEGATE || r == PACK_ERR_LEN || r == PACK_ERR_CRC) {
      AskForTheBlockAgain(link, host, r, blocks, lengthErrors);
    } else if (r == PACK_ERR_TIMEOUT) {
      host.Trace("PACK_ERR_TIMEOUT \n");
      // After a pause, what arrived late is dropped.
      host.Pause(1000);
      ClearReceived(link, host);
      return TimedOut();
    } else if (r == PACK_ERR_MEMORY) {
      // A valid block that no longer fits: the stream is longer than any
      // image this link carries.
      return AbandonRead(
          link, host, Composed(kStreamOverrunText.text, {std::to_string(kReadStreamBufferSize)}));
    } else {
      // Other packets are traced and dropped, and each counts toward the failure limit.
      host.Trace(kOtherPacketTrace);
      host.Pause(1000);
      ClearReceived(link, host);
    }
  }
}

TransferEnd VersionTransfer(LinkState& link, TransferState& transfer, LinkHost& host) {
  // Clamped to 0..96: a TransferSize of 200 fills 96 bytes.
  const int size = std::clamp(transfer.TransferSize, 0, 96);
  SendCommand(host, PID_REQ_INFO);
  // Zeroed first, so a short block leaves the rest of the buffer at 0.
  if (transfer.TransferBuffer != nullptr) std::memset(transfer.TransferBuffer, 0, size_t(size));
  int copied = 0;
  int unanswered = 0;
  std::vector<uint8_t> packet(kVersionPacketBufferSize);
  for (int packets = 0; packets < kVersionPacketLimit; ++packets) {
    int n = 0;
    const PacketResult r =
        ReceivePacket(link, host, {packet.data(), int(packet.size()), &n}, kVersionTimeout);
    if (r == PACK_ERR_STOPPED) return StopOnRequest(link, host);
    if (r == PACK_ERR_TIMEOUT) {
      host.Trace("TIME OUT \n");
      // Each unanswered wait repeats the request; any packet that arrives resets the count, and 5
      // in a row give up.
      if (++unanswered >= kVersionRequestLimit) break;
      SendCommand(host, PID_REQ_INFO);
      continue;
    }
    unanswered = 0;
    if (r == PID_DATA) {
      host.Trace("\n pack_received OK....... ");
      // Only the room left is filled: with 96 bytes, 80 copied and n = 40, 16 are taken and 24
      // dropped.
      const int take = std::min(n, size - copied);
      if (take > 0 && transfer.TransferBuffer != nullptr)
        std::memcpy(transfer.TransferBuffer + copied, packet.data(), size_t(take));
      copied += std::max(take, 0);
      if (take < n) host.Trace(Format("information block full: %d bytes dropped\n", n - take));
      SendCommand(host, PID_ACKNOWLEDGE);
    } else if (r == PID_TERM_REQ_INFO || r == PID_TERM_REQ_INFO_ALT) {
      host.Trace("\n PID_TERM_REQ_INFO OK....... ");
      SendCommand(host, PID_ACKNOWLEDGE);
      // Set even when no data block arrived; the buffer then stays zeroed.
      transfer.DataFromReceiver = true;
      return {TransferResult::Completed, ""};
    } else if (r == PID_ACKNOWLEDGE) {
    } else if (r == PID_REBOOT) {
      host.Trace("\n PID_REBOOT ");
      // A reboot is waited out with a long pause, then the query goes on.
      host.Pause(7000);
      host.Trace(kOtherPacketTrace);
    } else if (r == PACK_ERR_LEN || r == PACK_ERR_CRC) {
      host.Trace(r == PACK_ERR_LEN ? "\n pack_received len error....... "
                                   : "\n pack_received crc error....... ");
      // After a long pause and dropping pending input, PID_NEGATE asks for the packet again.
      host.Pause(1000);
      ClearReceived(link, host);
      SendCommand(host, PID_NEGATE);
    } else {
      host.Trace(kOtherPacketTrace);
    }
  }
  // Reached after 256 packets or 5 unanswered requests in a row.
  return TimedOut();
}

TransferEnd RunTransfer(LinkState& link, TransferState& transfer, LinkHost& host) {
  switch (transfer.TransferType) {
    case TransferKind::ReadDefault:
    case TransferKind::ReadUser:
      return ReadTransfer(link, transfer, host, transfer.TransferType);
    case TransferKind::WriteDefault:
    case TransferKind::WriteUser:
      return WriteTransfer(link, transfer, host, transfer.TransferType);
    case TransferKind::ReadVersion:
      return VersionTransfer(link, transfer, host);
  }
  // Reached only for a value outside the enumerators; it falls back to the version query.
  return VersionTransfer(link, transfer, host);
}

}  // namespace vantor
