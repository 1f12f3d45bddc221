/*
 * Checks a document for channel and transponder records that disagree and, on request, repairs
 * those with one answer. Examine walks the TV list and then the radio list, and CheckChannel
 * appends Findings in a fixed order of kinds. Examine then appends the repeated transponders.
 * Report turns the findings into a CheckReport and, given an image buffer, runs each finding's
 * repair function on it. CheckDocument and FixDocument differ only in that buffer.
 * CheckLinePatterns lists every pattern a line can be built from.
 */
#include "image/consistency_check.h"

#include <map>
#include <tuple>
#include <utility>

#include "image/composed_text.h"
#include "image/duplicates.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/image_version.h"
#include "image/listed_channels.h"
#include "image/name_text.h"

namespace vantor {

namespace {

// A PID value above this is reported and given the CutPid repair.
constexpr uint16_t kHighestPid = 8191;
// This provider byte, like 0, is left out of the provider check.
constexpr uint8_t kProviderNotSet = 0xFF;

struct PidName {
  ChannelPid pid;
  CorePattern name;
};
// Checked in this order for each channel; each name is itself a core text and fills the core %1 of
// kPidAbove.
constexpr PidName kPids[] = {
    {ChannelPid::Video, {"CheckTexts", QT_TRANSLATE_NOOP("CheckTexts", "video pid")}},
    {ChannelPid::Audio, {"CheckTexts", QT_TRANSLATE_NOOP("CheckTexts", "audio pid")}},
    {ChannelPid::Pcr, {"CheckTexts", QT_TRANSLATE_NOOP("CheckTexts", "pcr pid")}},
    {ChannelPid::Teletext, {"CheckTexts", QT_TRANSLATE_NOOP("CheckTexts", "teletext pid")}}};

// A channel's line: its list, number and name, then the problem.
constexpr CorePattern kChannelLine{"CheckTexts", QT_TRANSLATE_NOOP("CheckTexts", "%1 %2 %3: %4"),
                                   CoreValues({1, 4})};
constexpr CorePattern kNoSatellite{"CheckTexts", QT_TRANSLATE_NOOP("CheckTexts", "no satellite")};
constexpr CorePattern kFreeTransponder{"CheckTexts",
                                       QT_TRANSLATE_NOOP("CheckTexts", "transponder %1 is free")};
constexpr CorePattern kOtherSatellite{
    "CheckTexts", QT_TRANSLATE_NOOP("CheckTexts", "transponder %1 belongs to satellite %2")};
constexpr CorePattern kAntennaWithout{
    "CheckTexts", QT_TRANSLATE_NOOP("CheckTexts", "antenna %1 has no satellite")};
// %1 is core because it holds a kPids name.
constexpr CorePattern kPidAbove{"CheckTexts", QT_TRANSLATE_NOOP("CheckTexts", "%1 %2 above %3"),
                                CoreValues({1})};
constexpr CorePattern kNoName{"CheckTexts", QT_TRANSLATE_NOOP("CheckTexts", "no name")};
constexpr CorePattern kProviderBeyond{"CheckTexts",
                                      QT_TRANSLATE_NOOP("CheckTexts", "provider %1 beyond %2")};
// %1 is core because it holds a list label.
constexpr CorePattern kDuplicateOf{
    "CheckTexts", QT_TRANSLATE_NOOP("CheckTexts", "duplicate of %1 %2"), CoreValues({1})};
constexpr CorePattern kSameTransponder{
    "CheckTexts",
    QT_TRANSLATE_NOOP("CheckTexts",
                      "Transponder %1: same frequency and polarity as transponder %2")};
// Wraps a whole problem line, which is why %1 is core.
constexpr CorePattern kFixed{"CheckTexts", QT_TRANSLATE_NOOP("CheckTexts", "%1 (fixed)"),
                             CoreValues({1})};
constexpr CorePattern kNoProblems{"CheckTexts", QT_TRANSLATE_NOOP("CheckTexts", "no problems")};
constexpr CorePattern kOneProblem{"CheckTexts", QT_TRANSLATE_NOOP("CheckTexts", "%1 problem")};
constexpr CorePattern kProblems{"CheckTexts", QT_TRANSLATE_NOOP("CheckTexts", "%1 problems")};
constexpr CorePattern kNoneFixed{
    "CheckTexts", QT_TRANSLATE_NOOP("CheckTexts", "Nothing here has one safe repair.")};
constexpr CorePattern kOneFixed{"CheckTexts", QT_TRANSLATE_NOOP("CheckTexts", "1 problem fixed.")};
constexpr CorePattern kFixedMany{"CheckTexts",
                                 QT_TRANSLATE_NOOP("CheckTexts", "%1 problems fixed.")};

// A problem and, where it has one safe answer, what repairs it.
struct Finding {
  CoreText text;
  std::optional<ListedChannel> channel = std::nullopt;
  // Null where the problem has no single repair; Report counts repairable findings by this
  // pointer.
  void (*repair)(ImageBuffer& img, int record, ChannelPid pid) = nullptr;
  // Set, like `pid`, only alongside `repair`, as the arguments Report passes to it.
  int record = -1;
  ChannelPid pid = ChannelPid::Video;
};

// Writes the read value back through SetChannelPidValue, so the repaired value is whatever that
// setter stores; `pid` picks which PID.
void CutPid(ImageBuffer& img, int record, ChannelPid pid) {
  SetChannelPidValue(img, record, pid, ChannelPidValue(img, record, pid));
}

// The PID argument is unused; the provider becomes 0.
void ClearProvider(ImageBuffer& img, int record, ChannelPid) {
  SetChannelProvider(img, record, 0);
}

using CopyOf = std::map<std::pair<bool, int>, ListedChannel>;  // (isTv, number) -> original

// The first channel of each duplicate group is taken as the original, and each later one is keyed
// to it; emplace keeps the first original if a channel appears in more than one group.
CopyOf OriginalsOfCopies(const UserData& d) {
  CopyOf originals;
  for (const DuplicateGroup& g : FindDuplicates(d))
    for (size_t i = 1; i < g.channels.size(); ++i)
      originals.emplace(std::pair{g.channels[i].isTv, g.channels[i].number}, g.channels.front());
  return originals;
}

void CheckChannel(const UserData& d, const ListedChannel& ch, const CopyOf& originals,
                  std::vector<Finding>& found) {
  const ImageBuffer& img = d.WorkingImage;
  const int c = ch.record;
  const std::string name = ChannelName(img, c);
  // Most channels have no problem: their line head is made only when needed.
  const auto add = [&](CoreText what) {
    // Each problem gets its own full line with the channel attached. A blank name is written as an
    // empty Name, leaving "12 :" before the problem.
    found.push_back(
        {CoreText(kChannelLine,
                  {TextValue::Text(ListLabelText(ch.isTv)), TextValue::Number(ch.number),
                   TextValue::Name(IsBlankName(name) ? std::string() : name),
                   TextValue::Text(std::move(what))}),
         ch});
  };

  const uint8_t satellite = ChannelSatellite(img, c);
  // Without a satellite the transponder check is skipped, since there is no satellite to compare
  // the transponder's owner with.
  if (satellite == layout::kNoSatellite) {
    add(CoreText(kNoSatellite));
  } else {
    const int t = ChannelTransponder(img, c);
    const uint8_t owner = TransponderSatellite(img, t);
    // A free transponder and one owned by another satellite are separate problems; a matching
    // owner adds nothing.
    if (owner == layout::kNoSatellite)
      add(CoreText(kFreeTransponder, {TextValue::Number(t)}));
    else if (owner != satellite)
      add(CoreText(kOtherSatellite,
                   {TextValue::Number(t), TextValue::Name(SatelliteName(img, owner))}));
  }
  const int antenna = ChannelAntenna(img, c);
  // Antenna indexes are shown from 1: antenna 0 without a satellite reads "antenna 1 has no
  // satellite".
  if (AntennaSatellite(img, antenna) >= layout::kNoSatellite)
    add(CoreText(kAntennaWithout, {TextValue::Number(antenna + 1)}));
  for (const PidName& p : kPids) {
    const uint16_t value = ChannelPidValue(img, c, p.pid);
    if (value <= kHighestPid) continue;
    add(CoreText(kPidAbove, {TextValue::Text(CoreText(p.name)), TextValue::Number(value),
                             TextValue::Number(kHighestPid)}));
    // found.back() is the line that add just pushed, so each PID over the limit carries its own
    // repair, record and PID.
    found.back().repair = CutPid;
    found.back().record = c;
    found.back().pid = p.pid;
  }
  if (IsBlankName(name)) add(CoreText(kNoName));
  const uint8_t provider = ChannelProvider(img, c);
  // Only provider versions are checked, and a provider equal to the count passes: with 5
  // providers, 6 is reported and 5 is not.
  if (IsProviderVersion(d.Variant) && provider != 0 && provider != kProviderNotSet &&
      provider > ProviderCount(img)) {
    add(CoreText(kProviderBeyond,
                 {TextValue::Number(provider), TextValue::Number(ProviderCount(img))}));
    found.back().repair = ClearProvider;
    found.back().record = c;
  }
  // Only later copies get a line, naming their original's list and number; the original gets none.
  if (const auto at = originals.find({ch.isTv, ch.number}); at != originals.end())
    add(CoreText(kDuplicateOf, {TextValue::Text(ListLabelText(at->second.isTv)),
                                TextValue::Number(at->second.number)}));
}

// Reports each transponder in use whose satellite, frequency and polarity match an earlier one,
// naming the first index, and skips free records. With transponders 3 and 40 alike, the line is
// "Transponder 40: same frequency and polarity as transponder 3"; a third match also names 3.
void CheckTransponders(const ImageBuffer& img, std::vector<Finding>& found) {
  // (satellite, frequency, polarity) -> the first record of its kind
  std::map<std::tuple<uint8_t, uint16_t, bool>, int> first;
  for (int t = 0; t < layout::kTransponderCount; ++t) {
    const uint8_t satellite = TransponderSatellite(img, t);
    if (satellite == layout::kNoSatellite) continue;
    const auto [at, added] = first.try_emplace(
        {satellite, TransponderFrequency(img, t), TransponderHorizontal(img, t)}, t);
    if (!added)
      found.push_back(
          {CoreText(kSameTransponder, {TextValue::Number(t), TextValue::Number(at->second)})});
  }
}

// All findings are gathered before Report runs, so no repair changes what is found.
std::vector<Finding> Examine(const UserData& d) {
  std::vector<Finding> found;
  const CopyOf originals = OriginalsOfCopies(d);
  for (bool isTv : {true, false})
    for (const ListedChannel& ch : ListedChannels(d, isTv)) CheckChannel(d, ch, originals, found);
  CheckTransponders(d.WorkingImage, found);
  return found;
}

// Consumes `found` by moving each text out. With a null `repair` nothing changes and every finding
// counts as remaining, while `repairable` counts findings with a repair either way. Repairs run in
// finding order on the buffer given.
CheckReport Report(std::vector<Finding>& found, ImageBuffer* repair) {
  CheckReport report;
  for (Finding& f : found) {
    const bool fixed = repair && f.repair;
    if (fixed) f.repair(*repair, f.record, f.pid);
    report.problems.push_back({std::move(f.text), fixed, f.channel});
    report.remaining += !fixed;
    report.repairable += bool(f.repair);
  }
  return report;
}

}  // namespace

std::vector<CoreText> CheckReport::Lines() const {
  std::vector<CoreText> lines;
  // One extra slot for the count line.
  lines.reserve(problems.size() + 1);
  for (const CheckProblem& p : problems)
    lines.push_back(p.fixed ? CoreText(kFixed, {TextValue::Text(p.text)}) : p.text);
  lines.push_back(ProblemCountText(remaining));
  return lines;
}

// The count is not grouped: 1234 reads "1234 problems".
CoreText ProblemCountText(int count) {
  if (count == 0) return CoreText(kNoProblems);
  return CoreText(count == 1 ? kOneProblem : kProblems, {TextValue::Count(count)});
}

CoreText FixedCountText(int fixed) {
  if (fixed == 0) return CoreText(kNoneFixed);
  // A single repair uses a pattern without a value.
  if (fixed == 1) return CoreText(kOneFixed);
  return CoreText(kFixedMany, {TextValue::Count(fixed)});
}

const std::vector<CorePattern>& CheckLinePatterns() {
  // Built once on first call; the kPids names are listed too, since they appear as core values
  // inside kPidAbove lines.
  static const std::vector<CorePattern> patterns = {
      kChannelLine,  kNoSatellite, kFreeTransponder, kOtherSatellite, kAntennaWithout,
      kPidAbove,     kNoName,      kProviderBeyond,  kDuplicateOf,    kSameTransponder,
      kFixed,        kNoProblems,  kOneProblem,      kProblems,       kNoneFixed,
      kOneFixed,     kFixedMany,   kPids[0].name,    kPids[1].name,   kPids[2].name,
      kPids[3].name,
  };
  return patterns;
}

CheckReport CheckDocument(const UserData& d) {
  std::vector<Finding> found = Examine(d);
  return Report(found, nullptr);
}

CheckReport FixDocument(UserData& d) {
  std::vector<Finding> found = Examine(d);
  // Repairs go into the working image of `d`.
  return Report(found, &d.WorkingImage);
}

}  // namespace vantor
