#pragma once

#include <string>
#include <utility>
#include <vector>

#include "image/composed_text.h"
#include "image/core_text.h"

namespace vantor {

// What an open, a save or a recovery tells the user, composed with the
// file's name or size.
inline constexpr CorePattern kNotFoundText{
    "SessionTexts", QT_TRANSLATE_NOOP("SessionTexts", "Opened file not found : %1")};
inline constexpr CorePattern kCutOffText{
    "SessionTexts", QT_TRANSLATE_NOOP("SessionTexts", "The file %1 is cut off.")};
inline constexpr CorePattern kCutOffSizeText{
    "SessionTexts",
    QT_TRANSLATE_NOOP("SessionTexts",
                      "It holds %1 bytes; a user-data file of its version holds %2 bytes.")};
inline constexpr CorePattern kFileText{"SessionTexts",
                                       QT_TRANSLATE_NOOP("SessionTexts", "File: %1")};
inline constexpr CorePattern kOpenedText{
    "SessionTexts", QT_TRANSLATE_NOOP("SessionTexts", "File %1 Opened.  Size : %2")};
inline constexpr CorePattern kRecoveredFileText{
    "SessionTexts", QT_TRANSLATE_NOOP("SessionTexts", "Recovered the unsaved edits of %1")};
inline constexpr CorePattern kCannotCreateText{
    "SessionTexts", QT_TRANSLATE_NOOP("SessionTexts", "Cannot create file %1")};
inline constexpr CorePattern kCannotCreateNewText{
    "SessionTexts", QT_TRANSLATE_NOOP("SessionTexts", "Cannot create new file : %1")};

// The plain messages of an open, a save or a recovery.
inline constexpr CorePattern kFromReceiverText{"SessionTexts",
                                               QT_TRANSLATE_NOOP("SessionTexts", "the receiver")};
inline constexpr CorePattern kGotDataText{
    "SessionTexts", QT_TRANSLATE_NOOP("SessionTexts", "Got data from receiver")};
inline constexpr CorePattern kRecoveredReceivedText{
    "SessionTexts",
    QT_TRANSLATE_NOOP("SessionTexts", "Recovered the unsaved data from the receiver")};
inline constexpr CorePattern kNoDocumentText{
    "SessionTexts", QT_TRANSLATE_NOOP("SessionTexts", "No document is open.")};
inline constexpr CorePattern kSavedText{
    "SessionTexts", QT_TRANSLATE_NOOP("SessionTexts", "The binary file has been saved  OK")};

// The system's own words (a file's "No such file or directory"), shown as
// they are.
inline constexpr CorePattern kSystemReasonText{"CoreTexts", "%1"};
// The system's reason as a text; no text when it gave none.
inline CoreText SystemReason(std::string reason) {
  if (reason.empty()) return {};
  return CoreText(kSystemReasonText, {TextValue::Plain(std::move(reason))});
}

// Every pattern above.
const std::vector<CorePattern>& SessionTextPatterns();

}  // namespace vantor
