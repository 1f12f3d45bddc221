// Arbitrary bytes as an LZHUF stream decoded into a buffer the size of the
// file image: the decoder must stay inside source and destination whatever
// the length field and the code say, and whatever it accepts must code
// back to the same bytes through the smallest-code encoder.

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
  static std::vector<uint8_t> decoded(0x2C000);
  const vantor::LzhufResult r = vantor::LzhufDecode(*codec, std::span(data, size), decoded);
  if (r.size > decoded.size()) std::abort();
  if (!r.ok() || r.size > 4096) return 0;

  // A small result is cheap to send through the encoder and back.
  vantor::fuzz::RoundTripOrAbort(*codec, vantor::LzhufEncodeSmallest,
                                 std::span(decoded.data(), r.size));
  return 0;
}
