#pragma once

#include <QRectF>
#include <QString>
#include <QTextDocument>

class QPagedPaintDevice;

namespace vantor {

// An HTML page laid out in the pages of a printer or a PDF writer: Qt's
// text document breaks it between table rows, never inside one, and
// repeats a table's <thead> on every page. Below each page's text comes
// its number.
class PrintedPages {
 public:
  // Lays out `html` for the page size, margins and resolution of `device`.
  PrintedPages(const QString& html, QPagedPaintDevice& device);

  int PageCount() const { return document_.pageCount(); }
  // The height of the text on a page, in the layout's units: page n
  // (from 0) holds what lies from n times it down to the next.
  qreal PageHeight() const { return document_.pageSize().height(); }
  const QTextDocument& Document() const { return document_; }

  // Paints the pages on the device, `pageNumber` ("Page %1 of %2") at the
  // foot of each: every page, or those of the device's page ranges (as a
  // print dialog sets them). False when the device cannot be painted on (a
  // PDF file that cannot be written).
  bool Print(const QString& pageNumber);

 private:
  QTextDocument document_;
  QPagedPaintDevice& device_;
  QRectF footer_;  // where the page number goes, below the text
};

}  // namespace vantor
