/*
 * Checks the ImageBuffer field getters and setters against fixed offsets and bit masks. Each table
 * case sets one field and reads it back, and the test compares the whole image with its earlier
 * state to show that only the field's bits changed. Further tests cover the stored DiSEqC port and
 * tone encodings, the bounds of name fields, provider lookups, the offsets the two settings copies
 * share, and what freeing channel records writes, one at a time and for the rest of the table.
 */
#include "image/image_fields.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "image/image_layout.h"

namespace vantor::test {
namespace {

using layout::Antenna;
using layout::Channel;
using layout::Transponder;

// A field setter must change only its own bits: `mask` names the bits of
// the little-endian word at `offset` that belong to the field.
struct FieldCase {
  const char* name;
  size_t offset;
  uint16_t mask;
  std::function<void(ImageBuffer&)> set;
  // The expected value is what get returns after set; for the masked video pid it differs from
  // what was written.
  std::function<int(const ImageBuffer&)> get;
  int expected;
};

// The type table holds one 2-byte word per record, so record 3's word lies 6 bytes in.
const size_t kTypeWord3 = layout::kChannelTypeTable + 2 * 3;

// Each field lives in a 16-bit word of an antenna, transponder or channel record. Indices reach
// antenna 63, transponder 1023 and channel 3999, and flags are tried both on and off. The video
// pid case writes 0xFFFF and reads back 0x1FFF, its low 13 bits.
const FieldCase kFieldCases[] = {
    {"lnb1", Antenna(5), 0xFFFF, [](ImageBuffer& i) { SetAntennaLnbFrequency1(i, 5, 9750); },
     [](const ImageBuffer& i) { return AntennaLnbFrequency1(i, 5); }, 9750},
    {"lnb2", Antenna(5) + 2, 0xFFFF, [](ImageBuffer& i) { SetAntennaLnbFrequency2(i, 5, 10600); },
     [](const ImageBuffer& i) { return AntennaLnbFrequency2(i, 5); }, 10600},
    {"universal on", Antenna(3) + 4, 0x0001,
     [](ImageBuffer& i) { SetAntennaLnbUniversal(i, 3, true); },
     [](const ImageBuffer& i) { return int(AntennaLnbUniversal(i, 3)); }, 1},
    {"universal off", Antenna(3) + 4, 0x0001,
     [](ImageBuffer& i) { SetAntennaLnbUniversal(i, 3, false); },
     [](const ImageBuffer& i) { return int(AntennaLnbUniversal(i, 3)); }, 0},
    {"port C", Antenna(63) + 4, 0x000E, [](ImageBuffer& i) { SetAntennaDiseqcPort(i, 63, 3); },
     [](const ImageBuffer& i) { return AntennaDiseqcPort(i, 63); }, 3},
    {"port D", Antenna(0) + 4, 0x000E, [](ImageBuffer& i) { SetAntennaDiseqcPort(i, 0, 4); },
     [](const ImageBuffer& i) { return AntennaDiseqcPort(i, 0); }, 4},
    {"port none", Antenna(0) + 4, 0x000E, [](ImageBuffer& i) { SetAntennaDiseqcPort(i, 0, 0); },
     [](const ImageBuffer& i) { return AntennaDiseqcPort(i, 0); }, 0},
    {"tone 0 KHz", Antenna(1) + 4, 0x00C0, [](ImageBuffer& i) { SetAntennaTone(i, 1, 1); },
     [](const ImageBuffer& i) { return AntennaTone(i, 1); }, 1},
    {"tone 22 KHz", Antenna(1) + 4, 0x00C0, [](ImageBuffer& i) { SetAntennaTone(i, 1, 2); },
     [](const ImageBuffer& i) { return AntennaTone(i, 1); }, 2},
    {"tone none", Antenna(1) + 4, 0x00C0, [](ImageBuffer& i) { SetAntennaTone(i, 1, 0); },
     [](const ImageBuffer& i) { return AntennaTone(i, 1); }, 0},
    {"antenna satellite", Antenna(2) + 6, 0x00FF,
     [](ImageBuffer& i) { SetAntennaSatellite(i, 2, 17); },
     [](const ImageBuffer& i) { return int(AntennaSatellite(i, 2)); }, 17},
    {"DiSEqC 1.2", Antenna(2) + 8, 0x000C, [](ImageBuffer& i) { SetAntennaIsDiseqc12(i, 2, true); },
     [](const ImageBuffer& i) { return int(AntennaIsDiseqc12(i, 2)); }, 1},
    {"Fixed", Antenna(2) + 8, 0x000C, [](ImageBuffer& i) { SetAntennaIsDiseqc12(i, 2, false); },
     [](const ImageBuffer& i) { return int(AntennaIsDiseqc12(i, 2)); }, 0},
    {"tp satellite", Transponder(1023), 0x003F,
     [](ImageBuffer& i) { SetTransponderSatellite(i, 1023, 62); },
     [](const ImageBuffer& i) { return int(TransponderSatellite(i, 1023)); }, 62},
    {"tp horizontal", Transponder(7), 0x1000,
     [](ImageBuffer& i) { SetTransponderHorizontal(i, 7, true); },
     [](const ImageBuffer& i) { return int(TransponderHorizontal(i, 7)); }, 1},
    {"tp vertical", Transponder(7), 0x1000,
     [](ImageBuffer& i) { SetTransponderHorizontal(i, 7, false); },
     [](const ImageBuffer& i) { return int(TransponderHorizontal(i, 7)); }, 0},
    {"ch transponder", Channel(3999) + 2, 0x03FF,
     [](ImageBuffer& i) { SetChannelTransponder(i, 3999, 1023); },
     [](const ImageBuffer& i) { return int(ChannelTransponder(i, 3999)); }, 1023},
    {"ch antenna", Channel(3999) + 2, 0xFC00,
     [](ImageBuffer& i) { SetChannelAntenna(i, 3999, 63); },
     [](const ImageBuffer& i) { return int(ChannelAntenna(i, 3999)); }, 63},
    {"video pid masked", Channel(0) + 4, 0xFFFF,
     [](ImageBuffer& i) { SetChannelPidValue(i, 0, ChannelPid::Video, 0xFFFF); },
     [](const ImageBuffer& i) { return int(ChannelPidValue(i, 0, ChannelPid::Video)); }, 0x1FFF},
    {"audio pid", Channel(0) + 28, 0xFFFF,
     [](ImageBuffer& i) { SetChannelPidValue(i, 0, ChannelPid::Audio, 8190); },
     [](const ImageBuffer& i) { return int(ChannelPidValue(i, 0, ChannelPid::Audio)); }, 8190},
    {"ch satellite", Channel(3) + 12, 0x3F00, [](ImageBuffer& i) { SetChannelSatellite(i, 3, 42); },
     [](const ImageBuffer& i) { return int(ChannelSatellite(i, 3)); }, 42},
    {"fav 1", Channel(3) + 12, 0x0020, [](ImageBuffer& i) { SetChannelFavourite(i, 3, 1, true); },
     [](const ImageBuffer& i) { return int(ChannelFavourite(i, 3, 1)); }, 1},
    {"fav 2", Channel(3) + 12, 0x4000, [](ImageBuffer& i) { SetChannelFavourite(i, 3, 2, true); },
     [](const ImageBuffer& i) { return int(ChannelFavourite(i, 3, 2)); }, 1},
    {"fav 3 off", Channel(3) + 12, 0x8000,
     [](ImageBuffer& i) { SetChannelFavourite(i, 3, 3, false); },
     [](const ImageBuffer& i) { return int(ChannelFavourite(i, 3, 3)); }, 0},
    {"fav 4", Channel(3) + 12, 0x0001, [](ImageBuffer& i) { SetChannelFavourite(i, 3, 4, true); },
     [](const ImageBuffer& i) { return int(ChannelFavourite(i, 3, 4)); }, 1},
    {"fav 5", Channel(3) + 12, 0x0002, [](ImageBuffer& i) { SetChannelFavourite(i, 3, 5, true); },
     [](const ImageBuffer& i) { return int(ChannelFavourite(i, 3, 5)); }, 1},
    {"fav 6 off", Channel(3) + 12, 0x0004,
     [](ImageBuffer& i) { SetChannelFavourite(i, 3, 6, false); },
     [](const ImageBuffer& i) { return int(ChannelFavourite(i, 3, 6)); }, 0},
    {"skip", Channel(3) + 12, 0x0010, [](ImageBuffer& i) { SetChannelSkip(i, 3, true); },
     [](const ImageBuffer& i) { return int(ChannelSkip(i, 3)); }, 1},
    {"lock", Channel(3) + 12, 0x0040, [](ImageBuffer& i) { SetChannelLock(i, 3, true); },
     [](const ImageBuffer& i) { return int(ChannelLock(i, 3)); }, 1},
    {"scrambled off", Channel(3) + 12, 0x0080,
     [](ImageBuffer& i) { SetChannelScrambled(i, 3, false); },
     [](const ImageBuffer& i) { return int(ChannelScrambled(i, 3)); }, 0},
    {"radio", kTypeWord3, 0x00C0, [](ImageBuffer& i) { SetChannelIsRadio(i, 3, true); },
     [](const ImageBuffer& i) { return int(ChannelIsRadio(i, 3)); }, 1},
    {"tv", kTypeWord3, 0x00C0, [](ImageBuffer& i) { SetChannelIsRadio(i, 3, false); },
     [](const ImageBuffer& i) { return int(ChannelIsRadio(i, 3)); }, 0},
};

TEST(ImageFields, SetterChangesOnlyItsOwnBits) {
  // Backgrounds of all zeros, all ones and 0x5A let both stray set bits and stray cleared bits
  // show.
  for (uint8_t background : {uint8_t(0x00), uint8_t(0xFF), uint8_t(0x5A)}) {
    for (const FieldCase& f : kFieldCases) {
      SCOPED_TRACE(std::string(f.name) + " on background " + std::to_string(background));
      ImageBuffer img(background);
      const ImageBuffer before = img;
      f.set(img);
      EXPECT_EQ(f.get(img), f.expected);
      // XOR marks every bit that changed, and none may lie outside the mask.
      EXPECT_EQ((img.U16(f.offset) ^ before.U16(f.offset)) & ~f.mask, 0);
      ImageBuffer rest = img;
      // Putting the word back must restore the whole image, so no byte beyond that word changed.
      rest.SetU16(f.offset, before.U16(f.offset));
      EXPECT_TRUE(rest == before) << "a byte outside the field changed";
    }
  }
}

TEST(ImageFields, ListIndexEncodingsReadFromStoredBits) {
  struct Case {
    uint16_t flags;
    int port;
    int tone;
  };
  // Port is read from the bits under 0x000E and tone from those under 0x00C0. Some stored
  // patterns, such as 0x000C and 0x0080, read as 0, and the mixed word 0x00CA gives port 3 and
  // tone 2.
  const Case cases[] = {
      {0x0000, 0, 0}, {0x0002, 1, 0}, {0x000E, 4, 0}, {0x000C, 0, 0},
      {0x0040, 0, 1}, {0x00C0, 0, 2}, {0x0080, 0, 0}, {0x00CA, 3, 2},
  };
  for (const Case& c : cases) {
    ImageBuffer img;
    img.SetU16(Antenna(0) + 4, c.flags);
    EXPECT_EQ(AntennaDiseqcPort(img, 0), c.port) << std::hex << c.flags;
    EXPECT_EQ(AntennaTone(img, 0), c.tone) << std::hex << c.flags;
  }
  ImageBuffer img;
  img.SetU16(Antenna(0) + 8, 0x0008);
  EXPECT_TRUE(AntennaIsDiseqc12(img, 0));  // either type bit means DiSEqC 1.2
}

TEST(ImageFields, NamesAreBoundedAndNulPadded) {
  ImageBuffer img(0xEE);
  // The 14-byte field keeps at most 13 characters and puts a NUL in its last byte.
  SetChannelName(img, 0, "A very long channel name");
  EXPECT_EQ(ChannelName(img, 0), "A very long c");
  EXPECT_EQ(img.U8(Channel(0) + 14 + 13), 0);
  EXPECT_EQ(img.U8(Channel(0) + 14 + 14), 0xEE);  // next field untouched

  SetSatelliteName(img, 4, "HOTBIRD 13E");
  // The satellite name is cut to 9 characters.
  EXPECT_EQ(SatelliteName(img, 4), "HOTBIRD 1");
  // 63 reads as "NONE", like 64, 255 and -1.
  for (int s : {63, 64, 255, -1}) EXPECT_EQ(SatelliteName(img, s), "NONE") << s;

  // A field without a NUL ends at its width.
  img.Fill(layout::Channel(1) + 14, 14, 'X');
  EXPECT_EQ(ChannelName(img, 1), std::string(14, 'X'));
}

TEST(ImageFields, AChannelsProviderNameIsAnEntryWithinTheCount) {
  ImageBuffer img;
  SetProviderCount(img, 3);
  // Names P1 to P4 fill entries 0 to 3, one entry past the count of 3.
  for (int p = 0; p < 4; ++p) SetProviderName(img, p, "P" + std::to_string(p + 1));
  const struct {
    uint8_t provider;
    const char* name;
  } cases[] = {{1, "P1"}, {3, "P3"}, {0, ""}, {4, ""}, {0xFF, ""}};
  for (const auto& c : cases) {
    SetChannelProvider(img, 7, c.provider);
    EXPECT_EQ(ChannelProviderName(img, 7), c.name) << int(c.provider);
  }
  // A count beyond the table's 200 entries reads none past them.
  SetProviderCount(img, 255);
  SetChannelProvider(img, 7, 201);
  EXPECT_EQ(ChannelProviderName(img, 7), "");
}

TEST(ImageFields, SettingsCopiesShareOffsets) {
  ImageBuffer img;
  // Both copies use the same offsets within a copy; the second starts at 172032 and the main one
  // at 14596.
  SetSetting(img, SettingsCopy::Second, SettingWord::Password, 4711);
  SetSetting(img, SettingsCopy::Main, SettingByte::Volume, 9);
  EXPECT_EQ(img.U16(172032 + 26), 4711);
  EXPECT_EQ(img.U8(14596 + 35), 9);
  SetFavouriteName(img, SettingsCopy::Second, false, 6, "Oldies");
  // Favourite names take 14 bytes each and count from 1, so group 6 starts 5 * 14 bytes after
  // offset 237.
  EXPECT_EQ(img.Text(172032 + 237 + 5 * 14, 14), "Oldies");
}

TEST(ImageFields, FreedChannelRecordContent) {
  // The 0x77 background shows every byte the free writes, and that record 11 stays untouched.
  ImageBuffer img(0x77);
  FreeChannelRecord(img, 10);
  EXPECT_EQ(ChannelProgramNumber(img, 10), 0xFFFF);
  // The word at offset 2, which holds transponder and antenna, becomes all ones.
  EXPECT_EQ(img.U16(Channel(10) + 2), 0xFFFF);
  EXPECT_EQ(ChannelNumber(img, 10), 0);
  EXPECT_EQ(img.U8(Channel(10) + 12), 0);
  // Byte 13 is the high byte of the word at 12: 0x3F sets every satellite bit under 0x3F00 and
  // clears favourites 2 and 3.
  EXPECT_EQ(img.U8(Channel(10) + 13), 0x3F);
  EXPECT_EQ(ChannelName(img, 10), "");
  // Bytes 28 to 35 start with the audio pid at 28.
  for (size_t off = 28; off < 36; ++off) EXPECT_EQ(img.U8(Channel(10) + off), 0);
  EXPECT_EQ(ChannelTypeWord(img, 10), 0);
  // 0xFF is the provider that reads an empty name in the provider test.
  EXPECT_EQ(ChannelProvider(img, 10), 0xFF);
  EXPECT_EQ(img.U8(Channel(11)), 0x77);
}

TEST(ImageFields, FreeingTheTableFromARecordEqualsFreeingEachRecord) {
  ImageBuffer noise;
  std::mt19937 random(7);
  // Seeded noise sets every byte, so the whole-table free must write exactly what the per-record
  // loop writes and nothing more.
  for (size_t off = 0; off < ImageBuffer::size(); ++off) noise.SetU8(off, uint8_t(random()));
  // The first records tried cover both ends of the table and 4000, one past channel 3999.
  for (int first : {0, 1, 2, 5, 1999, 3998, 3999, 4000}) {
    SCOPED_TRACE(first);
    ImageBuffer each = noise;
    for (int c = first; c < layout::kChannelCount; ++c) FreeChannelRecord(each, c);
    ImageBuffer all = noise;
    FreeChannelRecords(all, first);
    EXPECT_TRUE(all == each);
  }
}

}  // namespace
}  // namespace vantor::test
