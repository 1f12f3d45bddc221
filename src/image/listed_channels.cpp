/*
 * Turns the TV or radio order list into numbered channel entries and builds the texts that name
 * them. ListedChannels walks the list up to its count and keeps only the entries that name a
 * record. The text functions fill the "%1 %2 %3" pattern with the list label, the number and the
 * channel's stored name, read from the working image.
 */
#include "image/listed_channels.h"

#include <algorithm>

#include "image/image_fields.h"
#include "image/order_lists.h"
#include "image/text_marker.h"

namespace vantor {

std::vector<ListedChannel> ListedChannels(const UserData& d, bool isTv) {
  std::vector<ListedChannel> channels;
  const ChannelOrderList& list = OrderList(d, isTv);
  // The count is capped by the list size so a larger count cannot read past the list; a negative
  // count runs no loop, and max(count, 0) keeps reserve from getting a huge size_t.
  const int count = std::min(OrderCount(d, isTv), int(list.size()));
  channels.reserve(size_t(std::max(count, 0)));
  for (int k = 0; k < count; ++k)
    if (HoldsRecord(list[size_t(k)])) channels.push_back({isTv, k + 1, list[size_t(k)]});
  return channels;
}

namespace {

constexpr CorePattern kListedChannel{"FieldTexts", QT_TRANSLATE_NOOP("FieldTexts", "%1 %2 %3"),
                                     CoreValues({1})};
constexpr CorePattern kTvLabel{"FieldTexts", QT_TRANSLATE_NOOP("FieldTexts", "TV")};
constexpr CorePattern kRadioLabel{"FieldTexts", QT_TRANSLATE_NOOP("FieldTexts", "Radio")};

}  // namespace

// Returns the untranslated English label.
const char* ListLabel(bool isTv) {
  return isTv ? kTvLabel.text : kRadioLabel.text;
}

CoreText ListLabelText(bool isTv) {
  return CoreText(isTv ? kTvLabel : kRadioLabel);
}

const std::vector<CorePattern>& ListedChannelPatterns() {
  static const std::vector<CorePattern> patterns = {kTvLabel, kRadioLabel, kListedChannel};
  return patterns;
}

CoreText ListedChannelText(bool isTv, int number, std::string name) {
  return CoreText(kListedChannel, {TextValue::Text(ListLabelText(isTv)), TextValue::Number(number),
                                   TextValue::Name(std::move(name))});
}

CoreText ListedChannelText(const UserData& d, const ListedChannel& ch) {
  // The name is read from the working image by record index, as stored.
  return ListedChannelText(ch.isTv, ch.number, ChannelName(d.WorkingImage, ch.record));
}

}  // namespace vantor
