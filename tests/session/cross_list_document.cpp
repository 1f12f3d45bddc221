/*
 * Builds small version-1.5 user-data documents for the cross-list tests and reads a list's names
 * back. ListDocument zeroes the image, frees every channel record and marks every transponder and
 * antenna as having no satellite. It then writes the TV channels, and after them the radio
 * channels, into consecutive records, numbering each list from 1. RebuildOrderLists must come
 * last, so that the order lists Names walks are built from the records just written.
 */
#include "cross_list_document.h"

#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/order_lists.h"

namespace vantor::test {

namespace {

// Takes the first slot that has no satellite and gives it symbol rate 27500, unless an earlier
// slot already has this satellite, frequency and polarity. Slots fill in order, so a free slot
// ends the search. Returns 0 when every slot is taken and none matches.
int TransponderFor(ImageBuffer& img, const TestChannel& ch) {
  for (int t = 0; t < layout::kTransponderCount; ++t) {
    if (TransponderSatellite(img, t) == layout::kNoSatellite) {
      SetTransponderWord0(img, t, uint16_t(ch.satellite | (ch.horizontal ? 0x1000 : 0)));
      SetTransponderFrequency(img, t, ch.frequency);
      SetTransponderSymbolRate(img, t, 27500);
      return t;
    }
    if (TransponderSatellite(img, t) == ch.satellite &&
        TransponderFrequency(img, t) == ch.frequency &&
        TransponderHorizontal(img, t) == ch.horizontal)
      return t;
  }
  return 0;
}

}  // namespace

std::unique_ptr<UserData> ListDocument(const std::vector<TestChannel>& tv,
                                       const std::vector<TestChannel>& radio) {
  auto d = std::make_unique<UserData>();
  ImageBuffer& img = d->WorkingImage;
  img.Fill(0);
  for (int c = 0; c < layout::kChannelCount; ++c) FreeChannelRecord(img, c);
  for (int t = 0; t < layout::kTransponderCount; ++t)
    SetTransponderSatellite(img, t, layout::kNoSatellite);
  for (int a = 0; a < layout::kAntennaCount; ++a) SetAntennaSatellite(img, a, layout::kNoSatellite);
  SetSatelliteName(img, 0, "ASTRA 19E");
  SetSatelliteName(img, 1, "HOTBIRD");
  d->Variant.ImageVersion = kVersion15;
  int c = 0;
  for (bool isTv : {true, false}) {
    int number = 0;
    for (const TestChannel& ch : isTv ? tv : radio) {
      SetChannelName(img, c, ch.name);
      SetChannelIsRadio(img, c, !isTv);
      SetChannelProgramNumber(img, c, ch.program);
      SetChannelTransponder(img, c, uint16_t(TransponderFor(img, ch)));
      SetChannelAntenna(img, c, 0);
      SetChannelSatellite(img, c, uint8_t(ch.satellite));
      SetChannelNumber(img, c, uint16_t(++number));
      ++c;
    }
  }
  RebuildOrderLists(*d);
  return d;
}

std::vector<std::string> Names(const UserData& d, bool isTv) {
  std::vector<std::string> names;
  for (uint16_t c : ListedRecords(d, isTv)) names.push_back(ChannelName(d.WorkingImage, c));
  return names;
}

}  // namespace vantor::test
