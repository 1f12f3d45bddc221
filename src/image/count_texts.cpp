/*
 * Counts a document's channels, free room and transponders in use, and words how full packed
 * default data are; GroupedNumber also writes the grouped values in core_text.
 */
#include "image/count_texts.h"

#include <algorithm>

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
    // A comma goes before each digit that starts a group of three counted from the right: in
    // "12345" one goes before index 2, giving "12,345".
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

CoreText DefaultDataRoomText(int channels, size_t codeSize) {
  const size_t used = kDefaultDataCode + codeSize + (kDefaultDataSize - kDefaultDataChecksum);
  // Tenths of a KiB, a half rounded to the even tenth as printf rounds it.
  int64_t tenths = int64_t(used * 10 / 1024);
  const size_t rest = used * 10 % 1024;
  if (rest > 512 || (rest == 512 && tenths % 2 == 1)) ++tenths;
  // One channel takes the singular pattern, and a negative count is shown as 0.
  return CoreText(channels == 1 ? kRoomOne : kRoom,
                  {TextValue::Grouped(std::max(channels, 0)), TextValue::Decimal(tenths),
                   TextValue::Count(int64_t(kDefaultDataSize / 1024))});
}

const std::vector<CorePattern>& CountTextPatterns() {
  static const std::vector<CorePattern> patterns = {kRoomOne, kRoom};
  return patterns;
}

}  // namespace vantor
