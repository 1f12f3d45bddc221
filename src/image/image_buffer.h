#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// Size of the receiver's user-data image and of every image buffer.
inline constexpr size_t kUserDataSize = 0x2C000;

// Little-endian access to raw bytes; the only place that assembles integers
// from image bytes.
inline uint16_t ReadLe16(const uint8_t* p) {
  return uint16_t(p[0] | (p[1] << 8));
}
inline uint32_t ReadLe32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline void WriteLe16(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}
inline void WriteLe32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

// One 0x2C000-byte image buffer (working, reference or file layout). Every
// access is bounds-checked against the buffer; out-of-range offsets are a
// programming error and abort.
class ImageBuffer {
 public:
  explicit ImageBuffer(uint8_t fill = 0) : bytes_(kUserDataSize, fill) {}

  uint8_t U8(size_t off) const { return *At(off, 1); }
  uint16_t U16(size_t off) const { return ReadLe16(At(off, 2)); }
  uint32_t U32(size_t off) const { return ReadLe32(At(off, 4)); }
  void SetU8(size_t off, uint8_t v) { *At(off, 1) = v; }
  void SetU16(size_t off, uint16_t v) { WriteLe16(At(off, 2), v); }
  void SetU32(size_t off, uint32_t v) { WriteLe32(At(off, 4), v); }

  // Text of a NUL-terminated field of `width` bytes (stops at the field's end).
  std::string Text(size_t off, size_t width) const;
  // Writes at most width - 1 characters and pads the field with NULs.
  void SetText(size_t off, size_t width, std::string_view text);

  void Fill(uint8_t v) { std::fill(bytes_.begin(), bytes_.end(), v); }
  void Fill(size_t off, size_t len, uint8_t v);
  // Copies len bytes from another buffer (any offsets, checked).
  void CopyFrom(const ImageBuffer& src, size_t srcOff, size_t dstOff, size_t len);

  uint8_t* data() { return bytes_.data(); }
  const uint8_t* data() const { return bytes_.data(); }
  static constexpr size_t size() { return kUserDataSize; }

  bool operator==(const ImageBuffer&) const = default;

 private:
  uint8_t* At(size_t off, size_t len);
  const uint8_t* At(size_t off, size_t len) const;

  std::vector<uint8_t> bytes_;
};

}  // namespace vantor
