// Arbitrary bytes as a received 64 KiB default-data image. Shorter inputs
// are zero-filled to 64 KiB and given a valid checksum, so that the magic,
// the size header and the decoder are reached; a full-size input keeps its
// own checksum word. The file image may change only on success.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "image/block_crc32.h"
#include "image/default_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::vector<uint8_t> image(vantor::kDefaultDataSize);
  static const vantor::ImageBuffer before(0x5A);
  static vantor::ImageBuffer fileImage = before;
  const size_t taken = std::min(size, image.size());
  std::copy(data, data + taken, image.begin());
  std::fill(image.begin() + long(taken), image.end(), 0);
  if (size < image.size())
    vantor::WriteLe32(image.data() + vantor::kDefaultDataChecksum,
                      vantor::BlockCrc32(image.data(), int32_t(vantor::kDefaultDataChecksum)));

  const vantor::DefaultDataResult r = vantor::UnpackDefaultDataImage(
      vantor::ConstDefaultDataImage(image.data(), vantor::kDefaultDataSize), fileImage);
  if (r.ok()) {
    fileImage = before;
  } else if (r.message.empty() || !(fileImage == before)) {
    std::abort();
  }
  return 0;
}
