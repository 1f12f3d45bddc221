// Arbitrary bytes as a user-data file of the version its length picks,
// with valid checksums: the load conversion must stay inside its buffers,
// and a loaded document must take a channel deletion and save again.

#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "image/document.h"
#include "image/image_version.h"
#include "image/order_lists.h"

namespace {

// The harness's own checksums come from zlib, so that the time goes to the
// code under test.
uint32_t Crc(const vantor::ImageBuffer& file, size_t from, size_t count) {
  return uint32_t(crc32(0L, file.data() + from, uInt(count)));
}

void Reseal(vantor::ImageBuffer& file, uint8_t version) {
  const bool short17 = version == vantor::kVersion17;
  const size_t main = short17 ? 98300 : 163836;
  const size_t param2 = short17 ? 98304 : 163840;
  const size_t param1 = short17 ? 106496 : 172032;
  const size_t covered = version == vantor::kVersion15   ? 3602
                         : version == vantor::kVersion16 ? 724
                                                         : 300;
  file.SetU32(main, Crc(file, 0, main));
  file.SetU32(param2 + 8188, Crc(file, param2, 8188));
  file.SetU32(param1 + 8188, Crc(file, param1, covered));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto fresh = std::make_unique<vantor::UserData>();
  static auto d = std::make_unique<vantor::UserData>();
  static vantor::ImageBuffer file;
  file = fresh->FileImage;
  std::copy(data, data + std::min(size, vantor::kUserDataSize), file.data());

  const uint8_t version = uint8_t(vantor::kVersion14 + (size % 4));
  file.SetText(14596, 4, vantor::VersionName(version));
  Reseal(file, version);
  if (vantor::LoadFileImage(*d, file, 0) == vantor::LoadResult::Ok) {
    vantor::ClearChannel(*d, true, 1);
    vantor::CompactOrderLists(*d);
    vantor::PrepareFileImage(*d);
  }
  // A load reads nothing of the document but its variant, and a successful
  // one replaces all the rest: resetting the variant is a new document.
  d->Variant = fresh->Variant;
  return 0;
}
