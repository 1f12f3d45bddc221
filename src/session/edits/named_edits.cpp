#include "session/edits/named_edits.h"

#include <algorithm>
#include <utility>

#include "image/channel_deletes.h"
#include "image/channel_moves.h"
#include "image/image_version.h"
#include "image/order_lists.h"
#include "image/transponder_removal.h"
#include "session/edits/settings_edits.h"
#include "session/edits/step_names.h"
#include "session/exchange/tool_texts.h"

namespace vantor {

namespace {

std::string RangeText(int first, int last) {
  return first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
}

std::string ListExtent(const UserData& d, bool isTv) {
  return std::string("the ") + (isTv ? "TV" : "radio") + " list (1.." +
         std::to_string(OrderCount(d, isTv)) + ")";
}

}  // namespace

EditOutcome ChannelEdit(UserData& d, int c, const ChannelValues& v) {
  StoreChannel(d, c, v);
  return EditOutcome::Done(kEditChannelStep);
}

EditOutcome TransponderEdit(UserData& d, int t, const TransponderValues& v) {
  StoreTransponder(d, t, v);
  return EditOutcome::Done(kEditTransponderStep);
}

EditOutcome AntennaEdit(UserData& d, int a, const AntennaValues& v) {
  StoreAntenna(d, a, v);
  return EditOutcome::Done(kEditAntennaStep);
}

EditOutcome SatelliteNameEdit(UserData& d, int s, std::string_view name) {
  RenameSatellite(d, s, name);
  return EditOutcome::Done(kEditSatelliteNameStep);
}

std::string ChannelRangeRefusal(const UserData& d, bool isTv, int first, int last) {
  if (first >= 1 && last <= OrderCount(d, isTv) && first <= last) return "";
  return "channels " + RangeText(first, last) + " are not in " + ListExtent(d, isTv);
}

EditOutcome DeleteChannelsEdit(UserData& d, bool isTv, int first, int last) {
  if (std::string refusal = ChannelRangeRefusal(d, isTv, first, last); !refusal.empty())
    return EditOutcome::Refuse(refusal);
  DeleteChannelRange(d, isTv, first, last);
  return EditOutcome::Done(StepName("Delete", last - first + 1, "Channel"));
}

std::string ChannelNumbersRefusal(const UserData& d, bool isTv, std::span<const int> numbers) {
  if (numbers.empty()) return "no channel is chosen";
  for (const int n : numbers)
    if (n < 1 || n > OrderCount(d, isTv))
      return "channel " + std::to_string(n) + " is not in " + ListExtent(d, isTv);
  return "";
}

std::vector<int> EachNumberOnce(std::span<const int> numbers) {
  std::vector<int> once(numbers.begin(), numbers.end());
  std::sort(once.begin(), once.end());
  once.erase(std::unique(once.begin(), once.end()), once.end());
  return once;
}

EditOutcome DeleteChannelNumbersEdit(UserData& d, bool isTv, std::span<const int> numbers) {
  if (std::string refusal = ChannelNumbersRefusal(d, isTv, numbers); !refusal.empty())
    return EditOutcome::Refuse(refusal);
  std::vector<ListedChannel> channels;
  for (const int n : EachNumberOnce(numbers)) channels.push_back({isTv, n});
  DeleteChannels(d, channels);
  return EditOutcome::Done(StepName("Delete", int(channels.size()), "Channel"));
}

EditOutcome DeleteTransponderEdit(UserData& d, int antenna, int t) {
  DeleteTransponder(d, antenna, t);
  return EditOutcome::Done(StepName("Delete", 1, "Transponder"));
}

EditOutcome MoveChannelsEdit(UserData& d, bool isTv, int first, int last, int to) {
  if (std::string refusal = ChannelRangeRefusal(d, isTv, first, last); !refusal.empty())
    return EditOutcome::Refuse(refusal);
  if (!MoveChannelRange(d, isTv, first, last, to))
    return EditOutcome::Refuse("channels " + RangeText(first, last) + " cannot start at " +
                               std::to_string(to) + " in " + ListExtent(d, isTv));
  return EditOutcome::Done(StepName("Move", last - first + 1, "Channel"));
}

EditOutcome SortEdit(UserData& d, SortKey key, bool descending) {
  if (!SortChannels(d, key, descending))
    return EditOutcome::Refuse("version " + VersionName(d.Variant.ImageVersion) +
                               " has no favourite groups 4-6");
  return EditOutcome::Done(SortStepName(key, descending));
}

EditOutcome DeleteKindsEdit(UserData& d, const ChannelKinds& kinds) {
  const KindDeletion deletion = DeleteChannelsOfKinds(d, kinds);
  if (!deletion.ok) return EditOutcome::Refuse(deletion.message);
  std::vector<std::string> lines;
  for (const DeletedChannel& ch : deletion.deleted) lines.push_back(ch.Text());
  return EditOutcome::Done(DeleteStepName(int(deletion.deleted.size())), {}, std::move(lines));
}

EditOutcome FixDataEdit(UserData& d, CheckReport* report) {
  const CheckReport fixed = FixDocument(d);
  if (report) *report = fixed;
  return EditOutcome::Done(kFixDataStep, {FixedCountText(fixed.FixedCount())}, fixed.Lines());
}

EditOutcome ApplyOrderEdit(UserData& d, const Reference& ref, UnmatchedChannels unmatched,
                           ApplyOrderResult* result) {
  ApplyOrderResult r = ApplyOrder(d, ref, unmatched);
  if (!r.ok)
    return EditOutcome::Refuse(r.message,
                               QT_TRANSLATE_NOOP("Refusals", "The lists are as they were."));
  std::vector<std::string> summary;
  for (const ListOrderSummary& s : r.lists) summary.push_back(s.Text());
  if (result) *result = std::move(r);
  return EditOutcome::Done(kApplyOrderStep, std::move(summary));
}

EditOutcome CsvImportEdit(UserData& d, const CsvTable& table, bool isTv) {
  CsvImportResult r = ImportFromCsv(d, table, isTv);
  if (!r.ok)
    return EditOutcome::Refuse(r.message,
                               QT_TRANSLATE_NOOP("Refusals", "The channels are as they were."));
  return EditOutcome::Done(kImportCsvStep, {r.Summary()}, std::move(r.lines));
}

EditOutcome TransponderImportEdit(UserData& d, int satellite, const XmlSatellite& sat,
                                  bool updateSymbolRate) {
  TransponderImportResult r = ImportTransponders(d, satellite, sat, updateSymbolRate);
  std::string summary = r.Changed() ? Composed(kImportedText.text,
                                               {std::to_string(r.added), std::to_string(r.updated)})
                                    : kNothingImportedText.text;
  return EditOutcome::Done(kImportTranspondersStep, {std::move(summary)}, std::move(r.lines));
}

EditOutcome FavouriteNameEdit(UserData& d, bool tv, int group, std::string_view name) {
  StoreFavouriteName(d, tv, group, name);
  return EditOutcome::Done(FavouriteNameStepName(group));
}

EditOutcome SettingListEdit(UserData& d, const SettingListText& list, int index) {
  if (list.isWord)
    StoreSettingItem(d, list.word, uint16_t(index));
  else
    StoreSettingItem(d, list.byte, uint8_t(index));
  return EditOutcome::Done(SettingStepName(list.label));
}

EditOutcome PasswordEdit(UserData& d, uint16_t password) {
  StorePassword(d, password);
  return EditOutcome::Done(kChangePasswordStep);
}

}  // namespace vantor
