/*
 * Reads and writes single fields of the working user-data image: a record index becomes a byte
 * offset through the layout helpers, and the value is read or written as a word, byte or
 * fixed-width text through ImageBuffer. Packed fields are written through SetBits16 or SetBits8,
 * which merge only the field's mask into the stored value so that fields sharing the word or byte
 * keep their bits. A channel is spread over three places: its 36-byte record, a two-byte entry in
 * the type table and a one-byte entry in the provider table. The whole-record helpers at the end
 * write all three together.
 */
#include "image/image_fields.h"

#include <algorithm>
#include <cstring>

#include "image/image_layout.h"

namespace vantor {

using namespace layout;

namespace {

// Replaces the bits of `mask` in a word or byte and keeps every other bit.
void SetBits16(ImageBuffer& img, size_t off, uint16_t mask, uint16_t bits) {
  // Bits of `bits` outside `mask` are dropped, so a value that is too large cannot spill into a
  // neighbouring field; for example, mask 0x003F with bits 0x0041 stores only 0x0001.
  img.SetU16(off, uint16_t((img.U16(off) & ~mask) | (bits & mask)));
}
void SetBits8(ImageBuffer& img, size_t off, uint8_t mask, uint8_t bits) {
  img.SetU8(off, uint8_t((img.U8(off) & ~mask) | (bits & mask)));
}
void SetFlag8(ImageBuffer& img, size_t off, uint8_t bit, bool on) {
  SetBits8(img, off, bit, on ? bit : 0);
}

// Offsets within an antenna record. The flag word at +4 packs the LNB type (bit 0), the DiSEqC
// port (bits 1-3) and the tone (bits 6-7), and the word at +8 holds the DiSEqC 1.2 type bits.
constexpr size_t kAntennaFlags = 4;
constexpr size_t kAntennaTypeFlags = 8;

constexpr size_t kChannelLink = 2;  // antenna and transponder word
// Offsets within a 36-byte channel record. Flag bytes A and B share their bits between the
// favourite groups and the other flags, and byte B also holds the satellite in its low six bits.
constexpr size_t kChannelNumber = 10;
constexpr size_t kChannelFlagsA = 12;
constexpr size_t kChannelFlagsB = 13;
constexpr size_t kChannelName = 14;
// Bytes +30..+35, three words that ClearChannelSpareWords and ClearChannelRecord zero together.
constexpr size_t kChannelSpareWords = 30;

// Favourite group n (1..6) lives in flag byte A (1, 4, 5, 6) or B (2, 3).
struct FavouriteBit {
  size_t byte;
  uint8_t bit;
};
// Indexed by group - 1 with no check, so callers must pass 1..6. Byte B keeps its low six bits for
// the satellite, which is why groups 2 and 3 use its top bits 0x40 and 0x80.
constexpr FavouriteBit kFavouriteBits[6] = {
    {kChannelFlagsA, 0x20}, {kChannelFlagsB, 0x40}, {kChannelFlagsB, 0x80},
    {kChannelFlagsA, 0x01}, {kChannelFlagsA, 0x02}, {kChannelFlagsA, 0x04},
};

// Consecutive groups are kFavouriteNameWidth bytes apart: TV group 2 of the main copy starts at
// 14596 + 153 + 14 = 14763.
size_t FavouriteNameOffset(SettingsCopy copy, bool tv, int n) {
  return SettingsBase(copy) + (tv ? kTvFavouriteNames : kRadioFavouriteNames) +
         kFavouriteNameWidth * size_t(n - 1);
}

}  // namespace

// --- AntennaRecord ---------------------------------------------------------
uint16_t AntennaLnbFrequency1(const ImageBuffer& img, int a) {
  // Word 0 of the antenna record; the second frequency follows at +2.
  return img.U16(Antenna(a));
}
void SetAntennaLnbFrequency1(ImageBuffer& img, int a, uint16_t mhz) {
  img.SetU16(Antenna(a), mhz);
}
uint16_t AntennaLnbFrequency2(const ImageBuffer& img, int a) {
  return img.U16(Antenna(a) + 2);
}
void SetAntennaLnbFrequency2(ImageBuffer& img, int a, uint16_t mhz) {
  img.SetU16(Antenna(a) + 2, mhz);
}

bool AntennaLnbUniversal(const ImageBuffer& img, int a) {
  return img.U16(Antenna(a) + kAntennaFlags) & 0x0001;
}
void SetAntennaLnbUniversal(ImageBuffer& img, int a, bool universal) {
  SetBits16(img, Antenna(a) + kAntennaFlags, 0x0001, universal ? 1 : 0);
}

int AntennaDiseqcPort(const ImageBuffer& img, int a) {
  uint16_t flags = img.U16(Antenna(a) + kAntennaFlags);
  // Bit 1 says a port is selected and bits 2-3 hold port - 1: flags 0x000A give ((0x000A >> 2) &
  // 3) + 1 = 3. Without bit 1 the result is 0 whatever bits 2-3 hold.
  return (flags & 0x0002) ? ((flags >> 2) & 3) + 1 : 0;
}
void SetAntennaDiseqcPort(ImageBuffer& img, int a, int index) {
  // An index of 0 or below clears all three bits, and index 3 writes 0x0002 | (2 << 2) = 0x000A.
  // Indices above 4 wrap through the & 3.
  uint16_t bits = index > 0 ? uint16_t(0x0002 | ((index - 1) & 3) << 2) : 0;
  SetBits16(img, Antenna(a) + kAntennaFlags, 0x000E, bits);
}

int AntennaTone(const ImageBuffer& img, int a) {
  uint16_t flags = img.U16(Antenna(a) + kAntennaFlags);
  // Bit 0x0040 enables a tone and bit 0x0080 picks index 2 over index 1; 0x0080 on its own still
  // reads as 0.
  if (!(flags & 0x0040)) return 0;
  return (flags & 0x0080) ? 2 : 1;
}
void SetAntennaTone(ImageBuffer& img, int a, int index) {
  // Any index other than 1 or 2 clears both tone bits.
  uint16_t bits = index == 1 ? 0x0040 : index == 2 ? 0x00C0 : 0;
  SetBits16(img, Antenna(a) + kAntennaFlags, 0x00C0, bits);
}

// Byte +6 of the antenna record.
uint8_t AntennaSatellite(const ImageBuffer& img, int a) {
  return img.U8(Antenna(a) + 6);
}
void SetAntennaSatellite(ImageBuffer& img, int a, uint8_t satellite) {
  img.SetU8(Antenna(a) + 6, satellite);
}

bool AntennaIsDiseqc12(const ImageBuffer& img, int a) {
  // Either of the two type bits reads as true, but setting true writes only 0x0004 and clears
  // 0x0008.
  return img.U16(Antenna(a) + kAntennaTypeFlags) & 0x000C;
}
void SetAntennaIsDiseqc12(ImageBuffer& img, int a, bool diseqc12) {
  SetBits16(img, Antenna(a) + kAntennaTypeFlags, 0x000C, diseqc12 ? 0x0004 : 0);
}

// --- SatelliteRecord -------------------------------------------------------
std::string SatelliteName(const ImageBuffer& img, int s) {
  // Indices out of range, including kNoSatellite (63), give "NONE" without reading the buffer; the
  // setter below has no such check.
  if (s < 0 || s >= kSatelliteCount) return "NONE";
  return img.Text(Satellite(s), kSatelliteNameWidth);
}
void SetSatelliteName(ImageBuffer& img, int s, std::string_view name) {
  img.SetText(Satellite(s), kSatelliteNameWidth, name);
}

// --- TransponderRecord -----------------------------------------------------
uint8_t TransponderSatellite(const ImageBuffer& img, int t) {
  // The low six bits of word 0. Bit 0x1000 of the same word is the polarisation, and the other
  // bits can be reached only through TransponderWord0.
  return uint8_t(img.U16(Transponder(t)) & 0x3F);
}
void SetTransponderSatellite(ImageBuffer& img, int t, uint8_t satellite) {
  SetBits16(img, Transponder(t), 0x003F, satellite);
}
bool TransponderHorizontal(const ImageBuffer& img, int t) {
  return img.U16(Transponder(t)) & 0x1000;
}
void SetTransponderHorizontal(ImageBuffer& img, int t, bool horizontal) {
  SetBits16(img, Transponder(t), 0x1000, horizontal ? 0x1000 : 0);
}
uint16_t TransponderFrequency(const ImageBuffer& img, int t) {
  return img.U16(Transponder(t) + 2);
}
void SetTransponderFrequency(ImageBuffer& img, int t, uint16_t mhz) {
  img.SetU16(Transponder(t) + 2, mhz);
}
uint16_t TransponderSymbolRate(const ImageBuffer& img, int t) {
  return img.U16(Transponder(t) + 4);
}
void SetTransponderSymbolRate(ImageBuffer& img, int t, uint16_t ksps) {
  img.SetU16(Transponder(t) + 4, ksps);
}
uint16_t TransponderWord0(const ImageBuffer& img, int t) {
  return img.U16(Transponder(t));
}
void SetTransponderWord0(ImageBuffer& img, int t, uint16_t word) {
  img.SetU16(Transponder(t), word);
}

// --- SystemSettings --------------------------------------------------------
size_t SettingsBase(SettingsCopy copy) {
  // Both copies use the same field offsets, so every settings accessor adds its enum value to this
  // base: 14596 for Main and 172032 for Second.
  return copy == SettingsCopy::Main ? kSettingsMain : kSettingsSecond;
}
uint16_t Setting(const ImageBuffer& img, SettingsCopy copy, SettingWord field) {
  return img.U16(SettingsBase(copy) + size_t(field));
}
void SetSetting(ImageBuffer& img, SettingsCopy copy, SettingWord field, uint16_t value) {
  img.SetU16(SettingsBase(copy) + size_t(field), value);
}
uint8_t Setting(const ImageBuffer& img, SettingsCopy copy, SettingByte field) {
  return img.U8(SettingsBase(copy) + size_t(field));
}
void SetSetting(ImageBuffer& img, SettingsCopy copy, SettingByte field, uint8_t value) {
  img.SetU8(SettingsBase(copy) + size_t(field), value);
}
std::string DataVersionString(const ImageBuffer& img, SettingsCopy copy) {
  // CopyToFile writes the variant name and its NUL into these four bytes.
  return img.Text(SettingsBase(copy), kVersionStringWidth);
}
std::string FavouriteName(const ImageBuffer& img, SettingsCopy copy, bool tv, int n) {
  return img.Text(FavouriteNameOffset(copy, tv, n), kFavouriteNameWidth);
}
void SetFavouriteName(ImageBuffer& img, SettingsCopy copy, bool tv, int n, std::string_view name) {
  img.SetText(FavouriteNameOffset(copy, tv, n), kFavouriteNameWidth, name);
}

// --- ChannelRecord ---------------------------------------------------------
uint16_t ChannelProgramNumber(const ImageBuffer& img, int c) {
  return img.U16(Channel(c));
}
void SetChannelProgramNumber(ImageBuffer& img, int c, uint16_t number) {
  img.SetU16(Channel(c), number);
}
uint16_t ChannelTransponder(const ImageBuffer& img, int c) {
  return img.U16(Channel(c) + kChannelLink) & 0x03FF;
}
void SetChannelTransponder(ImageBuffer& img, int c, uint16_t transponder) {
  // Values above 1023 lose their high bits to the mask instead of changing the antenna bits.
  SetBits16(img, Channel(c) + kChannelLink, 0x03FF, transponder);
}
uint8_t ChannelAntenna(const ImageBuffer& img, int c) {
  return uint8_t(img.U16(Channel(c) + kChannelLink) >> 10);
}
void SetChannelAntenna(ImageBuffer& img, int c, uint8_t antenna) {
  // The shift is done in int and then truncated to 16 bits, so antenna values above 63 lose their
  // high bits.
  SetBits16(img, Channel(c) + kChannelLink, 0xFC00, uint16_t(antenna << 10));
}
uint16_t ChannelPidValue(const ImageBuffer& img, int c, ChannelPid pid) {
  return img.U16(Channel(c) + size_t(pid));
}
void SetChannelPidValue(ImageBuffer& img, int c, ChannelPid pid, uint16_t value) {
  // Only the low 13 bits are kept, so 0xFFFF is stored as 0x1FFF. SetChannelPidWord stores the
  // word without masking.
  img.SetU16(Channel(c) + size_t(pid), value & 0x1FFF);
}
void SetChannelPidWord(ImageBuffer& img, int c, ChannelPid pid, uint16_t word) {
  img.SetU16(Channel(c) + size_t(pid), word);
}
uint16_t ChannelNumber(const ImageBuffer& img, int c) {
  return img.U16(Channel(c) + kChannelNumber);
}
void SetChannelNumber(ImageBuffer& img, int c, uint16_t number) {
  img.SetU16(Channel(c) + kChannelNumber, number);
}
bool SameChannelFields(const ImageBuffer& a, const ImageBuffer& b, int c) {
  // An index outside the table counts as unchanged. The record is compared in two pieces around
  // the channel number at +10..+11: bytes 0..9, then the 24 bytes at 12..35.
  if (c < 0 || c >= kChannelCount) return true;
  auto same = [&](size_t at, size_t n) {
    return std::memcmp(a.data() + at, b.data() + at, n) == 0;
  };
  const size_t record = Channel(c);
  const size_t afterNumber = kChannelNumber + 2;
  return same(record, kChannelNumber) && same(record + afterNumber, kChannelSize - afterNumber) &&
         same(kChannelProviderTable + size_t(c), 1) && same(kChannelTypeTable + 2 * size_t(c), 2);
}
uint8_t ChannelSatellite(const ImageBuffer& img, int c) {
  // Bits 0x40 and 0x80 of this byte belong to favourite groups 2 and 3, so the satellite is masked
  // to 0..63.
  return img.U8(Channel(c) + kChannelFlagsB) & 0x3F;
}
void SetChannelSatellite(ImageBuffer& img, int c, uint8_t satellite) {
  SetBits8(img, Channel(c) + kChannelFlagsB, 0x3F, satellite);
}
bool ChannelFavourite(const ImageBuffer& img, int c, int group) {
  const FavouriteBit& f = kFavouriteBits[group - 1];
  return img.U8(Channel(c) + f.byte) & f.bit;
}
void SetChannelFavourite(ImageBuffer& img, int c, int group, bool on) {
  const FavouriteBit& f = kFavouriteBits[group - 1];
  SetFlag8(img, Channel(c) + f.byte, f.bit, on);
}
bool ChannelSkip(const ImageBuffer& img, int c) {
  return img.U8(Channel(c) + kChannelFlagsA) & 0x10;
}
void SetChannelSkip(ImageBuffer& img, int c, bool on) {
  SetFlag8(img, Channel(c) + kChannelFlagsA, 0x10, on);
}
bool ChannelLock(const ImageBuffer& img, int c) {
  return img.U8(Channel(c) + kChannelFlagsA) & 0x40;
}
void SetChannelLock(ImageBuffer& img, int c, bool on) {
  SetFlag8(img, Channel(c) + kChannelFlagsA, 0x40, on);
}
bool ChannelScrambled(const ImageBuffer& img, int c) {
  return img.U8(Channel(c) + kChannelFlagsA) & 0x80;
}
void SetChannelScrambled(ImageBuffer& img, int c, bool on) {
  SetFlag8(img, Channel(c) + kChannelFlagsA, 0x80, on);
}
std::string ChannelName(const ImageBuffer& img, int c) {
  return img.Text(Channel(c) + kChannelName, kChannelNameWidth);
}
void SetChannelName(ImageBuffer& img, int c, std::string_view name) {
  img.SetText(Channel(c) + kChannelName, kChannelNameWidth, name);
}
void UpperCaseChannelName(ImageBuffer& img, int c) {
  const size_t field = Channel(c) + kChannelName;
  // Stops at the first NUL or after kChannelNameWidth bytes, and only ASCII a-z change.
  for (size_t i = 0; i < kChannelNameWidth; ++i) {
    const uint8_t ch = img.U8(field + i);
    if (ch == 0) break;
    if (ch >= 'a' && ch <= 'z') img.SetU8(field + i, uint8_t(ch - 'a' + 'A'));
  }
}
bool ChannelInUse(const ImageBuffer& img, int c) {
  uint16_t n = ChannelNumber(img, c);
  // Freed and cleared records have number 0, and any number above kChannelCount also counts as not
  // in use.
  return n >= 1 && n <= kChannelCount;
}
void ClearChannelSpareWords(ImageBuffer& img, int c) {
  img.Fill(Channel(c) + kChannelSpareWords, 6, 0);
}
void CopyChannelRecord(ImageBuffer& img, int c, const ImageBuffer& src, int from) {
  // Copies the raw bytes, channel number included; both indices must lie within the table.
  std::memcpy(img.data() + Channel(c), src.data() + Channel(from), kChannelSize);
}

bool ChannelIsRadio(const ImageBuffer& img, int c) {
  // Either type bit marks the channel as radio. Setting radio writes both bits and setting TV
  // clears both, and the other bits of the type word are kept.
  return ChannelTypeWord(img, c) & 0x00C0;
}
void SetChannelIsRadio(ImageBuffer& img, int c, bool radio) {
  SetBits16(img, kChannelTypeTable + 2 * size_t(c), 0x00C0, radio ? 0x00C0 : 0);
}
uint16_t ChannelTypeWord(const ImageBuffer& img, int c) {
  // Two bytes per channel from 163840, inside the param2 area.
  return img.U16(kChannelTypeTable + 2 * size_t(c));
}
void SetChannelTypeWord(ImageBuffer& img, int c, uint16_t word) {
  img.SetU16(kChannelTypeTable + 2 * size_t(c), word);
}
uint8_t ChannelProvider(const ImageBuffer& img, int c) {
  // One byte per channel from 159190, right after the last channel record.
  return img.U8(kChannelProviderTable + size_t(c));
}
void SetChannelProvider(ImageBuffer& img, int c, uint8_t provider) {
  img.SetU8(kChannelProviderTable + size_t(c), provider);
}

// --- ProviderTable ---------------------------------------------------------
uint8_t ProviderCount(const ImageBuffer& img) {
  // The count and the marker are single bytes just before the 16-byte names at 172760.
  return img.U8(kProviderCount);
}
void SetProviderCount(ImageBuffer& img, uint8_t count) {
  img.SetU8(kProviderCount, count);
}
uint8_t ProviderMarker(const ImageBuffer& img) {
  return img.U8(kProviderMarker);
}
std::string ProviderName(const ImageBuffer& img, int p) {
  // Entry p starts at 172760 + 16 * p. Unlike ChannelProviderName, this does not check p against
  // the count.
  return img.Text(kProviderTable + kProviderNameSize * size_t(p), kProviderNameSize);
}
std::string ChannelProviderName(const ImageBuffer& img, int c) {
  // The stored value is the entry + 1, so 0 gives -1 and 0xFF gives 254, and both are rejected.
  // The bound is the smaller of the stored count and the 200-entry capacity, so a count byte of
  // 250 still stops at entry 199.
  const int p = ChannelProvider(img, c) - 1;
  if (p < 0 || p >= std::min<int>(ProviderCount(img), kProviderCapacity)) return {};
  return ProviderName(img, p);
}
void SetProviderName(ImageBuffer& img, int p, std::string_view name) {
  img.SetText(kProviderTable + kProviderNameSize * size_t(p), kProviderNameSize, name);
}

// --- Whole records ---------------------------------------------------------
void FreeChannelRecord(ImageBuffer& img, int c) {
  size_t r = Channel(c);
  // Zeroing the record first covers the PIDs, number, name, flag byte A and spare words; the
  // writes that follow set the non-zero values. Flag byte B 0x3F means satellite 63 with groups 2
  // and 3 clear.
  img.Fill(r, kChannelSize, 0);
  img.SetU16(r, 0xFFFF);
  img.SetU16(r + kChannelLink, 0xFFFF);
  img.SetU8(r + kChannelFlagsB, 0x3F);
  SetChannelTypeWord(img, c, 0);
  SetChannelProvider(img, c, 0xFF);
}

void FreeChannelRecords(ImageBuffer& img, int first) {
  if (first < 0 || first >= kChannelCount) return;
  // Freed records are all the same bytes: the first one is written field by
  // field and copied over the rest in doubling blocks, and the two side
  // tables are filled at once, instead of some 30,000 single writes when a
  // save frees most of the table.
  FreeChannelRecord(img, first);
  const size_t count = size_t(kChannelCount - first);
  const size_t start = Channel(first);
  const size_t total = count * kChannelSize;
  // Each pass copies what is already written, doubling the span. With first = 3990, count is 10
  // and total is 360: copies of 36, 72 and 144 bytes bring the span to 288, and the last copy
  // takes min(288, 72) = 72 to reach 360.
  for (size_t done = kChannelSize; done < total; done *= 2)
    img.CopyFrom(img, start, start + done, std::min(done, total - done));
  // Type entries are two bytes each, hence 2 * count, while provider entries are one byte.
  img.Fill(kChannelTypeTable + 2 * size_t(first), 2 * count, 0);
  img.Fill(kChannelProviderTable + size_t(first), count, 0xFF);
}

void ClearChannelRecord(ImageBuffer& img, int c) {
  size_t r = Channel(c);
  // Only the first name byte is cleared, so the name reads as empty while its other bytes stay.
  img.SetU8(r + kChannelName, 0);
  img.SetU16(r, 0xFFFF);
  img.SetU16(r + kChannelLink, 0xFFFF);
  for (ChannelPid pid :
       {ChannelPid::Video, ChannelPid::Teletext, ChannelPid::Pcr, ChannelPid::Audio})
    img.SetU16(r + size_t(pid), 0);
  img.SetU16(r + kChannelNumber, 0);
  img.Fill(r + kChannelSpareWords, 6, 0);
  // Flag byte A 0 clears skip, lock, scrambled and favourite groups 1, 4, 5 and 6. Byte B 0x3F
  // clears groups 2 and 3 and sets satellite 63.
  img.SetU8(r + kChannelFlagsA, 0);
  img.SetU8(r + kChannelFlagsB, 0x3F);
  SetChannelTypeWord(img, c, 0);
}

}  // namespace vantor
