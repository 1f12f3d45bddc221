/*
 * Copies channels from a source document into the TV or radio list of the working document, either
 * by chosen source number or every channel whose tuning the document lacks. A ChannelCopier maps
 * source satellites to document satellites by name match key, maps each satellite to its lowest
 * antenna and maps providers by name. It finds transponders by satellite, polarity and nearby
 * frequency, adding one where none is found. Each copy takes a free record and is appended to the
 * list. Finish rotates the appended block to the requested position, renumbers, and returns the
 * step with a summary and one report line for each copy, skip or added transponder.
 */
#include "session/exchange/channel_copy.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "image/channel_matching.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/listed_channels.h"
#include "image/order_lists.h"
#include "session/edits/channel_edits.h"
#include "session/edits/step_names.h"
#include "session/edits/tuning_edits.h"

namespace vantor {

namespace {

constexpr uint8_t kNoProvider = 0xFF;

// A name in quotes, the name kept as stored.
constexpr CorePattern kQuotedName{"CoreTexts", "\"%1\""};

TextValue Quoted(std::string name) {
  return TextValue::Text(CoreText(kQuotedName, {TextValue::Name(std::move(name))}));
}

// What a copy reports, a pattern each, so that the window shows the lines
// translated; the channel and satellite names stay as stored.
constexpr CorePattern kCopiedLine{"CopyTexts",
                                  QT_TRANSLATE_NOOP("CopyTexts", "copied %1 -> %2 %3")};
constexpr CorePattern kListFullLine{
    "CopyTexts", QT_TRANSLATE_NOOP("CopyTexts", "skipped %1 %2: channel list full")};
constexpr CorePattern kNoSatelliteLine{
    "CopyTexts", QT_TRANSLATE_NOOP("CopyTexts", "skipped %1 %2: no satellite %3")};
constexpr CorePattern kNoAntennaLine{
    "CopyTexts", QT_TRANSLATE_NOOP("CopyTexts", "skipped %1 %2: no antenna for %3")};
constexpr CorePattern kTranspondersFullLine{
    "CopyTexts", QT_TRANSLATE_NOOP("CopyTexts", "skipped %1 %2: transponder data full")};
constexpr CorePattern kAddedTransponderLine{
    "CopyTexts", QT_TRANSLATE_NOOP("CopyTexts", "added transponder %1 %2 %3 on %4")};
constexpr CorePattern kCopySummaryOne{
    "CopyTexts", QT_TRANSLATE_NOOP("CopyTexts", "%1: %2 copied, %3 skipped, %4 transponder added"),
    CoreValues({1})};
constexpr CorePattern kCopySummary{
    "CopyTexts", QT_TRANSLATE_NOOP("CopyTexts", "%1: %2 copied, %3 skipped, %4 transponders added"),
    CoreValues({1})};
constexpr CorePattern kNothingToCopy{
    "CopyTexts", QT_TRANSLATE_NOOP("CopyTexts", "%1: nothing to copy"), CoreValues({1})};
constexpr CorePattern kNotInSourceTv{
    "Refusals", QT_TRANSLATE_NOOP("Refusals", "channel %1 is not in the source's TV list (1..%2)")};
constexpr CorePattern kNotInSourceRadio{
    "Refusals",
    QT_TRANSLATE_NOOP("Refusals", "channel %1 is not in the source's radio list (1..%2)")};
constexpr CorePattern kPositionOutsideTv{
    "Refusals", QT_TRANSLATE_NOOP("Refusals", "position %1 is outside the TV list (1..%2)")};
constexpr CorePattern kPositionOutsideRadio{
    "Refusals", QT_TRANSLATE_NOOP("Refusals", "position %1 is outside the radio list (1..%2)")};

// The document's transponders by satellite, polarity and frequency, each
// key with its lowest record, so that finding a channel's transponder does
// not walk the table.
class TransponderIndex {
 public:
  // Records are scanned in ascending order, so for a repeated key the first record seen is also
  // the lowest.
  explicit TransponderIndex(const ImageBuffer& img) {
    for (int t = 0; t < layout::kTransponderCount; ++t) {
      const int s = TransponderSatellite(img, t);
      if (s != layout::kNoSatellite)
        Add(t, s, TransponderHorizontal(img, t), TransponderFrequency(img, t));
    }
  }

  // The lowest record within kFrequencyTolerance of `mhz`, or -1.
  int Find(int satellite, bool horizontal, int mhz) const {
    int lowest = -1;
    // Each frequency in the window is a separate lookup, clamped to 0..0xFFFF so it never reaches
    // the polarity bit. The lowest record across the whole window wins, not the nearest frequency.
    for (int f = std::max(mhz - kFrequencyTolerance, 0);
         f <= std::min(mhz + kFrequencyTolerance, 0xFFFF); ++f) {
      const auto it = lowest_.find(Key(satellite, horizontal, f));
      if (it != lowest_.end() && (lowest < 0 || it->second < lowest)) lowest = it->second;
    }
    return lowest;
  }

  void Add(int t, int satellite, bool horizontal, int mhz) {
    const auto [it, added] = lowest_.emplace(Key(satellite, horizontal, mhz), t);
    // A key already present keeps the lower of the two records.
    if (!added) it->second = std::min(it->second, t);
  }

 private:
  static uint32_t Key(int satellite, bool horizontal, int mhz) {
    // Frequency in bits 0-15, polarity in bit 16, satellite from bit 17: satellite 3, horizontal,
    // 11778 MHz gives 393216 + 65536 + 11778 = 470530.
    return uint32_t(satellite) << 17 | uint32_t(horizontal) << 16 | uint32_t(mhz);
  }
  std::unordered_map<uint32_t, int> lowest_;
};

// One copy: what it found of the document at its start, and what it did.
// Channels are appended to the list as they are copied and moved to their
// place at the end, so the list moves once however many are copied.
class ChannelCopier {
 public:
  // An absent `at` becomes one past the current count, which appends.
  ChannelCopier(UserData& d, const UserData& src, bool isTv, std::optional<int> at)
      : d_(d),
        src_(src.WorkingImage),
        isTv_(isTv),
        countBefore_(OrderCount(d, isTv)),
        at_(at.value_or(countBefore_ + 1)),
        transponders_(d.WorkingImage) {
    const ImageBuffer& img = d.WorkingImage;
    std::unordered_map<std::string, int> satellites;
    // emplace keeps the first index for a match key, so two document satellites with the same key
    // map to the lower one.
    for (int s = 0; s < layout::kSatelliteCount; ++s)
      satellites.emplace(SatelliteMatchKey(SatelliteName(img, s)), s);
    for (int s = 0; s < int(satelliteOf_.size()); ++s) {
      // A source satellite with no document satellite of the same key maps to -1, and Copy skips
      // its channels.
      const auto it = satellites.find(SatelliteMatchKey(SatelliteName(src_, s)));
      satelliteOf_[size_t(s)] = it == satellites.end() ? -1 : it->second;
    }
    antennaOf_.fill(-1);
    // Antennas are walked downward so the lowest antenna on a satellite is the one left; satellite
    // values past the array are ignored.
    for (int a = layout::kAntennaCount - 1; a >= 0; --a)
      if (const int s = AntennaSatellite(img, a); s < int(antennaOf_.size()))
        antennaOf_[size_t(s)] = a;
    const int providers = std::min<int>(ProviderCount(img), layout::kProviderCapacity);
    // Providers are stored as p + 1, 1-based; only the first of equal names is kept, and at most
    // kProviderCapacity are read.
    for (int p = 0; p < providers; ++p) providers_.emplace(ProviderName(img, p), p + 1);
  }

  // Copies record `from` of the source, its channel `number`; the record it
  // took in the document, or -1 when it was skipped.
  int Copy(int number, int from) {
    const TextValue name = Quoted(ChannelName(src_, from));
    const TextValue n = TextValue::Number(number);
    // Once the list has been found full, each later channel is skipped at once with the same line.
    if (listFull_) return Skip(CoreText(kListFullLine, {n, name}));
    const uint8_t srcSatellite = ChannelSatellite(src_, from);
    const int s = satelliteOf_[srcSatellite];
    if (s < 0)
      return Skip(CoreText(kNoSatelliteLine, {n, name, Quoted(SatelliteName(src_, srcSatellite))}));
    ImageBuffer& img = d_.WorkingImage;
    const TextValue satelliteName = Quoted(SatelliteName(img, s));
    const int a = antennaOf_[size_t(s)];
    if (a < 0) return Skip(CoreText(kNoAntennaLine, {n, name, satelliteName}));
    // The record search starts after the last record this copy used, so earlier records are not
    // rescanned. Any refusal from AddChannelRefusal is treated as a full list.
    const int c = AddChannelRefusal(d_).empty() ? FindFreeChannelSlot(img, nextRecord_) : -1;
    if (c < 0) {
      listFull_ = true;
      return Skip(CoreText(kListFullLine, {n, name}));
    }
    // A transponder failure skips the channel without advancing nextRecord_, so the record found
    // stays free for the next channel.
    const int t = Transponder(s, ChannelTransponder(src_, from), satelliteName);
    if (t < 0) return Skip(CoreText(kTranspondersFullLine, {n, name}));

    // The whole record is copied first; then the fields that point into tables (transponder,
    // antenna, satellite, provider) are set to the document's, and the type word is set from the
    // source.
    CopyChannelRecord(img, c, src_, from);
    SetChannelTransponder(img, c, uint16_t(t));
    SetChannelAntenna(img, c, uint8_t(a));
    SetChannelSatellite(img, c, uint8_t(s));
    SetChannelTypeWord(img, c, ChannelTypeWord(src_, from));
    SetChannelProvider(img, c, Provider(from));
    int32_t& count = OrderCount(d_, isTv_);
    // A provisional number at the list's end; PlaceCopied renumbers if the block moves.
    SetChannelNumber(img, c, uint16_t(count + 1));
    OrderList(d_, isTv_)[size_t(count)] = uint16_t(c);
    count += 1;
    nextRecord_ = c + 1;
    // The line gives the final position: with at_ 5, the third channel copied is reported at 7.
    lines_.push_back(CoreText(kCopiedLine, {n, TextValue::Number(at_ + copied_), name}));
    ++copied_;
    return c;
  }

  EditOutcome Finish() {
    // Placing runs before any return, so the list is in order whether the edit is done or refused.
    PlaceCopied();
    // With nothing attempted, the refusal is "nothing to copy"; if channels were only skipped, the
    // refusal still carries the summary and the skip lines.
    if (copied_ == 0 && skipped_ == 0) return EditOutcome::Refuse(NothingToCopy());
    const CoreText summary(added_ == 1 ? kCopySummaryOne : kCopySummary,
                           {TextValue::Text(ListLabelText(isTv_)), TextValue::Count(copied_),
                            TextValue::Count(skipped_), TextValue::Count(added_)});
    if (copied_ == 0) {
      EditOutcome refused = EditOutcome::Refuse(summary);
      refused.lines = std::move(lines_);
      return refused;
    }
    return EditOutcome::Done(CopyStepName(copied_), {summary}, std::move(lines_));
  }

  CoreText NothingToCopy() const {
    return CoreText(kNothingToCopy, {TextValue::Text(ListLabelText(isTv_))});
  }

 private:
  int Skip(CoreText line) {
    lines_.push_back(std::move(line));
    ++skipped_;
    return -1;
  }

  // The document's provider of the name of source channel `from`'s; a
  // channel without one, or with a blank name, gets none.
  uint8_t Provider(int from) const {
    const std::string name = ChannelProviderName(src_, from);
    // An empty name is not looked up, so it gets kNoProvider even if the document has a provider
    // with an empty name.
    const auto it = name.empty() ? providers_.end() : providers_.find(name);
    return it == providers_.end() ? kNoProvider : uint8_t(it->second);
  }

  // The document's transponder of satellite `s` for source transponder
  // `from`, added when it has none; -1 when none is free.
  int Transponder(int s, int from, const TextValue& satelliteName) {
    const TransponderValues v{TransponderFrequency(src_, from), TransponderSymbolRate(src_, from),
                              TransponderHorizontal(src_, from)};
    if (const int t = transponders_.Find(s, v.horizontal, v.frequency); t >= 0) return t;
    // After one failed add, no further add is tried.
    if (transpondersFull_) return -1;
    const EditOutcome added = AddSatelliteTransponder(d_, s, v);
    if (added.Refused()) {
      transpondersFull_ = true;
      return -1;
    }
    // Registering the new record lets later channels on the same transponder reuse it.
    transponders_.Add(added.index, s, v.horizontal, v.frequency);
    ++added_;
    lines_.push_back(
        CoreText(kAddedTransponderLine,
                 {TextValue::Number(v.frequency), TextValue::Plain(v.horizontal ? "H" : "V"),
                  TextValue::Number(v.symbolRate), satelliteName}));
    return added.index;
  }

  // Moves the channels appended at the end of the list to positions at_
  // onward and renumbers every channel that moved.
  void PlaceCopied() {
    const int count = OrderCount(d_, isTv_);
    // Appending (at_ one past the old count) needs no move; the copies already have their final
    // places and numbers.
    if (at_ > countBefore_) return;
    ChannelOrderList& list = OrderList(d_, isTv_);
    // Example: 10 channels before, at_ 4, 3 copied: positions 11-13 move to 4-6, the old 4-10
    // shift to 7-13, and positions 4 to 13 are renumbered.
    std::rotate(list.begin() + (at_ - 1), list.begin() + countBefore_, list.begin() + count);
    for (int p = at_ - 1; p < count; ++p)
      SetChannelNumber(d_.WorkingImage, list[size_t(p)], uint16_t(p + 1));
  }

  UserData& d_;
  const ImageBuffer& src_;
  const bool isTv_;
  const int countBefore_;
  const int at_;
  TransponderIndex transponders_;
  // Per satellite index of the source (63 "NONE" too): the document's, or -1.
  std::array<int, layout::kSatelliteCount + 1> satelliteOf_{};
  // Per satellite index of the document: its lowest antenna, or -1.
  std::array<int, layout::kSatelliteCount + 1> antennaOf_{};
  std::unordered_map<std::string, int> providers_;
  int nextRecord_ = 0;
  bool listFull_ = false;
  bool transpondersFull_ = false;
  int copied_ = 0;
  int skipped_ = 0;
  int added_ = 0;
  std::vector<CoreText> lines_;
};

// Empty text means accepted: no position (append), or one from 1 to count+1, where count+1
// appends.
CoreText PositionRefusal(const UserData& d, bool isTv, std::optional<int> at) {
  const int count = OrderCount(d, isTv);
  if (!at || (*at >= 1 && *at <= count + 1)) return {};
  return CoreText(isTv ? kPositionOutsideTv : kPositionOutsideRadio,
                  {TextValue::Number(*at), TextValue::Number(count + 1)});
}

}  // namespace

EditOutcome CopyChannelsEdit(UserData& d, const UserData& src, bool isTv,
                             const std::vector<int>& srcNumbers, std::optional<int> at) {
  const int srcCount = OrderCount(src, isTv);
  // Every number is checked before anything is written, so one bad number refuses the whole copy.
  for (int n : srcNumbers)
    if (n < 1 || n > srcCount)
      return EditOutcome::Refuse(CoreText(isTv ? kNotInSourceTv : kNotInSourceRadio,
                                          {TextValue::Number(n), TextValue::Number(srcCount)}));
  if (CoreText refusal = PositionRefusal(d, isTv, at); !refusal.empty())
    return EditOutcome::Refuse(refusal);
  std::vector<int> numbers = srcNumbers;
  // Sorted and deduplicated, so channels are copied in ascending source order and a number given
  // twice is copied once.
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  ChannelCopier copier(d, src, isTv, at);
  const ChannelOrderList& list = OrderList(src, isTv);
  for (int n : numbers)
    if (const uint16_t from = list[size_t(n - 1)]; HoldsRecord(from)) copier.Copy(n, from);
  return copier.Finish();
}

EditOutcome CopyMissingChannelsEdit(UserData& d, const UserData& src, bool isTv,
                                    std::optional<int> at) {
  if (CoreText refusal = PositionRefusal(d, isTv, at); !refusal.empty())
    return EditOutcome::Refuse(refusal);
  ProgramMatchSet present(ListTuningKeys(d, isTv));
  ChannelCopier copier(d, src, isTv, at);
  for (const ListedChannel& ch : ListedChannels(src, isTv)) {
    if (present.Matches(ChannelTuningKey(src.WorkingImage, ch.record))) continue;
    // The copy now stands in the document with its own transponder: later
    // channels of the source are matched against that.
    if (const int c = copier.Copy(ch.number, ch.record); c >= 0)
      present.Add(ChannelTuningKey(d.WorkingImage, c));
  }
  return copier.Finish();
}

std::vector<bool> ChannelsPresent(const UserData& d, const UserData& src, bool isTv) {
  const ProgramMatchSet present(ListTuningKeys(d, isTv));
  // One flag per source position; positions without a listed channel stay false.
  std::vector<bool> found(size_t(OrderCount(src, isTv)), false);
  for (const ListedChannel& ch : ListedChannels(src, isTv))
    found[size_t(ch.number - 1)] = present.Matches(ChannelTuningKey(src.WorkingImage, ch.record));
  return found;
}

const std::vector<CorePattern>& CopyLinePatterns() {
  // The patterns of the copy lines and summaries; the source and position refusals are not among
  // them.
  static const std::vector<CorePattern> patterns = {
      kCopiedLine,     kListFullLine,         kNoSatelliteLine,
      kNoAntennaLine,  kTranspondersFullLine, kAddedTransponderLine,
      kCopySummaryOne, kCopySummary,          kNothingToCopy};
  return patterns;
}

}  // namespace vantor
