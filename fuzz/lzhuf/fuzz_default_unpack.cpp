// Arbitrary bytes as a received 64 KiB default-data image. Shorter inputs
// are zero-filled to 64 KiB and given a valid checksum, so that the magic,
// the size header and the decoder are reached; a full-size input keeps its
// own checksum word. The file image may change only on success.
//
// The decoder's own reach is fuzz_lzhuf_decode's. Here a size header of a
// short input that the file image could hold is divided by 64 (0x2C000
// becomes 2816), so that a run spends its time on the container and not on
// decoding 180 KB of zero fill; a header above 0x2C000 stays as it is.

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "image/default_data.h"
#include "image/image_buffer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::vector<uint8_t> image(vantor::kDefaultDataSize);
  static const vantor::ImageBuffer before(0x5A);
  static vantor::ImageBuffer fileImage = before;
  const size_t taken = std::min(size, image.size());
  std::copy(data, data + taken, image.begin());
  std::fill(image.begin() + long(taken), image.end(), 0);
  if (size < image.size()) {
    uint8_t* header = image.data() + vantor::kDefaultDataStream;
    const uint32_t length = vantor::ReadLe32(header);
    if (length <= vantor::kUserDataSize) vantor::WriteLe32(header, length / 64);
    // The harness's checksum comes from zlib, so that the time goes to the
    // code under test.
    vantor::WriteLe32(image.data() + vantor::kDefaultDataChecksum,
                      uint32_t(crc32(0L, image.data(), uInt(vantor::kDefaultDataChecksum))));
  }

  const vantor::DefaultDataResult r = vantor::UnpackDefaultDataImage(
      vantor::ConstDefaultDataImage(image.data(), vantor::kDefaultDataSize), fileImage);
  if (r.ok()) {
    fileImage = before;
  } else if (r.message.empty() || !(fileImage == before)) {
    std::abort();
  }
  return 0;
}
