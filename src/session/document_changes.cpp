#include "session/document_changes.h"

#include <cstring>

#include "image/image_layout.h"

namespace vantor {

namespace {

using namespace layout;

enum class Part { Antennas, Transponders, Settings, Channels };

struct Region {
  size_t begin;
  size_t end;
  Part part;
};

// The working image cut into the parts the views show. The bytes between
// the tables that the editor does not interpret go with the table before
// them, so every byte is in one region.
constexpr size_t kSettingsSize = kChannelBase - kSettingsMain;
constexpr Region kRegions[] = {
    {0, kTransponderBase, Part::Antennas},  // antenna records, then satellite names
    {kTransponderBase, kSettingsMain, Part::Transponders},
    {kSettingsMain, kChannelBase, Part::Settings},
    {kChannelBase, kSettingsSecond, Part::Channels},  // records, provider and type tables
    {kSettingsSecond, kSettingsSecond + kSettingsSize, Part::Settings},
    {kSettingsSecond + kSettingsSize, kUserDataSize, Part::Channels},  // the provider names
};

bool& FlagOf(DocumentChanges& c, Part part) {
  switch (part) {
    case Part::Antennas:
      return c.antennas;
    case Part::Transponders:
      return c.transponders;
    case Part::Settings:
      return c.settings;
    case Part::Channels:
      break;
  }
  return c.channelRecords;
}

}  // namespace

DocumentChanges ChangesBetween(const DocumentSnapshot& before, const UserData& after) {
  DocumentChanges c;
  const uint8_t* a = before.WorkingImage.data();
  const uint8_t* b = after.WorkingImage.data();
  for (const Region& r : kRegions) {
    bool& flag = FlagOf(c, r.part);
    if (!flag && std::memcmp(a + r.begin, b + r.begin, r.end - r.begin) != 0) flag = true;
  }
  c.tvList = before.TvCount != after.TvCount || before.TvOrderList != after.TvOrderList;
  c.radioList =
      before.RadioCount != after.RadioCount || before.RadioOrderList != after.RadioOrderList;
  return c;
}

}  // namespace vantor
