#include "mainwindow/channel_list_print.h"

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

#include "mainwindow/file_names.h"
#include "platform/printed_pages.h"
#include "session/channel_list_html.h"

namespace vantor {

namespace {

// The page margins of an exported PDF; a printer uses its own.
constexpr qreal kPdfMarginMm = 15;

// Laying out thousands of rows takes a moment: the pointer says so.
class WaitCursor {
 public:
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

std::string Utf8(const QString& text) {
  return text.toUtf8().toStdString();
}

}  // namespace

void SetUpPdfPages(QPdfWriter& writer, const QString& title) {
  writer.setTitle(title);
  writer.setCreator(kProgramTitle);
  writer.setPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem
                         ? QPageSize(QPageSize::Letter)
                         : QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                        QPageLayout::Millimeter);
}

ChannelListPrint::ChannelListPrint(const DocumentSession& session, ChannelListPrintHost& host,
                                   Ui& ui, QWidget* window)
    : QObject(window), session_(session), host_(host), ui_(ui), window_(window) {}

QString ChannelListPrint::ListHtml(bool isTv, const std::vector<int>& numbers) const {
  ChannelListWords words;
  words.tvChannels = Utf8(tr("TV channels"));
  words.radioChannels = Utf8(tr("Radio channels"));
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
  words.rightToLeft = QGuiApplication::isRightToLeft();

  const CalendarDate today = ui_.Today();
  const QString file = session_.FromReceiver()
                           ? tr("Receiver data")
                           : QFileInfo(QString::fromStdString(session_.FileName())).fileName();
  const ChannelListHeader header{
      Utf8(file),
      Utf8(QLocale().toString(QDate(today.year, today.month, today.day), QLocale::ShortFormat))};
  return QString::fromStdString(ChannelListHtml(session_.Data(), isTv, numbers, header, words));
}

std::optional<std::vector<int>> ChannelListPrint::ChosenChannels(
    const PrintableChannels& channels) {
  if (channels.shown.empty()) {
    ui_.ShowMessage(kProgramTitle, tr("The list has no channels to print."));
    return std::nullopt;
  }
  if (channels.marked.empty()) return channels.shown;
  const int pressed =
      ui_.AskChoice(kProgramTitle,
                    tr("Print the %1 marked channels or all %2 channels of the list?")
                        .arg(channels.marked.size())
                        .arg(channels.shown.size()),
                    QString(), {tr("Marked Channels"), tr("All Channels"), tr("Cancel")});
  if (pressed == 0) return channels.marked;
  if (pressed == 1) return channels.shown;
  return std::nullopt;
}

void ChannelListPrint::Print() {
  const PrintableChannels channels = host_.ChannelsToPrint();
  const auto numbers = ChosenChannels(channels);
  if (!numbers) return;
  const QString html = ListHtml(channels.isTv, *numbers);
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QFileInfo(QString::fromStdString(session_.FileName())).completeBaseName());
  QPrintPreviewDialog preview(&printer, window_);
  preview.setObjectName("PrintPreview");
  // The preview lays the pages out again whenever the paper or the
  // orientation changes, and prints through the same painting.
  connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* device) {
    WaitCursor waiting;
    PrintedPages pages(html, *device);
    pages.Print(tr("Page %1 of %2"));
  });
  ui_.RunDialog(preview);
}

void ChannelListPrint::ExportPdf() {
  const PrintableChannels channels = host_.ChannelsToPrint();
  const auto numbers = ChosenChannels(channels);
  if (!numbers) return;
  // The dialog starts beside the document, under its name.
  QString proposed;
  if (!session_.FromReceiver() && !session_.FileName().empty()) {
    const QFileInfo document(QString::fromStdString(session_.FileName()));
    proposed = document.dir().filePath(document.completeBaseName() + ".pdf");
  }
  const std::optional<QString> chosen = ui_.SaveFileName(tr("PDF files (*.pdf)|*.pdf"), proposed);
  if (!chosen || chosen->isEmpty()) return;
  const QString path = WithExtension(*chosen, QStringLiteral("pdf"));
  if (!MayReplaceFile(ui_, path)) return;
  if (WritePdf(path, ListHtml(channels.isTv, *numbers)))
    host_.ShowStatus(tr("%1 channels written to %2").arg(numbers->size()).arg(path));
}

// Writes beside `path` and replaces it only once every page is written, so
// a failure leaves an older file whole.
bool ChannelListPrint::WritePdf(const QString& path, const QString& html) {
  QSaveFile file(path);
  const auto failed = [&](const QString& reason) {
    ui_.ShowError(kProgramTitle, tr("Cannot create file %1").arg(path), reason);
    return false;
  };
  if (!file.open(QIODevice::WriteOnly)) return failed(file.errorString());
  {
    WaitCursor waiting;
    QPdfWriter writer(&file);
    SetUpPdfPages(writer, QFileInfo(path).completeBaseName());
    PrintedPages pages(html, writer);
    if (!pages.Print(tr("Page %1 of %2"))) return failed(file.errorString());
  }
  if (!file.commit()) return failed(file.errorString());
  return true;
}

}  // namespace vantor
