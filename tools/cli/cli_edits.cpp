/*
 * Parses channel numbers, ranges and comma lists for the editing verbs, and takes the date, list
 * and range options in one call. ParseChannelList builds on ParseRange, and ParseRange builds on
 * ParseNumber.
 */
#include "cli_edits.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "image/image_layout.h"

namespace vantor::cli {

std::optional<int> ParseNumber(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Only the whole text counts: trailing characters, empty text or overflow (result_out_of_range)
  // all give nullopt. from_chars accepts a leading '-' but not '+' or spaces.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<ChannelRange> ParseRange(const std::string& text) {
  // The text is split at its first dash. A missing side makes ParseNumber fail, so "-3" and "3-"
  // are both refused.
  const size_t dash = text.find('-');
  auto first = ParseNumber(std::string_view(text).substr(0, dash));
  auto last =
      dash == std::string::npos ? first : ParseNumber(std::string_view(text).substr(dash + 1));
  if (!first || !last || *first > *last) return std::nullopt;
  return ChannelRange{*first, *last};
}

std::optional<ListRangeOptions> TakeListRangeOptions(Args& args, const std::string& rangeOption,
                                                     int& exitCode) {
  // Options are taken in this order: the date, --radio, then the range option.
  auto date = EditDateOption(args, exitCode);
  if (!date) return std::nullopt;
  const bool isTv = !TakeFlag(args, "--radio");
  bool missing = false;
  auto text = TakeOption(args, rangeOption, missing);
  auto range = text ? ParseRange(*text) : std::nullopt;
  // An absent range option also reaches this branch, so the option is required. Only a given value
  // is quoted back in the message.
  if (!range) {
    exitCode = UsageError(rangeOption + " needs channel numbers N or N-M (N <= M)" +
                          (text ? ", not '" + *text + "'" : ""));
    return std::nullopt;
  }
  return ListRangeOptions{*date, isTv, *range};
}

std::optional<std::vector<int>> ParseChannelList(const std::string& text) {
  std::vector<int> numbers;
  std::istringstream items(text);
  std::string item;
  while (std::getline(items, item, ',')) {
    const auto range = ParseRange(item);
    if (!range) return std::nullopt;
    // The upper end is clamped to kChannelCount + 1. If `first` already lies beyond that, only
    // `first` itself is listed, so 9000-9999 yields just 9000 in that case.
    const int last = std::min(range->last, std::max(range->first, layout::kChannelCount + 1));
    for (int n = range->first; n <= last; ++n) numbers.push_back(n);
  }
  // getline drops a trailing empty item, so "3," would otherwise pass. When `numbers` is empty the
  // check stops before text.back(), so empty text is never indexed.
  if (numbers.empty() || text.back() == ',') return std::nullopt;
  return numbers;
}

}  // namespace vantor::cli
