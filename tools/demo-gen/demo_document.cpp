/*
 * Builds complete demo documents into a UserData. StartDocument zeroes the working image, fills
 * the uninterpreted byte ranges with a fixed pattern, writes both settings copies and loads the
 * satellite and antenna tables. Each Build function then writes transponders and adds channels
 * through the channel-edit AddChannel. Finish writes or clears the provider table, stamps variant
 * and edit date, prepares the file image and copies the working image into ReferenceImage.
 * StartDocument must run first and Finish last, since FileImage is derived from the finished
 * WorkingImage; the builders differ only in where transponders and channels come from: the content
 * table, a regular pattern, or a seeded random draw.
 */
#include "demo_document.h"

#include <random>
#include <string>

#include "demo_content.h"
#include "image/document.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/image_version.h"
#include "image/order_lists.h"
#include "session/edits/channel_edits.h"

namespace vantor::demo {

namespace {

using namespace layout;

// Stand-in for bytes the editor does not interpret: a fixed pattern, so
// that the tests can see they travel through load and save untouched.
void FillNotInterpreted(ImageBuffer& img, size_t off, size_t len) {
  // Each byte depends only on its absolute offset, i*37+11 truncated to 8 bits: offset 0 gets 11,
  // offset 1 gets 48, offset 7 gets 270 mod 256 = 14, so a test can recompute any byte it expects.
  for (size_t i = off; i < off + len; ++i) img.SetU8(i, uint8_t(i * 37 + 11));
}

// Offsets are relative to the start of one settings copy; the 12 bytes at base+582 are filled only
// in the main copy, so the two copies differ there.
void FillSettingsUnknowns(ImageBuffer& img, size_t base, bool mainCopy) {
  const std::pair<size_t, size_t> kUnknowns[] = {{10, 2}, {18, 8}, {32, 2},  {39, 1},
                                                 {44, 5}, {50, 7}, {61, 92}, {321, 57}};
  for (auto [off, len] : kUnknowns) FillNotInterpreted(img, base + off, len);
  if (mainCopy) FillNotInterpreted(img, base + 582, 12);
}

// Both copies receive the same values apart from the main-only bytes; the version text is the name
// of imageVersion, written at the copy's base within kVersionStringWidth.
void WriteSettings(ImageBuffer& img, SettingsCopy copy, uint8_t imageVersion) {
  const size_t base = SettingsBase(copy);
  FillSettingsUnknowns(img, base, copy == SettingsCopy::Main);
  img.SetText(base, kVersionStringWidth, VersionName(imageVersion));
  SetSetting(img, copy, SettingWord::DateStamp, DemoEditDate());
  SetSetting(img, copy, SettingWord::ParentalLock, 0);
  SetSetting(img, copy, SettingWord::InstallLock, 1);
  SetSetting(img, copy, SettingWord::StandBy, 1);
  SetSetting(img, copy, SettingWord::CurrentTvChannel, 6);
  SetSetting(img, copy, SettingWord::CurrentRadioChannel, 1);
  SetSetting(img, copy, SettingWord::Password, 1234);
  SetSetting(img, copy, SettingWord::StartOnChannel, 1);
  SetSetting(img, copy, SettingByte::ServiceType, 0);
  SetSetting(img, copy, SettingByte::Volume, 24);
  SetSetting(img, copy, SettingByte::TvType, 0);
  SetSetting(img, copy, SettingByte::UhfStandard, 1);
  SetSetting(img, copy, SettingByte::VideoOutput, 1);
  SetSetting(img, copy, SettingByte::LnbPower, 1);
  SetSetting(img, copy, SettingByte::OsdLanguage, 1);
  SetSetting(img, copy, SettingByte::ScreenFormat, 0);
  SetSetting(img, copy, SettingByte::UhfChannel, 36);
  SetSetting(img, copy, SettingByte::OsdColour, 1);
  SetSetting(img, copy, SettingByte::AudioLanguage1, 1);
  SetSetting(img, copy, SettingByte::AudioLanguage2, 0);
  SetSetting(img, copy, SettingByte::AudioLanguage3, 2);
  SetSetting(img, copy, SettingByte::AudioLanguage4, 3);
  // Favourite groups are numbered 1 to 6 while the name tables are 0-based, so each table must
  // hold at least six names; the TV names go with true, the radio names with false.
  for (int n = 1; n <= 6; ++n) {
    SetFavouriteName(img, copy, true, n, TvFavouriteNames()[n - 1]);
    SetFavouriteName(img, copy, false, n, RadioFavouriteNames()[n - 1]);
  }
}

// The image every document starts from: empty tables, settings, and the
// bytes the editor carries without interpreting them.
void StartImage(ImageBuffer& img, uint8_t imageVersion) {
  // Zeroing the whole buffer first makes every byte not set below 0, whatever the buffer held
  // before.
  img.Fill(0);
  FillNotInterpreted(img, 0, 4);
  FillNotInterpreted(img, 2284, 24);
  FillNotInterpreted(img, 163190, 650);
  FillNotInterpreted(img, 171840, 188);
  FillNotInterpreted(img, 172614, 144);
  FillNotInterpreted(img, 175960, 4260);
  // Every antenna slot, not only those the content table fills, gets LNB frequencies 9750 and
  // 10600 and no satellite; StartDocument then overwrites the slots it has entries for.
  for (int a = 0; a < kAntennaCount; ++a) {
    SetAntennaLnbFrequency1(img, a, 9750);
    SetAntennaLnbFrequency2(img, a, 10600);
    SetAntennaSatellite(img, a, kNoSatellite);
  }
  for (int s = 0; s < kSatelliteCount; ++s) SetSatelliteName(img, s, "");
  // The transponder table is all 0xFF before any record is written, so records the builders do not
  // write keep 0xFF.
  img.Fill(kTransponderBase, kTransponderSize * kTransponderCount, 0xFF);
  // With every record freed here and the order lists emptied in StartDocument, AddChannel begins
  // at the lowest record and the first list position.
  for (int c = 0; c < kChannelCount; ++c) FreeChannelRecord(img, c);
  WriteSettings(img, SettingsCopy::Main, imageVersion);
  WriteSettings(img, SettingsCopy::Second, imageVersion);
  // An empty provider table is the start for every version; Finish fills it for kVersion15 only
  // and gives every other version the 0xFF layout.
  SetProviderCount(img, 0);
  img.SetU8(kProviderMarker, 0);
  img.Fill(kProviderTable, kProviderNameSize * kProviderCapacity, 0);
}

void WriteAntenna(ImageBuffer& img, int a, const DemoAntenna& ant) {
  SetAntennaSatellite(img, a, uint8_t(ant.satellite));
  SetAntennaLnbFrequency1(img, a, ant.lnb1);
  SetAntennaLnbFrequency2(img, a, ant.lnb2);
  SetAntennaLnbUniversal(img, a, ant.universal);
  SetAntennaDiseqcPort(img, a, ant.diseqcPort);
  SetAntennaTone(img, a, ant.tone);
  SetAntennaIsDiseqc12(img, a, ant.diseqc12);
}

void WriteTransponder(ImageBuffer& img, int t, const DemoTransponder& tp) {
  // Word 0 and the six bytes at record offsets 6 to 11 are set to 0, so they do not keep the 0xFF
  // left by StartImage.
  SetTransponderWord0(img, t, 0);
  SetTransponderSatellite(img, t, uint8_t(tp.satellite));
  SetTransponderHorizontal(img, t, tp.horizontal);
  SetTransponderFrequency(img, t, tp.frequency);
  SetTransponderSymbolRate(img, t, tp.symbolRate);
  img.Fill(layout::Transponder(t) + 6, 6, 0);
}

// Adds a channel at the end of its list, in the lowest free record, as the
// channel dialog's add does.
void AddChannel(UserData& d, const DemoChannel& ch, int satellite, int transponder) {
  ChannelValues v;
  v.antenna = uint8_t(ch.antenna);
  v.satellite = uint8_t(satellite);
  v.transponder = transponder;
  v.programNumber = ch.programNumber;
  v.name = ch.name;
  v.video = ch.videoPid;
  v.audio = ch.audioPid;
  v.pcr = ch.pcrPid;
  v.teletext = ch.teletextPid;
  v.lock = ch.lock;
  v.skip = ch.skip;
  v.scrambled = ch.scrambled;
  // Each digit d sets group index d-1: "14" marks indices 0 and 3, and "" marks none.
  for (const char* g = ch.favourites; *g; ++g) v.favourites[*g - '1'] = true;
  // The demo's groups are kept in every version: a layout without groups 4
  // to 6 drops them when it is saved.
  v.sixFavourites = true;
  v.provider = uint8_t(ch.provider);
  // The flag passed is true for TV, so a radio channel goes to the radio list.
  vantor::AddChannel(d, !ch.radio, v);
}

void WriteProviders(ImageBuffer& img) {
  const auto providers = Providers();
  // The count is narrowed to a byte, and names go to 0-based slots while DemoChannel::provider is
  // 1-based, so provider 1 is the name in slot 0.
  SetProviderCount(img, uint8_t(providers.size()));
  for (size_t p = 0; p < providers.size(); ++p) SetProviderName(img, int(p), providers[p]);
}

// What a receiver without a provider table keeps there, as a load leaves it.
void ClearProviders(ImageBuffer& img) {
  // Every channel's entry becomes 0xFF, the marker 0xAB and every name byte 0xFF; since this runs
  // after all channels are added, it replaces whatever provider numbers the table held by then.
  img.Fill(kChannelProviderTable, kChannelCount, 0xFF);
  SetProviderCount(img, 0);
  img.SetU8(kProviderMarker, 0xAB);
  img.Fill(kProviderTable, kProviderNameSize * kProviderCapacity, 0xFF);
}

void Finish(UserData& d, uint8_t imageVersion) {
  // Only kVersion15 keeps a provider table; every other version gets the cleared layout even
  // though its channels were given provider numbers.
  if (imageVersion == kVersion15)
    WriteProviders(d.WorkingImage);
  else
    ClearProviders(d.WorkingImage);
  d.Variant = ImageVariant{imageVersion, 0};
  d.EditDate = DemoEditDate();
  // FileImage is filled with 0xFF first, so any byte PrepareFileImage does not write reads 0xFF
  // rather than a leftover value.
  d.FileImage.Fill(0xFF);
  PrepareFileImage(d);
  // The reference copy is taken last, after providers are written or cleared, so it equals the
  // working image as built.
  d.ReferenceImage = d.WorkingImage;
}

// Sets up everything but transponders and channels; the order lists are emptied and both counts
// zeroed, so AddChannel appends from position 0.
void StartDocument(UserData& d, uint8_t imageVersion) {
  StartImage(d.WorkingImage, imageVersion);
  d.Variant = ImageVariant{imageVersion, 0};
  d.TvOrderList.fill(kEmptyOrderEntry);
  d.RadioOrderList.fill(kEmptyOrderEntry);
  d.TvCount = d.RadioCount = 0;
  const auto satellites = Satellites();
  // Satellites and antennas keep their content-table index as image slot, so an antenna's
  // satellite field and a transponder's satellite index the same slots.
  for (size_t s = 0; s < satellites.size(); ++s)
    SetSatelliteName(d.WorkingImage, int(s), satellites[s].name);
  const auto antennas = Antennas();
  for (size_t a = 0; a < antennas.size(); ++a) WriteAntenna(d.WorkingImage, int(a), antennas[a]);
}

}  // namespace

// The same stamp goes into both settings copies and into UserData::EditDate, so every build yields
// identical bytes there.
uint16_t DemoEditDate() {
  return EditDateFor(2026, 3, 14);
}

// Content transponder t goes to image record t and each channel's transponder index is used
// unchanged, so it must name a record written here; the satellite is found through the channel's
// antenna.
void BuildDemoDocument(UserData& d, uint8_t imageVersion) {
  StartDocument(d, imageVersion);
  const auto transponders = Transponders();
  for (size_t t = 0; t < transponders.size(); ++t)
    WriteTransponder(d.WorkingImage, int(t), transponders[t]);
  for (const DemoChannel& ch : Channels()) {
    const int satellite = Antennas()[ch.antenna].satellite;
    AddChannel(d, ch, satellite, ch.transponder);
  }
  Finish(d, imageVersion);
}

// Twelve consecutive channels share one transponder before the next is used, and after the last
// transponder the index wraps to 0; channels past kChannelCount are never added, whatever
// `channels` asks for.
void BuildFullDocument(UserData& d, uint8_t imageVersion, int channels) {
  StartDocument(d, imageVersion);
  // Forty transponders on each of the six antennas' satellites, spread over
  // both bands and polarities as real satellites are.
  const auto antennas = Antennas();
  const int perSatellite = 40;
  int t = 0;
  for (size_t a = 0; a < antennas.size(); ++a) {
    for (int k = 0; k < perSatellite; ++k, ++t) {
      // Frequencies step 49 MHz per transponder plus 3 MHz per antenna; every third k gets 22000
      // kS/s, the rest 27500, and even k is horizontal. For a = 1, k = 39: 10714+1911+3 = 12628
      // MHz, 22000 kS/s, vertical.
      DemoTransponder tp{antennas[a].satellite, uint16_t(10714 + k * 49 + a * 3),
                         uint16_t(k % 3 == 0 ? 22000 : 27500), k % 2 == 0};
      WriteTransponder(d.WorkingImage, t, tp);
    }
  }
  const int transponderCount = t;
  const auto base = Channels();
  for (int c = 0; c < channels && c < kChannelCount; ++c) {
    // Content channels are reused in turn, index c modulo their count, keeping name, radio flag,
    // teletext PID, favourites and flags, while antenna, program number and the other PIDs are
    // replaced below.
    DemoChannel ch = base[size_t(c) % base.size()];
    // Worked case c = 25: tpIndex = 25/12 = 2, antenna 2/40 = 0, transponder at 10714+98 = 10812
    // MHz, 27500 kS/s, horizontal. As TV it gets video 100+1*100 = 200, audio 201, PCR 200; as
    // radio video 0, audio 0+1+200+1 = 202, PCR 202.
    const int tpIndex = (c / 12) % transponderCount;
    // tpIndex is below 40 per antenna times the antenna count, so tpIndex/40 is the antenna whose
    // satellite that transponder was written for.
    ch.antenna = tpIndex / perSatellite;
    ch.programNumber = uint16_t(ch.programNumber + c);
    ch.videoPid = ch.radio ? 0 : uint16_t(100 + (c % 12) * 100);
    ch.audioPid = uint16_t(ch.videoPid + 1 + (ch.radio ? 200 + c % 12 : 0));
    ch.pcrPid = ch.radio ? ch.audioPid : ch.videoPid;
    // The name keeps at most 8 characters of the content name, then a space and the 1-based
    // number, so c = 25 ends in " 26"; ch.name points into this string, so the channel must be
    // added before the iteration ends.
    const std::string name = std::string(ch.name).substr(0, 8) + " " + std::to_string(c + 1);
    ch.name = name.c_str();
    AddChannel(d, ch, antennas[size_t(ch.antenna)].satellite, tpIndex);
  }
  Finish(d, imageVersion);
}

// Every transponder takes its picks from one generator in a fixed order, so adding, removing or
// reordering any pick call changes every later transponder and channel.
void BuildVariedDocument(UserData& d, uint8_t imageVersion, int channels) {
  StartDocument(d, imageVersion);
  static const char* const kBrands[] = {
      "Das Erste", "ZDF",      "RTL",        "SAT.1",   "ProSieben", "kabel eins", "VOX",
      "n-tv",      "WELT",     "Phoenix",    "arte",    "3sat",      "KiKA",       "BR",
      "NDR",       "WDR",      "SWR",        "MDR",     "hr",        "rbb",        "ORF",
      "SRF",       "BBC",      "ITV",        "Channel", "France",    "TF1",        "Canal+",
      "Rai",       "Mediaset", "TVE",        "Antena",  "Sky",       "Eurosport",  "Discovery",
      "MTV",       "CNN",      "Euronews",   "TRT",     "Polsat",    "TVP",        "Nova",
      "RTP",       "NPO",      "Al Jazeera", "QVC",     "HSE",       "Bibel TV",   "DMAX",
      "TLC",       "Tele 5",   "SPORT1",     "Deluxe",  "Bloomberg", "CNBC",       "Fox"};
  static const char* const kSuffixes[] = {
      "",      " HD", " 1",   " 2",    " 3",   " News",  " Sport", " Kids", " Cinema", " Music",
      " Plus", " +1", " Int", " Life", " UHD", " Radio", " FM",    " Info", " Drama",  " Gold"};
  const auto antennas = Antennas();
  // Antenna a's transponders occupy records a*100 to a*100+99.
  constexpr int kPerSatellite = 100;
  // mt19937's sequence is fixed by the standard; taking it modulo keeps the
  // document the same on every library (distributions are not fixed).
  std::mt19937 random(20261212);
  // pick(n) yields 0 to n-1 and needs n above 0, so Providers() must not be empty.
  auto pick = [&random](uint32_t n) { return int(random() % n); };

  int c = 0;
  // Every transponder and channel is drawn whatever `channels` is, so that
  // a shorter list is the start of a longer one on the same transponders.
  for (size_t a = 0; a < antennas.size(); ++a) {
    for (int k = 0; k < kPerSatellite; ++k) {
      const int t = int(a) * kPerSatellite + k;
      // Frequencies fall in 10700 to 12749 MHz; the 3+pick(9) below gives 3 to 11 services per
      // transponder, seven on average.
      const uint16_t frequency = uint16_t(10700 + pick(2050));
      const uint16_t symbolRates[] = {22000, 27500, 29700, 30000, 23000, 27000};
      WriteTransponder(
          d.WorkingImage, t,
          DemoTransponder{antennas[a].satellite, frequency, symbolRates[pick(6)], pick(2) == 0});
      // A multiplex carries a few services of one broadcaster, mostly,
      // with neighbouring numbers and PIDs in the range it uses.
      const int services = 3 + pick(9);
      const char* brand = kBrands[pick(std::size(kBrands))];
      const int provider = 1 + pick(uint32_t(Providers().size()));
      const bool scrambled = pick(3) == 0;
      // Scrambling, radio and provider are drawn once per transponder, so all services of one
      // multiplex share them, while the brand still changes per service with a 1 in 4 chance.
      const bool radio = pick(6) == 0;
      uint16_t serviceNumber = uint16_t(1 + pick(30000));
      uint16_t pid = uint16_t(32 + pick(7000));
      for (int s = 0; s < services; ++s, ++c) {
        if (pick(4) == 0) brand = kBrands[pick(std::size(kBrands))];
        const std::string name = std::string(brand) + kSuffixes[pick(std::size(kSuffixes))];
        DemoChannel ch{};
        ch.name = name.c_str();
        ch.radio = radio;
        ch.antenna = int(a);
        // Service numbers rise by 1, or with a 1 in 8 chance by 1 plus 0 to 39, wrapping at 65536
        // in the uint16_t.
        serviceNumber = uint16_t(serviceNumber + 1 + (pick(8) == 0 ? pick(40) : 0));
        ch.programNumber = serviceNumber;
        // PIDs advance by 16, or with a 1 in 5 chance by 1 to 300, masked to 13 bits (0 to 8191);
        // audio is one above plus 0 to 3 one time in four, teletext 8 above or, one time in three,
        // 0.
        pid = uint16_t((pid + (pick(5) == 0 ? 1 + pick(300) : 16)) & 0x1FFF);
        ch.videoPid = ch.radio ? 0 : pid;
        ch.audioPid = uint16_t((pid + 1 + (pick(4) == 0 ? pick(4) : 0)) & 0x1FFF);
        ch.pcrPid = ch.radio ? ch.audioPid : pid;
        ch.teletextPid = pick(3) == 0 ? 0 : uint16_t((pid + 8) & 0x1FFF);
        static const char* const kFavourites[] = {"", "", "", "", "", "",  "",  "",  "",
                                                  "", "", "", "", "", "1", "2", "14"};
        // 14 of the 17 entries are empty, so about one channel in six joins a favourite group.
        ch.favourites = kFavourites[pick(std::size(kFavourites))];
        ch.lock = pick(40) == 0;
        ch.skip = pick(60) == 0;
        ch.scrambled = scrambled;
        ch.provider = provider;
        // c indexes all drawn services, added or not, so with channels = 10 only the first ten
        // drawn are added and the later draws still run.
        if (c < channels && c < kChannelCount) AddChannel(d, ch, antennas[a].satellite, t);
      }
    }
  }
  Finish(d, imageVersion);
}

}  // namespace vantor::demo
