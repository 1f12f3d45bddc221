/*
 * Wraps each edit run on a document as an EditOutcome: Done with its step name, summary texts and
 * report lines, or Refuse with the reason. Channel ranges and number lists are checked by
 * ChannelRangeRefusal and ChannelNumbersRefusal before the image is touched, so those refusals
 * leave the document as it was; other refusals come from the image operations' own results. List
 * extents in refusal texts come from OrderCount.
 */
#include "session/edits/named_edits.h"

#include <algorithm>
#include <utility>

#include "image/channel_deletes.h"
#include "image/channel_moves.h"
#include "image/image_version.h"
#include "image/order_lists.h"
#include "image/transponder_removal.h"
#include "session/edits/refusal_texts.h"
#include "session/edits/settings_edits.h"
#include "session/edits/step_names.h"
#include "session/exchange/tool_texts.h"

namespace vantor {

namespace {

// Numbers joined without a word of their own, the same in every language.
constexpr CorePattern kNumberRange{"CoreTexts", "%1-%2"};
// Used when a range is one channel, so the text reads "30" rather than "30-30".
constexpr CorePattern kOneNumber{"CoreTexts", "%1"};

CoreText ListExtent(const UserData& d, bool isTv) {
  // An empty list gives "the TV list (1..0)".
  return CoreText(isTv ? kTvListExtent : kRadioListExtent,
                  {TextValue::Number(OrderCount(d, isTv))});
}

}  // namespace

CoreText ChannelRangeText(int first, int last) {
  if (first == last) return CoreText(kOneNumber, {TextValue::Number(first)});
  return CoreText(kNumberRange, {TextValue::Number(first), TextValue::Number(last)});
}

CoreText NoGroupsFourToSixRefusal(const UserData& d) {
  return CoreText(kNoGroupsFourToSix, {TextValue::Plain(VersionName(d.Variant.ImageVersion))});
}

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

CoreText ChannelRangeRefusal(const UserData& d, bool isTv, int first, int last) {
  // A range is valid when 1 <= first <= last <= the list's count; an empty CoreText means valid.
  // With 29 TV channels, 30..31 is refused and 1..29 passes; an empty list refuses every range.
  if (first >= 1 && last <= OrderCount(d, isTv) && first <= last) return {};
  return CoreText(kChannelsOutside, {TextValue::Text(ChannelRangeText(first, last)),
                                     TextValue::Text(ListExtent(d, isTv))});
}

EditOutcome DeleteChannelsEdit(UserData& d, bool isTv, int first, int last) {
  if (CoreText refusal = ChannelRangeRefusal(d, isTv, first, last); !refusal.empty())
    return EditOutcome::Refuse(refusal);
  DeleteChannelRange(d, isTv, first, last);
  // Channels 3..5 make a step named for 3 channels.
  return EditOutcome::Done(DeleteRangeStepName(last - first + 1));
}

CoreText ChannelNumbersRefusal(const UserData& d, bool isTv, std::span<const int> numbers) {
  // An empty choice is refused before any number is checked; otherwise the first number outside
  // the list is the one reported.
  if (numbers.empty()) return CoreText(kNoChannelChosen);
  for (const int n : numbers)
    if (n < 1 || n > OrderCount(d, isTv))
      return CoreText(kChannelOutside,
                      {TextValue::Number(n), TextValue::Text(ListExtent(d, isTv))});
  return {};
}

std::vector<int> EachNumberOnce(std::span<const int> numbers) {
  // Sorted so std::unique can drop neighbours: {5, 2, 5} becomes {2, 5}.
  std::vector<int> once(numbers.begin(), numbers.end());
  std::sort(once.begin(), once.end());
  once.erase(std::unique(once.begin(), once.end()), once.end());
  return once;
}

EditOutcome DeleteChannelNumbersEdit(UserData& d, bool isTv, std::span<const int> numbers) {
  if (CoreText refusal = ChannelNumbersRefusal(d, isTv, numbers); !refusal.empty())
    return EditOutcome::Refuse(refusal);
  std::vector<ListedChannel> channels;
  // Each number once, so a channel chosen twice is deleted once and the step name counts distinct
  // channels.
  for (const int n : EachNumberOnce(numbers)) channels.push_back({isTv, n});
  DeleteChannels(d, channels);
  return EditOutcome::Done(DeleteRangeStepName(int(channels.size())));
}

EditOutcome DeleteTransponderEdit(UserData& d, int antenna, int t) {
  // No check is made here; the antenna and transponder indexes go straight to DeleteTransponder.
  DeleteTransponder(d, antenna, t);
  return EditOutcome::Done(kDeleteTransponderStep);
}

EditOutcome MoveChannelsEdit(UserData& d, bool isTv, int first, int last, int to) {
  if (CoreText refusal = ChannelRangeRefusal(d, isTv, first, last); !refusal.empty())
    return EditOutcome::Refuse(refusal);
  // The range check comes first, so a false from MoveChannelRange is reported as the block not
  // fitting at `to`.
  if (!MoveChannelRange(d, isTv, first, last, to))
    return EditOutcome::Refuse(
        CoreText(kCannotStartAt, {TextValue::Text(ChannelRangeText(first, last)),
                                  TextValue::Number(to), TextValue::Text(ListExtent(d, isTv))}));
  return EditOutcome::Done(MoveStepName(last - first + 1));
}

EditOutcome SortEdit(UserData& d, SortKey key, bool descending) {
  // A false from SortChannels is reported as the groups 4-6 refusal.
  if (!SortChannels(d, key, descending)) return EditOutcome::Refuse(NoGroupsFourToSixRefusal(d));
  return EditOutcome::Done(SortStepName(key, descending));
}

EditOutcome DeleteKindsEdit(UserData& d, const ChannelKinds& kinds) {
  const KindDeletion deletion = DeleteChannelsOfKinds(d, kinds);
  // The refusal is DeleteChannelsOfKinds' own: an unknown satellite name or no channel to delete.
  if (!deletion.ok) return EditOutcome::Refuse(deletion.message);
  std::vector<CoreText> lines;
  for (const DeletedChannel& ch : deletion.deleted) lines.push_back(ch.Text());
  // No summary; one line per deleted channel, and the step name counts them.
  return EditOutcome::Done(DeleteStepName(int(deletion.deleted.size())), {}, std::move(lines));
}

EditOutcome FixDataEdit(UserData& d, CheckReport* report) {
  const CheckReport fixed = FixDocument(d);
  // The report is copied out only when a pointer is given; the outcome carries its count and lines
  // either way.
  if (report) *report = fixed;
  return EditOutcome::Done(kFixDataStep, {FixedCountText(fixed.FixedCount())}, fixed.Lines());
}

EditOutcome ApplyOrderEdit(UserData& d, const Reference& ref, UnmatchedChannels unmatched,
                           ApplyOrderResult* result) {
  ApplyOrderResult r = ApplyOrder(d, ref, unmatched);
  // A failed apply is refused with its message and a second text saying the lists are as they
  // were.
  if (!r.ok) return EditOutcome::Refuse(r.message, CoreText(kListsAsTheyWere));
  std::vector<CoreText> summary;
  for (const ListOrderSummary& s : r.lists) summary.push_back(s.Text());
  // The summary is built from r.lists before r is moved into *result.
  if (result) *result = std::move(r);
  return EditOutcome::Done(kApplyOrderStep, std::move(summary));
}

EditOutcome CsvImportEdit(UserData& d, const CsvTable& table, bool isTv) {
  CsvImportResult r = ImportFromCsv(d, table, isTv);
  if (!r.ok) return EditOutcome::Refuse(r.message, CoreText(kChannelsAsTheyWere));
  return EditOutcome::Done(kImportCsvStep, {r.Summary()}, std::move(r.lines));
}

EditOutcome TransponderImportEdit(UserData& d, int satellite, const XmlSatellite& sat,
                                  bool updateSymbolRate) {
  TransponderImportResult r = ImportTransponders(d, satellite, sat, updateSymbolRate);
  // An import that changed nothing is still Done, with a text saying nothing was imported rather
  // than a refusal.
  CoreText summary =
      r.Changed()
          ? CoreText(kImportedText, {TextValue::Count(r.added), TextValue::Count(r.updated)})
          : CoreText(kNothingImportedText);
  return EditOutcome::Done(kImportTranspondersStep, {std::move(summary)}, std::move(r.lines));
}

EditOutcome FavouriteNameEdit(UserData& d, bool tv, int group, std::string_view name) {
  StoreFavouriteName(d, tv, group, name);
  return EditOutcome::Done(FavouriteNameStepName(group));
}

EditOutcome SettingListEdit(UserData& d, const SettingListText& list, int index) {
  // isWord picks the 16-bit or the 8-bit store; `index` is cast to that width.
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
