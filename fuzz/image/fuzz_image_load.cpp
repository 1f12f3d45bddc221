// Arbitrary bytes as a user-data file: version detection, the three
// checksums and the load conversion must stay inside their buffers, and a
// loaded document must save again.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "image/block_crc32.h"
#include "image/document.h"
#include "image/image_version.h"
#include "image/order_lists.h"

namespace {

// Most random inputs fail the checksums; reseal them so that the
// conversion itself is reached as well.
void Reseal(vantor::ImageBuffer& file, uint8_t version) {
  const bool short17 = version == vantor::kVersion17;
  const size_t main = short17 ? 98300 : 163836;
  const size_t param2 = short17 ? 98304 : 163840;
  const size_t param1 = short17 ? 106496 : 172032;
  const size_t covered = version == vantor::kVersion15   ? 3602
                         : version == vantor::kVersion16 ? 724
                                                         : 300;
  file.SetU32(main, vantor::BlockCrc32(file.data(), int32_t(main)));
  file.SetU32(param2 + 8188, vantor::BlockCrc32(file.data() + param2, 8188));
  file.SetU32(param1 + 8188, vantor::BlockCrc32(file.data() + param1, int32_t(covered)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto d = std::make_unique<vantor::UserData>();
  vantor::ImageBuffer file = vantor::OverlayFileBytes(d->FileImage, std::span(data, size));
  vantor::LoadFileImage(*d, file, 0);

  // The same bytes with a valid version and valid checksums.
  const uint8_t version = uint8_t(vantor::kVersion14 + (size % 4));
  file.SetText(14596, 4, vantor::VersionName(version));
  Reseal(file, version);
  if (vantor::LoadFileImage(*d, file, 0) == vantor::LoadResult::Ok) {
    vantor::ClearChannel(*d, true, 1);
    vantor::CompactOrderLists(*d);
    vantor::PrepareFileImage(*d);
  }
  return 0;
}
