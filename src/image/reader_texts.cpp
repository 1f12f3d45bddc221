/*
 * Gathers the four CSV reading error patterns into one list, built once on first call.
 */
#include "image/reader_texts.h"

namespace vantor {

const std::vector<CorePattern>& ReaderTextPatterns() {
  static const std::vector<CorePattern> patterns = {kCsvTextAfterQuoteText, kCsvOpenQuoteText,
                                                    kCsvNoHeaderText, kCsvNoColumnText};
  return patterns;
}

}  // namespace vantor
