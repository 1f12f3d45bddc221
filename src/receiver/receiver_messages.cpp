/*
 * Lists the twelve patterns of receiver_messages.h once, in a static built on first call, for the
 * core's pattern table.
 */
#include "receiver/receiver_messages.h"

namespace vantor {

const std::vector<CorePattern>& ReceiverMessagePatterns() {
  static const std::vector<CorePattern> patterns = {
      kNoVersionText,   kUnknownLayoutText,  kNoDataText,   kNoBackupFileText,
      kVerifiedText,    kDifferText,         kMoreText,     kWrittenText,
      kBackupUserPhase, kBackupDefaultPhase, kWritingPhase, kReadBackPhase,
  };
  return patterns;
}

}  // namespace vantor
