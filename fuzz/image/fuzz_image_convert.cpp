// Arbitrary bytes as a user-data file of the version its length picks,
// taken as checked: the load conversion must stay inside its buffers, and
// a loaded document must take a channel deletion and be laid out for a save
// again.
//
// The checksums are passed over both ways, not forged on the load and not
// computed on the save: each is a fixed pass over up to 164 KB whose path
// no input can change, and together they cost more than everything the
// input steers. Their check on arbitrary bytes is fuzz_image_load's; the
// unit tests save and reload every version with its checksums.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "image/document.h"
#include "image/image_version.h"
#include "image/order_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto fresh = std::make_unique<vantor::UserData>();
  static auto d = std::make_unique<vantor::UserData>();
  static vantor::ImageBuffer file;
  static vantor::ImageBuffer scratch;
  file = fresh->FileImage;
  std::copy(data, data + std::min(size, vantor::kUserDataSize), file.data());

  const uint8_t version = uint8_t(vantor::kVersion14 + (size % 4));
  file.SetText(14596, 4, vantor::VersionName(version));
  vantor::ImageVariant variant = fresh->Variant;
  if (vantor::DetectImageVersion(variant, file)) {
    vantor::AdoptFileImage(*d, variant, file, 0);
    vantor::ClearChannel(*d, true, 1);
    vantor::CompactOrderLists(*d);
    vantor::StoreChannelOrder(*d, scratch);
    vantor::CopyToFile(d->Variant, d->WorkingImage, d->FileImage, d->EditDate, d->FileImageLength);
  }
  // A load reads nothing of the document but its variant, and a successful
  // one replaces all the rest: resetting the variant is a new document.
  d->Variant = fresh->Variant;
  return 0;
}
