#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "image/composed_text.h"
#include "image/image_buffer.h"
#include "image/text_marker.h"
#include "image/user_data.h"

namespace vantor {

// The receiver's default (factory) data: one 64 KiB DefaultDataImage holding
// the magic "PBI ", the compressed length twice, the LZHUF code of a
// 0x2C000-byte file image (the smallest LzhufEncodeSmallest finds), zero
// fill and a BlockCrc32 of everything before the last four bytes.
inline constexpr size_t kDefaultDataSize = 0x10000;
inline constexpr size_t kDefaultDataImageLength = 4;  // uint32 0x2C000, written only
inline constexpr size_t kDefaultDataStream = 8;       // LZHUF size header, then the code
inline constexpr size_t kDefaultDataCode = 12;
inline constexpr size_t kDefaultDataChecksum = 0xFFFC;
// The most code bytes that fit between the header and the checksum word.
inline constexpr size_t kDefaultDataCodeLimit = kDefaultDataChecksum - kDefaultDataCode;

using DefaultDataImage = std::span<uint8_t, kDefaultDataSize>;
using ConstDefaultDataImage = std::span<const uint8_t, kDefaultDataSize>;

// The caller shows a failure's message in a box with this title.
inline constexpr char kDefaultDataMessageTitle[] = QT_TRANSLATE_NOOP("ReceiverTexts", "Message");
inline constexpr char kDefaultDataDamagedMessage[] = "CRC Error,Default Data has been damaged.";
inline constexpr char kDefaultDataOldVersionMessage[] =
    "Old Version of Default Data,\nPlease use userdata to update the default data.";

enum class DefaultDataStatus : uint8_t {
  Ok = 0,
  Damaged,         // checksum, magic, length or code do not hold up
  OldVersion,      // the earlier "zorarozi" format
  TooLarge,        // the compressed document does not fit into 64 KiB
  UnknownVersion,  // the document has no layout version to convert to
};

struct DefaultDataResult {
  DefaultDataStatus status = DefaultDataStatus::Ok;
  std::string message;  // text for the "Message" box; empty on success
  size_t codeSize = 0;  // LZHUF code bytes of a built image
  bool ok() const { return status == DefaultDataStatus::Ok; }
};

// Builds the default data of the document into `image`: stores the channel
// order, converts into FileImage and compresses its first 0x2C000 bytes
// (for "1.7" the bytes beyond its shorter file image go along). On success
// ReferenceImage takes the file image as written. When the code would not
// fit, `image` and ReferenceImage stay as they were and the message says how
// many channels the document holds, how many bytes too many the code takes
// and about how many channels to delete.
DefaultDataResult BuildDefaultDataImage(UserData& d, DefaultDataImage image);

// Checks a received image (checksum first, then the magic) and decodes it
// into `fileImage`, which changes only on success; bytes beyond the decoded
// length keep what they held. An oversize length or a code that ends early
// counts as damage.
DefaultDataResult UnpackDefaultDataImage(ConstDefaultDataImage image, ImageBuffer& fileImage);

// The patterns of the refusal of a list too large for the default data.
const std::vector<CorePattern>& DefaultDataTextPatterns();

}  // namespace vantor
