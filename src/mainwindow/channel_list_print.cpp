/*
 * Turns chosen channels of the TV or radio list into a printed table and sends it to a print
 * preview or to a PDF file. Print and ExportPdf both ask the host for the printable channels, let
 * ChosenChannels settle marked or all, build a ChannelListTable with translated words and a
 * file-and-date header in ListTable, convert it to Qt strings with PrintedChannelList and paint it
 * through PrintedPages, with PaintPages showing progress. WritePdf goes through a QSaveFile so an
 * existing file is replaced only once the whole document is written.
 */
#include "mainwindow/channel_list_print.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QWidget>
#include <memory>
#include <span>

#include "mainwindow/file_names.h"
#include "platform/printed_pages.h"

namespace vantor {

namespace {

// The page margins of an exported PDF; a printer uses its own.
constexpr qreal kPdfMarginMm = 15;

// Strings cross between Qt and the table builder as UTF-8 in both directions.
std::string Utf8(const QString& text) {
  return text.toUtf8().toStdString();
}

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Converts whole string lists at once: facts, legend, headings and each row.
QStringList FromUtf8(std::span<const std::string> texts) {
  QStringList list;
  list.reserve(qsizetype(texts.size()));
  for (const std::string& text : texts) list.push_back(FromUtf8(text));
  return list;
}

// Where a column's cells stand on paper: the start of a line is its right
// in a right-to-left list.
Qt::Alignment OnPaper(CellAlignment alignment, bool rightToLeft) {
  switch (alignment) {
    case CellAlignment::Right:
      return Qt::AlignRight;
    case CellAlignment::Centre:
      return Qt::AlignHCenter;
    case CellAlignment::Start:
      break;
  }
  // Start, the only case that breaks, lands here and follows the list's direction.
  return rightToLeft ? Qt::AlignRight : Qt::AlignLeft;
}

}  // namespace

PrintedTable PrintedChannelList(const ChannelListTable& table) {
  // Joins the facts and the legend entries.
  static const QString kSeparator = QStringLiteral(" \u00B7 ");
  PrintedTable printed;
  // In a right-to-left list the file's name, each fact and each favourite
  // group ("1 = News") keep their own order, and the separators between
  // them run right to left.
  const auto kept = [&](QStringList items) {
    if (table.rightToLeft)
      for (QString& item : items) item = QChar(0x2068) + item + QChar(0x2069);
    return items;
  };
  // The title goes through `kept` as a one-item list to get the same isolation.
  printed.title = kept({FromUtf8(table.title)}).front();
  printed.facts = kept(FromUtf8(table.facts)).join(kSeparator);
  // An empty legend leaves printed.legend unset, with no heading either.
  if (!table.legend.empty())
    printed.legend =
        FromUtf8(table.legendTitle) + ": " + kept(FromUtf8(table.legend)).join(kSeparator);
  printed.headings = FromUtf8(table.headings);
  for (CellAlignment alignment : table.alignments)
    printed.alignments.push_back(OnPaper(alignment, table.rightToLeft));
  printed.rows.reserve(table.rows.size());
  for (const ChannelListCells& row : table.rows) printed.rows.push_back(FromUtf8(row));
  printed.rightToLeft = table.rightToLeft;
  return printed;
}

void SetUpPdfPages(QPdfWriter& writer, const QString& title) {
  writer.setTitle(title);
  writer.setCreator(kProgramTitle);
  // US measurement gets Letter paper, every other locale A4.
  writer.setPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem
                         ? QPageSize(QPageSize::Letter)
                         : QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                        QPageLayout::Millimeter);
}

ChannelListPrint::ChannelListPrint(const DocumentSession& session, ChannelListPrintHost& host,
                                   QWidget* window)
    : QObject(window), session_(session), host_(host), ui_(host.Asker()), window_(window) {}

ChannelListTable ChannelListPrint::ListTable(bool isTv, const std::vector<int>& numbers) const {
  ChannelListWords words;
  words.tvChannels = Utf8(tr("TV channels"));
  words.radioChannels = Utf8(tr("Radio channels"));
  words.countOfTotal = Utf8(tr("%1 of %2", "channels printed of the list's"));
  words.version = Utf8(tr("Version"));
  words.date = Utf8(tr("Date"));
  words.favouriteGroups = Utf8(tr("Favourite groups"));
  words.number = Utf8(tr("No."));
  words.name = Utf8(tr("Name"));
  words.satellite = Utf8(tr("Satellite"));
  words.frequency = Utf8(tr("Frequency"));
  words.symbolRate = Utf8(tr("Symbol Rate"));
  words.lock = Utf8(tr("Lock"));
  words.favourites = Utf8(tr("Favourites"));
  words.scrambled = Utf8(tr("Scrambled"));
  // The direction follows the application's layout direction.
  words.rightToLeft = QGuiApplication::isRightToLeft();

  const CalendarDate today = ui_.Today();
  // Data read from the receiver has no file, so a fixed caption stands in the header.
  const QString file = session_.FromReceiver()
                           ? tr("Receiver data")
                           : QFileInfo(QString::fromStdString(session_.FileName())).fileName();
  const ChannelListHeader header{
      Utf8(file),
      Utf8(QLocale().toString(QDate(today.year, today.month, today.day), QLocale::ShortFormat))};
  return MakeChannelListTable(session_.Data(), isTv, numbers, header, words);
}

std::optional<std::vector<int>> ChannelListPrint::ChosenChannels(const PrintableChannels& channels,
                                                                 const QString& question) {
  // Nothing shown: the user is told and no choice is asked.
  if (channels.shown.empty()) {
    ui_.ShowMessage(kProgramTitle, tr("The list has no channels to print."));
    return std::nullopt;
  }
  // With no marked channels there is nothing to ask; every shown channel is used.
  if (channels.marked.empty()) return channels.shown;
  const int pressed = ui_.AskChoice(kProgramTitle, question, QString(),
                                    {tr("Marked Channels"), tr("All Channels"), tr("Cancel")});
  // Button 0 is marked, 1 is all; Cancel or any other answer returns nullopt and stops the caller.
  if (pressed == 0) return channels.marked;
  if (pressed == 1) return channels.shown;
  return std::nullopt;
}

PrintedPages::Outcome ChannelListPrint::PaintPages(PrintedPages& pages) {
  // The progress object lives until Print returns; each Advance result is handed back to Print as
  // the callback's answer.
  const std::unique_ptr<WorkProgress> progress =
      ui_.StartWork(tr("Preparing the pages of the list..."), pages.PageCount());
  return pages.Print(tr("Page %1 of %2"), [&](int done, int) { return progress->Advance(done); });
}

void ChannelListPrint::Print() {
  const PrintableChannels channels = host_.ChannelsToPrint();
  const auto numbers =
      ChosenChannels(channels, tr("Print the %1 marked channels or all %2 channels of the list?")
                                   .arg(channels.marked.size())
                                   .arg(channels.shown.size()));
  if (!numbers) return;
  // The table and the lambda below are locals of this method, so the preview must finish within
  // this call, which RunDialog at the end provides.
  const PrintedTable table = PrintedChannelList(ListTable(channels.isTv, *numbers));
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QFileInfo(QString::fromStdString(session_.FileName())).completeBaseName());
  QPrintPreviewDialog preview(&printer, window_);
  preview.setObjectName("PrintPreview");
  // The preview lays the pages out again whenever the paper or the
  // orientation changes, and prints through the same painting.
  connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* device) {
    PrintedPages pages(table, *device);
    PaintPages(pages);
  });
  // As large as the window, a page as wide as the preview: the rows read
  // without zooming in.
  preview.resize(window_->size());
  // The fit-width action is found by its object name; when none matches, the preview keeps its
  // default zoom.
  for (QAction* action : preview.findChildren<QAction*>())
    if (action->objectName() == QLatin1String("fitWidthAction")) action->trigger();
  ui_.RunDialog(preview);
}

void ChannelListPrint::ExportPdf() {
  const PrintableChannels channels = host_.ChannelsToPrint();
  const auto numbers = ChosenChannels(
      channels, tr("Export the %1 marked channels or all of them?").arg(channels.marked.size()));
  if (!numbers) return;
  // The dialog starts beside the document, under its name.
  QString proposed;
  // From the receiver or unnamed: no path is proposed.
  if (!session_.FromReceiver() && !session_.FileName().empty()) {
    const QFileInfo document(QString::fromStdString(session_.FileName()));
    proposed = document.dir().filePath(document.completeBaseName() + ".pdf");
  }
  const std::optional<QString> chosen = ui_.SaveFileName(tr("PDF files (*.pdf)|*.pdf"), proposed);
  // A cancelled or empty choice writes nothing.
  if (!chosen || chosen->isEmpty()) return;
  const QString path = WithExtension(*chosen, QStringLiteral("pdf"));
  // The replace question concerns the final path, after the extension is settled.
  if (!MayReplaceFile(ui_, path)) return;
  // The status line reports only a written file; WritePdf reports its own failures.
  if (WritePdf(path, PrintedChannelList(ListTable(channels.isTv, *numbers))))
    host_.ShowStatus(tr("%1 channels written to %2").arg(numbers->size()).arg(path));
}

// Writes beside `path` and replaces it only once every page is written, so
// a failure or a Cancel leaves an older file whole.
bool ChannelListPrint::WritePdf(const QString& path, const PrintedTable& table) {
  QSaveFile file(path);
  const auto failed = [&](const QString& reason) {
    ui_.ShowError(kProgramTitle, tr("Cannot create file %1").arg(path), reason);
    return false;
  };
  if (!file.open(QIODevice::WriteOnly)) return failed(file.errorString());
  {
    // Writer and pages are destroyed at the closing brace, before commit, so what they write
    // reaches the file before it replaces the old one.
    QPdfWriter writer(&file);
    SetUpPdfPages(writer, QFileInfo(path).completeBaseName());
    PrintedPages pages(table, writer);
    switch (PaintPages(pages)) {
      case PrintedPages::Outcome::Printed:
        break;
      case PrintedPages::Outcome::Cancelled:
        // cancelWriting makes the QSaveFile discard its temporary file, leaving any older file at
        // `path` untouched.
        file.cancelWriting();
        host_.ShowStatus(tr("Export PDF cancelled: no file written."));
        return false;
      case PrintedPages::Outcome::Failed:
        return failed(file.errorString());
    }
  }
  // commit replaces `path` with the written file; on failure the older file stays.
  if (!file.commit()) return failed(file.errorString());
  return true;
}

}  // namespace vantor
