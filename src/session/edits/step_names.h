#pragma once

#include <string>

#include "image/channel_sorts.h"
#include "image/core_text.h"
#include "image/text_marker.h"

namespace vantor {

// The names of undo steps, as the Edit menu shows them ("&Undo Delete 3
// Channels"), made here once for the window and the tools, each from a
// pattern the window translates.

// The names of the steps that name no count.
inline constexpr CorePattern kEditChannelStep{"StepNames",
                                              QT_TRANSLATE_NOOP("StepNames", "Edit Channel")};
inline constexpr CorePattern kEditTransponderStep{
    "StepNames", QT_TRANSLATE_NOOP("StepNames", "Edit Transponder")};
inline constexpr CorePattern kEditAntennaStep{"StepNames",
                                              QT_TRANSLATE_NOOP("StepNames", "Edit Antenna")};
inline constexpr CorePattern kEditSatelliteNameStep{
    "StepNames", QT_TRANSLATE_NOOP("StepNames", "Edit Satellite Name")};
inline constexpr CorePattern kAddChannelStep{"StepNames",
                                             QT_TRANSLATE_NOOP("StepNames", "Add Channel")};
inline constexpr CorePattern kAddTransponderStep{"StepNames",
                                                 QT_TRANSLATE_NOOP("StepNames", "Add Transponder")};
inline constexpr CorePattern kFixDataStep{"StepNames", QT_TRANSLATE_NOOP("StepNames", "Fix Data")};
inline constexpr CorePattern kApplyOrderStep{"StepNames",
                                             QT_TRANSLATE_NOOP("StepNames", "Apply Order")};
inline constexpr CorePattern kImportCsvStep{"StepNames",
                                            QT_TRANSLATE_NOOP("StepNames", "Import From CSV")};
inline constexpr CorePattern kImportTranspondersStep{
    "StepNames", QT_TRANSLATE_NOOP("StepNames", "Import Transponders")};
inline constexpr CorePattern kChangePasswordStep{"StepNames",
                                                 QT_TRANSLATE_NOOP("StepNames", "Change Password")};
inline constexpr CorePattern kDeleteTransponderStep{
    "StepNames", QT_TRANSLATE_NOOP("StepNames", "Delete Transponder")};

// "Delete 3 Channels", "Delete Channel": a delete of a range or of the
// marked rows of a list.
CoreText DeleteRangeStepName(int channels);
// "Move 3 Channels", "Move Channel".
CoreText MoveStepName(int channels);
// "Delete 57 Channels", "Delete 1 Channel": a delete of channels chosen by
// kind or as duplicates.
CoreText DeleteStepName(int channels);
// "Copy 12 Channels", "Copy 1 Channel": channels copied from another file.
CoreText CopyStepName(int channels);
// "Rename 50 Channels", "Rename 1 Channel".
CoreText RenameStepName(int channels);
// "Set Flags of 20 Channels", "Set Flags of 1 Channel".
CoreText SetFlagsStepName(int channels);
// "Sort By Name (A-Z)", "Sort By Fav2", "Sort By Antenna".
CoreText SortStepName(SortKey key, bool descending);
// "Change Fav2 Name".
CoreText FavouriteNameStepName(int group);
// "Change OSD Language": a settings list named by its label, which is
// translated in turn.
CoreText SettingStepName(const std::string& label);

}  // namespace vantor
