#include "channel_list_document.h"

#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/order_lists.h"

namespace vantor::test {

std::unique_ptr<UserData> EmptyChannelDocument(uint8_t imageVersion) {
  auto d = std::make_unique<UserData>();
  for (int c = 0; c < layout::kChannelCount; ++c) FreeChannelRecord(d->WorkingImage, c);
  d->Variant.ImageVersion = imageVersion;
  RebuildOrderLists(*d);
  return d;
}

int AppendChannel(UserData& d, bool isTv, const std::string& name) {
  ImageBuffer& img = d.WorkingImage;
  const int c = FindFreeChannelSlot(img);
  int32_t& count = OrderCount(d, isTv);
  SetChannelName(img, c, name);
  SetChannelIsRadio(img, c, !isTv);
  SetChannelAntenna(img, c, 0);
  SetChannelTransponder(img, c, 0);
  SetChannelSatellite(img, c, 0);
  OrderList(d, isTv)[count] = uint16_t(c);
  ++count;
  SetChannelNumber(img, c, uint16_t(count));
  return c;
}

std::vector<std::string> ListNames(const UserData& d, bool isTv) {
  std::vector<std::string> names;
  for (int k = 0; k < OrderCount(d, isTv); ++k) {
    const uint16_t c = OrderList(d, isTv)[k];
    names.push_back(HoldsRecord(c) ? ChannelName(d.WorkingImage, c) : "-");
  }
  return names;
}

::testing::AssertionResult NumbersFollowPositions(const UserData& d) {
  for (bool isTv : {true, false}) {
    const ChannelOrderList& list = OrderList(d, isTv);
    for (int k = 0; k < layout::kChannelCount; ++k) {
      const bool listed = k < OrderCount(d, isTv);
      if (!listed && list[k] != kEmptyOrderEntry)
        return ::testing::AssertionFailure() << "entry " << k << " behind the count is not empty";
      if (listed && HoldsRecord(list[k]) && ChannelNumber(d.WorkingImage, list[k]) != k + 1)
        return ::testing::AssertionFailure()
               << (isTv ? "TV" : "radio") << " position " << k + 1 << " has number "
               << ChannelNumber(d.WorkingImage, list[k]);
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult SameDocument(const UserData& a, const UserData& b) {
  if (a.TvCount != b.TvCount || a.RadioCount != b.RadioCount)
    return ::testing::AssertionFailure() << "counts differ";
  if (a.TvOrderList != b.TvOrderList || a.RadioOrderList != b.RadioOrderList)
    return ::testing::AssertionFailure() << "order lists differ";
  for (size_t i = 0; i < ImageBuffer::size(); ++i)
    if (a.WorkingImage.U8(i) != b.WorkingImage.U8(i))
      return ::testing::AssertionFailure() << "images differ first at offset " << i;
  return ::testing::AssertionSuccess();
}

}  // namespace vantor::test
