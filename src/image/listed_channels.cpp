#include "image/listed_channels.h"

#include <algorithm>

#include "image/image_fields.h"
#include "image/order_lists.h"

namespace vantor {

std::vector<ListedChannel> ListedChannels(const UserData& d, bool isTv) {
  std::vector<ListedChannel> channels;
  const ChannelOrderList& list = OrderList(d, isTv);
  const int count = std::min(OrderCount(d, isTv), int(list.size()));
  channels.reserve(size_t(std::max(count, 0)));
  for (int k = 0; k < count; ++k)
    if (HoldsRecord(list[size_t(k)])) channels.push_back({isTv, k + 1, list[size_t(k)]});
  return channels;
}

const char* ListLabel(bool isTv) {
  return isTv ? "TV" : "Radio";
}

std::string ListedChannelText(const UserData& d, const ListedChannel& ch) {
  return std::string(ListLabel(ch.isTv)) + " " + std::to_string(ch.number) + " " +
         ChannelName(d.WorkingImage, ch.record);
}

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  const auto same = [](char a, char b) { return AsciiLower(a) == AsciiLower(b); };
  return std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ContainsIgnoringCase(a, b);
}

std::string_view TrimSpaces(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsBlankName(std::string_view name) {
  return TrimSpaces(name).empty();
}

}  // namespace vantor
