#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// A comma-separated table as `vantor-cli export` writes it: a header line,
// then one row per line. A leading UTF-8 byte-order mark is skipped, lines
// end in LF or CRLF, a field in double quotes may hold commas, quotes
// (doubled) and line breaks. Cells are the stored bytes, undecoded.
struct CsvTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;  // data rows, row 1 first

  // The index of the header column `name`, or nullopt.
  std::optional<size_t> Column(std::string_view name) const;
  // Row `row`'s cell in `column`, empty when the row is shorter.
  const std::string& Cell(size_t row, std::optional<size_t> column) const;
};

struct CsvReadResult {
  bool ok = false;
  std::string error;  // "line 3: a quoted field is not closed"
  CsvTable table;
};

// Reads `text` whole. Empty lines are skipped; an input without a header
// line is refused. Linear in the length of `text`.
CsvReadResult ReadCsv(std::string_view text);

}  // namespace vantor
