/*
 * Tests building and unpacking the default-data image, the fixed-size block that carries a
 * document's file image in compressed form. Each build starts from a heap-allocated demo or
 * generated document. The tests check the header (the "PBI " magic and two little-endian 32-bit
 * size fields), the code, the zero fill after it and the CRC32 stored at kDefaultDataChecksum.
 * Unpacking must either restore the exact compressed bytes or refuse with a status and message
 * while leaving the destination untouched. Reseal recomputes the CRC after a test edits an image,
 * so the checks that follow the checksum decide the outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "demo_document.h"
#include "image/block_crc32.h"
#include "image/default_data.h"
#include "image/document.h"
#include "image/order_lists.h"
#include "lzhuf/lzhuf.h"
#include "uncompressible_document.h"

namespace vantor::test {
namespace {

using Bytes = std::vector<uint8_t>;

// Returns a new document filled by the demo builder for one image version; the suites below use
// versions 14 to 17.
std::unique_ptr<UserData> DemoDocument(uint8_t version) {
  auto d = std::make_unique<UserData>();
  demo::BuildDemoDocument(*d, version);
  return d;
}

// Recomputes the CRC over every byte before kDefaultDataChecksum and stores it there
// little-endian. An edited image then passes the checksum test, and the unpacker's later checks
// are what accept or refuse it.
void Reseal(Bytes& image) {
  WriteLe32(image.data() + kDefaultDataChecksum,
            BlockCrc32(image.data(), int32_t(kDefaultDataChecksum)));
}

// Views the vector as exactly kDefaultDataSize read-only bytes, so the vector must hold at least
// that many.
DefaultDataResult Unpack(const Bytes& image, ImageBuffer& fileImage) {
  return UnpackDefaultDataImage(ConstDefaultDataImage(image.data(), kDefaultDataSize), fileImage);
}

// A default image built from the demo document of one version.
class DefaultData : public testing::TestWithParam<uint8_t> {
 protected:
  void SetUp() override {
    d_ = DemoDocument(GetParam());
    // Pre-filled with 0xEE rather than zero, so the zero fill checked below must come from the
    // builder.
    built_.assign(kDefaultDataSize, 0xEE);
    result_ = BuildDefaultDataImage(*d_, DefaultDataImage(built_.data(), kDefaultDataSize));
    ASSERT_TRUE(result_.ok()) << result_.message;
    // Taken after the build, so it holds the bytes that an unpack must reproduce.
    packed_ = Bytes(d_->FileImage.data(), d_->FileImage.data() + kUserDataSize);
  }

  std::unique_ptr<UserData> d_;
  Bytes built_;
  DefaultDataResult result_;
  Bytes packed_;  // the 0x2C000 bytes that were compressed
};

TEST_P(DefaultData, BuiltImageUnpacksToTheCompressedBytes) {
  // The magic takes bytes 0 to 3, and the size fields are the little-endian words at offsets 4 and
  // 8.
  EXPECT_EQ(Bytes(built_.begin(), built_.begin() + 4), (Bytes{'P', 'B', 'I', ' '}));
  // A "1.7" file image is shorter, but its default image always holds 0x2C000.
  EXPECT_EQ(ReadLe32(built_.data() + 4), 0x2C000u);
  EXPECT_EQ(ReadLe32(built_.data() + 8), 0x2C000u);
  // The builder writes zero into every byte from the end of the code up to the checksum.
  EXPECT_TRUE(std::all_of(built_.begin() + long(kDefaultDataCode + result_.codeSize),
                          built_.begin() + long(kDefaultDataChecksum),
                          [](uint8_t b) { return b == 0; }));
  // ReferenceImage holds the file image as written.
  EXPECT_TRUE(std::equal(d_->FileImage.data(), d_->FileImage.data() + d_->FileImageLength,
                         d_->ReferenceImage.data()));

  // The 0x77 fill is what the failure tests compare against, showing that an unpack wrote nothing.
  ImageBuffer fileImage(0x77);
  const DefaultDataResult r = Unpack(built_, fileImage);
  ASSERT_TRUE(r.ok()) << r.message;
  // A successful unpack leaves the message empty.
  EXPECT_TRUE(r.message.empty());
  EXPECT_EQ(Bytes(fileImage.data(), fileImage.data() + kUserDataSize), packed_);

  auto loaded = std::make_unique<UserData>();
  // Loading the unpacked image gives back the same total of TV and radio channels.
  EXPECT_EQ(LoadFileImage(*loaded, fileImage, d_->EditDate), LoadResult::Ok);
  EXPECT_EQ(loaded->TvCount + loaded->RadioCount, d_->TvCount + d_->RadioCount);
}

TEST_P(DefaultData, AnyChangedByteGivesTheChecksumMessage) {
  // With a codeSize of 1000, for example, this is the byte 500 past kDefaultDataCode.
  const size_t code = kDefaultDataCode + result_.codeSize / 2;
  const size_t fill = kDefaultDataCode + result_.codeSize + 5;
  // The offsets hit the magic, both size fields, the middle of the code, the fill, the first
  // checksum byte and the last byte of the image. A single flipped bit at any of them must give
  // Damaged with the fixed message and leave fileImage all 0x77.
  for (size_t at : {size_t(0), size_t(3), size_t(4), size_t(8), size_t(11), size_t(12), code, fill,
                    kDefaultDataChecksum - 1, kDefaultDataChecksum, kDefaultDataSize - 1}) {
    SCOPED_TRACE(at);
    Bytes damaged = built_;
    damaged[at] ^= 0x01;
    ImageBuffer fileImage(0x77);
    const DefaultDataResult r = Unpack(damaged, fileImage);
    EXPECT_EQ(r.status, DefaultDataStatus::Damaged);
    EXPECT_EQ(r.message, "CRC Error,Default Data has been damaged.");
    EXPECT_EQ(fileImage, ImageBuffer(0x77));
  }
}

// Once the CRC matches, the fill bytes are not checked for zero: the changed fill still decodes to
// the same compressed bytes.
TEST_P(DefaultData, ChangedZeroFillWithFreshChecksumStillDecodes) {
  Bytes image = built_;
  image[kDefaultDataChecksum - 1] = 0xA5;
  image[kDefaultDataCode + result_.codeSize + 1] = 0x5A;
  Reseal(image);
  ImageBuffer fileImage;
  ASSERT_TRUE(Unpack(image, fileImage).ok());
  EXPECT_EQ(Bytes(fileImage.data(), fileImage.data() + kUserDataSize), packed_);
}

// Runs every DefaultData test once per image version, named v14 to v17.
INSTANTIATE_TEST_SUITE_P(Versions, DefaultData, testing::Values(14, 15, 16, 17),
                         [](const auto& info) {
                           // Built in steps: GCC 12 warns on "v" + std::to_string(...) at -O3.
                           std::string name = "v";
                           name += std::to_string(int(info.param));
                           return name;
                         });

// Images with a valid checksum that must still be refused, each leaving the
// file image as it was.
TEST(DefaultDataRefused, SealedButUnusableImages) {
  auto d = DemoDocument(15);
  Bytes built(kDefaultDataSize);
  // Every case below starts from this valid version-15 image, is changed, and is resealed, so only
  // the content checks can refuse it.
  ASSERT_TRUE(BuildDefaultDataImage(*d, DefaultDataImage(built.data(), kDefaultDataSize)).ok());

  // The fixed seed gives the same noise on every run; each byte is the top byte of a 32-bit draw.
  std::mt19937 rng(3);
  Bytes noise(kUserDataSize);
  for (uint8_t& b : noise) b = uint8_t(rng() >> 24);

  struct Case {
    const char* name;
    void (*change)(Bytes& image, const Bytes& noise);
    DefaultDataStatus status;
    const char* message;
  };
  const Case cases[] = {
      {"magic PBI with a NUL", [](Bytes& i, const Bytes&) { i[3] = 0; }, DefaultDataStatus::Damaged,
       kDefaultDataDamagedMessage},
      {"old format", [](Bytes& i, const Bytes&) { std::memcpy(i.data(), "zorarozi", 8); },
       DefaultDataStatus::OldVersion,
       "Old Version of Default Data,\nPlease use userdata to update the default data."},
      {"size header above the file image",
       [](Bytes& i, const Bytes&) { WriteLe32(i.data() + 8, 0x2C001); }, DefaultDataStatus::Damaged,
       kDefaultDataDamagedMessage},
      {"code that ends before the size header is reached",
       [](Bytes& i, const Bytes& n) {
         // Incompressible bytes: the room holds the code of far fewer than
         // 0x2C000 bytes.
         auto codec = std::make_unique<LzhufCodec>();
         // The header still claims 0x2C000 bytes, and the encoder's result is ignored, so the
         // decoder runs out of code before it reaches that length.
         LzhufEncode(*codec, n, std::span(i).subspan(kDefaultDataCode, kDefaultDataCodeLimit));
       },
       DefaultDataStatus::Damaged, kDefaultDataDamagedMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes image = built;
    c.change(image, noise);
    Reseal(image);
    ImageBuffer fileImage(0x77);
    const DefaultDataResult r = Unpack(image, fileImage);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(fileImage, ImageBuffer(0x77));
  }
}

// The image is sealed as old format and then has one byte changed. Getting the damaged message
// rather than the old-version one shows the checksum is tested before the format.
TEST(DefaultDataRefused, OldFormatWithBadChecksumGivesTheChecksumMessage) {
  Bytes image(kDefaultDataSize, 0);
  std::memcpy(image.data(), "zorarozi", 8);
  Reseal(image);
  image[100] = 1;
  ImageBuffer fileImage;
  EXPECT_EQ(Unpack(image, fileImage).message, kDefaultDataDamagedMessage);
}

// A 4000-channel document whose code does not fit: the build reports TooLarge and names the
// channel count, and both the image bytes and ReferenceImage stay as they were.
TEST(DefaultDataBuild, CodeThatDoesNotFitWritesNothing) {
  auto d = UncompressibleDocument();
  const ImageBuffer reference = d->ReferenceImage;
  Bytes image(kDefaultDataSize, 0xEE);
  const DefaultDataResult r =
      BuildDefaultDataImage(*d, DefaultDataImage(image.data(), kDefaultDataSize));
  EXPECT_EQ(r.status, DefaultDataStatus::TooLarge);
  EXPECT_NE(
      r.message.find("The document holds 4000 channels; delete some of them and write again."),
      std::string::npos)
      << r.message;
  EXPECT_EQ(image, Bytes(kDefaultDataSize, 0xEE));
  EXPECT_EQ(d->ReferenceImage, reference);
}

// The number in "delete about N channels" of a message.
int ChannelsToDelete(const std::string& message) {
  const std::string before = "delete about ";
  const size_t at = message.find(before);
  // Returns -1 when the phrase is missing; std::stoi reads the leading digits, so "delete about
  // 123 channels" gives 123.
  return at == std::string::npos ? -1 : std::stoi(message.substr(at + before.size()));
}

// Works on a copy, clearing channels TvCount, TvCount-1 and so on downward (for 3: 4000, 3999,
// 3998) before compacting the order lists and building again.
DefaultDataResult BuildWithout(const UserData& full, int channels, Bytes& image) {
  auto d = std::make_unique<UserData>(full);
  for (int k = 0; k < channels; ++k) ClearChannel(*d, true, d->TvCount - k);
  CompactOrderLists(*d);
  return BuildDefaultDataImage(*d, DefaultDataImage(image.data(), kDefaultDataSize));
}

std::unique_ptr<UserData> VariedDocument() {
  auto d = std::make_unique<UserData>();
  // 4000 channels at version 1.5.
  demo::BuildVariedDocument(*d, kVersion15, 4000);
  return d;
}

// The message names the excess in bytes and about how many channels to
// delete; deleting a few more than that makes the document fit, a few less
// does not. For a list of random names and numbers, and for a varied list
// as receivers hold them.
TEST(DefaultDataBuild, TooLargeMessageSaysHowManyChannelsToDelete) {
  for (auto make : {UncompressibleDocument, VariedDocument}) {
    auto d = make();
    Bytes image(kDefaultDataSize);
    const DefaultDataResult r =
        BuildDefaultDataImage(*d, DefaultDataImage(image.data(), kDefaultDataSize));
    ASSERT_EQ(r.status, DefaultDataStatus::TooLarge);
    SCOPED_TRACE(r.message);
    const size_t taken = r.message.find("take ");
    ASSERT_NE(taken, std::string::npos);
    // The number after "take " less 65520 is the excess; "take 70000" gives 4480 bytes too many.
    const int excess = std::stoi(r.message.substr(taken + 5)) - 65520;
    EXPECT_NE(r.message.find("\nThat is " + std::to_string(excess) + " bytes too many: "),
              std::string::npos);
    const int toDelete = ChannelsToDelete(r.message);
    ASSERT_GT(toDelete, 0);
    ASSERT_LT(toDelete, 4000);

    // The margin is 5% plus one. For a suggestion of 200, deleting 211 must fit and deleting 189
    // must still be too large.
    EXPECT_TRUE(BuildWithout(*d, toDelete + toDelete / 20 + 1, image).ok());
    EXPECT_EQ(BuildWithout(*d, toDelete - toDelete / 20 - 1, image).status,
              DefaultDataStatus::TooLarge);
  }
}

// An image version of 0 is refused with UnknownVersion before anything is written to the image.
TEST(DefaultDataBuild, DocumentWithoutVersionWritesNothing) {
  auto d = DemoDocument(14);
  d->Variant.ImageVersion = 0;
  Bytes image(kDefaultDataSize, 0xEE);
  const DefaultDataResult r =
      BuildDefaultDataImage(*d, DefaultDataImage(image.data(), kDefaultDataSize));
  EXPECT_EQ(r.status, DefaultDataStatus::UnknownVersion);
  EXPECT_EQ(r.message, "User data Unknown!");
  EXPECT_EQ(image, Bytes(kDefaultDataSize, 0xEE));
}

}  // namespace
}  // namespace vantor::test
