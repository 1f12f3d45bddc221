#include "image/consistency_check.h"

#include <map>
#include <tuple>
#include <utility>

#include "image/duplicates.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/image_version.h"
#include "image/listed_channels.h"
#include "image/name_text.h"

namespace vantor {

namespace {

constexpr uint16_t kHighestPid = 8191;
constexpr uint8_t kProviderNotSet = 0xFF;

struct PidName {
  ChannelPid pid;
  const char* name;
};
constexpr PidName kPids[] = {{ChannelPid::Video, "video pid"},
                             {ChannelPid::Audio, "audio pid"},
                             {ChannelPid::Pcr, "pcr pid"},
                             {ChannelPid::Teletext, "teletext pid"}};

// A problem and, where it has one safe answer, what repairs it.
struct Finding {
  std::string text;
  std::optional<ListedChannel> channel = std::nullopt;
  void (*repair)(ImageBuffer& img, int record, ChannelPid pid) = nullptr;
  int record = -1;
  ChannelPid pid = ChannelPid::Video;
};

void CutPid(ImageBuffer& img, int record, ChannelPid pid) {
  SetChannelPidValue(img, record, pid, ChannelPidValue(img, record, pid));
}

void ClearProvider(ImageBuffer& img, int record, ChannelPid) {
  SetChannelProvider(img, record, 0);
}

using CopyOf = std::map<std::pair<bool, int>, ListedChannel>;  // (isTv, number) -> original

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
  const auto add = [&](const std::string& what) {
    found.push_back({std::string(ListLabel(ch.isTv)) + " " + std::to_string(ch.number) + " " +
                         (IsBlankName(name) ? std::string() : name) + ": " + what,
                     ch});
  };

  const uint8_t satellite = ChannelSatellite(img, c);
  if (satellite == layout::kNoSatellite) {
    add("no satellite");
  } else {
    const int t = ChannelTransponder(img, c);
    const uint8_t owner = TransponderSatellite(img, t);
    if (owner == layout::kNoSatellite)
      add("transponder " + std::to_string(t) + " is free");
    else if (owner != satellite)
      add("transponder " + std::to_string(t) + " belongs to satellite " +
          SatelliteName(img, owner));
  }
  const int antenna = ChannelAntenna(img, c);
  if (AntennaSatellite(img, antenna) >= layout::kNoSatellite)
    add("antenna " + std::to_string(antenna + 1) + " has no satellite");
  for (const PidName& p : kPids) {
    const uint16_t value = ChannelPidValue(img, c, p.pid);
    if (value <= kHighestPid) continue;
    add(std::string(p.name) + " " + std::to_string(value) + " above " +
        std::to_string(kHighestPid));
    found.back().repair = CutPid;
    found.back().record = c;
    found.back().pid = p.pid;
  }
  if (IsBlankName(name)) add("no name");
  const uint8_t provider = ChannelProvider(img, c);
  if (IsProviderVersion(d.Variant) && provider != 0 && provider != kProviderNotSet &&
      provider > ProviderCount(img)) {
    add("provider " + std::to_string(provider) + " beyond " + std::to_string(ProviderCount(img)));
    found.back().repair = ClearProvider;
    found.back().record = c;
  }
  if (const auto at = originals.find({ch.isTv, ch.number}); at != originals.end())
    add("duplicate of " + std::string(ListLabel(at->second.isTv)) + " " +
        std::to_string(at->second.number));
}

void CheckTransponders(const ImageBuffer& img, std::vector<Finding>& found) {
  // (satellite, frequency, polarity) -> the first record of its kind
  std::map<std::tuple<uint8_t, uint16_t, bool>, int> first;
  for (int t = 0; t < layout::kTransponderCount; ++t) {
    const uint8_t satellite = TransponderSatellite(img, t);
    if (satellite == layout::kNoSatellite) continue;
    const auto [at, added] = first.try_emplace(
        {satellite, TransponderFrequency(img, t), TransponderHorizontal(img, t)}, t);
    if (!added)
      found.push_back({"Transponder " + std::to_string(t) +
                       ": same frequency and polarity as transponder " +
                       std::to_string(at->second)});
  }
}

std::vector<Finding> Examine(const UserData& d) {
  std::vector<Finding> found;
  const CopyOf originals = OriginalsOfCopies(d);
  for (bool isTv : {true, false})
    for (const ListedChannel& ch : ListedChannels(d, isTv)) CheckChannel(d, ch, originals, found);
  CheckTransponders(d.WorkingImage, found);
  return found;
}

CheckReport Report(std::vector<Finding>& found, ImageBuffer* repair) {
  CheckReport report;
  for (Finding& f : found) {
    const bool fixed = repair && f.repair;
    if (fixed) f.repair(*repair, f.record, f.pid);
    report.problems.push_back({std::move(f.text), fixed, f.channel});
    report.remaining += !fixed;
  }
  return report;
}

}  // namespace

std::vector<std::string> CheckReport::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(problems.size() + 1);
  for (const CheckProblem& p : problems) lines.push_back(p.fixed ? p.text + " (fixed)" : p.text);
  lines.push_back(ProblemCountText(remaining));
  return lines;
}

std::string ProblemCountText(int count) {
  if (count == 0) return "no problems";
  return std::to_string(count) + (count == 1 ? " problem" : " problems");
}

CheckReport CheckDocument(const UserData& d) {
  std::vector<Finding> found = Examine(d);
  return Report(found, nullptr);
}

CheckReport FixDocument(UserData& d) {
  std::vector<Finding> found = Examine(d);
  return Report(found, &d.WorkingImage);
}

}  // namespace vantor
