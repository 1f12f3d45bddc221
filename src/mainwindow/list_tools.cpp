#include "mainwindow/list_tools.h"

#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <optional>
#include <span>

#include "dialogs/choice_dialog.h"
#include "dialogs/compare_dialog.h"
#include "dialogs/lines_dialog.h"
#include "dialogs/shown_core_texts.h"
#include "image/csv_reader.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/reference_list.h"
#include "mainwindow/edit_date.h"
#include "mainwindow/remembered_settings.h"
#include "session/edits/named_edits.h"
#include "session/exchange/apply_order.h"
#include "session/exchange/csv_import.h"
#include "session/exchange/image_diff.h"
#include "session/exchange/satellite_names.h"
#include "session/exchange/satellites_xml.h"

namespace vantor {

namespace {

// The most unmatched names a summary lists; the rest are counted.
constexpr size_t kListedNames = 20;

// The open dialogs' filters, as the Ui writes them; their descriptions are
// translated, their patterns are not.
QString CsvFilter() {
  return ListTools::tr("CSV files") + QStringLiteral(" (*.csv)|*.csv");
}
QString UserDataFilter() {
  return ListTools::tr("User data") + QStringLiteral(" (*.bin)|*.bin");
}
QString ReferenceFilter() {
  return ListTools::tr("Channel lists") + QStringLiteral(" (*.bin *.csv)|*.bin *.csv|") +
         UserDataFilter() + '|' + CsvFilter();
}
QString SatelliteListFilter() {
  return ListTools::tr("Satellite lists") + QStringLiteral(" (*.xml)|*.xml");
}

std::optional<QByteArray> ReadWholeFile(const QString& path, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = file.errorString();
    return std::nullopt;
  }
  return file.readAll();
}

// A file the user chose, read whole.
struct ChosenFile {
  QString path;
  QByteArray bytes;
};

// Asks for a file of `filter` and reads it; nothing after a cancel or a
// file that cannot be read (which is said).
std::optional<ChosenFile> AskAndReadFile(Ui& ui, const QString& filter) {
  const std::optional<QString> path = ui.OpenFileName(filter, RememberedFolder());
  if (!path) return std::nullopt;
  QString error;
  std::optional<QByteArray> bytes = ReadWholeFile(*path, error);
  if (!bytes) {
    ui.ShowError(kProgramTitle, ListTools::tr("Cannot read %1").arg(*path), error);
    return std::nullopt;
  }
  return ChosenFile{*path, std::move(*bytes)};
}

// What becomes of the channels a reference lacks. Keeping them is the
// first choice, so that a hurried OK loses nothing.
std::optional<UnmatchedChannels> AskUnmatchedRule(QWidget* parent, Ui& ui) {
  ChoiceDialog ask(parent, "ApplyOrderChoice", ListTools::tr("Apply Order From"));
  const std::optional<Choice> unmatched = ask.Ask(
      ui, ListTools::tr("Channels that are not in the reference:"),
      {ListTools::tr("Keep them after the matched channels"), ListTools::tr("Delete them")});
  if (!unmatched) return std::nullopt;
  return unmatched->item == 1 ? UnmatchedChannels::Delete : UnmatchedChannels::Keep;
}

// Which list the rows of a CSV name: the TV list first, as vantor-cli
// import's without --radio.
std::optional<bool> AskCsvList(QWidget* parent, Ui& ui) {
  ChoiceDialog ask(parent, "ImportCsvChoice", ListTools::tr("Import From CSV"));
  const std::optional<Choice> list =
      ask.Ask(ui, ListTools::tr("The rows of the CSV name channels of:"),
              {ListTools::tr("The TV list"), ListTools::tr("The radio list")});
  if (!list) return std::nullopt;
  return list->item == 0;
}

std::span<const uint8_t> Bytes(const QByteArray& bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.data()), size_t(bytes.size())};
}

// The first kListedNames of `names` (as stored), and how many more there
// are.
QString NameList(const std::vector<std::string>& names) {
  QStringList shown;
  for (size_t i = 0; i < names.size() && i < kListedNames; ++i)
    shown << ShownText(names[i]).trimmed();
  QString text = shown.join(QStringLiteral(", "));
  if (names.size() > kListedNames)
    text += ListTools::tr(" and %1 more").arg(names.size() - kListedNames);
  return text;
}

// The lines below the summary of one list: its channels the reference
// lacks, and the reference's rows that found no channel.
QStringList UnmatchedLines(const ListOrderSummary& s) {
  QStringList lines;
  if (!s.unmatchedNames.empty()) {
    const QString line = s.isTv ? (s.deleted ? ListTools::tr("TV deleted: %1")
                                             : ListTools::tr("TV not in the reference: %1"))
                                : (s.deleted ? ListTools::tr("Radio deleted: %1")
                                             : ListTools::tr("Radio not in the reference: %1"));
    lines << line.arg(NameList(s.unmatchedNames));
  }
  if (!s.unusedEntries.empty())
    lines << (s.isTv ? ListTools::tr("TV reference rows that matched no channel: %1")
                     : ListTools::tr("Radio reference rows that matched no channel: %1"))
                 .arg(NameList(s.unusedEntries));
  return lines;
}

}  // namespace

ListTools::ListTools(const DocumentSession& session, DialogHost& editPath, ListToolsHost& host,
                     QWidget* window)
    : QObject(window),
      session_(session),
      editPath_(editPath),
      host_(host),
      ui_(editPath.Asker()),
      window_(window) {}

// Ask for a reference file, read it (core), ask what becomes of the
// channels it lacks, run the named edit (core), show what it did.
void ListTools::ApplyOrderFromFile() {
  if (!session_.IsOpen()) return;
  const std::optional<ChosenFile> file = AskAndReadFile(ui_, ReferenceFilter());
  if (!file) return;
  const ReferenceFileResult ref = ReadReferenceFile(Bytes(file->bytes));
  if (!ref.ok) return ui_.ShowError(kProgramTitle, ShownText(ref.error), file->path);
  const std::optional<UnmatchedChannels> rule = AskUnmatchedRule(window_, ui_);
  if (!rule) return;
  ApplyOrderResult result;
  const EditOutcome applied =
      editPath_.Edit([&](UserData& d) { return ApplyOrderEdit(d, ref.reference, *rule, &result); });
  if (applied.changed) ShowApplyOrderSummary(applied, result);
}

// The lists' summaries in the status bar and a box, with the channels and
// reference rows that found no partner below them.
void ListTools::ShowApplyOrderSummary(const EditOutcome& applied, const ApplyOrderResult& result) {
  const QStringList lines = ShownTexts(applied.summary);
  QStringList names;
  for (const ListOrderSummary& s : result.lists) names << UnmatchedLines(s);
  host_.ShowStatus(lines.join("; "));
  if (names.isEmpty())
    ui_.ShowMessage(kProgramTitle, lines.join("\n"));
  else
    ui_.ShowMessage(kProgramTitle, lines.join("\n") + "\n\n" + names.join("\n"));
}

// Ask for a CSV, read it (core), check its header, ask which list its rows
// name, run the named edit (core), show its lines and summary.
void ListTools::ImportFromCsvFile() {
  if (!session_.IsOpen()) return;
  const std::optional<ChosenFile> file = AskAndReadFile(ui_, CsvFilter());
  if (!file) return;
  const CsvReadResult csv =
      ReadCsv(std::string_view(file->bytes.data(), size_t(file->bytes.size())));
  if (!csv.ok) return ui_.ShowError(kProgramTitle, ShownText(csv.error), file->path);
  // A file that cannot name channels is refused before the user is asked
  // which list it names.
  if (const CoreText error = CsvHeaderError(csv.table); !error.empty())
    return ui_.ShowError(kProgramTitle, ShownText(error), file->path);
  const std::optional<bool> isTv = AskCsvList(window_, ui_);
  if (!isTv) return;
  const EditOutcome imported =
      editPath_.Edit([&](UserData& d) { return CsvImportEdit(d, csv.table, *isTv); });
  if (imported.Refused()) return;
  const QStringList summary = ShownTexts(imported.summary);
  if (imported.changed) host_.ShowStatus(summary.join("; "));
  ui_.ShowMessage(kProgramTitle, (ShownTexts(imported.lines) + summary).join("\n"));
}

// What the chosen file (B) has against the open document (A), as vantor-cli
// diff A B lists it.
void ListTools::CompareWithFile() {
  if (!session_.IsOpen()) return;
  const std::optional<QString> path = ui_.OpenFileName(UserDataFilter(), RememberedFolder());
  if (!path) return;
  DocumentSession other;
  const SessionResult opened = other.OpenFile(path->toStdString(), TodayEditDate(ui_));
  if (!opened.ok)
    return ui_.ShowError(kProgramTitle, ShownText(opened.message),
                         ShownText(opened.RefusalDetail()));
  const std::vector<DiffLine> lines = DiffDocuments(session_.Data(), other.Data());
  if (!compare_) compare_ = new CompareDialog(window_);
  compare_->ShowDifferences(ui_, lines, QFileInfo(*path).fileName(),
                            [this](const ListedChannel& ch) { host_.ShowListedChannel(ch); });
}

void ListTools::ImportTranspondersFromFile() {
  if (!session_.IsOpen()) return;
  const UserData& data = session_.Data();
  const int satellite = AntennaSatellite(data.WorkingImage, host_.SharedSelection().CurrentAntenna);
  if (satellite >= layout::kSatelliteCount)
    return ui_.ShowError(kProgramTitle, tr("The current antenna has no satellite."),
                         tr("Choose an antenna with a satellite on the first page."));
  const QString satelliteName = ShownText(SatelliteName(data.WorkingImage, satellite)).trimmed();
  const std::optional<ChosenFile> file = AskAndReadFile(ui_, SatelliteListFilter());
  if (!file) return;
  const SatellitesXmlResult xml =
      ReadSatellitesXml(std::string_view(file->bytes.data(), size_t(file->bytes.size())));
  if (!xml.ok) return ui_.ShowError(kProgramTitle, ShownText(xml.error), file->path);
  if (xml.satellites.empty())
    return ui_.ShowError(kProgramTitle, tr("The file has no <sat>."), file->path);
  // The <sat>s by name, starting on the one whose name is nearest the
  // satellite's; typing finds the others.
  std::vector<std::string> satNames;
  for (const XmlSatellite& sat : xml.satellites) satNames.push_back(sat.name);
  const std::vector<size_t> order = OrderByName(satNames);
  std::vector<std::string> sorted;
  QStringList names;
  for (size_t i : order) {
    sorted.push_back(satNames[i]);
    names << QString::fromStdString(satNames[i]);
  }
  const int start = int(BestNameMatch(satelliteName.toStdString(), sorted));
  ChoiceDialog ask(window_, "ImportTranspondersChoice", tr("Import Transponders"));
  const std::optional<Choice> chosen =
      ask.Ask(ui_, tr("Transponders for satellite %1 from:").arg(satelliteName), names,
              tr("Update symbol rates"), start, true);
  if (!chosen) return;
  const XmlSatellite& from = xml.satellites[order[size_t(chosen->item)]];
  const EditOutcome imported = editPath_.Edit(
      [&](UserData& d) { return TransponderImportEdit(d, satellite, from, chosen->ticked); });
  const QString summary = ShownTexts(imported.summary).join("; ");
  host_.ShowStatus(summary);
  // A satellite has many transponders: the lines scroll under the summary.
  LinesDialog report(window_, "ImportTranspondersReport", tr("Import Transponders"));
  report.ShowLines(ui_, summary, ShownTexts(imported.lines));
}

}  // namespace vantor
