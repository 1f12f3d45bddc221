/*
 * Gathers the pattern lists of every part of the core that composes window lines and messages into
 * one list of lists, so one table can take composed text apart again.
 */
#include "receiver/core_text_patterns.h"

#include "image/consistency_check.h"
#include "image/count_texts.h"
#include "image/default_data.h"
#include "image/document.h"
#include "image/listed_channels.h"
#include "image/reader_texts.h"
#include "link/link_session.h"
#include "link/transfers.h"
#include "receiver/receiver_messages.h"
#include "session/document/session_texts.h"
#include "session/exchange/channel_copy.h"
#include "session/exchange/image_diff.h"
#include "session/exchange/tool_texts.h"

namespace vantor {

const std::vector<std::vector<CorePattern>>& CoreTextPatterns() {
  // A function-local static: the thirteen lists are copied in once, on the first call, and later
  // calls return the same object, so a kept reference stays valid.
  static const std::vector<std::vector<CorePattern>> lists = {
      LoadResultPatterns(),  ListedChannelPatterns(),   CheckLinePatterns(),
      CountTextPatterns(),   DefaultDataTextPatterns(), DiffLinePatterns(),
      SessionTextPatterns(), ToolTextPatterns(),        ReceiverMessagePatterns(),
      CopyLinePatterns(),    TransferTextPatterns(),    LinkTextPatterns(),
      ReaderTextPatterns()};
  return lists;
}

}  // namespace vantor
