// Arbitrary bytes through the smallest-code encoder and back: whatever the
// parse chooses must decode to the input. (Its refusal of a short
// destination is one comparison after the parse; the tests cover it, and
// a second parse per input would halve the pace here.)

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "lzhuf/lzhuf.h"
#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto codec = std::make_unique<vantor::LzhufCodec>();
  vantor::fuzz::RoundTripOrAbort(*codec, vantor::LzhufEncodeSmallest, std::span(data, size));
  return 0;
}
