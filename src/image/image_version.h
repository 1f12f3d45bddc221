#pragma once

#include <cstdint>
#include <string>

#include "image/image_buffer.h"
#include "image/user_data.h"

namespace vantor {

// Results of the conversions; the values are the image layer's result codes
// (1 to 3 name the checksum area that failed).
enum class ConvertResult : uint8_t {
  Ok = 0,
  MainCrc = 1,
  Param2Crc = 2,
  Param1Crc = 3,
  UnknownVersion = 255,
};

inline constexpr uint32_t kFileImageLengthLong = 0x2C000;
inline constexpr uint32_t kFileImageLengthShort = 0x1C000;  // "1.7"
inline constexpr int kVersionInfoSize = 96;

// "1.4".."1.7" for 14..17, empty otherwise.
std::string VersionName(uint8_t imageVersion);
// 14..17 for "1.4".."1.7", 0 otherwise.
uint8_t VersionFromName(const std::string& name);
// File image length of a variant (0 for none).
uint32_t FileImageLengthOf(uint8_t imageVersion);
// Number of channel records a variant's file stores.
int StoredChannelCapacity(uint8_t imageVersion);

bool DetectImageVersion(ImageVariant& v, const ImageBuffer& fileImage);
void DetectReceiverVersion(ImageVariant& v, const uint8_t* versionInfo);
void StashImageVersion(ImageVariant& v);
void RestoreImageVersion(ImageVariant& v);
bool IsProviderVersion(const ImageVariant& v);
bool HasSixFavourites(const ImageVariant& v);

// The checks of the load conversion: the variant is known and the three
// checksums of `fileImage` match. Touches nothing.
ConvertResult CheckFileImage(const ImageVariant& v, const ImageBuffer& fileImage);

// The copy of the load conversion, for a file image CheckFileImage passed:
// copies every item of the variant into `working` (zero-filled by the
// caller) and restores a stashed version.
void CopyFromFile(ImageVariant& v, ImageBuffer& working, const ImageBuffer& fileImage);

// Load conversion: verifies the three checksums of `fileImage`, then copies
// every item of the variant into `working` (zero-filled by the caller).
ConvertResult ConvertFromFile(ImageVariant& v, ImageBuffer& working, const ImageBuffer& fileImage);

// The copy of the save conversion: writes the file image of the variant in
// place into `fileImage`, stamps version and `editDate` and sets
// `fileImageLength`. The checksums are left as they were.
ConvertResult CopyToFile(const ImageVariant& v, const ImageBuffer& working, ImageBuffer& fileImage,
                         uint16_t editDate, uint32_t& fileImageLength);

// The checksums of the save conversion: computes the three checksums of a
// file image CopyToFile wrote and stores them in their places.
ConvertResult SealFileImage(const ImageVariant& v, ImageBuffer& fileImage);

// Save conversion: CopyToFile, then SealFileImage.
ConvertResult ConvertToFile(const ImageVariant& v, const ImageBuffer& working,
                            ImageBuffer& fileImage, uint16_t editDate, uint32_t& fileImageLength);

}  // namespace vantor
