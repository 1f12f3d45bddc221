/*
 * Simulates the receiver's side of the link protocol. Feed frames incoming bytes into packets and
 * gives each PID to OnPacket, which drives a state machine: REQ_INFO sends the info block in
 * chunks; START_UPGRADE then WRITE_USER or WRITE_DEFAULT receives data blocks until TRANSFER_END
 * stores them; READ_USER or READ_DEFAULT sends stored data as a 4-byte big-endian length plus data
 * in blocks, each advanced by an acknowledgement. Faults from ParseFault are injected on 1-based
 * block numbers, each firing as many times as its count allows.
 */
#include "receiver_model.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "image/block_crc32.h"
#include "image/default_data.h"
#include "image/document.h"
#include "image/image_version.h"
#include "link/packets.h"

namespace vantor::sim {
namespace {

uint32_t ReadBe32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

Answer Command(uint16_t pid, int delayMs = 0) {
  return {delayMs, BuildCommandPacket(pid)};
}

// How long the receiver waits before it sends a block again when the PC
// stays silent after a garbled or stray packet.
constexpr int kResendAfterMs = 1300;
// Extra delay added to a data block sent on a read, and to the acknowledgement of a written block.
constexpr int kSlowReadMs = 1500;
constexpr int kSlowWriteMs = 3500;
// After PID_LOWER_SPEED the block comes again once the PC has switched.
constexpr int kLowerSpeedResendMs = 500;

}  // namespace

// Accepts name, name:block or name:block:times, numbers of 1 to 6 digits and above 0: "crc:3"
// fires once on block 3, "slow:2:5" five times on block 2; silent, ack-only and reboot-info take
// no number, so "silent:1" fails. For alter the block number is the byte offset to change.
bool ParseFault(const std::string& text, Fault& fault) {
  static const std::pair<const char*, FaultKind> kNames[] = {
      {"crc", FaultKind::Crc},          {"short", FaultKind::Short},
      {"sync", FaultKind::Sync},        {"slow", FaultKind::Slow},
      {"stray", FaultKind::Stray},      {"lower", FaultKind::Lower},
      {"negate", FaultKind::Negate},    {"silent", FaultKind::Silent},
      {"ack-only", FaultKind::AckOnly}, {"reboot-info", FaultKind::RebootInfo},
      {"alter", FaultKind::Alter}};
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    // Splitting always yields at least one part; "crc:" gives "crc" and "", which the number check
    // rejects, and "" matches no name.
    size_t colon = text.find(':', start);
    parts.push_back(text.substr(start, colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  auto number = [](const std::string& s, int& value) {
    // Six digits keep stoi within int; "0" and "007"-style zero values are refused by the value >
    // 0 test only when the value is 0.
    if (s.empty() || s.size() > 6 || !std::all_of(s.begin(), s.end(), ::isdigit)) return false;
    value = std::stoi(s);
    return value > 0;
  };
  for (const auto& [name, kind] : kNames) {
    if (parts[0] != name) continue;
    fault = Fault{kind, 0, 1};
    const bool needsBlock =
        kind != FaultKind::Silent && kind != FaultKind::AckOnly && kind != FaultKind::RebootInfo;
    if (!needsBlock) return parts.size() == 1;
    if (parts.size() < 2 || parts.size() > 3 || !number(parts[1], fault.block)) return false;
    return parts.size() == 2 || number(parts[2], fault.times);
  }
  return false;
}

// The block starts zeroed, with the fixed name at offset 0, up to 6 model characters at
// kInfoModelOffset and the version cut so the block's last byte stays 0.
std::array<uint8_t, kVersionInfoSize> MakeInfoBlock(const std::string& model,
                                                    const std::string& version) {
  std::array<uint8_t, kVersionInfoSize> info{};
  const char name[] = "VANTOR RECEIVER SIMULATOR";
  std::memcpy(info.data(), name, sizeof name - 1);
  std::memcpy(info.data() + kInfoModelOffset, model.data(), std::min<size_t>(model.size(), 6));
  std::memcpy(info.data() + kInfoVersionOffset, version.data(),
              std::min<size_t>(version.size(), kVersionInfoSize - kInfoVersionOffset - 1));
  return info;
}

// faults_ is a working copy whose counts run down while setup_.faults keeps the originals;
// initialising it from setup_ requires setup_ to be declared before faults_.
ReceiverModel::ReceiverModel(ReceiverSetup setup)
    : setup_(std::move(setup)), faults_(setup_.faults) {}

// True for any block while a fault of that kind has uses left; silent and ack-only are only tested
// here, never used up, so they last for the model's life.
bool ReceiverModel::Has(FaultKind kind) const {
  return std::any_of(faults_.begin(), faults_.end(),
                     [kind](const Fault& f) { return f.kind == kind && f.times > 0; });
}

// Uses up one firing of the first matching fault with uses left; two entries for the same kind and
// block fire one after the other.
bool ReceiverModel::Fire(FaultKind kind, int block) {
  for (Fault& f : faults_) {
    if (f.kind == kind && f.block == block && f.times > 0) {
      --f.times;
      return true;
    }
  }
  return false;
}

// in_ keeps an incomplete packet across calls; the loop handles every complete packet and stops
// when a header or a data payload is still partial.
std::vector<Answer> ReceiverModel::Feed(std::span<const uint8_t> bytes) {
  std::vector<Answer> out;
  in_.insert(in_.end(), bytes.begin(), bytes.end());
  for (;;) {
    // Resynchronise on the next sync word; bytes before it are noise.
    auto sync = std::search(in_.begin(), in_.end(), std::begin(kPacketSync), std::end(kPacketSync));
    // With no sync word at all, search returns the end and the whole buffer is dropped.
    in_.erase(in_.begin(), sync);
    if (in_.size() < kPacketHeaderSize) break;
    // Counting from the sync word, the PID is big-endian at bytes 8 and 9 and a data packet's
    // length at bytes 10 and 11; only PID_DATA is given a body.
    const uint16_t pid = uint16_t(in_[8] << 8 | in_[9]);
    size_t total = kPacketHeaderSize;
    std::span<const uint8_t> payload;
    bool crcOk = true;
    if (pid == PID_DATA) {
      const size_t len = size_t(in_[10] << 8 | in_[11]);
      if (in_.size() < kPacketHeaderSize + len) break;
      total += len;
      // The body is payload followed by a big-endian CRC of the payload; a length shorter than the
      // CRC marks the packet bad.
      if (len >= kPacketCrcSize) {
        const size_t n = len - kPacketCrcSize;
        payload = {in_.data() + kPacketHeaderSize, n};
        crcOk =
            ReadBe32(in_.data() + kPacketHeaderSize + n) == BlockCrc32(payload.data(), int32_t(n));
      } else {
        crcOk = false;
      }
    }
    // Every PID is recorded and reported even while silent, which only suppresses the answers.
    pids_.push_back(pid);
    if (onPacket) onPacket(pid);
    if (!Has(FaultKind::Silent)) OnPacket(pid, payload, crcOk, out);
    // Removed only after handling, since payload points into in_.
    in_.erase(in_.begin(), in_.begin() + long(total));
  }
  return out;
}

void ReceiverModel::OnPacket(uint16_t pid, std::span<const uint8_t> payload, bool crcOk,
                             std::vector<Answer>& out) {
  switch (pid) {
    case PID_REQ_INFO:
      SendInfo(out);
      return;
    case PID_START_UPGRADE:
      StartUpgrade(out);
      return;
    case PID_WRITE_USER:
    case PID_WRITE_DEFAULT:
      StartWrite(pid == PID_WRITE_USER, out);
      return;
    case PID_READ_USER:
      StartRead(setup_.userData, out);
      return;
    case PID_READ_DEFAULT:
      StartRead(setup_.defaultData, out);
      return;
    case PID_DATA:
      if (state_ == State::Receiving) OnDataBlock(payload, crcOk, out);
      return;
    case PID_ACKNOWLEDGE:
      OnAcknowledge(out);
      return;
    case PID_NEGATE:
      OnNegate(out);
      return;
    case PID_LOWER_SPEED:
      // The low speed is kept; while sending, the current block goes again 500 ms later, with
      // faults allowed.
      baud_ = kLowSpeed;
      if (state_ == State::Sending) SendBlock(kLowerSpeedResendMs, out, true);
      return;
    case PID_TRANSFER_END:
      if (state_ == State::Receiving) FinishWrite();
      return;
    case PID_STOP_SCENARIO:
      state_ = State::Idle;
      return;
    default:
      return;
  }
}

// A reboot-info fault on block 0 answers with a reboot instead. Otherwise the info is cut into
// infoChunk-sized blocks, at least 1 byte: 100 bytes with chunk 40 start at 0, 40 and 80. Info
// blocks are sent without faults.
void ReceiverModel::SendInfo(std::vector<Answer>& out) {
  if (Fire(FaultKind::RebootInfo, 0)) {
    out.push_back(Command(PID_REBOOT));
    return;
  }
  out_.assign(setup_.info.begin(), setup_.info.end());
  blockStarts_.clear();
  for (size_t at = 0; at < out_.size(); at += size_t(std::max(setup_.infoChunk, 1)))
    blockStarts_.push_back(at);
  block_ = 0;
  state_ = State::SendingInfo;
  SendBlock(0, out, false);
}

// With ack-only, three acknowledgements go out, due at 0, 1000 and 2000 ms since delays stack, and
// the model returns to idle; otherwise a reboot follows after 10 ms and a write kind is awaited.
void ReceiverModel::StartUpgrade(std::vector<Answer>& out) {
  if (Has(FaultKind::AckOnly)) {
    for (int i = 0; i < 3; ++i) out.push_back(Command(PID_ACKNOWLEDGE, i == 0 ? 0 : 1000));
    state_ = State::Idle;
    return;
  }
  out.push_back(Command(PID_REBOOT, 10));
  state_ = State::AwaitWriteKind;
}

void ReceiverModel::StartWrite(bool user, std::vector<Answer>& out) {
  // A write kind counts only right after START_UPGRADE; it resets the received data and block
  // count.
  if (state_ != State::AwaitWriteKind) return;
  writingUser_ = user;
  written_.clear();
  blocksReceived_ = 0;
  state_ = State::Receiving;
  out.push_back(Command(PID_ACKNOWLEDGE));
}

// An acknowledgement ends a read, repeats the block after a negate fault, or advances to the next
// block; after the last block a read sends TRANSFER_END and awaits its acknowledgement, while the
// info transfer sends TERM_REQ_INFO and goes idle.
void ReceiverModel::OnAcknowledge(std::vector<Answer>& out) {
  if (state_ == State::AwaitEndAck) {
    state_ = State::Idle;
  } else if (state_ == State::Sending && resendOnAck_) {
    resendOnAck_ = false;
    SendBlock(0, out, true);
  } else if (state_ == State::SendingInfo || state_ == State::Sending) {
    ++block_;
    if (block_ < blockStarts_.size()) {
      SendBlock(0, out, state_ == State::Sending);
    } else {
      out.push_back(Command(state_ == State::Sending ? PID_TRANSFER_END : PID_TERM_REQ_INFO));
      state_ = state_ == State::Sending ? State::AwaitEndAck : State::Idle;
    }
  }
}

void ReceiverModel::OnNegate(std::vector<Answer>& out) {
  // While receiving, the answer to the last accepted block is repeated; while sending, the current
  // block goes again.
  if (state_ == State::Receiving && !lastAnswer_.empty()) {
    out.push_back({0, lastAnswer_});
  } else if (state_ == State::SendingInfo || state_ == State::Sending) {
    SendBlock(0, out, state_ == State::Sending);
  }
}

void ReceiverModel::OnDataBlock(std::span<const uint8_t> payload, bool crcOk,
                                std::vector<Answer>& out) {
  // k is the 1-based number of the block being accepted; a refused block is taken back, so its
  // resend keeps the same number.
  const int k = ++blocksReceived_;
  if (!crcOk || Fire(FaultKind::Crc, k) || Fire(FaultKind::Negate, k)) {
    --blocksReceived_;
    out.push_back(Command(PID_NEGATE));
    return;
  }
  // The lower-speed answer refuses the block and switches this model to the low speed.
  if (Fire(FaultKind::Lower, k)) {
    --blocksReceived_;
    out.push_back(Command(PID_LOWER_SPEED));
    baud_ = kLowSpeed;
    return;
  }
  // The block is stored before the faults below, which disturb only the answer; a later NEGATE
  // from the PC gets lastAnswer_.
  written_.insert(written_.end(), payload.begin(), payload.end());
  lastAnswer_ = BuildCommandPacket(PID_ACKNOWLEDGE);
  if (Fire(FaultKind::Short, k)) {
    // A data packet announcing 8 bytes of which only 2 come.
    std::vector<uint8_t> cut = BuildCommandPacket(PID_DATA);
    cut[11] = 8;
    cut.push_back(0);
    cut.push_back(0);
    out.push_back({0, cut});
  } else if (Fire(FaultKind::Sync, k)) {
    std::vector<uint8_t> garbled = lastAnswer_;
    garbled[0] = 'z';
    out.push_back({0, garbled});
  } else if (Fire(FaultKind::Stray, k)) {
    out.push_back(Command(kStrayPid));
  } else {
    out.push_back({Fire(FaultKind::Slow, k) ? kSlowWriteMs : 0, lastAnswer_});
  }
}

void ReceiverModel::StartRead(const std::vector<uint8_t>& data, std::vector<Answer>& out) {
  if (data.empty()) return;
  out_.resize(4);
  const uint32_t s = uint32_t(data.size());
  for (int i = 0; i < 4; ++i) out_[size_t(i)] = uint8_t(s >> (24 - 8 * i));
  out_.insert(out_.end(), data.begin(), data.end());
  blockStarts_ = {0};
  // The first block carries the 4-byte length plus 4096 data bytes and the rest 4096 each: 10000
  // bytes give out_ of 10004 split at 0, 4100 and 8196, blocks of 4100, 4096 and 1808.
  for (size_t at = 4 + 4096; at < out_.size(); at += 4096) blockStarts_.push_back(at);
  block_ = 0;
  state_ = State::Sending;
  out.push_back(Command(PID_START_UPGRADE));
  SendBlock(0, out, true);
}

// One fault at most per send, tried in this order, so crc wins over short when both match block k
// = block_+1.
void ReceiverModel::SendBlock(int delayMs, std::vector<Answer>& out, bool allowFaults) {
  const size_t from = blockStarts_[block_];
  const size_t to = block_ + 1 < blockStarts_.size() ? blockStarts_[block_ + 1] : out_.size();
  std::vector<uint8_t> packet = BuildDataPacket({out_.data() + from, to - from});
  const int k = int(block_) + 1;
  if (!allowFaults) {
    out.push_back({delayMs, packet});
  } else if (Fire(FaultKind::Crc, k)) {
    // Flipping the last byte breaks the packet's check; sync and stray send the true packet again
    // 1300 ms later, negate sends a NEGATE and waits for an acknowledgement to resend.
    packet.back() ^= 0xFF;
    out.push_back({delayMs, packet});
  } else if (Fire(FaultKind::Short, k)) {
    packet.resize(packet.size() / 2);
    out.push_back({delayMs, packet});
  } else if (Fire(FaultKind::Sync, k)) {
    std::vector<uint8_t> garbled = packet;
    garbled[1] = 'O';
    out.push_back({delayMs, garbled});
    out.push_back({kResendAfterMs, packet});
  } else if (Fire(FaultKind::Negate, k)) {
    out.push_back(Command(PID_NEGATE, delayMs));
    resendOnAck_ = true;
  } else if (Fire(FaultKind::Stray, k)) {
    out.push_back(Command(kStrayPid, delayMs));
    out.push_back({kResendAfterMs, packet});
  } else {
    out.push_back({delayMs + (Fire(FaultKind::Slow, k) ? kSlowReadMs : 0), packet});
  }
}

void ReceiverModel::FinishWrite() {
  state_ = State::Idle;
  // The write ends idle in every case; fewer than 4 bytes, or fewer data bytes than the length
  // announces, store nothing, and bytes past the length are dropped.
  if (written_.size() < 4) return;
  const uint32_t s = ReadBe32(written_.data());
  if (written_.size() - 4 < s) return;
  std::vector<uint8_t> data(written_.begin() + 4, written_.begin() + 4 + long(s));
  AlterStored(writingUser_, data);
  (writingUser_ ? setup_.userData : setup_.defaultData) = data;
  if (onStored) onStored(writingUser_, data);
}

// Takes the first alter fault with uses left and flips bit 0 of the byte at its offset, using up
// one use even when a size check then returns with data unchanged.
void ReceiverModel::AlterStored(bool user, std::vector<uint8_t>& data) {
  auto fault = std::find_if(faults_.begin(), faults_.end(), [](const Fault& f) {
    return f.kind == FaultKind::Alter && f.times > 0;
  });
  if (fault == faults_.end()) return;
  --fault->times;
  const size_t offset = size_t(fault->block);
  if (user) {
    if (offset >= data.size()) return;
    // User data is copied into a zero-filled image, cut to the image size, resealed when its
    // version is detected, and copied back over data's original length.
    ImageBuffer image(0x00);
    std::copy_n(data.begin(), std::min(data.size(), image.size()), image.data());
    image.data()[offset] ^= 0x01;
    ImageVariant variant;
    if (DetectImageVersion(variant, image)) SealFileImage(variant, image);
    std::copy_n(image.data(), std::min(data.size(), image.size()), data.begin());
    return;
  }
  // Default data: the byte of the packed document, which is packed again.
  if (data.size() != kDefaultDataSize || offset >= kFileImageLengthLong) return;
  ImageBuffer image(0x00);
  if (!UnpackDefaultDataImage(ConstDefaultDataImage(data.data(), kDefaultDataSize), image).ok())
    return;
  image.data()[offset] ^= 0x01;
  auto d = std::make_unique<UserData>();
  if (!DetectImageVersion(d->Variant, image)) return;
  SealFileImage(d->Variant, image);
  if (LoadFileImage(*d, image, d->EditDate) != LoadResult::Ok) return;
  BuildDefaultDataImage(*d, DefaultDataImage(data.data(), kDefaultDataSize));
}

}  // namespace vantor::sim
