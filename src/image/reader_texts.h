#pragma once

#include <vector>

#include "image/composed_text.h"

namespace vantor {

// Why a CSV file (a table, a reference list) cannot be read.
inline constexpr CorePattern kCsvTextAfterQuoteText{
    "ReaderTexts", QT_TRANSLATE_NOOP("ReaderTexts", "line %1: text after a quoted field")};
inline constexpr CorePattern kCsvOpenQuoteText{
    "ReaderTexts", QT_TRANSLATE_NOOP("ReaderTexts", "line %1: a quoted field is not closed")};
inline constexpr CorePattern kCsvNoHeaderText{"ReaderTexts",
                                              QT_TRANSLATE_NOOP("ReaderTexts", "no header line")};
inline constexpr CorePattern kCsvNoColumnText{
    "ReaderTexts", QT_TRANSLATE_NOOP("ReaderTexts", "the CSV has no column \"%1\"")};

// Every pattern above.
const std::vector<CorePattern>& ReaderTextPatterns();

}  // namespace vantor
