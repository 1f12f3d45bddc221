/*
 * Converts between the working image and the file images of four variants, "1.4" to "1.7", chosen
 * by the version code held in ImageVariant. Two tables of Items record where each piece of data
 * sits in the working image and in each variant's file, or mark that a variant lacks it. The copy
 * loops walk these tables in both directions, with main-area rows placed from the file start and
 * param1 rows from the variant's param1 start. Reading runs CheckFileImage before CopyFromFile.
 * Writing runs CopyToFile before SealFileImage, which stores the three area checksums that
 * CheckFileImage later compares.
 */
#include "image/image_version.h"

#include <array>
#include <cstring>

#include "image/block_crc32.h"
#include "image/image_layout.h"

namespace vantor {

namespace {

// Marks an item that a variant does not carry. The copy loops skip such rows in both directions,
// so the destination bytes keep their earlier content.
constexpr int kNotCarried = -1;

// Index 0..3 of a variant code 14..17, -1 for anything else.
int VariantIndex(uint8_t imageVersion) {
  return imageVersion >= kVersion14 && imageVersion <= kVersion17 ? imageVersion - kVersion14 : -1;
}

// One item that a variant carries: `units` pieces of `unit` bytes at
// `working` in the working image and at file[v] in variant v's file image.
// Names are copied as NUL-terminated strings within their field.
struct Item {
  size_t working;
  size_t unit;
  bool isName;
  std::array<int, 4> file;   // "1.4", "1.5", "1.6", "1.7"
  std::array<int, 4> units;  // how many units each variant carries
};

constexpr std::array<int, 4> kOne = {1, 1, 1, 1};
// Names per group kind: six in "1.5" and three in the others, matching HasSixFavourites.
constexpr std::array<int, 4> kNamesThreeOrSix = {3, 6, 3, 3};
constexpr int X = kNotCarried;

// Main area, in the order the conversions copy them.
constexpr Item kMainItems[] = {
    {0, 14596, false, {0, 0, 0, 0}, kOne},                              // antennas .. transponders
    {14596, 66, false, {14596, 14596, 14596, 14596}, kOne},             // settings +0..+65
    {14662, 87, false, {X, X, 14662, X}, kOne},                         // settings +66..+152
    {14749, 14, true, {14662, 14662, 14749, 14662}, kNamesThreeOrSix},  // TV favourites
    {14833, 14, true, {14704, 14746, 14833, 14704}, kNamesThreeOrSix},  // radio favourites
    {14746, 2, false, {14746, 14830, 14746, 14746}, kOne},              // settings +150
    {14748, 1, false, {14748, 14832, 14748, 14748}, kOne},              // settings +152
    {14917, 1, false, {X, X, 14917, X}, kOne},                          // settings +321
    {14918, 48, false, {X, X, 14920, X}, kOne},                         // settings +322
    {14966, 8, false, {X, X, 14968, X}, kOne},                          // settings +370
    {15178, 12, false, {14752, 14852, 15176, 14752}, kOne},             // settings +582
    {15190, 36, false, {14764, 14864, 15188, 14764}, {4000, 4000, 4000, 2000}},  // channels
    {159190, 4000, false, {X, 158864, X, X}, kOne},  // channel provider table
};

// Param1 area: offsets relative to the area's start in the file, so that
// "1.7" (area at 106496) shares the rows.
constexpr Item kParam1Items[] = {
    {172032, 66, false, {0, 0, 0, 0}, kOne},                     // copy +0..+65
    {172098, 87, false, {X, X, 66, X}, kOne},                    // copy +66..+152
    {172185, 14, true, {66, 66, 153, 66}, kNamesThreeOrSix},     // TV favourites
    {172269, 14, true, {108, 150, 237, 108}, kNamesThreeOrSix},  // radio favourites
    {172182, 2, false, {150, 234, 150, 150}, kOne},              // copy +150
    {172184, 1, false, {152, 236, 152, 152}, kOne},              // copy +152
    {172353, 1, false, {X, X, 321, X}, kOne},                    // copy +321
    {172354, 48, false, {X, X, 324, X}, kOne},                   // copy +322
    {172402, 8, false, {X, X, 372, X}, kOne},                    // copy +370
    {172614, 132, false, {156, 256, 580, 156}, kOne},            // not interpreted
    {172746, 12, false, {288, 388, 712, 288}, kOne},             // not interpreted
    {172758, 3202, false, {X, 400, X, X}, kOne},                 // provider count, marker, names
    {175960, 4260, false, {300, 3602, 724, 300}, kOne},          // not interpreted
};

// Where a variant's file places its three checksummed areas. The main and param2 checksum words
// follow their covered bytes, so 163836 + 4 = 163840 starts param2 and 163840 + 8192 = 172032
// starts param1, or 98300 + 4 = 98304 and 98304 + 8192 = 106496 for "1.7". The param1 word sits at
// its own fixed offset.
struct VariantGeometry {
  uint32_t fileLength;
  size_t mainCovered;  // main area checksum covers 0 .. mainCovered-1, word follows
  size_t param2;       // start of the param2 area in the file
  size_t param1;       // start of the param1 area in the file
  size_t param1Covered;
  size_t param1Word;
};

constexpr VariantGeometry kGeometry[4] = {
    {0x2C000, 163836, 163840, 172032, 300, 180220},
    {0x2C000, 163836, 163840, 172032, 3602, 180220},
    {0x2C000, 163836, 163840, 172032, 724, 180220},
    {0x1C000, 98300, 98304, 106496, 300, 114684},
};

// The param2 checksum covers 8188 bytes and its four-byte word follows, filling the 8192-byte
// area.
constexpr size_t kParam2Covered = 8188;

// Copies one item unit by unit; a name stops after its NUL (or at the end of
// its field), leaving the rest of the destination field as it was.
void CopyItem(const Item& item, const uint8_t* src, size_t srcOff, uint8_t* dst, size_t dstOff,
              int units) {
  size_t len = item.unit * size_t(units);
  if (!item.isName) {
    std::memcpy(dst + dstOff, src + srcOff, len);
    return;
  }
  // Names are copied byte by byte up to and including the NUL, so the destination keeps any bytes
  // after it; a name with no NUL fills its whole field.
  for (int n = 0; n < units; ++n) {
    const uint8_t* s = src + srcOff + item.unit * size_t(n);
    uint8_t* d = dst + dstOff + item.unit * size_t(n);
    for (size_t i = 0; i < item.unit; ++i) {
      d[i] = s[i];
      if (s[i] == 0) break;
    }
  }
}

bool AreaMatches(const ImageBuffer& file, size_t start, size_t covered, size_t word) {
  // The checksum of bytes start .. start + covered - 1 must equal the 32-bit word stored at offset
  // `word`.
  return BlockCrc32(file.data() + start, int32_t(covered)) == file.U32(word);
}

}  // namespace

std::string VersionName(uint8_t imageVersion) {
  static const char* const kNames[4] = {"1.4", "1.5", "1.6", "1.7"};
  int v = VariantIndex(imageVersion);
  return v < 0 ? std::string() : kNames[v];
}

uint8_t VersionFromName(const std::string& name) {
  // Tries each known code in turn and returns 0 when none matches.
  for (uint8_t code = kVersion14; code <= kVersion17; ++code)
    if (VersionName(code) == name) return code;
  return 0;
}

uint32_t FileImageLengthOf(uint8_t imageVersion) {
  int v = VariantIndex(imageVersion);
  return v < 0 ? 0 : kGeometry[v].fileLength;
}

int StoredChannelCapacity(uint8_t imageVersion) {
  int v = VariantIndex(imageVersion);
  // Reads the channel row, which must stay at index 11 of kMainItems: 4000 for the first three
  // variants and 2000 for "1.7", or 0 for an unknown code.
  return v < 0 ? 0 : kMainItems[11].units[v];
}

bool DetectImageVersion(ImageVariant& v, const ImageBuffer& fileImage) {
  // The version is reset first, so a failed match leaves kVersionUnknown rather than an earlier
  // code.
  v.ImageVersion = kVersionUnknown;
  uint8_t code = VersionFromName(fileImage.Text(layout::kSettingsMain, 4));
  if (code != 0) v.ImageVersion = code;
  return v.ImageVersion != kVersionUnknown;
}

void DetectReceiverVersion(ImageVariant& v, const uint8_t* info) {
  // When byte 81 is not a dot, a fallback picks "1.5" for text "SA0" at 64 together with the digit
  // test at 67 and 69, and "1.4" otherwise. A variant name at byte 80 then overrides either
  // result.
  if (info[81] != '.') {
    bool sa0 = info[64] == 'S' && info[65] == 'A' && info[66] == '0';
    bool newer = info[67] > '7' || (info[67] == '7' && info[69] >= '4');
    v.ImageVersion = sa0 && newer ? kVersion15 : kVersion14;
  }
  // The text at byte 80 may run to the block's end without a NUL.
  size_t n = 0;
  while (n < 16 && 80 + n < size_t(kVersionInfoSize) && info[80 + n] != 0) ++n;
  uint8_t code = VersionFromName(std::string(reinterpret_cast<const char*>(info + 80), n));
  if (code != 0) v.ImageVersion = code;
}

void StashImageVersion(ImageVariant& v) {
  v.SavedImageVersion = v.ImageVersion;
}

void RestoreImageVersion(ImageVariant& v) {
  // A saved value of 0 means nothing was stashed, so the current version stays; the stash is
  // cleared either way.
  if (v.SavedImageVersion != 0) v.ImageVersion = v.SavedImageVersion;
  v.SavedImageVersion = 0;
}

bool IsProviderVersion(const ImageVariant& v) {
  return v.ImageVersion == kVersion15;
}
bool HasSixFavourites(const ImageVariant& v) {
  return v.ImageVersion == kVersion15;
}

ConvertResult CheckFileImage(const ImageVariant& iv, const ImageBuffer& fileImage) {
  // Checks the areas in the order main, param2, param1 and reports the first one that fails.
  const int v = VariantIndex(iv.ImageVersion);
  if (v < 0) return ConvertResult::UnknownVersion;
  const VariantGeometry& g = kGeometry[v];
  if (!AreaMatches(fileImage, 0, g.mainCovered, g.mainCovered)) return ConvertResult::MainCrc;
  if (!AreaMatches(fileImage, g.param2, kParam2Covered, g.param2 + kParam2Covered))
    return ConvertResult::Param2Crc;
  if (!AreaMatches(fileImage, g.param1, g.param1Covered, g.param1Word))
    return ConvertResult::Param1Crc;
  return ConvertResult::Ok;
}

void CopyFromFile(ImageVariant& iv, ImageBuffer& working, const ImageBuffer& fileImage) {
  const int v = VariantIndex(iv.ImageVersion);
  // Assumes a known version, because kGeometry is indexed without a check. ConvertFromFile calls
  // this only after CheckFileImage has rejected unknown codes.
  const VariantGeometry& g = kGeometry[v];
  const uint8_t* src = fileImage.data();
  uint8_t* dst = working.data();
  for (const Item& item : kMainItems)
    if (item.file[v] != kNotCarried)
      CopyItem(item, src, item.file[v], dst, item.working, item.units[v]);
  for (const Item& item : kParam1Items)
    if (item.file[v] != kNotCarried)
      CopyItem(item, src, g.param1 + item.file[v], dst, item.working, item.units[v]);
  // Variants without the provider rows get an empty provider list: every channel's provider byte
  // is 0xFF, the count is 0 and all 200 names are filled with 0xFF.
  if (!IsProviderVersion(iv)) {
    working.Fill(layout::kChannelProviderTable, layout::kChannelCount, 0xFF);
    working.SetU8(layout::kProviderCount, 0);
    working.SetU8(layout::kProviderMarker, 0xAB);
    working.Fill(layout::kProviderTable, layout::kProviderNameSize * layout::kProviderCapacity,
                 0xFF);
  }
  // Param2, which holds the channel type table, is copied whole. The version stashed before the
  // conversion, if any, is then put back.
  working.CopyFrom(fileImage, g.param2, layout::kParam2Area, layout::kParam2AreaSize);
  RestoreImageVersion(iv);
}

ConvertResult ConvertFromFile(ImageVariant& iv, ImageBuffer& working,
                              const ImageBuffer& fileImage) {
  const ConvertResult checked = CheckFileImage(iv, fileImage);
  // The stashed version is restored on failure too, so ImageVariant ends the same way whichever
  // path is taken.
  if (checked != ConvertResult::Ok) {
    RestoreImageVersion(iv);
    return checked;
  }
  CopyFromFile(iv, working, fileImage);
  return ConvertResult::Ok;
}

ConvertResult CopyToFile(const ImageVariant& iv, const ImageBuffer& working, ImageBuffer& fileImage,
                         uint16_t editDate, uint32_t& fileImageLength) {
  int v = VariantIndex(iv.ImageVersion);
  if (v < 0) return ConvertResult::UnknownVersion;
  const VariantGeometry& g = kGeometry[v];
  // Only the Item rows, the version text, the date and param2 are written, so any other bytes of
  // fileImage keep their earlier content.
  fileImageLength = g.fileLength;

  const uint8_t* src = working.data();
  uint8_t* dst = fileImage.data();
  for (const Item& item : kMainItems)
    if (item.file[v] != kNotCarried)
      CopyItem(item, src, item.working, dst, item.file[v], item.units[v]);
  for (const Item& item : kParam1Items)
    if (item.file[v] != kNotCarried)
      CopyItem(item, src, item.working, dst, g.param1 + item.file[v], item.units[v]);

  const std::string version = VersionName(iv.ImageVersion);
  // The name and its NUL, four bytes for "1.4" to "1.7", go to the start of both settings copies,
  // and the edit date goes to +4 of each (the DateStamp offset). This overwrites what the item
  // copy put there.
  for (size_t base : {size_t(layout::kSettingsMain), g.param1}) {
    std::memcpy(dst + base, version.c_str(), version.size() + 1);
    fileImage.SetU16(base + 4, editDate);
  }
  fileImage.CopyFrom(working, layout::kParam2Area, g.param2, layout::kParam2AreaSize);
  return ConvertResult::Ok;
}

ConvertResult SealFileImage(const ImageVariant& iv, ImageBuffer& fileImage) {
  int v = VariantIndex(iv.ImageVersion);
  if (v < 0) return ConvertResult::UnknownVersion;
  const VariantGeometry& g = kGeometry[v];
  uint8_t* dst = fileImage.data();
  // Each checksum is written where CheckFileImage reads it. This must run after every other change
  // to fileImage, since any later write would leave a checksum stale.
  fileImage.SetU32(g.mainCovered, BlockCrc32(dst, int32_t(g.mainCovered)));
  fileImage.SetU32(g.param2 + kParam2Covered, BlockCrc32(dst + g.param2, int32_t(kParam2Covered)));
  fileImage.SetU32(g.param1Word, BlockCrc32(dst + g.param1, int32_t(g.param1Covered)));
  return ConvertResult::Ok;
}

ConvertResult ConvertToFile(const ImageVariant& iv, const ImageBuffer& working,
                            ImageBuffer& fileImage, uint16_t editDate, uint32_t& fileImageLength) {
  const ConvertResult copied = CopyToFile(iv, working, fileImage, editDate, fileImageLength);
  // Checksums are written only when the copy succeeded.
  return copied == ConvertResult::Ok ? SealFileImage(iv, fileImage) : copied;
}

}  // namespace vantor
