// Arbitrary bytes as a user-data file, as Open reads it: version detection
// and the three checksums must stay inside their buffers. Most inputs end
// at a checksum; fuzz_image_convert takes the same kind of bytes past the
// checks to reach the conversion and the save.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "image/document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Read into the file image of a new document, as Open does; the buffers
  // are reused, so only the bytes the last input covered are restored.
  static const auto fresh = std::make_unique<vantor::UserData>();
  static auto d = std::make_unique<vantor::UserData>();
  static vantor::ImageBuffer file = fresh->FileImage;
  static size_t covered = 0;
  std::copy(fresh->FileImage.data(), fresh->FileImage.data() + covered, file.data());
  covered = std::min(size, vantor::kUserDataSize);
  std::copy(data, data + covered, file.data());

  // A load reads nothing of the document but its variant, and a successful
  // one replaces all the rest: resetting the variant is a new document.
  vantor::LoadFileImage(*d, file, 0);
  d->Variant = fresh->Variant;
  return 0;
}
