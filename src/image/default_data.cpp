#include "image/default_data.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "image/block_crc32.h"
#include "image/composed_text.h"
#include "image/document.h"
#include "image/image_version.h"
#include "image/order_lists.h"
#include "lzhuf/lzhuf.h"

namespace vantor {

namespace {

constexpr char kMagic[] = "PBI ";
constexpr char kOldMagic[] = "zorarozi";

// The lines of the refusal of a list too large for the default data.
constexpr CorePattern kTooLarge{
    "ReceiverTexts", QT_TRANSLATE_NOOP("ReceiverTexts",
                                       "The default data do not fit: the compressed user data "
                                       "take %1 bytes, the receiver has room for %2.")};
constexpr CorePattern kHolds{
    "ReceiverTexts",
    QT_TRANSLATE_NOOP("ReceiverTexts",
                      "The document holds %1 channels; delete some of them and write again.")};
constexpr CorePattern kTooMany{"ReceiverTexts",
                               QT_TRANSLATE_NOOP("ReceiverTexts", "That is %1 bytes too many.")};
constexpr CorePattern kDeleteAbout{
    "ReceiverTexts",
    QT_TRANSLATE_NOOP("ReceiverTexts", "That is %1 bytes too many: delete about %2 channels.")};
constexpr size_t kMagicSize = 4;
constexpr size_t kOldMagicSize = 8;
// Every default image carries a full-size file image, whatever the variant.
constexpr uint32_t kPackedLength = uint32_t(kUserDataSize);

DefaultDataResult Failed(DefaultDataStatus status, std::string message) {
  return {status, std::move(message), 0};
}

// About how many channels the document must lose for its code to fit. The
// code bytes one channel costs are measured: the document is coded once
// more without its last tenth of channels (TV list first).
int ChannelsToDelete(const UserData& d, size_t codeSize, LzhufCodec& codec) {
  const int channels = d.TvCount + d.RadioCount;
  const size_t excess = codeSize - kDefaultDataCodeLimit;
  auto fewer = std::make_unique<UserData>(d);
  const int removed = std::max(1, channels / 10);
  const int tv = std::min(removed, fewer->TvCount);
  for (int k = 0; k < tv; ++k) ClearChannel(*fewer, true, fewer->TvCount - k);
  for (int k = 0; k < removed - tv; ++k) ClearChannel(*fewer, false, fewer->RadioCount - k);
  CompactOrderLists(*fewer);
  PrepareFileImage(*fewer);
  std::vector<uint8_t> scratch(LzhufCodeCapacity(kPackedLength));
  const size_t fewerSize =
      LzhufEncodeSmallest(codec, std::span(fewer->FileImage.data(), kPackedLength), scratch).size;
  // Should the measure fail, every channel takes its share of the whole.
  const double perChannel =
      fewerSize < codeSize ? double(codeSize - fewerSize) / removed : double(codeSize) / channels;
  return std::min(channels, int(std::ceil(double(excess) / perChannel)));
}

std::string TooLargeMessage(size_t codeSize, int channels, int toDelete) {
  const std::string excess = std::to_string(codeSize - kDefaultDataCodeLimit);
  return Composed(kTooLarge.text,
                  {std::to_string(codeSize), std::to_string(kDefaultDataCodeLimit)}) +
         "\n" + Composed(kHolds.text, {std::to_string(channels)}) + "\n" +
         (toDelete > 0 ? Composed(kDeleteAbout.text, {excess, std::to_string(toDelete)})
                       : Composed(kTooMany.text, {excess}));
}

uint32_t StoredChecksum(ConstDefaultDataImage image) {
  return ReadLe32(image.data() + kDefaultDataChecksum);
}

uint32_t ComputedChecksum(ConstDefaultDataImage image) {
  return BlockCrc32(image.data(), int32_t(kDefaultDataChecksum));
}

}  // namespace

DefaultDataResult BuildDefaultDataImage(UserData& d, DefaultDataImage image) {
  if (PrepareFileImage(d) != ConvertResult::Ok)
    return Failed(DefaultDataStatus::UnknownVersion, LoadResultMessage(LoadResult::Unknown));

  std::vector<uint8_t> built(kDefaultDataSize, 0);
  std::memcpy(built.data(), kMagic, kMagicSize);
  WriteLe32(built.data() + kDefaultDataImageLength, kPackedLength);
  WriteLe32(built.data() + kDefaultDataStream, kPackedLength);

  auto codec = std::make_unique<LzhufCodec>();
  const std::span<const uint8_t> source(d.FileImage.data(), kPackedLength);
  const LzhufResult code = LzhufEncodeSmallest(
      *codec, source, std::span(built).subspan(kDefaultDataCode, kDefaultDataCodeLimit));
  if (!code.ok()) {
    const int channels = d.TvCount + d.RadioCount;
    const int toDelete = channels > 0 ? ChannelsToDelete(d, code.size, *codec) : 0;
    return Failed(DefaultDataStatus::TooLarge, TooLargeMessage(code.size, channels, toDelete));
  }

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
    // Decoded aside, so that a code ending early leaves the file image
    // whole; a length beyond the file image is refused by the decoder.
    std::vector<uint8_t> decoded(std::min<size_t>(ReadLe32(stream.data()), ImageBuffer::size()));
    auto codec = std::make_unique<LzhufCodec>();
    if (!LzhufDecode(*codec, stream, decoded).ok())
      return Failed(DefaultDataStatus::Damaged, kDefaultDataDamagedMessage);
    std::copy(decoded.begin(), decoded.end(), fileImage.data());
    return {};
  }
  if (std::memcmp(image.data(), kOldMagic, kOldMagicSize) == 0)
    return Failed(DefaultDataStatus::OldVersion, kDefaultDataOldVersionMessage);
  return Failed(DefaultDataStatus::Damaged, kDefaultDataDamagedMessage);
}

const std::vector<CorePattern>& DefaultDataTextPatterns() {
  static const std::vector<CorePattern> patterns = {kTooLarge, kHolds, kTooMany, kDeleteAbout};
  return patterns;
}

}  // namespace vantor
