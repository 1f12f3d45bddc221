/*
 * Defines what the receiver commands and a whole write show, each a CorePattern in the
 * "ReceiverTexts" context. QT_TRANSLATE_NOOP only marks the English text for translation tools and
 * leaves it unchanged, so translating is left to the code that shows it. Placeholders %1, %2 and
 * %3 are filled in order by Composed or CoreText.
 */
#pragma once

#include <vector>

#include "image/composed_text.h"

namespace vantor {

// What the receiver commands and a whole write tell the user.
inline constexpr CorePattern kNoVersionText{
    "ReceiverTexts", QT_TRANSLATE_NOOP("ReceiverTexts",
                                       "The receiver did not tell its software "
                                       "version; nothing was sent.")};
// WriteUserData returns this when PrepareFileImage cannot convert the document.
inline constexpr CorePattern kUnknownLayoutText{
    "ReceiverTexts",
    QT_TRANSLATE_NOOP("ReceiverTexts",
                      "The receiver's layout version is unknown; nothing was sent.")};
// A backup uses this when the failed read left neither a transfer message nor a command message.
inline constexpr CorePattern kNoDataText{
    "ReceiverTexts", QT_TRANSLATE_NOOP("ReceiverTexts", "The receiver sent no data.")};
// %1 is the backup folder, %2 the error from writing the file.
inline constexpr CorePattern kNoBackupFileText{
    "ReceiverTexts", QT_TRANSLATE_NOOP("ReceiverTexts", "Cannot create a file in %1: %2")};
inline constexpr CorePattern kVerifiedText{
    "ReceiverTexts",
    QT_TRANSLATE_NOOP("ReceiverTexts", "Verified: the receiver holds the list as written.")};
inline constexpr CorePattern kDifferText{
    "ReceiverTexts",
    QT_TRANSLATE_NOOP("ReceiverTexts", "The receiver's data differ from what was written:")};
// %1 counts the differences beyond maxLines: 13 differences with maxLines 10 give "(3 more)".
inline constexpr CorePattern kMoreText{"ReceiverTexts",
                                       QT_TRANSLATE_NOOP("ReceiverTexts", "(%1 more)")};
// %1 and %2 are channel counts, %3 the name of the layout version.
inline constexpr CorePattern kWrittenText{
    "ReceiverTexts", QT_TRANSLATE_NOOP("ReceiverTexts", "%1 TV and %2 radio channels, version %3")};

// What a whole write is doing while its transfers run: backing up, writing
// (the version query and the data), reading back.
inline constexpr CorePattern kBackupUserPhase{
    "ReceiverTexts", QT_TRANSLATE_NOOP("ReceiverTexts", "Backing up the receiver's user data")};
inline constexpr CorePattern kBackupDefaultPhase{
    "ReceiverTexts", QT_TRANSLATE_NOOP("ReceiverTexts", "Backing up the receiver's default data")};
inline constexpr CorePattern kWritingPhase{"ReceiverTexts",
                                           QT_TRANSLATE_NOOP("ReceiverTexts", "Writing\u2026")};
inline constexpr CorePattern kReadBackPhase{
    "ReceiverTexts", QT_TRANSLATE_NOOP("ReceiverTexts", "Reading back to verify\u2026")};

// Every pattern above.
const std::vector<CorePattern>& ReceiverMessagePatterns();

}  // namespace vantor
