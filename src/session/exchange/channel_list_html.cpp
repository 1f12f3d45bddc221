/*
 * Renders a ChannelListTable as one HTML page by appending to a single string. ChannelListHtml
 * reserves room, then writes the header (a title, the facts paragraph and, when a group is named,
 * the legend paragraph), opens the table with its headings, writes one row per table row and
 * closes the tags. Every text goes through AppendText, and every block and cell carries the
 * table's direction attribute, so a right-to-left list is marked on each element. The second
 * overload first builds the table from the document.
 */
#include "session/exchange/channel_list_html.h"

namespace vantor {

namespace {

// A text in UTF-8 with the characters HTML gives a meaning to escaped.
void AppendText(std::string& out, std::string_view text) {
  // Works byte by byte. UTF-8 lead and continuation bytes are all 0x80 or above, so only these
  // four ASCII characters are ever replaced and multi-byte characters pass through intact.
  for (char ch : text) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += ch;
    }
  }
}

// A middle dot between spaces, written as a character reference so the output stays ASCII here.
constexpr std::string_view kSeparator = " &#183; ";

// The attribute every block carries: the direction of the list's language.
std::string_view Direction(const ChannelListTable& table) {
  return table.rightToLeft ? " dir=\"rtl\"" : "";
}

// Start writes no attribute, leaving the cell to the default alignment of its direction.
std::string_view Alignment(CellAlignment alignment) {
  switch (alignment) {
    case CellAlignment::Right:
      return " align=\"right\"";
    case CellAlignment::Centre:
      return " align=\"center\"";
    case CellAlignment::Start:
      break;
  }
  return {};
}

// A paragraph of the header: its texts joined by a middle dot.
void AppendLine(std::string& out, const ChannelListTable& table, std::string_view lead,
                const std::vector<std::string>& texts) {
  out += "<p";
  out += Direction(table);
  out += '>';
  AppendText(out, lead);
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += kSeparator;
    AppendText(out, texts[i]);
  }
  out += "</p>\n";
}

void AppendHeader(std::string& out, const ChannelListTable& table) {
  out += "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>";
  AppendText(out, table.title);
  out += "</title></head>\n<body>\n<h3";
  out += Direction(table);
  out += '>';
  AppendText(out, table.title);
  out += "</h3>\n";
  // The facts paragraph is written even when it is empty. The legend is written only when some
  // group has a name, with a lead such as "Favourite groups: ".
  AppendLine(out, table, {}, table.facts);
  if (!table.legend.empty()) AppendLine(out, table, table.legendTitle + ": ", table.legend);
}

void AppendColumnHeadings(std::string& out, const ChannelListTable& table) {
  // Separate cell borders: collapsed ones cost a paged layout of thousands
  // of rows several times the time.
  out += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">\n<thead><tr>";
  for (const std::string& heading : table.headings) {
    out += "<th";
    out += Direction(table);
    out += '>';
    AppendText(out, heading);
    out += "</th>";
  }
  out += "</tr></thead>\n<tbody>\n";
}

void AppendRow(std::string& out, const ChannelListTable& table, const ChannelListCells& cells) {
  out += "<tr>";
  // alignments is indexed with the same col as cells. Both are fixed arrays of kChannelListColumns
  // entries, so they stay in step.
  for (size_t col = 0; col < cells.size(); ++col) {
    out += "<td";
    out += Alignment(table.alignments[col]);
    out += Direction(table);
    out += '>';
    AppendText(out, cells[col]);
    out += "</td>";
  }
  out += "</tr>\n";
}

}  // namespace

std::string ChannelListHtml(const ChannelListTable& table) {
  std::string out;
  // An estimated size per row. For 1000 rows this reserves 1024 + 200000 bytes, so a large list
  // avoids repeated regrowth; the string still grows past that if needed.
  constexpr size_t kRowBytes = 200;
  out.reserve(1024 + table.rows.size() * kRowBytes);
  AppendHeader(out, table);
  AppendColumnHeadings(out, table);
  for (const ChannelListCells& row : table.rows) AppendRow(out, table, row);
  out += "</tbody></table>\n</body></html>\n";
  return out;
}

std::string ChannelListHtml(const UserData& d, bool isTv, std::span<const int> numbers,
                            const ChannelListHeader& header, const ChannelListWords& words) {
  return ChannelListHtml(MakeChannelListTable(d, isTv, numbers, header, words));
}

}  // namespace vantor
