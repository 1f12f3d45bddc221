// Arbitrary bytes as an LZHUF stream decoded into a buffer the size of the
// file image: the decoder must stay inside source and destination whatever
// the length field and the code say, and whatever it accepts must code
// back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "lzhuf/lzhuf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto codec = std::make_unique<vantor::LzhufCodec>();
  static std::vector<uint8_t> decoded(0x2C000);
  const vantor::LzhufResult r = vantor::LzhufDecode(*codec, std::span(data, size), decoded);
  if (r.size > decoded.size()) std::abort();
  if (!r.ok() || r.size > 4096) return 0;

  // A small result is cheap to send through the encoder and back.
  const std::span<const uint8_t> plain(decoded.data(), r.size);
  std::vector<uint8_t> stream(vantor::kLzhufHeaderSize + vantor::LzhufCodeCapacity(r.size));
  const vantor::LzhufResult code =
      vantor::LzhufEncode(*codec, plain, std::span(stream).subspan(vantor::kLzhufHeaderSize));
  if (!code.ok()) std::abort();
  for (size_t i = 0; i < 4; ++i) stream[i] = uint8_t(r.size >> (8 * i));
  stream.resize(vantor::kLzhufHeaderSize + code.size);
  std::vector<uint8_t> again(r.size);
  const vantor::LzhufResult back = vantor::LzhufDecode(*codec, stream, again);
  if (!back.ok() || !std::equal(again.begin(), again.end(), plain.begin())) std::abort();
  return 0;
}
