#include "receiver/default_data_room.h"

#include <memory>
#include <vector>

#include "image/count_texts.h"

namespace vantor {

CoreText DefaultDataRoom::Text() const {
  return Fits() ? DefaultDataRoomText(channels, packed.codeSize) : CoreText();
}

DefaultDataRoom MeasureDefaultDataRoom(const UserData& d) {
  // Packing stores the channel order and converts: it works on a copy.
  auto copy = std::make_unique<UserData>(d);
  std::vector<uint8_t> image(kDefaultDataSize);
  DefaultDataRoom room;
  room.channels = d.TvCount + d.RadioCount;
  room.packed = BuildDefaultDataImage(*copy, DefaultDataImage(image.data(), kDefaultDataSize));
  return room;
}

}  // namespace vantor
