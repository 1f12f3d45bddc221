/*
 * Reorders the TV and radio lists to follow a reference. Every list that has a reference is
 * planned first, pairing channels with entries by program or by name, and the orders are stored
 * only after all plans succeed. A list that matches nothing therefore refuses the whole edit
 * before anything is written. Each plan also produces a summary with its counts and the names left
 * unmatched.
 */
#include "session/exchange/apply_order.h"

#include "image/channel_deletes.h"
#include "image/channel_matching.h"
#include "image/listed_channels.h"
#include "image/order_lists.h"
#include "session/exchange/tool_texts.h"

namespace vantor {

CoreText ListOrderSummary::Text() const {
  return CoreText(
      deleted ? kOrderDeletedText : kOrderKeptText,
      {TextValue::Text(ListLabelText(isTv)), TextValue::Count(byProgram + byName),
       TextValue::Count(byProgram), TextValue::Count(byName), TextValue::Count(unmatched)});
}

ApplyOrderResult ApplyOrder(UserData& d, const Reference& ref, UnmatchedChannels unmatched) {
  ApplyOrderResult result;
  struct Planned {
    bool isTv;
    std::vector<uint16_t> order;
    int matched;
  };
  std::vector<Planned> plans;
  for (bool isTv : {true, false}) {
    const ReferenceList& list = ref.List(isTv);
    if (!list.present) continue;
    const std::vector<uint16_t> records = ListedRecords(d, isTv);
    const std::vector<MatchKey> keys = ListMatchKeys(d, isTv);
    const Pairing p = PairChannels(keys, list.entries, list.byProgram);
    if (p.Matched() == 0) {
      result.message = CoreText(isTv ? kNoTvChannelMatches : kNoRadioChannelMatches);
      return result;
    }
    Planned plan{isTv, {}, p.Matched()};
    // Walking channelOf in entry order puts the matched channels in the reference's order; entries
    // that matched nothing add no channel.
    for (int c : p.channelOf)
      if (c >= 0) plan.order.push_back(records[size_t(c)]);
    ListOrderSummary s{isTv, p.byProgram, p.byName, 0, unmatched == UnmatchedChannels::Delete,
                       {},   {}};
    for (size_t e = 0; e < list.entries.size(); ++e)
      if (p.channelOf[e] < 0) s.unusedEntries.push_back(list.entries[e].name);
    for (size_t c = 0; c < records.size(); ++c) {
      if (p.entryOf[c] >= 0) continue;
      plan.order.push_back(records[c]);
      s.unmatchedNames.push_back(keys[c].name);
      ++s.unmatched;
    }
    result.lists.push_back(std::move(s));
    plans.push_back(std::move(plan));
  }
  for (const Planned& plan : plans) {
    StoreListOrder(d, plan.isTv, plan.order);
    if (unmatched == UnmatchedChannels::Delete)
      DeleteChannelRange(d, plan.isTv, plan.matched + 1, int(plan.order.size()));
  }
  result.ok = true;
  return result;
}

}  // namespace vantor
