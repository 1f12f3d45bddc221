/*
 * Returns the report patterns of the Apply Order, Import From CSV and Import Transponders tools as
 * one list. The list holds 18 patterns, is built on the first call and is then shared by
 * reference.
 */
#include "session/tool_texts.h"

namespace vantor {

const std::vector<CorePattern>& ToolTextPatterns() {
  static const std::vector<CorePattern> patterns = {
      kOrderDeletedText,    kOrderKeptText,       kCsvChangedOneText,    kCsvChangedText,
      kCsvNoChannelText,    kCsvInvalidText,      kCsvGroupsIgnoredText, kImportedText,
      kNothingImportedText, kSkippedText,         kMissingText,          kInvalidText,
      kFrequencyAboveText,  kSymbolRateAboveText, kUpdatedText,          kDiffersText,
      kNotAddedText,        kAddedText,
  };
  return patterns;
}

}  // namespace vantor
