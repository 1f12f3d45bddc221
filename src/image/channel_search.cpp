#include "image/channel_search.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "image/image_fields.h"
#include "image/listed_channels.h"
#include "image/name_text.h"
#include "image/order_lists.h"

namespace vantor {

namespace {

// The channel number a text of digits only names, when it is one of the list.
std::optional<int> NumberNamed(std::string_view text, int count) {
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  int n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size() || n < 1 || n > count)
    return std::nullopt;
  return n;
}

// The search of both FindChannel forms; `among` null: the whole list.
int FindAmong(const UserData& d, bool isTv, std::string_view text, int current, FindStep step,
              const std::span<const int>* among) {
  if (text.empty()) return 0;
  const auto listed = [among](int n) {
    return !among || std::binary_search(among->begin(), among->end(), n);
  };
  std::optional<int> number = NumberNamed(text, OrderCount(d, isTv));
  if (number && !listed(*number)) number.reset();
  // The numbers of the channels whose names contain the text, ascending;
  // the channel the number names is not repeated among them.
  std::vector<int> names;
  for (const ListedChannel& ch : ListedChannels(d, isTv))
    if (ch.number != number && listed(ch.number) &&
        ContainsIgnoringCase(ChannelName(d.WorkingImage, ch.record), text))
      names.push_back(ch.number);
  std::vector<int> order;
  if (number) order.push_back(*number);
  order.insert(order.end(), names.begin(), names.end());
  if (order.empty()) return 0;

  if (step == FindStep::First) {
    if (number) return *number;
    const auto at = std::lower_bound(names.begin(), names.end(), current);
    return at != names.end() ? *at : names.front();
  }
  const auto here = std::find(order.begin(), order.end(), current);
  const int size = int(order.size());
  if (here != order.end()) {
    const int i = int(here - order.begin());
    return order[size_t((i + (step == FindStep::Next ? 1 : size - 1)) % size)];
  }
  // The current row is no match: the nearest name beyond it in the step's
  // direction, else round to the start or end of the order.
  if (step == FindStep::Next) {
    const auto after = std::upper_bound(names.begin(), names.end(), current);
    return after != names.end() ? *after : order.front();
  }
  const auto before = std::lower_bound(names.begin(), names.end(), current);
  return before != names.begin() ? *(before - 1) : order.back();
}

}  // namespace

int FindChannel(const UserData& d, bool isTv, std::string_view text, int current, FindStep step) {
  return FindAmong(d, isTv, text, current, step, nullptr);
}

int FindChannel(const UserData& d, bool isTv, std::string_view text, int current, FindStep step,
                std::span<const int> among) {
  return FindAmong(d, isTv, text, current, step, &among);
}

}  // namespace vantor
