#include "platform/printed_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace vantor {

namespace {

// A list on paper reads well at this size, and a page holds some fifty rows.
constexpr qreal kPrintPointSize = 9;

}  // namespace

PrintedPages::PrintedPages(const QString& html, QPagedPaintDevice& device) : device_(device) {
  QFont font = QGuiApplication::font();
  font.setPointSizeF(kPrintPointSize);
  document_.setDefaultFont(font);
  // Fonts are measured on the device, so the layout is the one printed.
  document_.documentLayout()->setPaintDevice(&device);
  document_.setDocumentMargin(0);

  // The painter's origin is the top left of the printable area.
  const QRect printable = device.pageLayout().paintRectPixels(device.logicalDpiX());
  const qreal footerHeight = 2 * QFontMetricsF(font, &device).height();
  const qreal textHeight = std::max(printable.height() - footerHeight, footerHeight);
  footer_ = QRectF(0, textHeight, printable.width(), footerHeight);
  // A page size makes the layout paged: a row that does not fit moves to
  // the next page whole.
  document_.setPageSize(QSizeF(printable.width(), textHeight));
  document_.setHtml(html);
}

bool PrintedPages::Print(const QString& pageNumber) {
  QPainter painter;
  if (!painter.begin(&device_)) return false;
  const int pages = PageCount();
  const qreal height = PageHeight();
  const QFont font = document_.defaultFont();
  // The pages chosen in a print dialog (numbered from 1); none chosen: all.
  const QPageRanges chosen = device_.pageRanges();
  bool first = true;
  for (int page = 0; page < pages; ++page) {
    if (!chosen.isEmpty() && !chosen.contains(page + 1)) continue;
    if (!first) device_.newPage();
    first = false;
    painter.save();
    const QRectF text(0, page * height, footer_.width(), height);
    painter.translate(0, -text.top());
    painter.setClipRect(text);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = text;
    document_.documentLayout()->draw(&painter, context);
    painter.restore();
    painter.setFont(font);
    painter.drawText(footer_, Qt::AlignRight | Qt::AlignBottom,
                     pageNumber.arg(page + 1).arg(pages));
  }
  return painter.end();
}

}  // namespace vantor
