/*
 * Checks loading a file image into UserData, the message for each load result, the packed edit
 * date and the demo files. A successful LoadFileImage sets the file, reference and working images
 * along with the order lists and counts. A failed load leaves all of them as they were.
 * OverlayFileBytes lays the bytes read from disk over the previous file image, and
 * PrepareFileImage writes a document out for reloading.
 */
#include "image/document.h"

#include <gtest/gtest.h>

#include "demo_document.h"
#include "demo_images.h"
#include "files.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/image_version.h"
#include "image/order_lists.h"

namespace vantor::test {
namespace {

TEST(EditDate, PacksYearMonthDay) {
  // Year minus 2000 goes in bits 9 and up, the month in bits 5 to 8 and the day in bits 0 to 4, so
  // 26 << 9 | 12 << 5 | 12 = 13708.
  EXPECT_EQ(EditDateFor(2026, 12, 12), (26 << 9) | (12 << 5) | 12);
  EXPECT_EQ(EditDateFor(2000, 1, 1), (1 << 5) | 1);
  EXPECT_EQ(EditDateFor(1999, 12, 31), 0xFFFF);
}

TEST(LoadFileImage, MessagesOfEveryOutcome) {
  EXPECT_EQ(LoadResultMessage(LoadResult::Unknown), "User data Unknown!");
  EXPECT_EQ(LoadResultMessage(LoadResult::MainCrc), "User data 160K CRC error!");
  EXPECT_EQ(LoadResultMessage(LoadResult::Param2Crc), "User data param2 CRC error!");
  EXPECT_EQ(LoadResultMessage(LoadResult::Param1Crc), "User data param1 CRC error!");
}

TEST(LoadFileImage, FailureLeavesTheOpenDocumentExactlyAsItWas) {
  auto d = LoadedDemo(kVersion15, 77);
  // The edits make the working image and lists differ from a fresh load, so any partial load would
  // show.
  SetChannelName(d->WorkingImage, 0, "edited");
  ClearChannel(*d, true, 2);
  CompactOrderLists(*d);
  const UserData before = *d;

  ImageBuffer unknown = DemoFileImage(kVersion14);
  // The first file gets "2.0" written into its settings text and the second a changed byte in the
  // settings copy at 172032; both loads must fail.
  unknown.SetText(layout::kSettingsMain, 4, "2.0");
  ImageBuffer badParam1 = DemoFileImage(kVersion16);
  badParam1.SetU8(172032 + 30, 0x99);
  for (const ImageBuffer* file : {&unknown, &badParam1}) {
    EXPECT_NE(LoadFileImage(*d, *file, 1), LoadResult::Ok);
    EXPECT_TRUE(d->WorkingImage == before.WorkingImage);
    EXPECT_TRUE(d->ReferenceImage == before.ReferenceImage);
    EXPECT_TRUE(d->FileImage == before.FileImage);
    EXPECT_EQ(d->TvOrderList, before.TvOrderList);
    EXPECT_EQ(d->TvCount, before.TvCount);
    EXPECT_EQ(d->Variant.ImageVersion, kVersion15);
    EXPECT_EQ(d->EditDate, 77);
  }
}

TEST(LoadFileImage, SuccessSetsEveryBufferAndTheLists) {
  auto d = std::make_unique<UserData>();
  const ImageBuffer file = DemoFileImage(kVersion14);
  ASSERT_EQ(LoadFileImage(*d, file, 5), LoadResult::Ok);
  EXPECT_TRUE(d->FileImage == file);
  // The reference image starts equal to the working image, so a fresh load carries no edits.
  EXPECT_TRUE(d->ReferenceImage == d->WorkingImage);
  EXPECT_EQ(d->EditDate, 5);
  EXPECT_EQ(d->TvCount, 29);
  EXPECT_EQ(d->RadioCount, 8);
  EXPECT_EQ(ChannelName(d->WorkingImage, d->TvOrderList[0]), "Das Erste");
}

TEST(OverlayFileBytes, TakesAtMostOneImageAndKeepsThePreviousTail) {
  ImageBuffer previous(0xAA);
  std::vector<uint8_t> longFile(kUserDataSize + 100, 0x11);
  // A longer file is cut to one image.
  EXPECT_TRUE(OverlayFileBytes(previous, longFile) == ImageBuffer(0x11));
  std::vector<uint8_t> shortFile(10, 0x22);
  ImageBuffer file = OverlayFileBytes(previous, shortFile);
  EXPECT_EQ(file.U8(9), 0x22);
  // Bytes past a short file keep the previous image's value.
  EXPECT_EQ(file.U8(10), 0xAA);
  EXPECT_TRUE(OverlayFileBytes(previous, {}) == previous);
}

TEST(LoadFileImage, ShortFileLoadsWhenItsChecksumsMatch) {
  // A "1.7" image is shorter than the buffer; what follows keeps the
  // previous image's bytes and is never looked at.
  auto bytes = ReadBytes(DemoPath(kVersion17));
  auto d = std::make_unique<UserData>();
  // Filling with 0x5C marks the bytes the short file does not cover.
  d->FileImage.Fill(0x5C);
  ASSERT_EQ(LoadFileImage(*d, OverlayFileBytes(d->FileImage, bytes), 0), LoadResult::Ok);
  EXPECT_EQ(d->FileImage.U8(0x1C000), 0x5C);
}

TEST(DemoImages, AreWhatTheGeneratorBuilds) {
  for (uint8_t version = kVersion14; version <= kVersion17; ++version) {
    auto d = std::make_unique<UserData>();
    demo::BuildDemoDocument(*d, version);
    const auto bytes = ReadBytes(DemoPath(version));
    // The demo file must have exactly the generator's length.
    ASSERT_EQ(bytes.size(), d->FileImageLength) << int(version);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), d->FileImage.data()))
        << "demo/demo-" << VersionName(version) << ".bin is out of date: run vantor-demo-gen demo";
  }
}

TEST(ChannelsNotStored, SeventeenStoresTwoThousandRadioFirst) {
  auto d = std::make_unique<UserData>();
  demo::BuildFullDocument(*d, kVersion15, 4000);
  ASSERT_EQ(d->TvCount + d->RadioCount, 4000);
  EXPECT_EQ(ChannelsNotStored(*d), 0);
  d->Variant.ImageVersion = kVersion17;
  // A "1.7" document stores 2000 channels, so 4000 leaves 2000 out.
  EXPECT_EQ(ChannelsNotStored(*d), 2000);
  const int radio = d->RadioCount;
  ASSERT_EQ(PrepareFileImage(*d), ConvertResult::Ok);
  auto reloaded = std::make_unique<UserData>();
  ASSERT_EQ(LoadFileImage(*reloaded, d->FileImage, 0), LoadResult::Ok);
  EXPECT_EQ(reloaded->RadioCount, radio);
  // Radio channels are stored first, so all of them survive and TV gets what remains of 2000.
  EXPECT_EQ(reloaded->TvCount, 2000 - radio);
}

}  // namespace
}  // namespace vantor::test
