/*
 * Builds a reference, the TV and radio lists of match keys, from a CSV table or from a user-data
 * file. ReadReferenceFile first tries the bytes as user data; if that fails and they contain no
 * zero byte, it reads them as CSV through ReadCsvReference, which runs ReadCsv and then
 * ReferenceFromCsv. A document gives both lists; a CSV gives only the TV list.
 */
#include "image/reference_list.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "image/document.h"
#include "image/name_charset.h"
#include "image/reader_texts.h"

namespace vantor {

int ParseUint16(std::string_view text) {
  unsigned value = 0;
  // Only the whole text counts. "12a" stops early and "70000" exceeds 0xFFFF, so both give -1, as
  // does empty text.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value > 0xFFFF)
    return -1;
  return int(value);
}

CoreText CsvHeaderError(const CsvTable& table) {
  if (table.Column(kCsvName)) return {};
  return CoreText(kCsvNoColumnText, {TextValue::Plain(std::string(kCsvName))});
}

CsvReferenceResult ReferenceFromCsv(const CsvTable& table) {
  CsvReferenceResult r;
  r.error = CsvHeaderError(table);
  if (!r.error.empty()) return r;
  const auto name = table.Column(kCsvName);
  const auto program = table.Column(kCsvProgramNumber);
  const auto satellite = table.Column(kCsvSatellite);
  const auto frequency = table.Column(kCsvFrequency);
  const auto polarity = table.Column(kCsvPolarity);
  r.list.present = true;
  // Matching by program needs all four columns; with any one missing, every row is matched by name
  // only.
  r.list.byProgram = program && satellite && frequency && polarity;
  r.list.entries.reserve(table.rows.size());
  for (size_t row = 0; row < table.rows.size(); ++row) {
    MatchKey k;
    // The cells are UTF-8; the image's names are compared as stored.
    k.name = NameOfUtf8(table.Cell(row, name)).bytes;
    k.tuned = false;
    if (r.list.byProgram) {
      const int pn = ParseUint16(table.Cell(row, program));
      const int mhz = ParseUint16(table.Cell(row, frequency));
      const std::string& pol = table.Cell(row, polarity);
      // A row whose program number, frequency or polarity does not read stays untuned and is
      // matched by name; the satellite is taken as it is.
      if (pn >= 0 && mhz >= 0 && (pol == "H" || pol == "V")) {
        k.satellite = NameOfUtf8(table.Cell(row, satellite)).bytes;
        k.programNumber = uint16_t(pn);
        k.frequency = uint16_t(mhz);
        k.horizontal = pol == "H";
        k.tuned = true;
      }
    }
    r.list.entries.push_back(std::move(k));
  }
  r.ok = true;
  return r;
}

Reference ReferenceFromDocument(const UserData& d) {
  Reference ref;
  // A document's lists always carry program data; a list counts as present only when it has
  // entries.
  for (bool isTv : {true, false}) {
    ReferenceList& list = ref.List(isTv);
    list.entries = ListMatchKeys(d, isTv);
    list.present = !list.entries.empty();
    list.byProgram = true;
  }
  return ref;
}

CsvFileResult ReadCsvReference(std::string_view text) {
  CsvFileResult r;
  CsvReadResult csv = ReadCsv(text);
  if (!csv.ok) {
    r.error = csv.error;
    return r;
  }
  CsvReferenceResult list = ReferenceFromCsv(csv.table);
  if (!list.ok) {
    r.error = list.error;
    return r;
  }
  r.ok = true;
  r.list = std::move(list.list);
  r.table = std::move(csv.table);
  return r;
}

ReferenceFileResult ReadReferenceFile(std::span<const uint8_t> bytes) {
  ReferenceFileResult r;
  auto d = std::make_unique<UserData>();
  const LoadResult load = LoadFileImage(*d, OverlayFileBytes(ImageBuffer(0), bytes), d->EditDate);
  if (load == LoadResult::Ok) {
    r.ok = r.isDocument = true;
    r.reference = ReferenceFromDocument(*d);
    return r;
  }
  // A zero byte marks the file as binary, so the load failure is reported instead of parsing the
  // file as CSV.
  if (std::find(bytes.begin(), bytes.end(), uint8_t(0)) != bytes.end()) {
    r.error = LoadResultText(load);
    return r;
  }
  CsvFileResult csv =
      ReadCsvReference(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!csv.ok) {
    r.error = csv.error;
    return r;
  }
  r.ok = true;
  // A CSV fills only the TV list; the radio list stays not present and is left as it is.
  r.reference.tv = std::move(csv.list);
  r.table = std::move(csv.table);
  return r;
}

}  // namespace vantor
