/*
 * Gathers the patterns of the exchange tools (Apply Order, Import From CSV, Import Transponders)
 * into one list. Besides the patterns of tool_texts.h, the list also holds kXmlNoMemoryText and
 * kXmlFaultText, which come through the satellites_xml.h include.
 */
#include "session/exchange/tool_texts.h"

#include "session/exchange/satellites_xml.h"

namespace vantor {

const std::vector<CorePattern>& ToolTextPatterns() {
  // The function-local static is built once, on the first call, even when several threads call it.
  // Callers get a reference to it, never their own vector.
  static const std::vector<CorePattern> patterns = {
      kOrderDeletedText,     kOrderKeptText,  kCsvChangedOneText,   kCsvChangedText,
      kCsvNoChannelText,     kCsvInvalidText, kCsvUnstorableText,   kCsvNameCutText,
      kCsvGroupsIgnoredText, kImportedText,   kNothingImportedText, kSkippedText,
      kMissingText,          kInvalidText,    kFrequencyAboveText,  kSymbolRateAboveText,
      kUpdatedText,          kDiffersText,    kNotAddedText,        kAddedText,
      kXmlNoMemoryText,      kXmlFaultText,
  };
  return patterns;
}

}  // namespace vantor
