#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "image/channel_sorts.h"
#include "image/text_marker.h"

namespace vantor {

// The names of undo steps, as the Edit menu shows them ("&Undo Delete 3
// Channels"), made here once for the window and the tools. Every name is
// made from one of StepNamePatterns(), which the window translates.

// The names of the steps that name no count.
inline constexpr char kEditChannelStep[] = QT_TRANSLATE_NOOP("StepNames", "Edit Channel");
inline constexpr char kEditTransponderStep[] = QT_TRANSLATE_NOOP("StepNames", "Edit Transponder");
inline constexpr char kEditAntennaStep[] = QT_TRANSLATE_NOOP("StepNames", "Edit Antenna");
inline constexpr char kEditSatelliteNameStep[] =
    QT_TRANSLATE_NOOP("StepNames", "Edit Satellite Name");
inline constexpr char kAddChannelStep[] = QT_TRANSLATE_NOOP("StepNames", "Add Channel");
inline constexpr char kAddTransponderStep[] = QT_TRANSLATE_NOOP("StepNames", "Add Transponder");
inline constexpr char kFixDataStep[] = QT_TRANSLATE_NOOP("StepNames", "Fix Data");
inline constexpr char kApplyOrderStep[] = QT_TRANSLATE_NOOP("StepNames", "Apply Order");
inline constexpr char kImportCsvStep[] = QT_TRANSLATE_NOOP("StepNames", "Import From CSV");
inline constexpr char kImportTranspondersStep[] =
    QT_TRANSLATE_NOOP("StepNames", "Import Transponders");
inline constexpr char kChangePasswordStep[] = QT_TRANSLATE_NOOP("StepNames", "Change Password");

// "Delete 3 Channels", "Delete Channel": an edit of `n` things named by the
// page it was made on.
std::string StepName(const std::string& verb, int n, const std::string& thing);
// "Delete 57 Channels", "Delete 1 Channel": a delete of channels chosen by
// kind or as duplicates.
std::string DeleteStepName(int channels);
// "Copy 12 Channels", "Copy 1 Channel": channels copied from another file.
std::string CopyStepName(int channels);
// "Rename 50 Channels", "Rename 1 Channel".
std::string RenameStepName(int channels);
// "Set Flags of 20 Channels", "Set Flags of 1 Channel".
std::string SetFlagsStepName(int channels);
// "Sort By Name (A-Z)", "Sort By Fav2", "Sort By Antenna".
std::string SortStepName(SortKey key, bool descending);
// "Change Fav2 Name".
std::string FavouriteNameStepName(int group);
// "Change OSD Language": a settings list named by its label.
std::string SettingStepName(const std::string& label);

// Every pattern a step's name is made from, in English; "%1" stands for
// what is filled in: a number, or a settings list's label (a settings text).
const std::vector<std::string_view>& StepNamePatterns();

// A step's name taken apart again: the pattern it was made from and what
// was filled in (empty for a pattern without "%1"). A name made from no
// known pattern is its own pattern.
struct StepNameParts {
  std::string pattern;
  std::string filled;
};
StepNameParts SplitStepName(const std::string& name);

}  // namespace vantor
