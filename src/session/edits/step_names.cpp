/*
 * Builds the names of undo steps as CoreText values, each from a constant pattern in the
 * "StepNames" context plus a count or a nested text, so the window translates them when it shows
 * them. Counted steps pick a singular or plural pattern by the count. Settings steps nest the
 * list's label as a text of its own in the "SettingsTexts" context, the context the settings page
 * translates it in.
 */
#include "session/edits/step_names.h"

#include <deque>

namespace vantor {

namespace {

constexpr CorePattern kDeleteChannel{"StepNames", QT_TRANSLATE_NOOP("StepNames", "Delete Channel")};
constexpr CorePattern kDeleteChannels{"StepNames",
                                      QT_TRANSLATE_NOOP("StepNames", "Delete %1 Channels")};
constexpr CorePattern kMoveChannel{"StepNames", QT_TRANSLATE_NOOP("StepNames", "Move Channel")};
constexpr CorePattern kMoveChannels{"StepNames",
                                    QT_TRANSLATE_NOOP("StepNames", "Move %1 Channels")};
constexpr CorePattern kDeleteOne{"StepNames", QT_TRANSLATE_NOOP("StepNames", "Delete %1 Channel")};
constexpr CorePattern kCopyOne{"StepNames", QT_TRANSLATE_NOOP("StepNames", "Copy %1 Channel")};
constexpr CorePattern kCopyMany{"StepNames", QT_TRANSLATE_NOOP("StepNames", "Copy %1 Channels")};
constexpr CorePattern kRenameOne{"StepNames", QT_TRANSLATE_NOOP("StepNames", "Rename %1 Channel")};
constexpr CorePattern kRenameMany{"StepNames",
                                  QT_TRANSLATE_NOOP("StepNames", "Rename %1 Channels")};
constexpr CorePattern kSetFlagsOne{"StepNames",
                                   QT_TRANSLATE_NOOP("StepNames", "Set Flags of %1 Channel")};
constexpr CorePattern kSetFlagsMany{"StepNames",
                                    QT_TRANSLATE_NOOP("StepNames", "Set Flags of %1 Channels")};
constexpr CorePattern kSortNameUp{"StepNames",
                                  QT_TRANSLATE_NOOP("StepNames", "Sort By Name (A-Z)")};
constexpr CorePattern kSortNameDown{"StepNames",
                                    QT_TRANSLATE_NOOP("StepNames", "Sort By Name (Z-A)")};
constexpr CorePattern kSortLock{"StepNames", QT_TRANSLATE_NOOP("StepNames", "Sort By Lock")};
constexpr CorePattern kSortAntenna{"StepNames", QT_TRANSLATE_NOOP("StepNames", "Sort By Antenna")};
constexpr CorePattern kSortTransponder{"StepNames",
                                       QT_TRANSLATE_NOOP("StepNames", "Sort By Transponder")};
constexpr CorePattern kSortByFav{"StepNames", QT_TRANSLATE_NOOP("StepNames", "Sort By Fav%1")};
constexpr CorePattern kChangeFavName{"StepNames",
                                     QT_TRANSLATE_NOOP("StepNames", "Change Fav%1 Name")};
constexpr CorePattern kChangeSetting{"StepNames", QT_TRANSLATE_NOOP("StepNames", "Change %1"),
                                     CoreValues({1})};

// Only exactly 1 takes `one`; 0 and negative counts take `many`, as in "Copy 0 Channels".
CoreText Counted(const CorePattern& one, const CorePattern& many, int n) {
  return CoreText(n == 1 ? one : many, {TextValue::Count(n)});
}

// A settings list's label as a text of its own, translated as the settings
// page translates it. Each label's pattern is made once and lives as long as
// the program: the history keeps a step's name as long as the step.
const CorePattern& SettingLabel(const std::string& label) {
  // Deques, not vectors: emplace_back on a deque keeps references to existing elements valid, so
  // each pattern's c_str pointer and each reference already returned stay good as labels are
  // added.
  static std::deque<std::string> labels;
  static std::deque<CorePattern> made;
  // A linear search by text, so a label seen before returns its existing pattern and each label is
  // stored once.
  for (const CorePattern& p : made)
    if (label == p.text) return p;
  return made.emplace_back(CorePattern{"SettingsTexts", labels.emplace_back(label).c_str()});
}

}  // namespace

// Unlike DeleteStepName, a single channel here gets a name with no number, "Delete Channel".
CoreText DeleteRangeStepName(int channels) {
  return channels == 1 ? CoreText(kDeleteChannel)
                       : CoreText(kDeleteChannels, {TextValue::Count(channels)});
}

CoreText MoveStepName(int channels) {
  return channels == 1 ? CoreText(kMoveChannel)
                       : CoreText(kMoveChannels, {TextValue::Count(channels)});
}

CoreText DeleteStepName(int channels) {
  return Counted(kDeleteOne, kDeleteChannels, channels);
}

CoreText CopyStepName(int channels) {
  return Counted(kCopyOne, kCopyMany, channels);
}

CoreText RenameStepName(int channels) {
  return Counted(kRenameOne, kRenameMany, channels);
}

CoreText SetFlagsStepName(int channels) {
  return Counted(kSetFlagsOne, kSetFlagsMany, channels);
}

CoreText SortStepName(SortKey key, bool descending) {
  switch (key) {
    case SortKey::Name:
      return CoreText(descending ? kSortNameDown : kSortNameUp);
    case SortKey::Lock:
      return CoreText(kSortLock);
    case SortKey::Antenna:
      return CoreText(kSortAntenna);
    case SortKey::Transponder:
      return CoreText(kSortTransponder);
    default:
      // Any key other than the four above is numbered by its distance from SortKey::Fav1 plus one,
      // so Fav1 gives "Sort By Fav1". The name does not depend on descending for these keys.
      return CoreText(kSortByFav, {TextValue::Count(int(key) - int(SortKey::Fav1) + 1)});
  }
}

CoreText FavouriteNameStepName(int group) {
  return CoreText(kChangeFavName, {TextValue::Count(group)});
}

CoreText SettingStepName(const std::string& label) {
  // The label is wrapped in a CoreText of its own so that it is translated separately and then put
  // into "Change %1".
  return CoreText(kChangeSetting, {TextValue::Text(CoreText(SettingLabel(label)))});
}

}  // namespace vantor
