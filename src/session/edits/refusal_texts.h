#pragma once

#include "image/core_text.h"
#include "image/text_marker.h"

namespace vantor {

// Why an edit changed nothing, and what the window says below it.

inline constexpr CorePattern kChannelNumberFull{
    "Refusals", QT_TRANSLATE_NOOP("Refusals", "Channel number full!")};
inline constexpr CorePattern kTransponderDataFull{
    "Refusals", QT_TRANSLATE_NOOP("Refusals", "Transponder data full!")};
inline constexpr CorePattern kVersionStoresFewer{
    "Refusals",
    QT_TRANSLATE_NOOP("Refusals", "Version %1 stores %2 channels; this document has %3 already.")};
inline constexpr CorePattern kListsAsTheyWere{
    "Refusals", QT_TRANSLATE_NOOP("Refusals", "The lists are as they were.")};
inline constexpr CorePattern kChannelsAsTheyWere{
    "Refusals", QT_TRANSLATE_NOOP("Refusals", "The channels are as they were.")};

// A TV or radio list with its numbers, after "in": "the TV list (1..29)".
inline constexpr CorePattern kTvListExtent{"Refusals",
                                           QT_TRANSLATE_NOOP("Refusals", "the TV list (1..%1)")};
inline constexpr CorePattern kRadioListExtent{
    "Refusals", QT_TRANSLATE_NOOP("Refusals", "the radio list (1..%1)")};
// Channels first..last ("30-31"), or the one channel ("30").
inline constexpr CorePattern kChannelsOutside{
    "Refusals", QT_TRANSLATE_NOOP("Refusals", "channels %1 are not in %2"), CoreValues({1, 2})};
inline constexpr CorePattern kChannelOutside{
    "Refusals", QT_TRANSLATE_NOOP("Refusals", "channel %1 is not in %2"), CoreValues({2})};
inline constexpr CorePattern kNoChannelChosen{
    "Refusals", QT_TRANSLATE_NOOP("Refusals", "no channel is chosen")};
inline constexpr CorePattern kCannotStartAt{
    "Refusals", QT_TRANSLATE_NOOP("Refusals", "channels %1 cannot start at %2 in %3"),
    CoreValues({1, 3})};
inline constexpr CorePattern kNoGroupsFourToSix{
    "Refusals", QT_TRANSLATE_NOOP("Refusals", "version %1 has no favourite groups 4-6")};
inline constexpr CorePattern kNoSatelliteNamed{
    "Refusals", QT_TRANSLATE_NOOP("Refusals", "no satellite is named '%1'")};
inline constexpr CorePattern kNoChannelToDelete{
    "Refusals", QT_TRANSLATE_NOOP("Refusals", "no channel to delete")};

// Channels first..last as the refusals name them: "30-31", or "30" alone.
CoreText ChannelRangeText(int first, int last);

}  // namespace vantor
