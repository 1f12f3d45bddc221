#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "image/core_text.h"
#include "image/image_version.h"
#include "image/user_data.h"

namespace vantor {

// Outcome of bringing a file image into the document.
enum class LoadResult { Ok, Unknown, MainCrc, Param2Crc, Param1Crc };

// The load message the editor shows ("User data Unknown!", ...); empty for Ok.
CoreText LoadResultText(LoadResult r);
// Its English, as vantor-cli prints it.
std::string LoadResultMessage(LoadResult r);
// The messages above, for the window's translation.
const std::vector<CorePattern>& LoadResultPatterns();

// The packed date stamp for a calendar date; 0xFFFF before the year 2000.
uint16_t EditDateFor(int year, int month, int day);
uint16_t EditDateToday();

// A candidate file image: `previous` with the first bytes replaced by `bytes`
// (at most 0x2C000 of them are taken), as reading a file into FileImage does.
ImageBuffer OverlayFileBytes(const ImageBuffer& previous, std::span<const uint8_t> bytes);

// Detects the version of `fileImage` and converts it. Only when version and
// all three checksums pass does it touch the document: FileImage,
// WorkingImage, ReferenceImage (= the working image as loaded), the variant,
// EditDate and the order lists. A failure leaves `d` exactly as it was. `fileImage`
// may be d's own FileImage, but not its working or reference image.
LoadResult LoadFileImage(UserData& d, const ImageBuffer& fileImage, uint16_t editDate);

// The part of LoadFileImage after its checks, for a file image whose
// `variant` was detected and whose checksums CheckFileImage passed.
void AdoptFileImage(UserData& d, ImageVariant variant, const ImageBuffer& fileImage,
                    uint16_t editDate);

// The save preparation: StoreChannelOrder, then ConvertToFile into FileImage.
// Returns ConvertToFile's result. The caller writes FileImageLength bytes.
ConvertResult PrepareFileImage(UserData& d);
// The same with a caller-owned scratch image for StoreChannelOrder.
ConvertResult PrepareFileImage(UserData& d, ImageBuffer& scratch);

// How many TV + radio channels the document holds beyond what its variant's
// file stores (only "1.7" stores fewer than 4000).
int ChannelsNotStored(const UserData& d);

// How many of the document's channels belong to a favourite group 4 to 6 or
// to a provider, which a document of `targetVersion` does not keep (only
// "1.5" has them).
int ChannelsLosingGroupsOrProviders(const UserData& d, uint8_t targetVersion);

}  // namespace vantor
