#include "session/edits/step_names.h"

namespace vantor {

namespace {

constexpr char kDeleteOne[] = QT_TRANSLATE_NOOP("StepNames", "Delete %1 Channel");
constexpr char kDeleteMany[] = QT_TRANSLATE_NOOP("StepNames", "Delete %1 Channels");
constexpr char kCopyOne[] = QT_TRANSLATE_NOOP("StepNames", "Copy %1 Channel");
constexpr char kCopyMany[] = QT_TRANSLATE_NOOP("StepNames", "Copy %1 Channels");
constexpr char kRenameOne[] = QT_TRANSLATE_NOOP("StepNames", "Rename %1 Channel");
constexpr char kRenameMany[] = QT_TRANSLATE_NOOP("StepNames", "Rename %1 Channels");
constexpr char kSetFlagsOne[] = QT_TRANSLATE_NOOP("StepNames", "Set Flags of %1 Channel");
constexpr char kSetFlagsMany[] = QT_TRANSLATE_NOOP("StepNames", "Set Flags of %1 Channels");
constexpr char kSortNameUp[] = QT_TRANSLATE_NOOP("StepNames", "Sort By Name (A-Z)");
constexpr char kSortNameDown[] = QT_TRANSLATE_NOOP("StepNames", "Sort By Name (Z-A)");
constexpr char kSortLock[] = QT_TRANSLATE_NOOP("StepNames", "Sort By Lock");
constexpr char kSortAntenna[] = QT_TRANSLATE_NOOP("StepNames", "Sort By Antenna");
constexpr char kSortTransponder[] = QT_TRANSLATE_NOOP("StepNames", "Sort By Transponder");
constexpr char kSortByFav[] = QT_TRANSLATE_NOOP("StepNames", "Sort By Fav%1");
constexpr char kChangeFavName[] = QT_TRANSLATE_NOOP("StepNames", "Change Fav%1 Name");
constexpr char kChangeSetting[] = QT_TRANSLATE_NOOP("StepNames", "Change %1");

// `pattern` with "%1" replaced by `filled`.
std::string Filled(std::string_view pattern, const std::string& filled) {
  std::string text(pattern);
  if (size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, filled);
  return text;
}

std::string Counted(const char* one, const char* many, int n) {
  return Filled(n == 1 ? one : many, std::to_string(n));
}

}  // namespace

std::string StepName(const std::string& verb, int n, const std::string& thing) {
  if (n == 1) return verb + " " + thing;
  return verb + " " + std::to_string(n) + " " + thing + "s";
}

std::string DeleteStepName(int channels) {
  return Counted(kDeleteOne, kDeleteMany, channels);
}

std::string CopyStepName(int channels) {
  return Counted(kCopyOne, kCopyMany, channels);
}

std::string RenameStepName(int channels) {
  return Counted(kRenameOne, kRenameMany, channels);
}

std::string SetFlagsStepName(int channels) {
  return Counted(kSetFlagsOne, kSetFlagsMany, channels);
}

std::string SortStepName(SortKey key, bool descending) {
  switch (key) {
    case SortKey::Name:
      return descending ? kSortNameDown : kSortNameUp;
    case SortKey::Lock:
      return kSortLock;
    case SortKey::Antenna:
      return kSortAntenna;
    case SortKey::Transponder:
      return kSortTransponder;
    default:
      return Filled(kSortByFav, std::to_string(int(key) - int(SortKey::Fav1) + 1));
  }
}

std::string FavouriteNameStepName(int group) {
  return Filled(kChangeFavName, std::to_string(group));
}

std::string SettingStepName(const std::string& label) {
  return Filled(kChangeSetting, label);
}

const std::vector<std::string_view>& StepNamePatterns() {
  // The names without "%1" come first: "Change Password" is one of them,
  // not "Change %1" filled with "Password". StepName's words are listed as
  // the page names them.
  static const std::vector<std::string_view> patterns = {
      kEditChannelStep,
      kEditTransponderStep,
      kEditAntennaStep,
      kEditSatelliteNameStep,
      kAddChannelStep,
      kAddTransponderStep,
      kFixDataStep,
      kApplyOrderStep,
      kImportCsvStep,
      kImportTranspondersStep,
      kChangePasswordStep,
      QT_TRANSLATE_NOOP("StepNames", "Delete Channel"),
      QT_TRANSLATE_NOOP("StepNames", "Move Channel"),
      QT_TRANSLATE_NOOP("StepNames", "Delete Transponder"),
      kSortNameUp,
      kSortNameDown,
      kSortLock,
      kSortAntenna,
      kSortTransponder,
      QT_TRANSLATE_NOOP("StepNames", "Move %1 Channels"),
      kDeleteOne,
      kDeleteMany,
      kCopyOne,
      kCopyMany,
      kRenameOne,
      kRenameMany,
      kSetFlagsOne,
      kSetFlagsMany,
      kSortByFav,
      kChangeFavName,
      kChangeSetting,
  };
  return patterns;
}

StepNameParts SplitStepName(const std::string& name) {
  for (std::string_view pattern : StepNamePatterns()) {
    const size_t at = pattern.find("%1");
    if (at == std::string_view::npos) {
      if (name == pattern) return {name, {}};
      continue;
    }
    const std::string_view before = pattern.substr(0, at);
    const std::string_view after = pattern.substr(at + 2);
    if (name.size() > before.size() + after.size() && name.starts_with(before) &&
        name.ends_with(after))
      return {std::string(pattern),
              name.substr(before.size(), name.size() - before.size() - after.size())};
  }
  return {name, {}};
}

}  // namespace vantor
