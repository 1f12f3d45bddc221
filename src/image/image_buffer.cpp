/*
 * Provides bounds-checked access to a fixed-size image buffer. Every read, write, text and copy
 * resolves its range through At, which aborts on any range that leaves the buffer.
 */
#include "image/image_buffer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace vantor {

uint8_t* ImageBuffer::At(size_t off, size_t len) {
  // Testing off first, then len against size - off, avoids overflow in off + len. An empty range
  // at the very end, with off equal to size and len 0, passes.
  if (off > bytes_.size() || len > bytes_.size() - off) std::abort();
  return bytes_.data() + off;
}

const uint8_t* ImageBuffer::At(size_t off, size_t len) const {
  if (off > bytes_.size() || len > bytes_.size() - off) std::abort();
  return bytes_.data() + off;
}

std::string ImageBuffer::Text(size_t off, size_t width) const {
  const uint8_t* p = At(off, width);
  size_t n = 0;
  while (n < width && p[n] != 0) ++n;
  return std::string(reinterpret_cast<const char*>(p), n);
}

void ImageBuffer::SetText(size_t off, size_t width, std::string_view text) {
  uint8_t* p = At(off, width);
  // Keeps at least one NUL: a 10-character text in a width of 8 stores 7 characters and 1 NUL.
  size_t n = std::min(text.size(), width - 1);
  std::memcpy(p, text.data(), n);
  std::memset(p + n, 0, width - n);
}

void ImageBuffer::Fill(size_t off, size_t len, uint8_t v) {
  std::memset(At(off, len), v, len);
}

void ImageBuffer::CopyFrom(const ImageBuffer& src, size_t srcOff, size_t dstOff, size_t len) {
  // memmove allows overlapping ranges when src is this same buffer.
  std::memmove(At(dstOff, len), src.At(srcOff, len), len);
}

}  // namespace vantor
