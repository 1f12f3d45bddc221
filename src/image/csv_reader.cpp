#include "image/csv_reader.h"

#include "image/reader_texts.h"

namespace vantor {

std::optional<size_t> CsvTable::Column(std::string_view name) const {
  for (size_t i = 0; i < header.size(); ++i)
    if (header[i] == name) return i;
  return std::nullopt;
}

const std::string& CsvTable::Cell(size_t row, std::optional<size_t> column) const {
  static const std::string kEmpty;
  if (!column || row >= rows.size() || *column >= rows[row].size()) return kEmpty;
  return rows[row][*column];
}

CsvReadResult ReadCsv(std::string_view text) {
  CsvReadResult result;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

  std::vector<std::vector<std::string>> lines;
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;       // inside a quoted field
  bool wasQuoted = false;    // the current field began with a quote
  bool lineHasText = false;  // the line holds a character or a quote
  size_t line = 1;
  size_t quoteLine = 1;
  auto endLine = [&] {
    if (lineHasText) {
      fields.push_back(std::move(field));
      lines.push_back(std::move(fields));
    }
    fields.clear();
    field.clear();
    wasQuoted = false;
    lineHasText = false;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (quoted) {
      if (ch == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        if (ch == '\n') ++line;
        field += ch;
      }
      continue;
    }
    if (ch == '\n' || (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
      if (ch == '\r') ++i;
      endLine();
      ++line;
    } else if (ch == ',') {
      fields.push_back(std::move(field));
      field.clear();
      wasQuoted = false;
      lineHasText = true;
    } else if (ch == '"' && field.empty() && !wasQuoted) {
      quoted = wasQuoted = lineHasText = true;
      quoteLine = line;
    } else {
      if (wasQuoted) {
        result.error = Composed(kCsvTextAfterQuoteText.text, {std::to_string(line)});
        return result;
      }
      field += ch;
      lineHasText = true;
    }
  }
  if (quoted) {
    result.error = Composed(kCsvOpenQuoteText.text, {std::to_string(quoteLine)});
    return result;
  }
  endLine();
  if (lines.empty()) {
    result.error = kCsvNoHeaderText.text;
    return result;
  }
  result.table.header = std::move(lines.front());
  lines.erase(lines.begin());
  result.table.rows = std::move(lines);
  result.ok = true;
  return result;
}

}  // namespace vantor
