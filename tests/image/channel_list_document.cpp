/*
 * Helpers that build small documents for the image tests and check them afterwards.
 * EmptyChannelDocument frees every channel record and rebuilds the order lists; AppendChannel then
 * fills a free record and lists it at the end. The other builders tune channels and transponders.
 * ListNames, NumbersFollowPositions and SameDocument read the result back. Tests rely on the order
 * of appending: the first channel added to a list gets number 1.
 */
#include "channel_list_document.h"

#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/order_lists.h"

namespace vantor::test {

std::unique_ptr<UserData> EmptyChannelDocument(uint8_t imageVersion) {
  auto d = std::make_unique<UserData>();
  // Frees every record, so FindFreeChannelSlot hands out slots from an empty table.
  for (int c = 0; c < layout::kChannelCount; ++c) FreeChannelRecord(d->WorkingImage, c);
  d->Variant.ImageVersion = imageVersion;
  // Rebuilt after freeing the records and after setting the version, so that the lists and counts
  // match the emptied image.
  RebuildOrderLists(*d);
  return d;
}

int AppendChannel(UserData& d, bool isTv, const std::string& name) {
  ImageBuffer& img = d.WorkingImage;
  const int c = FindFreeChannelSlot(img);
  // A reference, so the increment below changes the document's own TV or radio count.
  int32_t& count = OrderCount(d, isTv);
  SetChannelName(img, c, name);
  SetChannelIsRadio(img, c, !isTv);
  SetChannelAntenna(img, c, 0);
  SetChannelTransponder(img, c, 0);
  SetChannelSatellite(img, c, 0);
  // The new entry goes in at the old count; the count then grows and becomes the channel number.
  // So the first channel of a list sits at index 0 with number 1.
  OrderList(d, isTv)[count] = uint16_t(c);
  ++count;
  SetChannelNumber(img, c, uint16_t(count));
  return c;
}

void SetUpTransponder(UserData& d, int t, uint8_t satellite, uint16_t mhz, bool horizontal) {
  SetTransponderSatellite(d.WorkingImage, t, satellite);
  SetTransponderFrequency(d.WorkingImage, t, mhz);
  SetTransponderHorizontal(d.WorkingImage, t, horizontal);
}

void TuneChannel(UserData& d, int c, uint8_t satellite, int transponder, uint16_t program) {
  SetChannelSatellite(d.WorkingImage, c, satellite);
  SetChannelTransponder(d.WorkingImage, c, uint16_t(transponder));
  SetChannelProgramNumber(d.WorkingImage, c, program);
}

std::unique_ptr<UserData> DuplicateDocument() {
  auto d = EmptyChannelDocument(kVersion15);
  // Transponders 0 and 1 match in every field set here; 2 differs from them in polarity, 3 in
  // satellite.
  SetUpTransponder(*d, 0, 0, 11494, true);
  SetUpTransponder(*d, 1, 0, 11494, true);
  SetUpTransponder(*d, 2, 0, 11494, false);
  SetUpTransponder(*d, 3, 1, 11494, true);
  struct Channel {
    bool isTv;
    const char* name;
    uint8_t satellite;
    int transponder;
    uint16_t program;
  };
  const Channel channels[] = {
      {true, "A", 0, 0, 100},  // TV 1: original of 4 and 6
      {true, "E", 0, 0, 101},  // TV 2: original of 3 and 10
      {true, "E copy", 0, 0, 101},
      {true, "A other tp", 0, 1, 100},  // another record of the same frequency and polarity
      {true, "A vertical", 0, 2, 100},
      {true, "A copy", 0, 0, 100},
      {true, "A sat 1", 1, 3, 100},
      {true, "free tp", 0, 4, 102},
      {true, "free tp 2", 0, 4, 102},  // free transponders take no part
      {true, "E again", 0, 0, 101},
      {true, "no sat", 63, 0, 100},  // nor does satellite 63
      {true, "no sat 2", 63, 0, 100},
      {false, "A radio", 0, 0, 100},  // lists are apart
      {false, "A radio 2", 0, 1, 100},
      {false, "other", 0, 0, 7},
  };
  // Tuning after appending replaces the satellite 0 and transponder 0 that AppendChannel set.
  for (const Channel& ch : channels)
    TuneChannel(*d, AppendChannel(*d, ch.isTv, ch.name), ch.satellite, ch.transponder, ch.program);
  return d;
}

std::vector<std::string> ListNames(const UserData& d, bool isTv) {
  std::vector<std::string> names;
  for (int k = 0; k < OrderCount(d, isTv); ++k) {
    const uint16_t c = OrderList(d, isTv)[k];
    // An entry that names no record shows as "-", so a test can see where it sits.
    names.push_back(HoldsRecord(c) ? ChannelName(d.WorkingImage, c) : "-");
  }
  return names;
}

::testing::AssertionResult NumbersFollowPositions(const UserData& d) {
  for (bool isTv : {true, false}) {
    const ChannelOrderList& list = OrderList(d, isTv);
    for (int k = 0; k < layout::kChannelCount; ++k) {
      const bool listed = k < OrderCount(d, isTv);
      // Every entry behind the count must hold kEmptyOrderEntry; a record index left there fails
      // the check.
      if (!listed && list[k] != kEmptyOrderEntry)
        return ::testing::AssertionFailure() << "entry " << k << " behind the count is not empty";
      // Entries that name no record are left out of the numbering check.
      if (listed && HoldsRecord(list[k]) && ChannelNumber(d.WorkingImage, list[k]) != k + 1)
        return ::testing::AssertionFailure()
               << (isTv ? "TV" : "radio") << " position " << k + 1 << " has number "
               << ChannelNumber(d.WorkingImage, list[k]);
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult SameDocument(const UserData& a, const UserData& b) {
  // Counts and lists are compared before the image, so the message names the first kind of
  // difference found.
  if (a.TvCount != b.TvCount || a.RadioCount != b.RadioCount)
    return ::testing::AssertionFailure() << "counts differ";
  if (a.TvOrderList != b.TvOrderList || a.RadioOrderList != b.RadioOrderList)
    return ::testing::AssertionFailure() << "order lists differ";
  // Compares every byte of the working image and reports the first offset that differs.
  for (size_t i = 0; i < ImageBuffer::size(); ++i)
    if (a.WorkingImage.U8(i) != b.WorkingImage.U8(i))
      return ::testing::AssertionFailure() << "images differ first at offset " << i;
  return ::testing::AssertionSuccess();
}

}  // namespace vantor::test
