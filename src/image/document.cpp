/*
 * Turns load outcomes into translatable messages, packs edit dates, and moves file images into and
 * out of the document. LoadFileImage detects the version and runs the checksum check on a local
 * copy of the variant, and only then hands over to AdoptFileImage, which rebuilds the working and
 * reference images and the order lists. PrepareFileImage goes the other way: it stores the channel
 * order first, then converts the working image into FileImage. The last two functions count
 * channels that a save into a given variant would drop or strip.
 */
#include "image/document.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "image/composed_text.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/image_version.h"
#include "image/order_lists.h"

namespace vantor {

namespace {

constexpr CorePattern kUnknown{"SessionTexts",
                               QT_TRANSLATE_NOOP("SessionTexts", "User data Unknown!")};
constexpr CorePattern kMainCrc{"SessionTexts",
                               QT_TRANSLATE_NOOP("SessionTexts", "User data 160K CRC error!")};
constexpr CorePattern kParam2Crc{"SessionTexts",
                                 QT_TRANSLATE_NOOP("SessionTexts", "User data param2 CRC error!")};
constexpr CorePattern kParam1Crc{"SessionTexts",
                                 QT_TRANSLATE_NOOP("SessionTexts", "User data param1 CRC error!")};

}  // namespace

CoreText LoadResultText(LoadResult r) {
  switch (r) {
    case LoadResult::Ok:
      return {};
    case LoadResult::Unknown:
      return CoreText(kUnknown);
    case LoadResult::MainCrc:
      return CoreText(kMainCrc);
    case LoadResult::Param2Crc:
      return CoreText(kParam2Crc);
    case LoadResult::Param1Crc:
      return CoreText(kParam1Crc);
  }
  // An enum value outside the named cases gives the same empty text as Ok.
  return {};
}

std::string LoadResultMessage(LoadResult r) {
  return LoadResultText(r).English();
}

const std::vector<CorePattern>& LoadResultPatterns() {
  static const std::vector<CorePattern> patterns = {kUnknown, kMainCrc, kParam2Crc, kParam1Crc};
  return patterns;
}

uint16_t EditDateFor(int year, int month, int day) {
  // Packs seven bits of year offset, four of month and five of day: 2024-03-15 gives (24 << 9) |
  // (3 << 5) | 15 = 12399.
  if (year < 2000) return 0xFFFF;
  return uint16_t(((year - 2000) << 9) | (month << 5) | day);
}

uint16_t EditDateToday() {
  using namespace std::chrono;
  const year_month_day today{floor<days>(system_clock::now())};
  return EditDateFor(int(today.year()), int(unsigned(today.month())), int(unsigned(today.day())));
}

ImageBuffer OverlayFileBytes(const ImageBuffer& previous, std::span<const uint8_t> bytes) {
  ImageBuffer file = previous;
  // Input longer than 0x2C000 bytes is cut off. A shorter input keeps the tail of `previous`, so
  // 0x1000 bytes replace only the first 0x1000.
  size_t n = std::min(bytes.size(), kUserDataSize);
  if (n > 0) std::memcpy(file.data(), bytes.data(), n);
  return file;
}

LoadResult LoadFileImage(UserData& d, const ImageBuffer& fileImage, uint16_t editDate) {
  ImageVariant variant = d.Variant;
  // Detection works on a copy, so a failed load leaves d.Variant untouched.
  if (!DetectImageVersion(variant, fileImage)) return LoadResult::Unknown;
  switch (CheckFileImage(variant, fileImage)) {
    case ConvertResult::Ok:
      break;
    case ConvertResult::MainCrc:
      return LoadResult::MainCrc;
    case ConvertResult::Param2Crc:
      return LoadResult::Param2Crc;
    case ConvertResult::Param1Crc:
      return LoadResult::Param1Crc;
    case ConvertResult::UnknownVersion:
      return LoadResult::Unknown;
  }
  AdoptFileImage(d, variant, fileImage, editDate);
  return LoadResult::Ok;
}

void AdoptFileImage(UserData& d, ImageVariant variant, const ImageBuffer& fileImage,
                    uint16_t editDate) {
  // Nothing can fail here, so the items go straight into the document's own
  // buffers: a load allocates no image-sized buffer.
  d.WorkingImage.Fill(0);
  // The zero fill comes first, so bytes that CopyFromFile does not write come out zero rather than
  // as leftovers from the previous document.
  CopyFromFile(variant, d.WorkingImage, fileImage);
  d.ReferenceImage = d.WorkingImage;
  // This assignment comes after the copy, so `fileImage` may be d.FileImage itself.
  d.FileImage = fileImage;
  d.Variant = variant;
  d.EditDate = editDate;
  // Runs last, once the working image and the variant are in place.
  RebuildOrderLists(d);
}

ConvertResult PrepareFileImage(UserData& d) {
  // Allocates an image-sized scratch buffer on each call. The other overload lets a caller reuse
  // one.
  ImageBuffer scratch;
  return PrepareFileImage(d, scratch);
}

ConvertResult PrepareFileImage(UserData& d, ImageBuffer& scratch) {
  StoreChannelOrder(d, scratch);
  return ConvertToFile(d.Variant, d.WorkingImage, d.FileImage, d.EditDate, d.FileImageLength);
}

int ChannelsNotStored(const UserData& d) {
  int capacity = StoredChannelCapacity(d.Variant.ImageVersion);
  // For example, a capacity of 3000 with 2800 TV and 400 radio channels gives 200. Any total
  // within the capacity gives 0.
  return std::max(0, d.TvCount + d.RadioCount - capacity);
}

int ChannelsLosingGroupsOrProviders(const UserData& d, uint8_t targetVersion) {
  // Nonzero only when the current variant has six favourite groups and the target variant, probed
  // with a second field of 0, does not.
  if (!HasSixFavourites(d.Variant) || HasSixFavourites(ImageVariant{targetVersion, 0})) return 0;
  const ImageBuffer& img = d.WorkingImage;
  auto loses = [&img](uint16_t c) {
    // Order-list entries at or beyond kChannelCount count as not losing anything.
    if (c >= layout::kChannelCount) return false;
    const uint8_t provider = ChannelProvider(img, c);
    // A provider byte of 0 or 0xFF counts as no provider.
    return ChannelFavourite(img, c, 4) || ChannelFavourite(img, c, 5) ||
           ChannelFavourite(img, c, 6) || (provider != 0 && provider != 0xFF);
  };
  int n = 0;
  for (int k = 0; k < d.TvCount; ++k) n += loses(d.TvOrderList[size_t(k)]);
  for (int k = 0; k < d.RadioCount; ++k) n += loses(d.RadioOrderList[size_t(k)]);
  return n;
}

}  // namespace vantor
