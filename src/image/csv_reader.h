#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "image/core_text.h"

namespace vantor {

// A comma-separated table as `vantor-cli export` writes it: a header line,
// then one row per line. Lines end in LF or CRLF, a field in double quotes
// may hold separators, quotes (doubled) and line breaks. A header line with
// no comma but a semicolon (as spreadsheets in many languages save) or a
// tab separates the whole file by that. Cells are UTF-8: a file that is
// valid UTF-8 (after a byte-order mark) is read as such, any other in the
// names' single-byte set.
struct CsvTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;  // data rows, row 1 first
  std::vector<size_t> rowLines;                // per data row: the file line it starts on

  // The index of the header column `name`, or nullopt.
  std::optional<size_t> Column(std::string_view name) const;
  // Row `row`'s cell in `column`, empty when the row is shorter.
  const std::string& Cell(size_t row, std::optional<size_t> column) const;
  // The file line data row `row` starts on, as the lines about it name it.
  size_t LineOf(size_t row) const { return rowLines.at(row); }
};

struct CsvReadResult {
  bool ok = false;
  CoreText error;  // "line 3: a quoted field is not closed"
  CsvTable table;
};

// Reads `file` whole. Empty lines are skipped; an input without a header
// line is refused. Linear in the length of `text`.
CsvReadResult ReadCsv(std::string_view file);

}  // namespace vantor
