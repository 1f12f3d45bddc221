// Arbitrary bytes through the encoder and back: the match finder and the
// model must give a code that decodes to the input, in a destination of the
// promised capacity, and a destination one byte short must be refused
// without a write past it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "lzhuf/lzhuf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto codec = std::make_unique<vantor::LzhufCodec>();
  const std::span<const uint8_t> source(data, size);
  std::vector<uint8_t> stream(vantor::kLzhufHeaderSize + vantor::LzhufCodeCapacity(size));
  const vantor::LzhufResult code =
      vantor::LzhufEncode(*codec, source, std::span(stream).subspan(vantor::kLzhufHeaderSize));
  if (!code.ok()) std::abort();
  for (size_t i = 0; i < 4; ++i) stream[i] = uint8_t(size >> (8 * i));
  stream.resize(vantor::kLzhufHeaderSize + code.size);

  std::vector<uint8_t> decoded(size);
  const vantor::LzhufResult back = vantor::LzhufDecode(*codec, stream, decoded);
  if (!back.ok() || back.size != size || !std::equal(decoded.begin(), decoded.end(), data))
    std::abort();

  if (code.size > 0) {
    std::vector<uint8_t> tight(code.size - 1);
    if (vantor::LzhufEncode(*codec, source, tight).ok()) std::abort();
  }
  return 0;
}
