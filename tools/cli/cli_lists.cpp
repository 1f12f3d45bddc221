// Verbs across lists and receivers: apply-order, import, diff and
// import-transponders. Each loads IN as Open does, runs the core's named
// edit and saves OUT as convert does; a refused operation writes nothing.

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli_common.h"
#include "image/csv_reader.h"
#include "image/document.h"
#include "image/reference_list.h"
#include "session/edits/named_edits.h"
#include "session/exchange/apply_order.h"
#include "session/exchange/csv_import.h"
#include "session/exchange/image_diff.h"
#include "session/exchange/satellites_xml.h"

namespace vantor::cli {

namespace {

// Views the file's bytes as characters without copying them. The view borrows `file.bytes`, so it
// is valid only while that FileResult lives. Each caller keeps its FileResult in a local that
// outlives the parse.
std::string_view Text(const FileResult& file) {
  return {reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()};
}

// Why the document's satellite cannot take the transponders; said only here.
constexpr CorePattern kNoSatelliteNamed{"CliTexts", "no satellite is named \"%1\""};
// Used for the refusal when FindSatellite returns a negative value other than -1. %1 is filled
// with the --satellite name.
constexpr CorePattern kTwoSatellitesNamed{"CliTexts", "two satellites are named \"%1\""};

// Reporting step for apply-order. It prints only the outcome's summary lines and always reports
// success; EditDocument calls it with the outcome.
int PrintSummary(const EditOutcome& done) {
  PrintLines(done.summary);
  return kExitOk;
}

// Reporting step for import. It prints the outcome's per-item lines first and its summary after
// them, then reports success.
int PrintLinesAndSummary(const EditOutcome& done) {
  PrintLines(done.lines);
  PrintLines(done.summary);
  return kExitOk;
}

}  // namespace

// Options are taken out first. Once they are gone, exactly IN, REF and OUT must remain as
// args[0..2]. REF, and the optional radio CSV, are read and parsed before IN is opened, so a bad
// reference file stops the run before anything is written.
int RunApplyOrder(Args args) {
  int exitCode = kExitOk;
  // EditDateOption comes back empty on a usage error and leaves that error's exit code in
  // `exitCode`.
  auto date = EditDateOption(args, exitCode);
  if (!date) return exitCode;
  bool missing = false;
  // `missing` is set when the option is present but has no value. An absent option leaves
  // `radioRef` empty.
  auto radioRef = TakeOption(args, "--radio-ref", missing);
  if (missing) return UsageError("--radio-ref needs a CSV file");
  auto unmatchedText = TakeOption(args, "--unmatched", missing);
  // Only "keep" and "delete" are accepted. Leaving the option out is allowed and falls through to
  // Keep below.
  if (missing || (unmatchedText && *unmatchedText != "keep" && *unmatchedText != "delete"))
    return UsageError("--unmatched needs keep or delete");
  const UnmatchedChannels unmatched = unmatchedText && *unmatchedText == "delete"
                                          ? UnmatchedChannels::Delete
                                          : UnmatchedChannels::Keep;
  // The positional count is checked after all options have been taken, so option order on the
  // command line does not matter.
  if (args.size() != 3) return UsageError("apply-order takes IN, REF and OUT");

  const FileResult refFile = ReadFile(args[1]);
  if (!refFile.ok) return Failure(refFile.error);
  // `ref` is not const because a radio CSV may replace its radio list below.
  ReferenceFileResult ref = ReadReferenceFile(refFile.bytes);
  if (!ref.ok) return Failure(args[1] + ": " + ref.error.English() + "; nothing written");
  // With --radio-ref, the CSV's list replaces whatever radio list REF itself supplied. The TV list
  // from REF stays.
  if (radioRef) {
    const FileResult radioFile = ReadFile(*radioRef);
    if (!radioFile.ok) return Failure(radioFile.error);
    CsvFileResult radio = ReadCsvReference(Text(radioFile));
    if (!radio.ok) return Failure(*radioRef + ": " + radio.error.English() + "; nothing written");
    ref.reference.radio = std::move(radio.list);
  }
  // The edit lambda captures `ref` and `unmatched` by reference. This holds because EditDocument
  // runs it before this function returns. OUT is args[2].
  return EditDocument(
      args, *date, [&](UserData& d) { return ApplyOrderEdit(d, ref.reference, unmatched); },
      PrintSummary, &args[2]);
}

int RunImport(Args args) {
  int exitCode = kExitOk;
  auto date = EditDateOption(args, exitCode);
  if (!date) return exitCode;
  // TV is the default list; --radio switches the import to the radio list.
  const bool isTv = !TakeFlag(args, "--radio");
  if (args.size() != 3) return UsageError("import takes IN, CSV and OUT");
  const FileResult csvFile = ReadFile(args[1]);
  if (!csvFile.ok) return Failure(csvFile.error);
  // The CSV is parsed before IN is opened, so a malformed CSV fails with "nothing written".
  const CsvReadResult csv = ReadCsv(Text(csvFile));
  if (!csv.ok) return Failure(args[1] + ": " + csv.error.English() + "; nothing written");
  return EditDocument(
      args, *date, [&](UserData& d) { return CsvImportEdit(d, csv.table, isTv); },
      PrintLinesAndSummary, &args[2], args[1] + ": ");
}

// Compares two documents and saves nothing. Both are opened with today's date as the edit date.
// Each DiffLine is printed in English on its own line, and the whole text is written in one go.
int RunDiff(Args args) {
  if (args.size() != 2) return UsageError("diff takes A and B");
  const auto a = OpenDocument(args[0], EditDateToday());
  // An open failure returns kExitUsage, not kExitFailure, so callers can tell it apart from
  // "differences found".
  if (!a) return kExitUsage;
  const auto b = OpenDocument(args[1], EditDateToday());
  if (!b) return kExitUsage;
  const std::vector<DiffLine> lines = DiffDocuments(a->Data(), b->Data());
  std::string out;
  for (const DiffLine& l : lines) out += l.text.English() + "\n";
  std::cout << out;
  // The exit status says whether any difference exists. Two equal documents print nothing and
  // return kExitOk; one changed channel prints its line and returns kExitFailure.
  return lines.empty() ? kExitOk : kExitFailure;
}

int RunImportTransponders(Args args) {
  int exitCode = kExitOk;
  auto date = EditDateOption(args, exitCode);
  if (!date) return exitCode;
  bool missing = false;
  // --satellite names the satellite inside IN, while --sat below names a <sat> element of the XML.
  // Both are required.
  auto satellite = TakeOption(args, "--satellite", missing);
  if (!satellite) return UsageError("--satellite needs the document's satellite name");
  auto sat = TakeOption(args, "--sat", missing);
  if (!sat) return UsageError("--sat needs the name of a <sat> of the XML file");
  // Passed on to TransponderImportEdit as its last argument.
  const bool updateSr = TakeFlag(args, "--update-sr");
  if (args.size() != 3) return UsageError("import-transponders takes IN, XML and OUT");

  const FileResult xmlFile = ReadFile(args[1]);
  if (!xmlFile.ok) return Failure(xmlFile.error);
  const SatellitesXmlResult xml = ReadSatellitesXml(Text(xmlFile));
  if (!xml.ok) return Failure(args[1] + ": " + xml.error.English() + "; nothing written");
  // Find returns null when no <sat> has that name. `from` points into `xml`, which lives until
  // EditDocument returns.
  const XmlSatellite* from = xml.Find(*sat);
  if (!from) return Failure(args[1] + " has no <sat> named \"" + *sat + "\"; nothing written");
  return EditDocument(
      args, *date,
      [&](UserData& d) {
        // The satellite is looked up inside the edit, on the loaded working image. A negative
        // result becomes a refusal, and per this file's header a refusal writes nothing. -1 picks
        // the "no satellite" text; any other negative picks the "two satellites" text.
        const int s = FindSatellite(d.WorkingImage, *satellite);
        if (s < 0)
          return EditOutcome::Refuse(CoreText(s == -1 ? kNoSatelliteNamed : kTwoSatellitesNamed,
                                              {TextValue::Plain(*satellite)}));
        return TransponderImportEdit(d, s, *from, updateSr);
      },
      [](const EditOutcome& imported) {
        PrintLines(imported.lines);
        if (!imported.changed) return Failure("no transponder added or updated; nothing written");
        return kExitOk;
      },
      &args[2]);
}

}  // namespace vantor::cli
