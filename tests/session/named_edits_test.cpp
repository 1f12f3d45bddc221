// The named edits of the dialogs, run through the session's edit path: the
// bytes each writes, the parts of the document it reports as changed, and
// the edits it refuses.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "demo_document.h"
#include "demo_images.h"
#include "files.h"
#include "image/document.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/order_lists.h"
#include "session/document/document_session.h"
#include "session/edits/channel_edits.h"
#include "session/edits/named_edits.h"
#include "session/edits/settings_edits.h"
#include "session/edits/tuning_edits.h"

namespace vantor::test {
namespace {

using namespace layout;

// A byte range of the working image that an edit may change.
struct Range {
  size_t begin, size;
};

// The offsets where two images differ.
std::vector<size_t> Differences(const ImageBuffer& a, const ImageBuffer& b) {
  std::vector<size_t> at;
  for (size_t i = 0; i < kUserDataSize; ++i)
    if (a.U8(i) != b.U8(i)) at.push_back(i);
  return at;
}

Bytes Slice(const ImageBuffer& img, size_t off, size_t n) {
  return Bytes(img.data() + off, img.data() + off + n);
}

// The parts of the document a change names, without its records and ranges.
DocumentChanges PartsOf(const DocumentChanges& c) {
  return {.channelRecords = c.channelRecords,
          .tvList = c.tvList,
          .radioList = c.radioList,
          .transponders = c.transponders,
          .antennas = c.antennas,
          .settings = c.settings};
}

ChannelValues SomeChannel() {
  ChannelValues v;
  v.antenna = 2;
  v.satellite = 5;
  v.transponder = 0x155;
  v.programNumber = 0x1234;
  v.name = "ABCDEFGHIJKLMNOP";  // three characters too long
  v.video = 0xFFFF;             // 13 bits are stored
  v.audio = 0x0102;
  v.pcr = 0x0304;
  v.teletext = 0x0506;
  v.lock = true;
  v.scrambled = true;
  v.favourites[0] = v.favourites[2] = v.favourites[3] = true;
  v.sixFavourites = true;
  v.provider = 3;
  return v;
}

// The settings page's list of the OSD colour.
const SettingListText& OsdColourList() {
  for (const SettingListText& list : SettingLists())
    if (!list.isWord && list.byte == SettingByte::OsdColour) return list;
  throw std::logic_error("no OSD colour list");
}

struct EditCase {
  const char* name;
  NamedEdit edit;
  std::vector<Range> may;   // where bytes may change
  DocumentChanges changes;  // what the session reports
};

TEST(NamedEdits, WriteOnlyTheirRecordsAndReportWhatTheyChanged) {
  const int freeRecord = 37;  // the demo uses records 0..36
  AntennaValues antenna{1, 1, 2, 3, 4, 9750, 10600};
  const EditCase cases[] = {
      {"StoreAntenna",
       [&](UserData& d) { return AntennaEdit(d, 5, antenna); },
       {{Antenna(5), kAntennaSize}},
       {.antennas = true}},
      {"RenameSatellite",
       [](UserData& d) { return SatelliteNameEdit(d, 2, "NEWSAT12345"); },
       {{Satellite(2), kSatelliteNameWidth}},
       {.antennas = true}},
      {"StoreTransponder",
       [](UserData& d) {
         return TransponderEdit(d, 3, {12345, 27500, true});
       },
       {{Transponder(3), kTransponderSize}},
       {.transponders = true}},
      {"AddTransponder",
       [](UserData& d) {
         return AddTransponder(d, 0, {11111, 22000, true});
       },
       {{Transponder(FreeTransponder(LoadedDemo(kVersion15, 0)->WorkingImage)), kTransponderSize}},
       {.transponders = true}},
      {"StoreChannel",
       [](UserData& d) { return ChannelEdit(d, 4, SomeChannel()); },
       {{Channel(4), kChannelSize}, {kChannelProviderTable + 4, 1}},
       {.channelRecords = true}},
      {"AddChannel radio",
       [](UserData& d) { return AddChannel(d, false, SomeChannel()); },
       {{Channel(freeRecord), kChannelSize},
        {kChannelProviderTable + freeRecord, 1},
        {kChannelTypeTable + 2 * freeRecord, 2}},
       {.channelRecords = true, .radioList = true}},
      {"StoreSettingItem",
       [](UserData& d) { return SettingListEdit(d, OsdColourList(), 3); },
       {{kSettingsMain + 49, 1}, {kSettingsSecond + 49, 1}},
       {.settings = true}},
      {"StorePassword",
       [](UserData& d) { return PasswordEdit(d, 0xBEEF); },
       {{kSettingsMain + 26, 2}, {kSettingsSecond + 26, 2}},
       {.settings = true}},
      {"StoreFavouriteName",
       [](UserData& d) { return FavouriteNameEdit(d, false, 6, "News"); },
       {{kSettingsMain + kRadioFavouriteNames + 5 * kFavouriteNameWidth, kFavouriteNameWidth},
        {kSettingsSecond + kRadioFavouriteNames + 5 * kFavouriteNameWidth, kFavouriteNameWidth}},
       {.settings = true}},
  };
  for (const EditCase& c : cases) {
    DocumentSession session;
    ASSERT_TRUE(session.OpenFileImage(DemoFileImage(kVersion15), SourceKind::File, 0).ok);
    auto before = std::make_unique<UserData>(session.Data());
    DocumentChanges changed = session.Apply(c.edit).changes;
    EXPECT_EQ(PartsOf(changed), c.changes) << c.name;
    std::vector<size_t> at = Differences(before->WorkingImage, session.Data().WorkingImage);
    EXPECT_FALSE(at.empty()) << c.name;
    for (size_t off : at) {
      bool inside = false;
      for (const Range& r : c.may) inside |= off >= r.begin && off < r.begin + r.size;
      EXPECT_TRUE(inside) << c.name << " changed byte " << off;
    }
  }
}

TEST(NamedEdits, ANewChannelRecordHoldsExactlyItsValues) {
  auto d = LoadedDemo(kVersion15, 0);
  const int tvBefore = d->TvCount;
  EditOutcome added = AddChannel(*d, true, SomeChannel());
  ASSERT_FALSE(added.Refused());
  const int c = added.index;
  EXPECT_EQ(c, FindFreeChannelSlot(LoadedDemo(kVersion15, 0)->WorkingImage));
  const uint16_t number = uint16_t(tvBefore + 1);
  const Bytes expected = {
      0x34,
      0x12,  // program number
      0x55,
      0x09,  // transponder 0x155, antenna 2
      0xFF,
      0x1F,
      0x06,
      0x05,
      0x04,
      0x03,  // video, teletext, PCR PIDs
      uint8_t(number),
      uint8_t(number >> 8),  // channel number
      0x20 | 0x01 | 0x40 | 0x80,
      0x05 | 0x80,  // flags: fav 1, 4, lock, scrambled; sat 5, fav 3
      'A',
      'B',
      'C',
      'D',
      'E',
      'F',
      'G',
      'H',
      'I',
      'J',
      'K',
      'L',
      'M',
      0,  // name
      0x02,
      0x01,  // audio PID
      0,
      0,
      0,
      0,
      0,
      0,  // spare words
  };
  EXPECT_EQ(Slice(d->WorkingImage, Channel(c), kChannelSize), expected);
  EXPECT_EQ(ChannelProvider(d->WorkingImage, c), 3);
  EXPECT_FALSE(ChannelIsRadio(d->WorkingImage, c));
  EXPECT_EQ(d->TvCount, tvBefore + 1);
  EXPECT_EQ(d->TvOrderList[size_t(tvBefore)], c);
}

TEST(NamedEdits, TransponderAndAntennaBytes) {
  auto d = LoadedDemo(kVersion16, 0);
  const int t = FreeTransponder(d->WorkingImage);
  const uint8_t satellite = AntennaSatellite(d->WorkingImage, 1);
  ASSERT_EQ(AddTransponder(*d, 1, {0x2B67, 0x6B6C, true}).index, t);
  EXPECT_EQ(Slice(d->WorkingImage, Transponder(t), 6),
            (Bytes{satellite, 0x10, 0x67, 0x2B, 0x6C, 0x6B}));

  // Lists without a chosen item keep their fields.
  const uint16_t flagsBefore = d->WorkingImage.U16(Antenna(0) + 4);
  StoreAntenna(*d, 0, AntennaValues{.frequency1 = 5150, .frequency2 = 5750});
  EXPECT_EQ(d->WorkingImage.U16(Antenna(0) + 4), flagsBefore);
  EXPECT_EQ(AntennaLnbFrequency1(d->WorkingImage, 0), 5150);
  EXPECT_EQ(AntennaLnbFrequency2(d->WorkingImage, 0), 5750);
  EXPECT_FALSE(RenameSatellite(*d, kNoSatellite, "NONE"));
}

TEST(NamedEdits, RefusedAddsSayWhyAndChangeNothing) {
  struct Case {
    const char* name;
    std::function<void(UserData&)> fill;
    uint8_t version;
    NamedEdit add;
    std::string message;
  };
  const Case cases[] = {
      {"4000 channels", [](UserData& d) { demo::BuildFullDocument(d, kVersion15, 4000); },
       kVersion15, [](UserData& d) { return AddChannel(d, true, SomeChannel()); },
       "Channel number full!"},
      {"a 1.7 file's 2000", [](UserData& d) { demo::BuildFullDocument(d, kVersion15, 2000); },
       kVersion17, [](UserData& d) { return AddChannel(d, false, SomeChannel()); },
       "Version 1.7 stores 2000 channels; this document has 2000 already."},
      {"every transponder",
       [](UserData& d) {
         for (int t = 0; t < kTransponderCount; ++t) SetTransponderSatellite(d.WorkingImage, t, 1);
       },
       kVersion15,
       [](UserData& d) {
         return AddTransponder(d, 0, {10000, 27500, false});
       },
       "Transponder data full!"},
  };
  for (const Case& c : cases) {
    auto d = LoadedDemo(kVersion15, 0);
    c.fill(*d);
    d->Variant.ImageVersion = c.version;
    auto before = std::make_unique<UserData>(*d);
    EditOutcome r = c.add(*d);
    EXPECT_EQ(r.refusal.English(), c.message) << c.name;
    EXPECT_EQ(d->WorkingImage, before->WorkingImage) << c.name;
    EXPECT_EQ(d->TvCount + d->RadioCount, before->TvCount + before->RadioCount) << c.name;
  }
  // Below its capacity a "1.7" document still takes channels.
  auto d = std::make_unique<UserData>();
  demo::BuildFullDocument(*d, kVersion17, 1999);
  EXPECT_FALSE(AddChannel(*d, true, SomeChannel()).Refused());
  EXPECT_TRUE(AddChannel(*d, true, SomeChannel()).Refused());
}

}  // namespace
}  // namespace vantor::test
