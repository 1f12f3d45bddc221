// The window's commands across lists: File > "Apply Order From..." and
// "Import From CSV...". Each reads its file through the Ui's open dialog,
// runs the core's named edit through the window's one edit path (one undo
// step) and shows what it did.

#include <QFile>
#include <optional>
#include <span>

#include "image/csv_reader.h"
#include "image/reference_list.h"
#include "mainwindow/tform1.h"
#include "mainwindow/widget_factory.h"
#include "session/apply_order.h"
#include "session/csv_import.h"

namespace vantor {

namespace {

// The most unmatched names a summary lists; the rest are counted.
constexpr size_t kListedNames = 20;

// Reads the whole file into memory. On an open failure it fills error with Qt's reason and returns
// nothing, so the callers can show the path and that reason together.
std::optional<QByteArray> ReadWholeFile(const QString& path, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = file.errorString();
    return std::nullopt;
  }
  return file.readAll();
}

// Views the array's bytes as unsigned without copying them, so the span is good only while the
// QByteArray lives; in the callers that is the whole handler.
std::span<const uint8_t> Bytes(const QByteArray& bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.data()), size_t(bytes.size())};
}

// Builds one line per list, for example "TV not in the reference: A, B". An empty result means
// that list had no unmatched names, and the caller then leaves it out. With 25 names, the first 20
// are listed, each trimmed, followed by " and 5 more".
QString UnmatchedNames(const ListOrderSummary& s) {
  if (s.unmatchedNames.empty()) return {};
  QStringList names;
  for (size_t i = 0; i < s.unmatchedNames.size() && i < kListedNames; ++i)
    names << QString::fromStdString(s.unmatchedNames[i]).trimmed();
  QString text = QString(s.isTv ? "TV" : "Radio") + " not in the reference: " + names.join(", ");
  if (s.unmatchedNames.size() > kListedNames)
    text += QString(" and %1 more").arg(s.unmatchedNames.size() - kListedNames);
  return text;
}

}  // namespace

void TForm1::CreateListFileItems(QMenu* file) {
  ApplyOrderFrom1 = AddItem(file, "ApplyOrderFrom1", "Apply Order From...");
  ImportFromCsv1 = AddItem(file, "ImportFromCsv1", "Import From CSV...");
  connect(ApplyOrderFrom1, &QAction::triggered, this, &TForm1::ApplyOrderFromClick);
  connect(ImportFromCsv1, &QAction::triggered, this, &TForm1::ImportFromCsvClick);
}

void TForm1::ApplyOrderFromClick() {
  // Every file command here does nothing without an open document.
  if (!documentOpen_) return;
  const std::optional<QString> path =
      ui_.OpenFileName("Channel lists (*.bin *.csv);;User data (*.bin);;CSV files (*.csv)");
  if (!path) return;
  QString error;
  const std::optional<QByteArray> bytes = ReadWholeFile(*path, error);
  if (!bytes) return ui_.ShowError(kProgramTitle, "Cannot read " + *path, error);
  const ReferenceFileResult ref = ReadReferenceFile(Bytes(*bytes));
  if (!ref.ok) return ui_.ShowError(kProgramTitle, QString::fromStdString(ref.error), *path);
  ApplyOrderResult result;
  // The reference is applied as one named undo step, and unmatched channels are kept. The lambda's
  // result.ok tells Edit whether the change stands.
  if (!Edit("Apply Order", [&](UserData& d) {
        result = ApplyOrder(d, ref.reference, UnmatchedChannels::Keep);
        return result.ok;
      })) {
    // Edit can return false while result.ok holds; then the handler returns without any message.
    if (!result.ok)
      ui_.ShowError(kProgramTitle, QString::fromStdString(result.message),
                    "The lists are as they were.");
    return;
  }
  // Each list's summary becomes one line. The status bar gets them joined by "; ", and the message
  // box gets one per line, with the unmatched-name lines after a blank line.
  QStringList lines, names;
  for (const ListOrderSummary& s : result.lists) {
    lines << QString::fromStdString(s.Text());
    if (const QString n = UnmatchedNames(s); !n.isEmpty()) names << n;
  }
  ShowStatus(lines.join("; "));
  if (names.isEmpty())
    ui_.ShowMessage(kProgramTitle, lines.join("\n"));
  else
    ui_.ShowMessage(kProgramTitle, lines.join("\n") + "\n\n" + names.join("\n"));
}

void TForm1::ImportFromCsvClick() {
  if (!documentOpen_) return;
  const std::optional<QString> path = ui_.OpenFileName("CSV files (*.csv)");
  if (!path) return;
  QString error;
  const std::optional<QByteArray> bytes = ReadWholeFile(*path, error);
  if (!bytes) return ui_.ShowError(kProgramTitle, "Cannot read " + *path, error);
  // The CSV reader takes the bytes as text, with no conversion from the file's encoding.
  const CsvReadResult csv = ReadCsv(std::string_view(bytes->data(), size_t(bytes->size())));
  if (!csv.ok) return ui_.ShowError(kProgramTitle, QString::fromStdString(csv.error), *path);
  // The rows go to the TV list, as vantor-cli import's without --radio.
  const bool isTv = true;
  CsvImportResult result;
  // The edit's changed flag and result.ok are used separately. A failure always shows an error. A
  // run that succeeded but changed nothing still shows the per-row lines and the summary, but
  // leaves the status bar as it was.
  const bool changed = Edit("Import From CSV", [&](UserData& d) {
    result = ImportFromCsv(d, csv.table, isTv);
    return result.ok;
  });
  if (!result.ok)
    return ui_.ShowError(kProgramTitle, QString::fromStdString(result.message),
                         "The channels are as they were.");
  QStringList lines;
  for (const std::string& line : result.lines) lines << QString::fromStdString(line);
  const QString summary = QString::fromStdString(result.Summary());
  if (changed) ShowStatus(summary);
  lines << summary;
  ui_.ShowMessage(kProgramTitle, lines.join("\n"));
}

}  // namespace vantor
