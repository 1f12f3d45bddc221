#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "lzhuf/lzhuf.h"

namespace vantor::fuzz {

using LzhufEncoder = LzhufResult (*)(LzhufCodec&, std::span<const uint8_t>, std::span<uint8_t>);

// Codes `source` into a destination of the promised capacity, decodes the
// stream again and aborts unless the source comes back whole. Returns the
// code size. The buffers live on from run to run.
inline size_t RoundTripOrAbort(LzhufCodec& codec, LzhufEncoder encode,
                               std::span<const uint8_t> source) {
  static std::vector<uint8_t> stream, decoded;
  stream.resize(kLzhufHeaderSize + LzhufCodeCapacity(source.size()));
  const LzhufResult code = encode(codec, source, std::span(stream).subspan(kLzhufHeaderSize));
  if (!code.ok()) std::abort();
  for (size_t i = 0; i < kLzhufHeaderSize; ++i) stream[i] = uint8_t(source.size() >> (8 * i));

  decoded.resize(source.size());
  const LzhufResult back =
      LzhufDecode(codec, std::span(stream.data(), kLzhufHeaderSize + code.size), decoded);
  if (!back.ok() || back.size != source.size() ||
      !std::equal(decoded.begin(), decoded.end(), source.begin()))
    std::abort();
  return code.size;
}

}  // namespace vantor::fuzz
