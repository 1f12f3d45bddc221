/*
 * Checks how image versions are detected and how the file image of each version converts to and
 * from the working image. GeometryOf gives the offsets, per version, of the three checksummed
 * areas (main, param2, param1) and of their checksum words, so a test can corrupt or reseal the
 * area it chooses. The bundled demo images, loaded through test_support, supply valid files.
 * Several tests repeat their cases once for every entry of kVersions.
 */
#include "image/image_version.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "demo_images.h"
#include "files.h"
#include "image/block_crc32.h"
#include "image/document.h"
#include "image/image_fields.h"
#include "image/image_layout.h"

namespace vantor::test {
namespace {

// The four versions that the looping tests run through; 0xFF is used below as an unknown version.
const uint8_t kVersions[] = {kVersion14, kVersion15, kVersion16, kVersion17};

// Offsets into a file image: each ...Word is where an area's 32-bit checksum is stored, and
// param1Covered is how many bytes from param1Start that checksum spans.
struct Geometry {
  size_t mainWord, param2Start, param2Word, param1Start, param1Covered, param1Word;
};
// "1.7" has a shorter layout, and the others share offsets and differ only in how many param1
// bytes are checksummed. In each layout a checksum word sits four bytes before the next area, e.g.
// 98300 = 98304 - 4, and param2 runs 8188 bytes up to its word (106492 - 98304).
Geometry GeometryOf(uint8_t v) {
  if (v == kVersion17) return {98300, 98304, 106492, 106496, 300, 114684};
  size_t covered = v == kVersion15 ? 3602 : v == kVersion16 ? 724 : 300;
  return {163836, 163840, 172028, 172032, covered, 180220};
}

// Recomputes the main checksum over bytes 0 up to mainWord and stores it there, so a test that
// edits main-area bytes still loads instead of failing with MainCrc.
void ResealMainArea(ImageBuffer& file, uint8_t v) {
  const Geometry g = GeometryOf(v);
  file.SetU32(g.mainWord, BlockCrc32(file.data(), int32_t(g.mainWord)));
}

TEST(DetectImageVersion, MatchesOnlyTheExactStrings) {
  struct Case {
    const char bytes[4];
    uint8_t expected;
  };
  // Only the four exact texts with a zero fourth byte are accepted; a trailing space, an extra
  // digit, an unknown "1.8", all zeros or a comma for the dot each fail and leave ImageVersion at
  // 0xFF.
  const Case cases[] = {
      {{'1', '.', '4', 0}, 14},   {{'1', '.', '5', 0}, 15},     {{'1', '.', '6', 0}, 16},
      {{'1', '.', '7', 0}, 17},   {{'1', '.', '4', ' '}, 0xFF}, {{'1', '.', '4', '5'}, 0xFF},
      {{'1', '.', '8', 0}, 0xFF}, {{0, 0, 0, 0}, 0xFF},         {{'1', ',', '5', 0}, 0xFF},
  };
  for (const Case& c : cases) {
    ImageBuffer file(0);
    std::memcpy(file.data() + layout::kSettingsMain, c.bytes, 4);
    ImageVariant v;
    EXPECT_EQ(DetectImageVersion(v, file), c.expected != 0xFF) << c.bytes;
    EXPECT_EQ(v.ImageVersion, c.expected) << c.bytes;
  }
}

TEST(DetectReceiverVersion, FromModelTextOrDataVersion) {
  struct Case {
    const char* model;    // bytes 64..69
    const char* version;  // bytes 80..
    uint8_t before;
    uint8_t expected;
  };
  // Version text at byte 80 wins over the model, since "1.6" and "1.7" override it. With no text,
  // "SA0704", "SA08xx" and "SA0799" give 15 while "SA0703" and "SB0900" give 14. Text "1.9" leaves
  // the earlier 16 in place, while "1.4" replaces an earlier 15.
  const Case cases[] = {
      {"SA0704", "", 0, 15},    {"SA0703", "", 0, 14}, {"SA08xx", "", 0, 15},
      {"SA0799", "", 0, 15},    {"SB0900", "", 0, 14}, {"SA0704", "1.6", 0, 16},
      {"SA0703", "1.7", 0, 17}, {"", "1.9", 16, 16},   {"", "1.4", 15, 14},
  };
  for (const Case& c : cases) {
    uint8_t info[kVersionInfoSize] = {};
    std::memcpy(info + 64, c.model, std::strlen(c.model));
    std::memcpy(info + 80, c.version, std::strlen(c.version));
    ImageVariant v{c.before, 0};
    DetectReceiverVersion(v, info);
    EXPECT_EQ(v.ImageVersion, c.expected) << c.model << " / " << c.version;
  }
}

TEST(ConvertFromFile, ReportsTheFirstFailingAreaInOrder) {
  struct Case {
    bool main, param2, param1;
    ConvertResult expected;
  };
  // One byte is flipped in each chosen area; the result names the first failing area in the order
  // main, param2, param1, so a main fault hides the other two.
  const Case cases[] = {
      {true, false, false, ConvertResult::MainCrc},
      {true, true, true, ConvertResult::MainCrc},
      {false, true, true, ConvertResult::Param2Crc},
      {false, true, false, ConvertResult::Param2Crc},
      {false, false, true, ConvertResult::Param1Crc},
      {false, false, false, ConvertResult::Ok},
  };
  for (uint8_t version : kVersions) {
    const Geometry g = GeometryOf(version);
    for (const Case& c : cases) {
      ImageBuffer file = DemoFileImage(version);
      // Byte 5000 lies below mainWord in every layout, and param1Start + 40 lies inside even the
      // shortest covered length, 300.
      if (c.main) file.SetU8(5000, file.U8(5000) ^ 0x01);
      if (c.param2) file.SetU8(g.param2Start + 100, file.U8(g.param2Start + 100) ^ 0x80);
      if (c.param1) file.SetU8(g.param1Start + 40, file.U8(g.param1Start + 40) ^ 0x10);
      ImageVariant v{version, 0};
      ImageBuffer working(0);
      EXPECT_EQ(ConvertFromFile(v, working, file), c.expected) << int(version);
    }
  }
}

TEST(ConvertFromFile, UncoveredParam1BytesAreNotChecked) {
  for (uint8_t version : kVersions) {
    const Geometry g = GeometryOf(version);
    ImageBuffer file = DemoFileImage(version);
    // Three bytes past the end of the covered param1 range is outside its checksum, so a changed
    // value there still converts with Ok.
    file.SetU8(g.param1Start + g.param1Covered + 3, 0x42);
    ImageVariant v{version, 0};
    ImageBuffer working(0);
    EXPECT_EQ(ConvertFromFile(v, working, file), ConvertResult::Ok) << int(version);
  }
}

TEST(ConvertFromFile, UnknownVersionConvertsNothing) {
  ImageVariant v{0xFF, 0};
  ImageBuffer working(0);
  EXPECT_EQ(ConvertFromFile(v, working, DemoFileImage(kVersion14)), ConvertResult::UnknownVersion);
  // A rejected version leaves the working buffer equal to a freshly built ImageBuffer(0).
  EXPECT_TRUE(working == ImageBuffer(0));
}

// Every demo image saves back byte for byte, apart from the date stamp in
// both settings copies and the three checksum words.
TEST(Conversion, DemoImagesSaveBackUnchangedApartFromDateAndChecksums) {
  // The edit date passed to the load; the test expects it to reach the saved file and change at
  // least one byte.
  const uint16_t otherDate = EditDateFor(2030, 1, 2);
  for (uint8_t version : kVersions) {
    SCOPED_TRACE(int(version));
    const auto original = ReadBytes(DemoPath(version));
    auto d = LoadedDemo(version, otherDate);
    ASSERT_EQ(PrepareFileImage(*d), ConvertResult::Ok);
    ASSERT_EQ(d->FileImageLength, original.size());
    const Geometry g = GeometryOf(version);
    std::set<size_t> allowed;
    // The 16-bit date is stored at 14600 and at param1Start + 4; the set collects both bytes of
    // each.
    for (size_t base : {size_t(14600), g.param1Start + 4})
      for (size_t i = 0; i < 2; ++i) allowed.insert(base + i);
    for (size_t word : {g.mainWord, g.param2Word, g.param1Word})
      for (size_t i = 0; i < 4; ++i) allowed.insert(word + i);
    size_t differing = 0;
    for (size_t i = 0; i < original.size(); ++i)
      if (d->FileImage.U8(i) != original[i]) {
        EXPECT_TRUE(allowed.count(i)) << "byte " << i << " changed";
        ++differing;
      }
    EXPECT_GT(differing, 0u);  // the new date did reach the file
    EXPECT_EQ(d->FileImage.U16(14600), otherDate);
    EXPECT_EQ(d->FileImage.U16(g.param1Start + 4), otherDate);
  }
}

TEST(Conversion, SixteenLoadsThreeFavouriteNamesAndKeepsTheFileSlotsOfTheOthers) {
  ImageBuffer file = DemoFileImage(kVersion16);
  // Name slots are 14 bytes wide, so this slot starts at 14749 + 3 * 14 = 14791.
  const size_t tvName4 = 14749 + 3 * 14;  // a file slot the "1.6" layout does not carry
  file.SetText(tvName4, 14, "Leftover");
  // The edit lies in the main area, so without resealing the load would fail with MainCrc.
  ResealMainArea(file, kVersion16);
  auto d = std::make_unique<UserData>();
  ASSERT_EQ(LoadFileImage(*d, file, 0), LoadResult::Ok);
  // Groups 4 to 6 read empty in the working image, yet PrepareFileImage keeps the file's own bytes
  // in the untouched slot.
  EXPECT_EQ(FavouriteName(d->WorkingImage, SettingsCopy::Main, true, 3), "Kids");
  for (int n = 4; n <= 6; ++n)
    EXPECT_EQ(FavouriteName(d->WorkingImage, SettingsCopy::Main, true, n), "") << n;
  ASSERT_EQ(PrepareFileImage(*d), ConvertResult::Ok);
  EXPECT_EQ(d->FileImage.Text(tvName4, 14), "Leftover");
}

// What both versions carry survives a change of version; favourite groups
// 4-6 names and the providers only travel into "1.5".
TEST(Conversion, CrossVersionKeepsWhatBothCarry) {
  // Loads the "1.5" demo, relabels it as each target, saves and reloads it, then compares the
  // reload with the source document.
  for (uint8_t target : kVersions) {
    SCOPED_TRACE(int(target));
    auto source = LoadedDemo(kVersion15, 0);
    source->Variant.ImageVersion = target;
    ASSERT_EQ(PrepareFileImage(*source), ConvertResult::Ok);
    auto d = std::make_unique<UserData>();
    ASSERT_EQ(LoadFileImage(*d, source->FileImage, 0), LoadResult::Ok);
    EXPECT_EQ(d->Variant.ImageVersion, target);
    EXPECT_EQ(d->TvCount, source->TvCount);
    EXPECT_EQ(d->RadioCount, source->RadioCount);
    const ImageBuffer& a = source->WorkingImage;
    const ImageBuffer& b = d->WorkingImage;
    // The first 14596 working bytes match exactly whatever the target.
    EXPECT_TRUE(std::equal(a.data(), a.data() + 14596, b.data()));  // antennas .. transponders
    const int stored = StoredChannelCapacity(target);
    // Records from the target's stored capacity upward must come back free, and each record below
    // it must match byte for byte.
    for (int c = stored; c < layout::kChannelCount; ++c) ASSERT_FALSE(ChannelInUse(b, c)) << c;
    for (int c = 0; c < stored; ++c)
      ASSERT_TRUE(std::equal(a.data() + layout::Channel(c),
                             a.data() + layout::Channel(c) + layout::kChannelSize,
                             b.data() + layout::Channel(c)))
          << "channel record " << c;
    for (auto copy : {SettingsCopy::Main, SettingsCopy::Second}) {
      EXPECT_EQ(FavouriteName(b, copy, true, 3), "Kids");
      EXPECT_EQ(FavouriteName(b, copy, false, 1), "Pop");
      const bool six = target == kVersion15;
      EXPECT_EQ(FavouriteName(b, copy, true, 4), six ? "Sports" : "");
      EXPECT_EQ(FavouriteName(b, copy, false, 6), six ? "Oldies" : "");
      EXPECT_EQ(Setting(b, copy, SettingWord::Password), 1234);
    }
    // Without provider support the reload has no providers, each channel's provider reads 0xFF and
    // the marker byte reads 0xAB.
    EXPECT_EQ(ProviderCount(b), target == kVersion15 ? 6 : 0);
    EXPECT_EQ(ChannelProvider(b, 10), target == kVersion15 ? ChannelProvider(a, 10) : 0xFF);
    if (target != kVersion15) {
      EXPECT_EQ(ProviderMarker(b), 0xAB);
    }
  }
}

TEST(Conversion, SeventeenUsesItsShortLayout) {
  auto d = LoadedDemo(kVersion17, 0);
  ASSERT_EQ(PrepareFileImage(*d), ConvertResult::Ok);
  // 0x1C000 = 114688 is param1Word 114684 plus its four checksum bytes, so the file ends right
  // after the last checksum.
  EXPECT_EQ(d->FileImageLength, 0x1C000u);
  // Each checksum covers its area from its start: 98300 main bytes from 0, 8188 param2 bytes from
  // 98304, and 300 param1 bytes from 106496, which begin with the text "1.7".
  EXPECT_EQ(d->FileImage.U32(98300), BlockCrc32(d->FileImage.data(), 98300));
  EXPECT_EQ(d->FileImage.U32(106492), BlockCrc32(d->FileImage.data() + 98304, 8188));
  EXPECT_EQ(d->FileImage.U32(114684), BlockCrc32(d->FileImage.data() + 106496, 300));
  EXPECT_EQ(d->FileImage.Text(106496, 4), "1.7");
}

TEST(ImageVariant, StashedVersionIsRestoredByTheNextLoad) {
  auto d = LoadedDemo(kVersion15, 0);
  // Keeps "1.5" in SavedImageVersion; the failed load keeps it held, and the next good load of a
  // "1.4" file takes version 15 from it and clears the stash to 0, so provider and six-favourite
  // support follow the restored version.
  StashImageVersion(d->Variant);
  ImageBuffer corrupt = DemoFileImage(kVersion14);
  corrupt.SetU8(7, corrupt.U8(7) ^ 1);
  EXPECT_EQ(LoadFileImage(*d, corrupt, 0), LoadResult::MainCrc);
  EXPECT_EQ(d->Variant.SavedImageVersion, kVersion15);  // held until a load succeeds
  EXPECT_EQ(LoadFileImage(*d, DemoFileImage(kVersion14), 0), LoadResult::Ok);
  EXPECT_EQ(d->Variant.ImageVersion, kVersion15);
  EXPECT_EQ(d->Variant.SavedImageVersion, 0);
  EXPECT_TRUE(IsProviderVersion(d->Variant));
  EXPECT_TRUE(HasSixFavourites(d->Variant));
}

}  // namespace
}  // namespace vantor::test
