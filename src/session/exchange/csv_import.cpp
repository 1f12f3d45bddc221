/*
 * Applies names, lock, skip and favourite groups from a CSV table to the channels of the TV or
 * radio list. ImportFromCsv reads the table as a reference list and pairs its rows with the list's
 * channels. Then, row by row, it parses the flag and group cells, stores the trimmed name in the
 * image's character set and writes the fields into the record. A record counts as changed only
 * when its imported fields differ afterwards. Problems become lines in the result rather than
 * stopping the import; only an unreadable reference table or no match at all refuses it.
 */
#include "session/exchange/csv_import.h"

#include <array>
#include <optional>

#include "image/channel_matching.h"
#include "image/image_fields.h"
#include "image/image_version.h"
#include "image/name_charset.h"
#include "image/name_text.h"
#include "image/order_lists.h"
#include "image/reference_list.h"
#include "session/exchange/tool_texts.h"

namespace vantor {

namespace {

// The bytes a channel name occupies in the image; longer names are cut to this.
constexpr size_t kStoredNameLength = 13;

// Y or N in any case; nullopt for anything else.
std::optional<bool> ParseYesNo(std::string_view text) {
  if (text == "Y" || text == "y") return true;
  if (text == "N" || text == "n") return false;
  return std::nullopt;
}

// Groups 1..6 separated by ';' ("1;4"); nullopt for anything else.
std::optional<std::array<bool, 7>> ParseGroups(std::string_view text) {
  // Index 0 is unused, so group g is groups[g]. "1;4" sets 1, removes "1;" and then sets 4. A
  // repeated group sets the same entry again. An empty part, as in "1;;4" or a trailing ';', fails
  // the size check.
  std::array<bool, 7> groups{};
  while (true) {
    const size_t semicolon = text.find(';');
    const std::string_view group = TrimSpaces(text.substr(0, semicolon));
    if (group.size() != 1 || group[0] < '1' || group[0] > '6') return std::nullopt;
    groups[size_t(group[0] - '0')] = true;
    if (semicolon == std::string_view::npos) return groups;
    text.remove_prefix(semicolon + 1);
  }
}

// The fields one row gives its channel; nullopt leaves a field alone.
struct RowValues {
  // Each is set only from a non-empty cell, so an absent value leaves the record's field as it is.
  std::optional<std::string> name;
  std::optional<bool> lock;
  std::optional<bool> skip;
  std::optional<std::array<bool, 7>> groups;
};

// The fields an import may change, to tell whether a record changed.
struct ImportedFields {
  std::string name;
  bool lock;
  bool skip;
  std::array<bool, 7> groups;
  bool operator==(const ImportedFields&) const = default;
};

ImportedFields ImportedFieldsOf(const ImageBuffer& img, int c) {
  // Reads all six groups whatever the variant. The import writes only up to groupCount, so groups
  // above it stay equal and never count as a change.
  ImportedFields f{ChannelName(img, c), ChannelLock(img, c), ChannelSkip(img, c), {}};
  for (int g = 1; g <= 6; ++g) f.groups[size_t(g)] = ChannelFavourite(img, c, g);
  return f;
}

// The name a row's (trimmed) cell stores: a character the image cannot
// hold becomes '?' and a name longer than the image holds is cut, each told
// on a line about the row's file line.
std::string StoredRowName(std::string_view cell, int line, std::vector<CoreText>& lines) {
  // Each character the image cannot hold gives its own line with the file line.
  StoredName stored = NameOfUtf8(cell);
  for (const std::string& character : stored.unstorable)
    lines.push_back(
        CoreText(kCsvUnstorableText, {TextValue::Number(line), TextValue::Plain(character)}));
  // The cut is by bytes: a 15-byte name keeps its first 13. The line shows the cell and the kept
  // bytes read back as UTF-8.
  if (stored.bytes.size() > kStoredNameLength) {
    stored.bytes.resize(kStoredNameLength);
    lines.push_back(
        CoreText(kCsvNameCutText, {TextValue::Number(line), TextValue::Plain(std::string(cell)),
                                   TextValue::Plain(Utf8OfName(stored.bytes))}));
  }
  return std::move(stored.bytes);
}

}  // namespace

CoreText CsvImportResult::Summary() const {
  // The singular text is chosen only for exactly one change; zero uses the plural form.
  return CoreText(changed == 1 ? kCsvChangedOneText : kCsvChangedText, {TextValue::Count(changed)});
}

CsvImportResult ImportFromCsv(UserData& d, const CsvTable& table, bool isTv) {
  CsvImportResult result;
  // The CSV must first read as a reference list. Otherwise its error becomes the refusal and
  // nothing is touched.
  const CsvReferenceResult ref = ReferenceFromCsv(table);
  if (!ref.ok) {
    result.message = ref.error;
    return result;
  }
  // Maps a position in the list to its channel record; the pairing below works in list positions.
  const std::vector<uint16_t> records = ListedRecords(d, isTv);
  const Pairing p = PairChannels(ListMatchKeys(d, isTv), ref.list.entries, ref.list.byProgram);
  // With no row paired, the import refuses before any write, so the image stays as it was.
  if (p.Matched() == 0) {
    result.message = CoreText(kCsvNoRowMatches);
    return result;
  }
  result.matched = p.Matched();

  const auto nameColumn = table.Column(kCsvName);
  const auto lockColumn = table.Column("lock");
  const auto skipColumn = table.Column("skip");
  const auto favColumn = table.Column("favourites");
  const int groupCount = HasSixFavourites(d.Variant) ? 6 : 3;
  bool groupsIgnored = false;
  ImageBuffer& img = d.WorkingImage;

  for (size_t row = 0; row < table.rows.size(); ++row) {
    const TextValue rowNumber = TextValue::Number(int64_t(row + 1));
    // The list position paired with this row, negative when none.
    const int c = p.channelOf[row];
    if (c < 0) {
      std::string tuning;
      // Builds the tuning shown in the line, such as " 11954 H 28008", leaving out empty cells.
      for (std::string_view column : {kCsvFrequency, kCsvPolarity, kCsvProgramNumber}) {
        const std::string& cell = table.Cell(row, table.Column(column));
        if (!cell.empty()) tuning += " " + cell;
      }
      result.lines.push_back(
          CoreText(kCsvNoChannelText, {rowNumber, TextValue::Plain(table.Cell(row, nameColumn)),
                                       TextValue::Plain(std::move(tuning))}));
      continue;
    }
    RowValues v;
    bool valid = true;
    // Sets out only for a non-empty cell. An unparseable value is listed and marks the row
    // invalid, but checking goes on, so every bad cell of the row is reported.
    auto flag = [&](std::optional<size_t> column, const char* field, std::optional<bool>& out) {
      const std::string& cell = table.Cell(row, column);
      if (cell.empty()) return;
      out = ParseYesNo(cell);
      if (!out) {
        result.lines.push_back(CoreText(
            kCsvInvalidText, {rowNumber, TextValue::Plain(field), TextValue::Plain(cell)}));
        valid = false;
      }
    };
    flag(lockColumn, "lock", v.lock);
    flag(skipColumn, "skip", v.skip);
    if (const std::string& cell = table.Cell(row, favColumn); !cell.empty()) {
      v.groups = ParseGroups(cell);
      if (!v.groups) {
        result.lines.push_back(CoreText(
            kCsvInvalidText, {rowNumber, TextValue::Plain("favourites"), TextValue::Plain(cell)}));
        valid = false;
      } else {
        // Notes whether any row asked for a group the variant lacks. "2;5" on a three-group
        // version sets it. The warning is given once, after all rows.
        for (int g = groupCount + 1; g <= 6; ++g) groupsIgnored |= (*v.groups)[size_t(g)];
      }
    }
    // A row with any invalid value is skipped as a whole, name included, so it never applies in
    // part.
    if (!valid) continue;
    // Name warnings cite the file line from LineOf, while the other lines cite the row number.
    if (const std::string_view name = TrimSpaces(table.Cell(row, nameColumn)); !name.empty())
      v.name = StoredRowName(name, int(table.LineOf(row)), result.lines);

    const int record = records[size_t(c)];
    // Snapshot before writing, compared after all fields are set.
    const ImportedFields before = ImportedFieldsOf(img, record);
    if (v.name) SetChannelName(img, record, *v.name);
    if (v.lock) SetChannelLock(img, record, *v.lock);
    if (v.skip) SetChannelSkip(img, record, *v.skip);
    if (v.groups)
      for (int g = 1; g <= groupCount; ++g)
        SetChannelFavourite(img, record, g, (*v.groups)[size_t(g)]);
    // A row whose values equal the current ones, such as lock Y on a locked channel, does not
    // count as a change.
    if (ImportedFieldsOf(img, record) != before) ++result.changed;
  }
  if (groupsIgnored)
    result.lines.push_back(
        CoreText(kCsvGroupsIgnoredText, {TextValue::Plain(VersionName(d.Variant.ImageVersion))}));
  // Success even when every paired row was invalid or changed nothing; the lines and the count
  // tell the caller.
  result.ok = true;
  return result;
}

}  // namespace vantor
