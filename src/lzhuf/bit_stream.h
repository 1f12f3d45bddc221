#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace vantor::lzhuf {

// Packs codes most significant bit first into a bounded destination. A byte
// that would land past the end is not written; the writer remembers that it
// ran out of room instead.
class BitWriter {
 public:
  explicit BitWriter(std::span<uint8_t> destination) : out_(destination) {}

  // Appends the low `length` bits of `code` (length 0..32).
  void Put(uint32_t code, int length) {
    acc_ = (acc_ << length) | code;
    pending_ += length;
    while (pending_ >= 8) {
      pending_ -= 8;
      Emit(uint8_t(acc_ >> pending_));
    }
  }

  // Appends up to 64 bits, for Huffman codes deeper than one register half.
  void PutLong(uint64_t code, int length) {
    if (length > 32) {
      Put(uint32_t(code >> 32), length - 32);
      length = 32;
    }
    Put(uint32_t(code), length);
  }

  // Writes the pending bits as one last byte filled up with 0 bits.
  void Finish() {
    if (pending_ > 0) Emit(uint8_t(acc_ << (8 - pending_)));
    pending_ = 0;
  }

  size_t size() const { return size_; }
  bool full() const { return full_; }

 private:
  void Emit(uint8_t byte) {
    if (size_ < out_.size()) {
      out_[size_++] = byte;
    } else {
      full_ = true;
    }
  }

  std::span<uint8_t> out_;
  uint64_t acc_ = 0;
  int pending_ = 0;
  size_t size_ = 0;
  bool full_ = false;
};

// Takes bits most significant first from a bounded source. Past the end it
// reads 0 bits, so a look-ahead beyond the last code byte never touches
// foreign memory; Consumed() tells how far the code really reached.
class BitReader {
 public:
  explicit BitReader(std::span<const uint8_t> source) : in_(source) {}

  unsigned GetBit() {
    if (available_ == 0) Refill();
    const unsigned bit = unsigned(acc_ >> 63);
    acc_ <<= 1;
    --available_;
    return bit;
  }

  // The next `length` bits (1..8) as a number.
  unsigned GetBits(int length) {
    if (available_ < length) Refill();
    const unsigned bits = unsigned(acc_ >> (64 - length));
    acc_ <<= length;
    available_ -= length;
    return bits;
  }

  // Bits taken so far, including any taken past the end of the source.
  uint64_t Consumed() const { return next_ * 8 - uint64_t(available_); }
  uint64_t SourceBits() const { return uint64_t(in_.size()) * 8; }

 private:
  void Refill() {
    while (available_ <= 56) {
      const uint64_t byte = next_ < in_.size() ? in_[next_] : 0;
      ++next_;
      acc_ |= byte << (56 - available_);
      available_ += 8;
    }
  }

  std::span<const uint8_t> in_;
  uint64_t acc_ = 0;
  int available_ = 0;
  uint64_t next_ = 0;
};

}  // namespace vantor::lzhuf
