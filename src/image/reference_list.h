#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "image/channel_matching.h"
#include "image/csv_reader.h"
#include "image/user_data.h"

namespace vantor {

// The entries of one list of a reference in the reference's order.
// `present` is false for a list that has no reference (it is left as it is).
struct ReferenceList {
  bool present = false;
  bool byProgram = false;  // the entries carry what rule 1 needs
  std::vector<MatchKey> entries;
};

// A reference's TV and radio lists.
struct Reference {
  ReferenceList tv;
  ReferenceList radio;

  const ReferenceList& List(bool isTv) const { return isTv ? tv : radio; }
  ReferenceList& List(bool isTv) { return isTv ? tv : radio; }
};

// The columns a CSV reference is read by, as `vantor-cli export` names them.
inline constexpr std::string_view kCsvName = "name";
inline constexpr std::string_view kCsvProgramNumber = "program_number";
inline constexpr std::string_view kCsvSatellite = "satellite";
inline constexpr std::string_view kCsvFrequency = "frequency";
inline constexpr std::string_view kCsvPolarity = "polarity";

// A CSV reference list: one entry per data row, in file order. Refused
// (false, with `error` naming the column) without a `name` column. Rule 1
// is used only when all four of its columns are there; a row whose
// frequency, polarity or program number does not read is matched by name
// only. Names and satellites are turned into the image's character set, as
// an import would store them.
// Why `table` cannot name channels (it has no `name` column), empty when it
// can: checked before anything is asked about the file.
CoreText CsvHeaderError(const CsvTable& table);

struct CsvReferenceResult {
  bool ok = false;
  CoreText error;
  ReferenceList list;
};
CsvReferenceResult ReferenceFromCsv(const CsvTable& table);

// The TV and radio lists of a document as a reference; an empty list has
// none.
Reference ReferenceFromDocument(const UserData& d);

// An unsigned decimal number of at most 65535, or -1.
int ParseUint16(std::string_view text);

// A reference file: user data of any version (recognised by its content as
// Open recognises it) gives both lists, anything else is read as a CSV
// reference for the TV list. Text that is no CSV reference is refused with
// the reason; a file that looks binary and is no user data with the load
// message ("User data Unknown!").
struct ReferenceFileResult {
  bool ok = false;
  bool isDocument = false;
  CoreText error;
  Reference reference;
  CsvTable table;  // the CSV's cells, for a CSV reference
};
ReferenceFileResult ReadReferenceFile(std::span<const uint8_t> bytes);

// A CSV's text read as a CSV reference list.
struct CsvFileResult {
  bool ok = false;
  CoreText error;
  ReferenceList list;
  CsvTable table;
};
CsvFileResult ReadCsvReference(std::string_view text);

}  // namespace vantor
