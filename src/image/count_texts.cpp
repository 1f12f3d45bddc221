#include "image/count_texts.h"

#include <algorithm>
#include <cstdio>

#include "image/default_data.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/image_version.h"

namespace vantor {

namespace {

constexpr CorePattern kRoomOne{"ReceiverTexts",
                               QT_TRANSLATE_NOOP("ReceiverTexts", "%1 channel in %2 of %3 KiB")};
constexpr CorePattern kRoom{"ReceiverTexts",
                            QT_TRANSLATE_NOOP("ReceiverTexts", "%1 channels in %2 of %3 KiB")};

}  // namespace

std::string GroupedNumber(uint64_t n) {
  const std::string digits = std::to_string(n);
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

ListCounts CountLists(const UserData& d) {
  const int capacity = StoredChannelCapacity(d.Variant.ImageVersion);
  return {d.TvCount, d.RadioCount, std::max(0, capacity - d.TvCount - d.RadioCount)};
}

int TranspondersInUse(const UserData& d) {
  int used = 0;
  for (int t = 0; t < layout::kTransponderCount; ++t)
    if (TransponderSatellite(d.WorkingImage, t) != layout::kNoSatellite) ++used;
  return used;
}

std::string DefaultDataRoomText(int channels, size_t codeSize) {
  const size_t used = kDefaultDataCode + codeSize + (kDefaultDataSize - kDefaultDataChecksum);
  char kib[32];
  std::snprintf(kib, sizeof kib, "%.1f", double(used) / 1024.0);
  return Composed(channels == 1 ? kRoomOne.text : kRoom.text,
                  {GroupedNumber(uint64_t(std::max(channels, 0))), kib,
                   std::to_string(kDefaultDataSize / 1024)});
}

const std::vector<CorePattern>& CountTextPatterns() {
  static const std::vector<CorePattern> patterns = {kRoomOne, kRoom};
  return patterns;
}

}  // namespace vantor
