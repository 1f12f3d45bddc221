/*
 * Declares the report texts of three tools as CorePattern constants. Each is a translation context
 * plus a source string wrapped in QT_TRANSLATE_NOOP, so Qt's extraction finds the string while it
 * stays untranslated here. %1, %2 and so on are the slots a caller fills. Most constants use the
 * "ToolTexts" context; the refusals use "Refusals". The ToolTextPatterns list in tool_texts.cpp
 * holds every "ToolTexts" constant here, and none of the refusals.
 */
#pragma once

#include <vector>

#include "image/composed_text.h"

namespace vantor {

// What Apply Order, Import From CSV and Import Transponders report,
// composed with counts, rows and values.

// Apply Order: a list's summary, its label ("TV", "Radio") first.
inline constexpr CorePattern kOrderDeletedText{
    "ToolTexts",
    QT_TRANSLATE_NOOP("ToolTexts", "%1: %2 matched (%3 by program, %4 by name), %5 deleted"),
    CoreValues({1})};
// Has the same slots as kOrderDeletedText. Only the last clause differs: here %5 counts the
// channels the reference lacks, reported as not in the reference instead of as deleted.
inline constexpr CorePattern kOrderKeptText{
    "ToolTexts",
    QT_TRANSLATE_NOOP("ToolTexts",
                      "%1: %2 matched (%3 by program, %4 by name), %5 not in the reference"),
    CoreValues({1})};

// Apply Order's refusal.
inline constexpr CorePattern kNoTvChannelMatches{
    "Refusals", QT_TRANSLATE_NOOP("Refusals", "no channel of the TV list matches the reference")};
// The refusals have no slots, so they read the same whatever the counts.
inline constexpr CorePattern kNoRadioChannelMatches{
    "Refusals",
    QT_TRANSLATE_NOOP("Refusals", "no channel of the radio list matches the reference")};

// Import From CSV: its refusals, the summary and a line per row it could not take.
inline constexpr CorePattern kCsvNoRowMatches{
    "Refusals", QT_TRANSLATE_NOOP("Refusals", "no row of the CSV matches a channel")};
// Singular form of kCsvChangedText; its wording fits only a count of 1.
inline constexpr CorePattern kCsvChangedOneText{
    "ToolTexts", QT_TRANSLATE_NOOP("ToolTexts", "%1 channel record changed")};
inline constexpr CorePattern kCsvChangedText{
    "ToolTexts", QT_TRANSLATE_NOOP("ToolTexts", "%1 channel records changed")};
// %3 follows the closing quote with no space, so whatever fills it brings its own spacing, or is
// empty.
inline constexpr CorePattern kCsvNoChannelText{
    "ToolTexts", QT_TRANSLATE_NOOP("ToolTexts", "row %1: no channel \"%2\"%3")};
// %1 is the row, %2 names what was invalid and %3 quotes the value as the row gave it.
inline constexpr CorePattern kCsvInvalidText{
    "ToolTexts", QT_TRANSLATE_NOOP("ToolTexts", "row %1: invalid %2 \"%3\"")};
// These texts count by "line" where the row texts above say "row". The stored name holds "?" where
// the text could not be stored.
inline constexpr CorePattern kCsvUnstorableText{
    "ToolTexts",
    QT_TRANSLATE_NOOP("ToolTexts",
                      "line %1: \"%2\" cannot be stored in a channel name, kept as \"?\"")};
inline constexpr CorePattern kCsvNameCutText{
    "ToolTexts", QT_TRANSLATE_NOOP("ToolTexts", "line %1: \"%2\" cut to \"%3\"")};
// %1 is the version. The channel filter refuses groups 4-6 on version 1.4 with the same reason.
inline constexpr CorePattern kCsvGroupsIgnoredText{
    "ToolTexts",
    QT_TRANSLATE_NOOP("ToolTexts", "favourite groups 4-6 ignored: version %1 has none")};

// Import Transponders: the summary and a line per transponder of the file.
inline constexpr CorePattern kImportedText{
    "ToolTexts", QT_TRANSLATE_NOOP("ToolTexts", "Transponders: %1 added, %2 updated")};
inline constexpr CorePattern kNothingImportedText{
    "ToolTexts", QT_TRANSLATE_NOOP("ToolTexts", "No transponder added or updated.")};
// %2 takes the reason; kMissingText and kInvalidText below read as such reasons.
inline constexpr CorePattern kSkippedText{
    "ToolTexts", QT_TRANSLATE_NOOP("ToolTexts", "line %1: skipped: %2"), CoreValues({2})};
inline constexpr CorePattern kMissingText{"ToolTexts",
                                          QT_TRANSLATE_NOOP("ToolTexts", "missing %1")};
inline constexpr CorePattern kInvalidText{"ToolTexts",
                                          QT_TRANSLATE_NOOP("ToolTexts", "invalid %1 \"%2\"")};
// 65535 is the largest uint16_t, the type the test helpers pass to SetTransponderFrequency as a
// frequency in MHz. The symbol rate check below uses the same bound.
inline constexpr CorePattern kFrequencyAboveText{
    "ToolTexts", QT_TRANSLATE_NOOP("ToolTexts", "frequency %1 MHz is above 65535")};
inline constexpr CorePattern kSymbolRateAboveText{
    "ToolTexts", QT_TRANSLATE_NOOP("ToolTexts", "symbol rate %1 kS/s is above 65535")};
inline constexpr CorePattern kUpdatedText{
    "ToolTexts", QT_TRANSLATE_NOOP("ToolTexts", "updated transponder %1: %2 symbol rate %3 -> %4")};
// Takes the same four slots as kUpdatedText. It reports a symbol rate that differs but is kept,
// because --update-sr was not given.
inline constexpr CorePattern kDiffersText{
    "ToolTexts", QT_TRANSLATE_NOOP("ToolTexts",
                                   "differs transponder %1: %2 symbol rate %3 -> %4 (not changed "
                                   "without --update-sr)")};
// Reported when the transponder data has no room left for the transponder of that line.
inline constexpr CorePattern kNotAddedText{
    "ToolTexts", QT_TRANSLATE_NOOP("ToolTexts", "line %1: not added: %2 (Transponder data full!)")};
inline constexpr CorePattern kAddedText{"ToolTexts",
                                        QT_TRANSLATE_NOOP("ToolTexts", "added transponder %1: %2")};

// Every pattern above.
const std::vector<CorePattern>& ToolTextPatterns();

}  // namespace vantor
