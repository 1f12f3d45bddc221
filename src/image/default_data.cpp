#include "image/default_data.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "image/block_crc32.h"
#include "image/document.h"
#include "image/image_version.h"
#include "lzhuf/lzhuf.h"

namespace vantor {

namespace {

constexpr char kMagic[] = "PBI ";
constexpr char kOldMagic[] = "zorarozi";
constexpr size_t kMagicSize = 4;
constexpr size_t kOldMagicSize = 8;
// Every default image carries a full-size file image, whatever the variant.
constexpr uint32_t kPackedLength = uint32_t(kUserDataSize);

DefaultDataResult Failed(DefaultDataStatus status, std::string message) {
  return {status, std::move(message), 0};
}

std::string TooLargeMessage(size_t codeSize, int channels) {
  return "The default data do not fit: the compressed user data take " + std::to_string(codeSize) +
         " bytes, the receiver has room for " + std::to_string(kDefaultDataCodeLimit) +
         ".\nThe document holds " + std::to_string(channels) +
         " channels; delete some of them and write again.";
}

// The code size of `source` when it exceeds the room of a default image.
size_t FullCodeSize(LzhufCodec& codec, std::span<const uint8_t> source) {
  std::vector<uint8_t> scratch(LzhufCodeCapacity(source.size()));
  return LzhufEncode(codec, source, scratch).size;
}

uint32_t StoredChecksum(ConstDefaultDataImage image) {
  return ReadLe32(image.data() + kDefaultDataChecksum);
}

uint32_t ComputedChecksum(ConstDefaultDataImage image) {
  return BlockCrc32(image.data(), int32_t(kDefaultDataChecksum));
}

}  // namespace

DefaultDataResult BuildDefaultDataImage(UserData& d, DefaultDataImage image) {
  if (PrepareFileImage(d) != kConvertOk)
    return Failed(DefaultDataStatus::UnknownVersion, LoadResultMessage(LoadResult::Unknown));

  std::vector<uint8_t> built(kDefaultDataSize, 0);
  std::memcpy(built.data(), kMagic, kMagicSize);
  WriteLe32(built.data() + kDefaultDataImageLength, kPackedLength);
  WriteLe32(built.data() + kDefaultDataStream, kPackedLength);

  auto codec = std::make_unique<LzhufCodec>();
  const std::span<const uint8_t> source(d.FileImage.data(), kPackedLength);
  const LzhufResult code = LzhufEncode(
      *codec, source, std::span(built).subspan(kDefaultDataCode, kDefaultDataCodeLimit));
  if (!code.ok())
    return Failed(DefaultDataStatus::TooLarge,
                  TooLargeMessage(FullCodeSize(*codec, source), d.TvCount + d.RadioCount));

  WriteLe32(built.data() + kDefaultDataChecksum,
            BlockCrc32(built.data(), int32_t(kDefaultDataChecksum)));
  std::copy(built.begin(), built.end(), image.begin());
  d.ReferenceImage.CopyFrom(d.FileImage, 0, 0, d.FileImageLength);
  return {DefaultDataStatus::Ok, "", code.size};
}

DefaultDataResult UnpackDefaultDataImage(ConstDefaultDataImage image, ImageBuffer& fileImage) {
  if (ComputedChecksum(image) != StoredChecksum(image))
    return Failed(DefaultDataStatus::Damaged, kDefaultDataDamagedMessage);

  if (std::memcmp(image.data(), kMagic, kMagicSize) == 0) {
    // The stream ends where the checksum word begins; the decoder reads 0
    // bits past it rather than the checksum.
    const auto stream =
        image.subspan(kDefaultDataStream, kDefaultDataChecksum - kDefaultDataStream);
    ImageBuffer decoded = fileImage;
    auto codec = std::make_unique<LzhufCodec>();
    const LzhufResult r =
        LzhufDecode(*codec, stream, std::span(decoded.data(), ImageBuffer::size()));
    if (!r.ok()) return Failed(DefaultDataStatus::Damaged, kDefaultDataDamagedMessage);
    fileImage = std::move(decoded);
    return {};
  }
  if (std::memcmp(image.data(), kOldMagic, kOldMagicSize) == 0)
    return Failed(DefaultDataStatus::OldVersion, kDefaultDataOldVersionMessage);
  return Failed(DefaultDataStatus::Damaged, kDefaultDataDamagedMessage);
}

}  // namespace vantor
