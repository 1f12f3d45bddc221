#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantor {

// A set of 64-bit keys held in one block (open addressing, linear probing):
// a lookup reads one or two neighbouring slots, where a node-based set
// follows a pointer into memory spread over the heap for every key.
class KeySet {
 public:
  // Room for `count` keys without growing.
  void Reserve(size_t count) {
    size_t capacity = 16;
    while (capacity < 2 * count) capacity *= 2;
    if (capacity > slots_.size()) Rehash(capacity);
  }

  void Insert(uint64_t key) {
    if (key == kEmpty) {
      hasEmptyKey_ = true;
      return;
    }
    if (2 * (size_ + 1) > slots_.size()) Reserve(size_ + 1);
    size_t i = Slot(key);
    while (slots_[i] != kEmpty) {
      if (slots_[i] == key) return;
      i = (i + 1) & (slots_.size() - 1);
    }
    slots_[i] = key;
    ++size_;
  }

  bool Contains(uint64_t key) const {
    if (key == kEmpty) return hasEmptyKey_;
    if (slots_.empty()) return false;
    for (size_t i = Slot(key);; i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i] == key) return true;
      if (slots_[i] == kEmpty) return false;
    }
  }

 private:
  static constexpr uint64_t kEmpty = ~uint64_t{0};

  // Fibonacci hashing: the top bits of the key times 2^64 / golden ratio.
  size_t Slot(uint64_t key) const { return size_t((key * 0x9E3779B97F4A7C15ull) >> shift_); }

  void Rehash(size_t capacity) {
    std::vector<uint64_t> old(capacity, kEmpty);
    old.swap(slots_);
    shift_ = 64;
    for (size_t c = capacity; c > 1; c /= 2) --shift_;
    size_ = 0;
    for (uint64_t key : old)
      if (key != kEmpty) Insert(key);
  }

  std::vector<uint64_t> slots_;  // a power of two of them, at most half taken
  size_t size_ = 0;
  int shift_ = 64;
  bool hasEmptyKey_ = false;
};

}  // namespace vantor
