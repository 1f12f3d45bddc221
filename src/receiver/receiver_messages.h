#pragma once

#include <vector>

#include "image/composed_text.h"

namespace vantor {

// What the receiver commands and a whole write tell the user.
inline constexpr CorePattern kNoVersionText{
    "ReceiverTexts", QT_TRANSLATE_NOOP("ReceiverTexts",
                                       "The receiver did not tell its software "
                                       "version; nothing was sent.")};
inline constexpr CorePattern kUnknownLayoutText{
    "ReceiverTexts",
    QT_TRANSLATE_NOOP("ReceiverTexts",
                      "The receiver's layout version is unknown; nothing was sent.")};
inline constexpr CorePattern kNoDataText{
    "ReceiverTexts", QT_TRANSLATE_NOOP("ReceiverTexts", "The receiver sent no data.")};
inline constexpr CorePattern kNoBackupFileText{
    "ReceiverTexts", QT_TRANSLATE_NOOP("ReceiverTexts", "Cannot create a file in %1: %2")};
inline constexpr CorePattern kVerifiedText{
    "ReceiverTexts",
    QT_TRANSLATE_NOOP("ReceiverTexts", "Verified: the receiver holds the list as written.")};
inline constexpr CorePattern kDifferText{
    "ReceiverTexts",
    QT_TRANSLATE_NOOP("ReceiverTexts", "The receiver's data differ from what was written:")};
inline constexpr CorePattern kMoreText{"ReceiverTexts",
                                       QT_TRANSLATE_NOOP("ReceiverTexts", "(%1 more)")};
inline constexpr CorePattern kWrittenText{
    "ReceiverTexts", QT_TRANSLATE_NOOP("ReceiverTexts", "%1 TV and %2 radio channels, version %3")};

// Every pattern above.
const std::vector<CorePattern>& ReceiverMessagePatterns();

}  // namespace vantor
