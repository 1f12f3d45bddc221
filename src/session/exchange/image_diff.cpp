/*
 * Compares two documents, A and B, and lists what B has against A as DiffLines, each holding a
 * translatable text and, for channel lines, the list and numbers that locate the channel.
 * DiffDocuments calls the steps in a fixed order: satellites, antennas, transponders, the TV list,
 * the radio list, then settings. All of them append to one shared vector, so the lines come out
 * grouped in that order. Satellites, antennas and transponders are compared slot by slot by index.
 * A ListDiff per list pairs channels through PairChannels, then reports deletions and additions,
 * moves found with a longest increasing subsequence, and finally renames and field changes.
 */
#include "session/exchange/image_diff.h"

#include "image/field_texts.h"

#include <algorithm>
#include <climits>

#include "image/channel_matching.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/image_version.h"
#include "image/listed_channels.h"
#include "image/order_lists.h"
#include "session/edits/settings_edits.h"
#include "session/edits/settings_texts.h"

namespace vantor {

namespace {

using Lines = std::vector<DiffLine>;

// Each translated pattern here is also returned by DiffLinePatterns, and its %n placeholders take
// the TextValues in the order the calls below pass them.
constexpr CorePattern kRenamedSatellite{
    "DiffTexts", QT_TRANSLATE_NOOP("DiffTexts", "renamed satellite %1 \"%2\" -> \"%3\"")};
constexpr CorePattern kChangedAntenna{"DiffTexts",
                                      QT_TRANSLATE_NOOP("DiffTexts", "changed antenna %1: %2")};
constexpr CorePattern kAddedTransponder{"DiffTexts",
                                        QT_TRANSLATE_NOOP("DiffTexts", "added transponder %1: %2")};
constexpr CorePattern kDeletedTransponder{"DiffTexts",
                                          QT_TRANSLATE_NOOP("DiffTexts", "deleted transponder %1")};
constexpr CorePattern kChangedTransponder{
    "DiffTexts", QT_TRANSLATE_NOOP("DiffTexts", "changed transponder %1: %2 -> %3")};
// A channel's lines name its list ("TV", "Radio") and number first.
constexpr CorePattern kDeletedChannel{
    "DiffTexts", QT_TRANSLATE_NOOP("DiffTexts", "deleted %1 %2 \"%3\""), CoreValues({1})};
constexpr CorePattern kAddedChannel{
    "DiffTexts", QT_TRANSLATE_NOOP("DiffTexts", "added %1 %2 \"%3\""), CoreValues({1})};
constexpr CorePattern kMovedChannel{
    "DiffTexts", QT_TRANSLATE_NOOP("DiffTexts", "moved %1 %2 -> %3 \"%4\""), CoreValues({1})};
constexpr CorePattern kRenamedChannel{
    "DiffTexts", QT_TRANSLATE_NOOP("DiffTexts", "renamed %1 %2 \"%3\" -> \"%4\""), CoreValues({1})};
constexpr CorePattern kChangedChannel{
    "DiffTexts", QT_TRANSLATE_NOOP("DiffTexts", "changed %1 %2 \"%3\": %4"), CoreValues({1})};
constexpr CorePattern kChangedSetting{
    "DiffTexts", QT_TRANSLATE_NOOP("DiffTexts", "changed setting: %1 %2 -> %3")};
constexpr CorePattern kChangedPassword{
    "DiffTexts", QT_TRANSLATE_NOOP("DiffTexts", "changed setting: Password %1 -> %2")};
constexpr CorePattern kChangedFavouriteName{
    "DiffTexts", QT_TRANSLATE_NOOP("DiffTexts", "changed %1 Fav%2 Name \"%3\" -> \"%4\""),
    CoreValues({1})};

// Values joined without a word of their own, the same in every language.
constexpr CorePattern kTransponderTuning{"CoreTexts", "%1 %2 %3 %4"};

// Flags are shown by their new state only, as in "lock on".
const char* OnOff(bool on) {
  return on ? "on" : "off";
}

// Slot indexes are shown one-based, and any index at or above `none` shows as "NONE": index 0
// gives "1", and an index equal to the count gives "NONE".
std::string Numbered(int index, int none) {
  return index >= none ? "NONE" : std::to_string(index + 1);
}

// "lock on, video_pid 100 -> 200": the changed fields, by their names in
// the exported files.
std::string FieldList(const std::vector<std::string>& fields) {
  std::string list;
  // The separator goes before every field but the first, so {"a", "b"} becomes "a, b" and an empty
  // list gives an empty string.
  for (size_t i = 0; i < fields.size(); ++i) list += (i ? ", " : "") + fields[i];
  return list;
}

// Lines not about a channel have list None and both numbers 0, and `about` tells their subject.
void Other(Lines& out, DiffKind kind, DiffLine::About about, CoreText text) {
  out.push_back({kind, std::move(text), DiffLine::List::None, 0, 0, about});
}

// --- satellites, antennas, transponders -------------------------------------

void DiffSatellites(const ImageBuffer& a, const ImageBuffer& b, Lines& out) {
  // Slots are compared by index and by name only; satellite numbers are shown one-based.
  for (int s = 0; s < layout::kSatelliteCount; ++s) {
    const std::string was = SatelliteName(a, s), is = SatelliteName(b, s);
    if (was != is)
      Other(out, DiffKind::Renamed, DiffLine::About::SatelliteOrAntenna,
            CoreText(kRenamedSatellite,
                     {TextValue::Number(s + 1), TextValue::Name(was), TextValue::Name(is)}));
  }
}

void DiffAntennas(const ImageBuffer& a, const ImageBuffer& b, Lines& out) {
  // Every antenna field is compared as its shown text, and all changed fields of one antenna go
  // into a single line.
  for (int n = 0; n < layout::kAntennaCount; ++n) {
    std::vector<std::string> fields;
    auto field = [&](const char* name, const std::string& was, const std::string& is) {
      if (was != is) fields.push_back(std::string(name) + " " + was + " -> " + is);
    };
    auto type = [](const ImageBuffer& img, int x) {
      return ItemText(AntennaTypeItems(), AntennaIsDiseqc12(img, x));
    };
    auto lnb = [](const ImageBuffer& img, int x) {
      return ItemText(LnbTypeItems(), AntennaLnbUniversal(img, x));
    };
    auto tone = [](const ImageBuffer& img, int x) {
      // Tone values above 2 are clamped to item 2, so two such values that differ show the same
      // text and are not reported.
      return ItemText(ToneItems(), std::min(AntennaTone(img, x), 2));
    };
    auto port = [](const ImageBuffer& img, int x) {
      return ItemText(DiseqcPortItems(), AntennaDiseqcPort(img, x));
    };
    field("type", type(a, n), type(b, n));
    field("lnb", lnb(a, n), lnb(b, n));
    field("lnb_frequency1", std::to_string(AntennaLnbFrequency1(a, n)),
          std::to_string(AntennaLnbFrequency1(b, n)));
    field("lnb_frequency2", std::to_string(AntennaLnbFrequency2(a, n)),
          std::to_string(AntennaLnbFrequency2(b, n)));
    field("tone", tone(a, n), tone(b, n));
    field("diseqc", port(a, n), port(b, n));
    field("satellite", Numbered(AntennaSatellite(a, n), layout::kSatelliteCount),
          Numbered(AntennaSatellite(b, n), layout::kSatelliteCount));
    // An antenna without changes gives no line.
    if (fields.empty()) continue;
    Other(
        out, DiffKind::Changed, DiffLine::About::SatelliteOrAntenna,
        CoreText(kChangedAntenna, {TextValue::Number(n + 1), TextValue::Name(FieldList(fields))}));
  }
}

bool TransponderUsed(const ImageBuffer& img, int t) {
  // A record is in use when it belongs to a satellite; a free record holds kNoSatellite.
  return TransponderSatellite(img, t) != layout::kNoSatellite;
}

// "ASTRA 11954 H 27500": the satellite's name and the tuning.
TextValue TransponderText(const ImageBuffer& img, int t) {
  // The name is that of the transponder's own satellite in the same image, so a changed line shows
  // each side with its own satellite's name.
  return TextValue::Text(CoreText(
      kTransponderTuning, {TextValue::Name(SatelliteName(img, TransponderSatellite(img, t))),
                           TextValue::Number(TransponderFrequency(img, t)),
                           TextValue::Plain(TransponderHorizontal(img, t) ? "H" : "V"),
                           TextValue::Number(TransponderSymbolRate(img, t))}));
}

void DiffTransponders(const ImageBuffer& a, const ImageBuffer& b, Lines& out) {
  for (int t = 0; t < layout::kTransponderCount; ++t) {
    const bool inA = TransponderUsed(a, t), inB = TransponderUsed(b, t);
    // Transponders are identified by their record index as it stands, not one-based.
    const TextValue id = TextValue::Number(t);
    // A slot free in A but used in B is added, and the reverse is deleted. When the slot is used
    // in both, it is changed only if satellite, frequency, polarity or symbol rate differ. A slot
    // free in both gives nothing.
    if (!inA && inB) {
      Other(out, DiffKind::Added, DiffLine::About::Transponder,
            CoreText(kAddedTransponder, {id, TransponderText(b, t)}));
    } else if (inA && !inB) {
      Other(out, DiffKind::Deleted, DiffLine::About::Transponder,
            CoreText(kDeletedTransponder, {id}));
    } else if (inA && inB &&
               (TransponderSatellite(a, t) != TransponderSatellite(b, t) ||
                TransponderFrequency(a, t) != TransponderFrequency(b, t) ||
                TransponderHorizontal(a, t) != TransponderHorizontal(b, t) ||
                TransponderSymbolRate(a, t) != TransponderSymbolRate(b, t))) {
      Other(out, DiffKind::Changed, DiffLine::About::Transponder,
            CoreText(kChangedTransponder, {id, TransponderText(a, t), TransponderText(b, t)}));
    }
  }
}

// --- channels ---------------------------------------------------------------

// The positions (into `sequence`) of its longest increasing subsequence;
// of several, the one with the smallest values. O(n log n): `starts[i]` is
// the length of the longest increasing run starting at i; positions of
// equal length have falling values, so each step is a binary search.
std::vector<size_t> LongestIncreasing(const std::vector<int>& sequence) {
  const size_t n = sequence.size();
  std::vector<int> starts(n);
  std::vector<int> best;  // best[k]: the largest value starting a run of k + 1
  // Going backwards, `best` stays in falling order, so partition_point finds the first entry not
  // above sequence[i]. The run through i is one longer than the entries before that point, and
  // sequence[i] replaces that entry as the largest start of its length.
  for (size_t i = n; i-- > 0;) {
    const auto at =
        std::partition_point(best.begin(), best.end(), [&](int v) { return v > sequence[i]; });
    starts[i] = int(at - best.begin()) + 1;
    if (at == best.end())
      best.push_back(sequence[i]);
    else
      *at = sequence[i];
  }
  // Worked example: [2, 0, 1] gives starts [1, 2, 1] and best [2, 0]. Length 2 keeps position 1
  // (value 0), then length 1 picks, of positions 0 and 2, the smallest value above 0, which is
  // position 2 (value 1). The result is [1, 2], leaving position 0 out.
  std::vector<std::vector<size_t>> byLength(best.size() + 1);
  for (size_t i = 0; i < n; ++i) byLength[size_t(starts[i])].push_back(i);
  std::vector<size_t> kept;
  int previous = INT_MIN;
  // From the longest length down, each step takes the smallest value above the previous pick;
  // within a group that is the last position still above it, which also lies after the previous
  // pick. `k` is unsigned, so the loop stops at 1, and an empty sequence skips it; the positions
  // come out ascending.
  for (size_t k = best.size(); k >= 1; --k) {
    const std::vector<size_t>& group = byLength[k];
    const auto end = std::partition_point(group.begin(), group.end(),
                                          [&](size_t i) { return sequence[i] > previous; });
    kept.push_back(*(end - 1));
    previous = sequence[kept.back()];
  }
  return kept;
}

// The differences of one list, TV or radio: its channels paired as a
// reference pairs them, then each step adds the lines of one kind.
class ListDiff {
 public:
  // Members are initialized in declaration order, and p_ is built from keysA_ and keysB_, so those
  // must stay declared before it.
  ListDiff(const UserData& da, const UserData& db, bool isTv, Lines& out)
      : da_(da),
        db_(db),
        isTv_(isTv),
        recordsA_(ListedRecords(da, isTv)),
        recordsB_(ListedRecords(db, isTv)),
        keysA_(ListMatchKeys(da, isTv)),
        keysB_(ListMatchKeys(db, isTv)),
        p_(PairChannels(keysA_, keysB_)),
        out_(out) {}

  // Deleted and added lines come first, then moved ones, then the renames and field changes of
  // each paired channel in B's order.
  void Run() {
    DeletedAndAdded();
    Moved();
    for (size_t j = 0; j < keysB_.size(); ++j)
      if (p_.channelOf[j] >= 0) Changed(j);
  }

 private:
  void Line(DiffKind kind, const CorePattern& pattern, std::vector<TextValue> values, int number,
            int numberInA) {
    // The list label becomes %1 of every channel pattern, so the values passed in start at %2.
    values.insert(values.begin(), TextValue::Text(ListLabelText(isTv_)));
    out_.push_back({kind, CoreText(pattern, std::move(values)),
                    isTv_ ? DiffLine::List::Tv : DiffLine::List::Radio, number, numberInA});
  }

  // A's channels that B lacks, then B's that A lacks.
  void DeletedAndAdded() {
    // A deleted channel's line number and numberInA are both its A number; an added channel's
    // numberInA is 0.
    for (size_t i = 0; i < keysA_.size(); ++i)
      if (p_.entryOf[i] < 0)
        Line(DiffKind::Deleted, kDeletedChannel,
             {TextValue::Number(int(i + 1)), TextValue::Name(keysA_[i].name)}, int(i + 1),
             int(i + 1));
    for (size_t j = 0; j < keysB_.size(); ++j)
      if (p_.channelOf[j] < 0)
        Line(DiffKind::Added, kAddedChannel,
             {TextValue::Number(int(j + 1)), TextValue::Name(keysB_[j].name)}, int(j + 1), 0);
  }

  // The fewest paired channels whose removal leaves the rest in the same
  // order in A and B, by their A numbers.
  void Moved() {
    // aOrder[k] is the A position of the k-th paired channel in B's order, and bOf[k] is its B
    // position; channels that kept their relative order form an increasing run of aOrder.
    std::vector<int> aOrder;  // paired channels in B's order, by their A position
    std::vector<size_t> bOf;
    for (size_t j = 0; j < keysB_.size(); ++j)
      if (p_.channelOf[j] >= 0) {
        aOrder.push_back(p_.channelOf[j]);
        bOf.push_back(j);
      }
    std::vector<bool> kept(aOrder.size(), false);
    // Positions on the longest increasing run stay put; every other paired channel is reported as
    // moved.
    for (size_t k : LongestIncreasing(aOrder)) kept[k] = true;
    std::vector<size_t> moved;
    for (size_t k = 0; k < aOrder.size(); ++k)
      if (!kept[k]) moved.push_back(k);
    // Moved lines are listed by A number, each showing A number, B number and B's name. For
    // example, B listing A's 3, 1, 2 keeps 1 and 2 and reports "moved 3 -> 1".
    std::sort(moved.begin(), moved.end(),
              [&](size_t x, size_t y) { return aOrder[x] < aOrder[y]; });
    for (size_t k : moved)
      Line(DiffKind::Moved, kMovedChannel,
           {TextValue::Number(aOrder[k] + 1), TextValue::Number(int(bOf[k] + 1)),
            TextValue::Name(keysB_[bOf[k]].name)},
           int(bOf[k] + 1), aOrder[k] + 1);
  }

  // B's channel j against its partner in A: its name, then its fields.
  void Changed(size_t j) {
    // ca and cb are record indexes in each image, looked up from the list positions; one channel
    // may get both a renamed and a changed line.
    const int ca = recordsA_[size_t(p_.channelOf[j])];
    const int cb = recordsB_[j];
    const int number = int(j + 1);
    const int numberInA = p_.channelOf[j] + 1;
    const std::string nameA = ChannelName(da_.WorkingImage, ca);
    const std::string nameB = ChannelName(db_.WorkingImage, cb);
    if (nameA != nameB)
      Line(DiffKind::Renamed, kRenamedChannel,
           {TextValue::Number(number), TextValue::Name(nameA), TextValue::Name(nameB)}, number,
           numberInA);
    const std::vector<std::string> fields = ChangedFields(ca, cb);
    if (fields.empty()) return;
    // The changed line names the channel by its B name.
    Line(DiffKind::Changed, kChangedChannel,
         {TextValue::Number(number), TextValue::Name(nameB), TextValue::Name(FieldList(fields))},
         number, numberInA);
  }

  // The fields of record ca in A that record cb in B has otherwise, by their
  // names in the exported files.
  std::vector<std::string> ChangedFields(int ca, int cb) const {
    const ImageBuffer& a = da_.WorkingImage;
    const ImageBuffer& b = db_.WorkingImage;
    std::vector<std::string> fields;
    // Numbers show both values, as in "video_pid 100 -> 200", while flags show only the new state.
    auto value = [&](const char* name, int was, int is) {
      if (was != is)
        fields.push_back(std::string(name) + " " + std::to_string(was) + " -> " +
                         std::to_string(is));
    };
    auto flag = [&](const std::string& name, bool was, bool is) {
      if (was != is) fields.push_back(name + " " + OnOff(is));
    };
    value("program_number", ChannelProgramNumber(a, ca), ChannelProgramNumber(b, cb));
    value("video_pid", ChannelPidValue(a, ca, ChannelPid::Video),
          ChannelPidValue(b, cb, ChannelPid::Video));
    value("audio_pid", ChannelPidValue(a, ca, ChannelPid::Audio),
          ChannelPidValue(b, cb, ChannelPid::Audio));
    value("pcr_pid", ChannelPidValue(a, ca, ChannelPid::Pcr),
          ChannelPidValue(b, cb, ChannelPid::Pcr));
    value("teletext_pid", ChannelPidValue(a, ca, ChannelPid::Teletext),
          ChannelPidValue(b, cb, ChannelPid::Teletext));
    flag("lock", ChannelLock(a, ca), ChannelLock(b, cb));
    flag("skip", ChannelSkip(a, ca), ChannelSkip(b, cb));
    flag("scrambled", ChannelScrambled(a, ca), ChannelScrambled(b, cb));
    // Favourite groups 4 to 6 are compared only when both documents' variants have six; otherwise
    // only groups 1 to 3 are compared.
    const int groups = HasSixFavourites(da_.Variant) && HasSixFavourites(db_.Variant) ? 6 : 3;
    for (int g = 1; g <= groups; ++g)
      flag("fav" + std::to_string(g), ChannelFavourite(a, ca, g), ChannelFavourite(b, cb, g));
    // Antennas are shown one-based, while the transponder below is shown as stored.
    value("antenna", ChannelAntenna(a, ca) + 1, ChannelAntenna(b, cb) + 1);
    // Satellites are compared by index but shown by name, each name looked up in its own image.
    if (ChannelSatellite(a, ca) != ChannelSatellite(b, cb))
      fields.push_back("satellite " + SatelliteName(a, ChannelSatellite(a, ca)) + " -> " +
                       SatelliteName(b, ChannelSatellite(b, cb)));
    value("transponder", ChannelTransponder(a, ca), ChannelTransponder(b, cb));
    return fields;
  }

  const UserData& da_;
  const UserData& db_;
  const bool isTv_;
  // The record index in the image for each list position, read through the positions p_ gives.
  const std::vector<uint16_t> recordsA_;
  const std::vector<uint16_t> recordsB_;
  // The keys PairChannels pairs the two lists by, one for each list position.
  const std::vector<MatchKey> keysA_;
  const std::vector<MatchKey> keysB_;
  // As used here, channelOf[j] is the A position paired with B's position j, or negative when
  // unpaired; entryOf[i] is the same for A's position i, and only its sign is read.
  const Pairing p_;
  // Lines are appended to the caller's vector, so a ListDiff must not outlive it.
  Lines& out_;
};

// --- settings ---------------------------------------------------------------

void DiffSettings(const UserData& da, const UserData& db, Lines& out) {
  const ImageBuffer& a = da.WorkingImage;
  const ImageBuffer& b = db.WorkingImage;
  // Each changeable setting list is compared by its raw value and shown by its item text.
  for (const SettingListText& l : ChangeableSettingLists()) {
    const uint16_t was = l.Value(a), is = l.Value(b);
    if (was != is)
      Other(out, DiffKind::Changed, DiffLine::About::Setting,
            CoreText(kChangedSetting, {TextValue::Plain(l.label), TextValue::Plain(l.ItemText(was)),
                                       TextValue::Plain(l.ItemText(is))}));
  }
  // Only the password word of the second settings copy is compared, and it is shown as a number.
  const uint16_t was = Setting(a, SettingsCopy::Second, SettingWord::Password);
  const uint16_t is = Setting(b, SettingsCopy::Second, SettingWord::Password);
  if (was != is)
    Other(out, DiffKind::Changed, DiffLine::About::Setting,
          CoreText(kChangedPassword, {TextValue::Number(was), TextValue::Number(is)}));
  // TV names come first, then radio names; groups 4 to 6 are compared only when both variants have
  // six.
  const int groups = HasSixFavourites(da.Variant) && HasSixFavourites(db.Variant) ? 6 : 3;
  for (bool tv : {true, false})
    for (int g = 1; g <= groups; ++g) {
      const std::string nameA = ShownFavouriteName(a, tv, g);
      const std::string nameB = ShownFavouriteName(b, tv, g);
      if (nameA != nameB)
        Other(out, DiffKind::Changed, DiffLine::About::Setting,
              CoreText(kChangedFavouriteName,
                       {TextValue::Text(ListLabelText(tv)), TextValue::Count(g),
                        TextValue::Name(nameA), TextValue::Name(nameB)}));
    }
}

}  // namespace

const std::vector<CorePattern>& DiffLinePatterns() {
  // Built once, on the first call, and shared by every caller.
  static const std::vector<CorePattern> patterns = {
      kRenamedSatellite,     kChangedAntenna, kAddedTransponder, kDeletedTransponder,
      kChangedTransponder,   kDeletedChannel, kAddedChannel,     kMovedChannel,
      kRenamedChannel,       kChangedChannel, kChangedSetting,   kChangedPassword,
      kChangedFavouriteName,
  };
  return patterns;
}

std::vector<DiffLine> DiffDocuments(const UserData& a, const UserData& b) {
  Lines out;
  // The call order fixes the order of the lines: TV before radio, and settings last.
  DiffSatellites(a.WorkingImage, b.WorkingImage, out);
  DiffAntennas(a.WorkingImage, b.WorkingImage, out);
  DiffTransponders(a.WorkingImage, b.WorkingImage, out);
  ListDiff(a, b, true, out).Run();
  ListDiff(a, b, false, out).Run();
  DiffSettings(a, b, out);
  return out;
}

}  // namespace vantor
