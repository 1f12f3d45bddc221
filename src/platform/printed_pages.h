#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace vantor {

// A table to print: a header (a title, a line of facts, a legend that may
// wrap), the column headings and the rows of cell texts, columns in the
// order they stand from left to right.
struct PrintedTable {
  QString title;
  QString facts;
  QString legend;
  QStringList headings;
  // Per column: Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter, as the
  // cells stand on paper whatever the language's direction.
  std::vector<Qt::Alignment> alignments;
  std::vector<QStringList> rows;
  // The header runs right to left: it stands at the right, and the page
  // number at the left.
  bool rightToLeft = false;
};

// A table laid out in the pages of a printer or a PDF writer and painted
// row by row: each row is one line, so none is ever split; the column
// headings stand at the top of every page, the header above them on the
// first page, the page's number below.
class PrintedPages {
 public:
  // Lays `table` out for the page size, margins and resolution of `device`:
  // each column as wide as its widest text, the spare width shared out;
  // fonts are measured on the device, so the layout is the one printed.
  PrintedPages(PrintedTable table, QPagedPaintDevice& device);

  int PageCount() const { return int(pageStarts_.size()); }
  // The rows page `page` (from 0) holds: from `first` up to `end`.
  struct Rows {
    int first = 0;
    int end = 0;
  };
  Rows RowsOn(int page) const;

  // Paints page `page` with its number ("Page %1 of %2"), the painter's
  // origin at the top left of the printable area.
  void PaintPage(QPainter& painter, int page, const QString& pageNumber) const;

  enum class Outcome { Printed, Cancelled, Failed };
  // Told the pages painted of those to paint, after each one; false stops
  // the painting.
  using Progress = std::function<bool(int done, int total)>;

  // Paints the pages on the device: every page, or those of the device's
  // page ranges (as a print dialog sets them). Failed when the device
  // cannot be painted on (a PDF file that cannot be written).
  Outcome Print(const QString& pageNumber, const Progress& progress = {});

 private:
  void MeasureColumns(qreal tableWidth);
  void Paginate(qreal headerHeight);
  qreal PaintHeader(QPainter& painter) const;
  void PaintRow(QPainter& painter, qreal top, const QStringList& texts, const qreal* widths,
                bool heading) const;

  PrintedTable table_;
  QPagedPaintDevice& device_;
  QFont font_;
  QFont bold_;
  QFont titleFont_;
  qreal ascent_ = 0;
  qreal rowHeight_ = 0;
  qreal padding_ = 0;
  qreal lineWidth_ = 0;
  QRectF text_;    // where the header and the table go
  QRectF footer_;  // where the page number goes, below the text
  qreal titleHeight_ = 0;
  qreal factsHeight_ = 0;
  qreal legendHeight_ = 0;
  std::vector<qreal> columnWidths_;
  std::vector<qreal> headingWidths_;
  std::vector<qreal> cellWidths_;  // the advance of each cell's text, row by row
  std::vector<int> pageStarts_;    // the first row of each page
};

}  // namespace vantor
