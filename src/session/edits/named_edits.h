#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "image/channel_sorts.h"
#include "image/consistency_check.h"
#include "image/user_data.h"
#include "session/document/edit_outcome.h"
#include "session/edits/channel_edits.h"
#include "session/edits/channel_kinds.h"
#include "session/edits/settings_texts.h"
#include "session/edits/tuning_edits.h"
#include "session/exchange/apply_order.h"
#include "session/exchange/csv_import.h"
#include "session/exchange/satellites_xml.h"

namespace vantor {

// The edits the window and vantor-cli run on a document, each as one named
// step with what the user is told of it. The adds and the flag changes
// (channel_edits.h, tuning_edits.h, channel_flags.h) are named edits of
// their own.

// The edit dialogs' stores: "Edit Channel", "Edit Transponder", "Edit
// Antenna", "Edit Satellite Name". A satellite index past the table ("NONE")
// names no record: nothing to rename.
EditOutcome ChannelEdit(UserData& d, int c, const ChannelValues& v);
EditOutcome TransponderEdit(UserData& d, int t, const TransponderValues& v);
EditOutcome AntennaEdit(UserData& d, int a, const AntennaValues& v);
EditOutcome SatelliteNameEdit(UserData& d, int s, std::string_view name);

// Why channels first..last are no range of the TV or radio list ("channels
// 30-31 are not in the TV list (1..29)"); empty when they are one.
CoreText ChannelRangeRefusal(const UserData& d, bool isTv, int first, int last);

// "version 1.4 has no favourite groups 4-6": a change of groups 4-6 on a
// version that has none.
CoreText NoGroupsFourToSixRefusal(const UserData& d);

// Deletes channels first..last of a list ("Delete 3 Channels", "Delete
// Channel"); refused for a range outside the list.
EditOutcome DeleteChannelsEdit(UserData& d, bool isTv, int first, int last);

// Why the listed channel numbers are not all channels of the TV or radio
// list ("channel 31 is not in the TV list (1..29)", "no channel is
// chosen"); empty when they are.
CoreText ChannelNumbersRefusal(const UserData& d, bool isTv, std::span<const int> numbers);
// The numbers ascending, each once.
std::vector<int> EachNumberOnce(std::span<const int> numbers);
// Deletes the channels of the listed numbers of a list, however scattered
// (the rows a filtered list shows), as a range delete does ("Delete 3
// Channels", "Delete Channel"); refused as ChannelNumbersRefusal says.
EditOutcome DeleteChannelNumbersEdit(UserData& d, bool isTv, std::span<const int> numbers);
// Deletes transponder `t` of antenna `antenna` with its channels ("Delete
// Transponder").
EditOutcome DeleteTransponderEdit(UserData& d, int antenna, int t);
// Moves channels first..last of a list so the first gets number `to`
// ("Move 3 Channels"); refused for a range outside the list and a block
// that does not fit at `to`.
EditOutcome MoveChannelsEdit(UserData& d, bool isTv, int first, int last, int to);
// Sorts both lists ("Sort By Name (A-Z)"); refused for favourite groups 4-6
// on a version that has none.
EditOutcome SortEdit(UserData& d, SortKey key, bool descending);

// Deletes the channels of the chosen kinds ("Delete 57 Channels"); the
// lines are the deleted channels ("TV 12 Sky Cinema"). Refused as
// DeleteChannelsOfKinds refuses.
EditOutcome DeleteKindsEdit(UserData& d, const ChannelKinds& kinds);

// Repairs what has one safe answer ("Fix Data"); the summary says how many
// problems were fixed, the lines are the report's. `report`, when given,
// receives the report of the fix.
EditOutcome FixDataEdit(UserData& d, CheckReport* report = nullptr);

// Puts the lists in a reference's order ("Apply Order"); the summary is one
// line a list. `result`, when given, receives what each list did.
EditOutcome ApplyOrderEdit(UserData& d, const Reference& ref, UnmatchedChannels unmatched,
                           ApplyOrderResult* result = nullptr);
// Takes names and flags from a CSV ("Import From CSV"); the lines are the
// import's, the summary its count of changed records.
EditOutcome CsvImportEdit(UserData& d, const CsvTable& table, bool isTv);
// Adds the transponders of a <sat> to satellite `satellite` ("Import
// Transponders"); the summary counts the added and updated ones.
EditOutcome TransponderImportEdit(UserData& d, int satellite, const XmlSatellite& sat,
                                  bool updateSymbolRate);

// The settings page's stores: "Change Fav2 Name", "Change " and the list's
// label, "Change Password".
EditOutcome FavouriteNameEdit(UserData& d, bool tv, int group, std::string_view name);
EditOutcome SettingListEdit(UserData& d, const SettingListText& list, int index);
EditOutcome PasswordEdit(UserData& d, uint16_t password);

}  // namespace vantor
