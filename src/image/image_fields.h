#pragma once

// Getters and setters of the packed fields of the working image. A setter
// changes only the bits of its own field. Record indices are not range
// checked beyond the buffer's own bounds: callers pass valid indices.

#include <cstdint>
#include <string>
#include <string_view>

#include "image/image_buffer.h"

namespace vantor {

// --- AntennaRecord ---------------------------------------------------------
uint16_t AntennaLnbFrequency1(const ImageBuffer& img, int a);
void SetAntennaLnbFrequency1(ImageBuffer& img, int a, uint16_t mhz);
uint16_t AntennaLnbFrequency2(const ImageBuffer& img, int a);
void SetAntennaLnbFrequency2(ImageBuffer& img, int a, uint16_t mhz);
bool AntennaLnbUniversal(const ImageBuffer& img, int a);  // false "Normal", true "Universal"
void SetAntennaLnbUniversal(ImageBuffer& img, int a, bool universal);
int AntennaDiseqcPort(const ImageBuffer& img, int a);  // 0 None, 1..4 Port A..D
void SetAntennaDiseqcPort(ImageBuffer& img, int a, int index);
int AntennaTone(const ImageBuffer& img, int a);  // 0 None, 1 "0 KHz", 2 "22 KHz"
void SetAntennaTone(ImageBuffer& img, int a, int index);
uint8_t AntennaSatellite(const ImageBuffer& img, int a);
void SetAntennaSatellite(ImageBuffer& img, int a, uint8_t satellite);
bool AntennaIsDiseqc12(const ImageBuffer& img, int a);  // false "Fixed", true "DiSEqC 1.2"
void SetAntennaIsDiseqc12(ImageBuffer& img, int a, bool diseqc12);

// --- SatelliteRecord -------------------------------------------------------
// The satellite's name for 0..62, "NONE" for any other index.
std::string SatelliteName(const ImageBuffer& img, int s);
void SetSatelliteName(ImageBuffer& img, int s, std::string_view name);  // at most 9 characters

// --- TransponderRecord -----------------------------------------------------
uint8_t TransponderSatellite(const ImageBuffer& img, int t);  // 63 = free record
void SetTransponderSatellite(ImageBuffer& img, int t, uint8_t satellite);
bool TransponderHorizontal(const ImageBuffer& img, int t);
void SetTransponderHorizontal(ImageBuffer& img, int t, bool horizontal);
uint16_t TransponderFrequency(const ImageBuffer& img, int t);
void SetTransponderFrequency(ImageBuffer& img, int t, uint16_t mhz);
uint16_t TransponderSymbolRate(const ImageBuffer& img, int t);
void SetTransponderSymbolRate(ImageBuffer& img, int t, uint16_t ksps);
uint16_t TransponderWord0(const ImageBuffer& img, int t);  // whole first word
void SetTransponderWord0(ImageBuffer& img, int t, uint16_t word);

// --- SystemSettings (two copies with the same field offsets) --------------
enum class SettingsCopy { Main, Second };

enum class SettingWord : uint16_t {
  DateStamp = 4,
  ParentalLock = 6,
  InstallLock = 8,
  StandBy = 12,
  CurrentTvChannel = 14,
  CurrentRadioChannel = 16,
  Password = 26,
  TotalChannelCount = 28,
  StartOnChannel = 30,
};

enum class SettingByte : uint16_t {
  ServiceType = 34,
  Volume = 35,
  TvType = 36,
  UhfStandard = 37,
  VideoOutput = 38,
  LnbPower = 40,
  OsdLanguage = 41,
  ScreenFormat = 42,
  UhfChannel = 43,
  OsdColour = 49,
  AudioLanguage1 = 57,
  AudioLanguage2 = 58,
  AudioLanguage3 = 59,
  AudioLanguage4 = 60,
};

size_t SettingsBase(SettingsCopy copy);
uint16_t Setting(const ImageBuffer& img, SettingsCopy copy, SettingWord field);
void SetSetting(ImageBuffer& img, SettingsCopy copy, SettingWord field, uint16_t value);
uint8_t Setting(const ImageBuffer& img, SettingsCopy copy, SettingByte field);
void SetSetting(ImageBuffer& img, SettingsCopy copy, SettingByte field, uint8_t value);
std::string DataVersionString(const ImageBuffer& img, SettingsCopy copy);
// Favourite-group name n (1..6) of the TV or radio groups, as stored.
std::string FavouriteName(const ImageBuffer& img, SettingsCopy copy, bool tv, int n);
void SetFavouriteName(ImageBuffer& img, SettingsCopy copy, bool tv, int n, std::string_view name);

// --- ChannelRecord ---------------------------------------------------------
enum class ChannelPid : uint16_t { Video = 4, Teletext = 6, Pcr = 8, Audio = 28 };

uint16_t ChannelProgramNumber(const ImageBuffer& img, int c);
void SetChannelProgramNumber(ImageBuffer& img, int c, uint16_t number);
uint16_t ChannelTransponder(const ImageBuffer& img, int c);  // bits 0-9 of +2
void SetChannelTransponder(ImageBuffer& img, int c, uint16_t transponder);
uint8_t ChannelAntenna(const ImageBuffer& img, int c);  // bits 10-15 of +2
void SetChannelAntenna(ImageBuffer& img, int c, uint8_t antenna);
uint16_t ChannelPidValue(const ImageBuffer& img, int c, ChannelPid pid);
void SetChannelPidValue(ImageBuffer& img, int c, ChannelPid pid, uint16_t value);  // & 0x1FFF
// The whole 16-bit word of a PID, as a file may hold it (above 8191 too).
void SetChannelPidWord(ImageBuffer& img, int c, ChannelPid pid, uint16_t word);
uint16_t ChannelNumber(const ImageBuffer& img, int c);  // 0 = record not in use
void SetChannelNumber(ImageBuffer& img, int c, uint16_t number);
uint8_t ChannelSatellite(const ImageBuffer& img, int c);  // bits 0-5 of +13
void SetChannelSatellite(ImageBuffer& img, int c, uint8_t satellite);
bool ChannelFavourite(const ImageBuffer& img, int c, int group);  // group 1..6
void SetChannelFavourite(ImageBuffer& img, int c, int group, bool on);
bool ChannelSkip(const ImageBuffer& img, int c);
void SetChannelSkip(ImageBuffer& img, int c, bool on);
bool ChannelLock(const ImageBuffer& img, int c);
void SetChannelLock(ImageBuffer& img, int c, bool on);
bool ChannelScrambled(const ImageBuffer& img, int c);
void SetChannelScrambled(ImageBuffer& img, int c, bool on);
std::string ChannelName(const ImageBuffer& img, int c);
void SetChannelName(ImageBuffer& img, int c, std::string_view name);  // at most 13 characters
// Turns the letters a-z of the name into capitals in place; every other
// byte, including those after the name's NUL, stays.
void UpperCaseChannelName(ImageBuffer& img, int c);
bool ChannelInUse(const ImageBuffer& img, int c);  // channel number 1..4000
// Whether channel `c` has the same fields in `a` and `b` (its record, its
// provider and its type entry), apart from its channel number, which follows
// its place in a list.
bool SameChannelFields(const ImageBuffer& a, const ImageBuffer& b, int c);
// The three words at +30, +32 and +34, which a new channel starts with as 0.
void ClearChannelSpareWords(ImageBuffer& img, int c);
// Copies the 36 bytes of record `from` of `src` (another document's image)
// into record `c`; the type and provider tables are not touched.
void CopyChannelRecord(ImageBuffer& img, int c, const ImageBuffer& src, int from);

// ChannelTypeTable: both type bits clear = TV, otherwise radio.
bool ChannelIsRadio(const ImageBuffer& img, int c);
void SetChannelIsRadio(ImageBuffer& img, int c, bool radio);
uint16_t ChannelTypeWord(const ImageBuffer& img, int c);
void SetChannelTypeWord(ImageBuffer& img, int c, uint16_t word);

// ChannelProviderTable: 1..200 provider entry number + 1, 0 none, 0xFF not set.
uint8_t ChannelProvider(const ImageBuffer& img, int c);
void SetChannelProvider(ImageBuffer& img, int c, uint8_t provider);
// The name of channel c's provider; empty when it has none or its number
// lies beyond the image's provider count.
std::string ChannelProviderName(const ImageBuffer& img, int c);

// --- ProviderTable ---------------------------------------------------------
uint8_t ProviderCount(const ImageBuffer& img);
void SetProviderCount(ImageBuffer& img, uint8_t count);
uint8_t ProviderMarker(const ImageBuffer& img);
std::string ProviderName(const ImageBuffer& img, int p);  // entry 0..199
void SetProviderName(ImageBuffer& img, int p, std::string_view name);

// --- Whole records ---------------------------------------------------------
// Writes the freed-record content: +0 and +2 0xFFFF, PIDs, number and flag
// byte 0, satellite 63 without favourites, name and +28..+35 zero; type word
// 0, provider 0xFF.
void FreeChannelRecord(ImageBuffer& img, int c);
// The same for every record from `first` to the end of the table.
void FreeChannelRecords(ImageBuffer& img, int first);

// Writes what a deletion leaves in a record: +0 and +2 0xFFFF, PIDs, number
// and flag byte A 0, satellite 63 without favourites, the name's first byte
// and +30..+35 zero, type word 0. The rest of the name and the provider are
// left as they were.
void ClearChannelRecord(ImageBuffer& img, int c);

}  // namespace vantor
