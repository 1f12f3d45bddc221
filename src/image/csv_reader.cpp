#include "image/csv_reader.h"

#include "image/name_charset.h"
#include "image/reader_texts.h"

namespace vantor {

namespace {

// The separator of a file whose first line with text is `text`'s: a comma
// when that line has one outside quotes, else a semicolon, else a tab, else
// a comma (a single column).
char SeparatorOf(std::string_view text) {
  bool quoted = false;
  bool semicolon = false;
  bool tab = false;
  bool lineHasText = false;
  for (char ch : text) {
    if (ch == '"') {
      quoted = !quoted;
      lineHasText = true;
    } else if (quoted) {
      continue;
    } else if (ch == '\n') {
      if (lineHasText) break;
    } else if (ch == ',') {
      return ',';
    } else if (ch != '\r') {
      semicolon |= ch == ';';
      tab |= ch == '\t';
      lineHasText = true;
    }
  }
  return semicolon ? ';' : tab ? '\t' : ',';
}

}  // namespace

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

CsvReadResult ReadCsv(std::string_view file) {
  CsvReadResult result;
  const std::string utf8 = FileTextAsUtf8(file);
  const std::string_view text = utf8;
  const char separator = SeparatorOf(text);

  std::vector<std::vector<std::string>> lines;
  std::vector<size_t> lineNumbers;  // per entry of `lines`: the file line it starts on
  std::vector<std::string> fields;
  std::string field;
  bool quoted = false;       // inside a quoted field
  bool wasQuoted = false;    // the current field began with a quote
  bool lineHasText = false;  // the line holds a character or a quote
  size_t line = 1;
  size_t startLine = 1;  // the line the current entry starts on
  size_t quoteLine = 1;
  auto endLine = [&] {
    if (lineHasText) {
      fields.push_back(std::move(field));
      lines.push_back(std::move(fields));
      lineNumbers.push_back(startLine);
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
    if (!lineHasText) startLine = line;
    if (ch == '\n' || (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
      if (ch == '\r') ++i;
      endLine();
      ++line;
    } else if (ch == separator) {
      fields.push_back(std::move(field));
      field.clear();
      wasQuoted = false;
      lineHasText = true;
    } else if (ch == '"' && field.empty() && !wasQuoted) {
      quoted = wasQuoted = lineHasText = true;
      quoteLine = line;
    } else {
      if (wasQuoted) {
        result.error = CoreText(kCsvTextAfterQuoteText, {TextValue::Number(int64_t(line))});
        return result;
      }
      field += ch;
      lineHasText = true;
    }
  }
  if (quoted) {
    result.error = CoreText(kCsvOpenQuoteText, {TextValue::Number(int64_t(quoteLine))});
    return result;
  }
  endLine();
  if (lines.empty()) {
    result.error = CoreText(kCsvNoHeaderText);
    return result;
  }
  result.table.header = std::move(lines.front());
  lines.erase(lines.begin());
  lineNumbers.erase(lineNumbers.begin());
  result.table.rows = std::move(lines);
  result.table.rowLines = std::move(lineNumbers);
  result.ok = true;
  return result;
}

}  // namespace vantor
