/*
 * Decides which channels of a list pass a ChannelFilter. ChannelFilterRefusal checks the filter
 * against the document. ChannelFilterMatch looks up, once, the number a digit text names, the
 * document's count of favourite groups and which satellites bear the asked name, so Matches per
 * channel only reads fields of the image. FilteredChannels walks the order list and returns the
 * 1-based positions that match.
 */
#include "image/channel_filter.h"

#include <algorithm>
#include <charconv>

#include "image/channel_matching.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/image_version.h"
#include "image/name_text.h"
#include "image/order_lists.h"

namespace vantor {

namespace {

int FavouriteGroups(const UserData& d) {
  // Six groups when the variant has them, three otherwise.
  return HasSixFavourites(d.Variant) ? 6 : 3;
}

// from_chars refuses a value too large for an int, so a very long run of digits names no number.
std::optional<int> DigitsNumber(std::string_view text) {
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  int n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

bool HasSatelliteNamed(const ImageBuffer& img, const std::string& name) {
  const std::string wanted = SatelliteMatchKey(name);
  for (int s = 0; s < layout::kSatelliteCount; ++s)
    if (SatelliteMatchKey(SatelliteName(img, s)) == wanted) return true;
  return false;
}

}  // namespace

bool ChannelFilter::IsEmpty() const {
  return name.empty() && satellite.empty() && scrambling == Scrambling::Any && !locked &&
         favourite == 0 && !noFavourite;
}

std::string ChannelFilterRefusal(const UserData& d, const ChannelFilter& filter) {
  // Tested before the group count, so a group such as 7 or -1 gets this message rather than the
  // version one.
  if (filter.favourite < 0 || filter.favourite > 6)
    return "there is no favourite group " + std::to_string(filter.favourite);
  if (filter.favourite > FavouriteGroups(d))
    return "version " + VersionName(d.Variant.ImageVersion) + " has no favourite groups 4-6";
  if (!filter.satellite.empty() && !HasSatelliteNamed(d.WorkingImage, filter.satellite))
    return "no satellite is named '" + filter.satellite + "'";
  return "";
}

ChannelFilterMatch::ChannelFilterMatch(const UserData& d, const ChannelFilter& filter)
    : img_(d.WorkingImage),
      filter_(filter),
      number_(DigitsNumber(filter.name)),
      groups_(FavouriteGroups(d)) {
  // With no satellite asked for, onSatellite_ stays all false and Matches never reads it.
  if (filter.satellite.empty()) return;
  const std::string wanted = SatelliteMatchKey(filter.satellite);
  for (int s = 0; s < layout::kSatelliteCount; ++s)
    onSatellite_[size_t(s)] = SatelliteMatchKey(SatelliteName(img_, s)) == wanted;
}

// The flag tests come first; the name test, which scans the text, comes last.
bool ChannelFilterMatch::Matches(int number, int record) const {
  const ChannelFilter& f = filter_;
  if (f.scrambling != ChannelFilter::Scrambling::Any &&
      ChannelScrambled(img_, record) != (f.scrambling == ChannelFilter::Scrambling::Scrambled))
    return false;
  if (f.locked && !ChannelLock(img_, record)) return false;
  // Comparing with groups_ makes a group the document lacks match nothing, even when
  // ChannelFilterRefusal was not asked.
  if (f.favourite != 0 && (f.favourite > groups_ || !ChannelFavourite(img_, record, f.favourite)))
    return false;
  if (f.noFavourite)
    for (int g = 1; g <= groups_; ++g)
      if (ChannelFavourite(img_, record, g)) return false;
  if (!f.satellite.empty() && !onSatellite_[ChannelSatellite(img_, record)]) return false;
  // Names are at most 13 characters: the string is kept in place.
  return f.name.empty() || number_ == number ||
         ContainsIgnoringCase(ChannelName(img_, record), f.name);
}

std::vector<int> FilteredChannels(const UserData& d, bool isTv, const ChannelFilter& filter) {
  const ChannelFilterMatch match(d, filter);
  const ChannelOrderList& list = OrderList(d, isTv);
  const int count = OrderCount(d, isTv);
  std::vector<int> numbers;
  numbers.reserve(size_t(count));
  // Empty positions are skipped; index p is list number p + 1, so the first position is number 1.
  for (int p = 0; p < count; ++p)
    if (HoldsRecord(list[size_t(p)]) && match.Matches(p + 1, list[size_t(p)]))
      numbers.push_back(p + 1);
  return numbers;
}

}  // namespace vantor
