// Arbitrary bytes through the longest-match encoder and back: the match
// finder and the model must give a code that decodes to the input, in a
// destination of the promised capacity, and a destination one byte short
// must be refused without a write past it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "lzhuf/lzhuf.h"
#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto codec = std::make_unique<vantor::LzhufCodec>();
  static std::vector<uint8_t> tight;
  const std::span<const uint8_t> source(data, size);
  const size_t code = vantor::fuzz::RoundTripOrAbort(*codec, vantor::LzhufEncode, source);
  if (code > 0) {
    tight.resize(code - 1);
    if (vantor::LzhufEncode(*codec, source, tight).ok()) std::abort();
  }
  return 0;
}
