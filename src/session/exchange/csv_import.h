#pragma once

#include <string>
#include <vector>

#include "image/core_text.h"
#include "image/csv_reader.h"
#include "image/user_data.h"

namespace vantor {

// What importing names and flags from a CSV did.
struct CsvImportResult {
  bool ok = false;
  CoreText message;             // why it was refused
  std::vector<CoreText> lines;  // rows not applied, rows that match nothing, warnings
  int matched = 0;              // rows paired with a channel
  int changed = 0;              // channel records that changed

  // "3 channel records changed"
  CoreText Summary() const;
};

// Gives each channel of the TV or radio list that a row of `table` matches
// (paired as a reference list) the row's `name` (surrounding spaces
// removed, in the image's character set with '?' for a character it cannot
// hold, cut to 13 bytes; each '?' character and each cut is listed as
// `line 9: "BR Fernsehen HD" cut to "BR Fernsehen "`), `lock` and `skip` (Y
// or N, any case) and `favourites` (groups as "1;4"; groups 4-6 ignored
// with one warning on a version without them). A missing column or an empty cell leaves its
// field alone; a row with an invalid value is listed (`row 9: invalid lock
// "X"`) and not applied, and rows that match nothing are listed (`row 17:
// no channel "Sky News" 11954 H 28008`). Refused, changing nothing, without
// a `name` column or when no row matches. A named edit.
CsvImportResult ImportFromCsv(UserData& d, const CsvTable& table, bool isTv);

}  // namespace vantor
