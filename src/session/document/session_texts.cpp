/*
 * Gathers the session's message patterns into one list, built on first use and kept for the rest
 * of the program.
 */
#include "session/document/session_texts.h"

namespace vantor {

const std::vector<CorePattern>& SessionTextPatterns() {
  static const std::vector<CorePattern> patterns = {
      kNotFoundText,     kCutOffText,        kCutOffSizeText,        kFileText,
      kOpenedText,       kRecoveredFileText, kCannotCreateText,      kCannotCreateNewText,
      kFromReceiverText, kGotDataText,       kRecoveredReceivedText, kNoDocumentText,
      kSavedText,
  };
  return patterns;
}

}  // namespace vantor
