#include "platform/printed_pages.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <utility>

namespace vantor {

namespace {

// A list on paper reads well at this size, and a page holds some fifty rows.
constexpr qreal kPrintPointSize = 9;
// The title stands out as a small heading does.
constexpr qreal kTitleScale = 1.17;

// The left edge of a text `width` wide standing in `cell` as `alignment`
// says, `padding` away from the cell's border.
qreal TextLeft(const QRectF& cell, Qt::Alignment alignment, qreal width, qreal padding) {
  if (alignment & Qt::AlignRight) return cell.right() - padding - width;
  if (alignment & Qt::AlignHCenter) return cell.left() + (cell.width() - width) / 2;
  return cell.left() + padding;
}

// The height of `text` wrapped into `width`; none for no text.
qreal WrappedHeight(const QFontMetricsF& metrics, qreal width, const QString& text) {
  if (text.isEmpty()) return 0;
  return metrics.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, text).height();
}

// The width of a text as the sum of its characters' advances, those of
// Latin-1 (which every stored name is) looked up in a table made once: a
// list's cells are measured by the thousand, and shaping each one costs
// more than painting it. Kerning, which this leaves out, only moves a
// glyph by a fraction of a point.
class CellMeasure {
 public:
  explicit CellMeasure(const QFontMetricsF& metrics) : metrics_(metrics) {
    for (size_t ch = 0; ch < latin1_.size(); ++ch)
      latin1_[ch] = metrics.horizontalAdvance(QChar(char16_t(ch)));
  }
  qreal Width(const QString& text) const {
    qreal width = 0;
    for (QChar ch : text) {
      if (ch.unicode() >= latin1_.size()) return metrics_.horizontalAdvance(text);
      width += latin1_[ch.unicode()];
    }
    return width;
  }

 private:
  const QFontMetricsF& metrics_;
  std::array<qreal, 256> latin1_{};
};

}  // namespace

PrintedPages::PrintedPages(PrintedTable table, QPagedPaintDevice& device)
    : table_(std::move(table)), device_(device) {
  font_ = QGuiApplication::font();
  font_.setPointSizeF(kPrintPointSize);
  bold_ = font_;
  bold_.setBold(true);
  titleFont_ = bold_;
  titleFont_.setPointSizeF(kPrintPointSize * kTitleScale);

  const QFontMetricsF metrics(font_, &device);
  const QFontMetricsF boldMetrics(bold_, &device);
  ascent_ = std::max(metrics.ascent(), boldMetrics.ascent());
  padding_ = std::round(metrics.height() / 4);
  rowHeight_ = std::max(metrics.height(), boldMetrics.height()) + 2 * padding_;
  // Half a typographic point.
  lineWidth_ = device.logicalDpiY() / 144.0;

  // The painter's origin is the top left of the printable area.
  const QRect printable = device.pageLayout().paintRectPixels(device.logicalDpiX());
  const qreal footerHeight = 2 * metrics.height();
  const qreal textHeight = std::max(printable.height() - footerHeight, footerHeight);
  text_ = QRectF(0, 0, printable.width(), textHeight);
  footer_ = QRectF(0, textHeight, printable.width(), footerHeight);

  titleHeight_ = WrappedHeight(QFontMetricsF(titleFont_, &device), text_.width(), table_.title);
  factsHeight_ = WrappedHeight(metrics, text_.width(), table_.facts);
  legendHeight_ = WrappedHeight(metrics, text_.width(), table_.legend);
  const qreal gap = metrics.height() / 2;
  const qreal headerHeight = titleHeight_ + gap + factsHeight_ + legendHeight_ + gap;

  MeasureColumns(text_.width());
  Paginate(headerHeight);
}

// Each column is as wide as its widest text; what the page has to spare is
// shared out in proportion. In a table wider than the page the widest
// columns narrow, and the texts that no longer fit are cut with an
// ellipsis where they are painted.
void PrintedPages::MeasureColumns(qreal tableWidth) {
  const size_t columns = size_t(table_.headings.size());
  const QFontMetricsF metrics(font_, &device_);
  const QFontMetricsF boldMetrics(bold_, &device_);
  std::vector<qreal> natural(columns, 0);
  headingWidths_.resize(columns);
  for (size_t col = 0; col < columns; ++col) {
    headingWidths_[col] = boldMetrics.horizontalAdvance(table_.headings[qsizetype(col)]);
    natural[col] = headingWidths_[col];
  }
  const CellMeasure measure(metrics);
  cellWidths_.assign(table_.rows.size() * columns, 0);
  for (size_t row = 0; row < table_.rows.size(); ++row) {
    const QStringList& cells = table_.rows[row];
    for (size_t col = 0; col < columns && col < size_t(cells.size()); ++col) {
      const QString& text = cells[qsizetype(col)];
      if (text.isEmpty()) continue;
      const qreal width = measure.Width(text);
      cellWidths_[row * columns + col] = width;
      natural[col] = std::max(natural[col], width);
    }
  }
  for (qreal& width : natural) width += 2 * padding_;
  columnWidths_ = natural;
  const qreal total = std::accumulate(natural.begin(), natural.end(), qreal(0));
  if (total <= 0) return;
  if (total <= tableWidth) {
    for (qreal& width : columnWidths_) width *= tableWidth / total;
    return;
  }
  // Too wide: the widest columns give up width down to a common cap, so
  // that the narrow ones keep their texts whole.
  std::vector<qreal> widest = natural;
  std::sort(widest.begin(), widest.end());
  qreal below = 0;  // the width of the columns narrower than the cap
  qreal cap = tableWidth / qreal(columns);
  for (size_t i = 0; i < columns; ++i) {
    const qreal shared = (tableWidth - below) / qreal(columns - i);
    if (widest[i] >= shared) {
      cap = shared;
      break;
    }
    below += widest[i];
  }
  for (qreal& width : columnWidths_) width = std::min(width, cap);
}

void PrintedPages::Paginate(qreal headerHeight) {
  const int rows = int(table_.rows.size());
  const auto fitting = [&](qreal room) {
    return std::max(1, int(std::floor((room - rowHeight_) / rowHeight_)));
  };
  const int first = fitting(text_.height() - headerHeight);
  const int later = fitting(text_.height());
  pageStarts_ = {0};
  for (int start = first; start < rows; start += later) pageStarts_.push_back(start);
}

PrintedPages::Rows PrintedPages::RowsOn(int page) const {
  if (page < 0 || page >= PageCount()) return {};
  const int end = page + 1 < PageCount() ? pageStarts_[size_t(page + 1)] : int(table_.rows.size());
  return {pageStarts_[size_t(page)], end};
}

qreal PrintedPages::PaintHeader(QPainter& painter) const {
  const int start =
      Qt::TextWordWrap | Qt::AlignAbsolute | (table_.rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
  qreal y = 0;
  painter.setFont(titleFont_);
  painter.drawText(QRectF(0, y, text_.width(), titleHeight_), start, table_.title);
  y += titleHeight_ + QFontMetricsF(font_, &device_).height() / 2;
  painter.setFont(font_);
  painter.drawText(QRectF(0, y, text_.width(), factsHeight_), start, table_.facts);
  y += factsHeight_;
  if (!table_.legend.isEmpty())
    painter.drawText(QRectF(0, y, text_.width(), legendHeight_), start, table_.legend);
  y += legendHeight_;
  return y + QFontMetricsF(font_, &device_).height() / 2;
}

// One line of cells: each text where its column's alignment puts it,
// headings centred, a text wider than its column cut with an ellipsis.
void PrintedPages::PaintRow(QPainter& painter, qreal top, const QStringList& texts,
                            const qreal* widths, bool heading) const {
  const QFontMetricsF metrics(heading ? bold_ : font_, &device_);
  qreal left = 0;
  for (size_t col = 0; col < columnWidths_.size() && col < size_t(texts.size()); ++col) {
    const QRectF cell(left, top, columnWidths_[col], rowHeight_);
    left += columnWidths_[col];
    QString text = texts[qsizetype(col)];
    if (text.isEmpty()) continue;
    qreal width = widths[col];
    if (width > cell.width() - 2 * padding_) {
      text = metrics.elidedText(text, Qt::ElideRight, cell.width() - 2 * padding_);
      width = metrics.horizontalAdvance(text);
    }
    const Qt::Alignment alignment = heading                          ? Qt::AlignHCenter
                                    : col < table_.alignments.size() ? table_.alignments[col]
                                                                     : Qt::AlignLeft;
    painter.drawText(QPointF(TextLeft(cell, alignment, width, padding_), top + padding_ + ascent_),
                     text);
  }
}

void PrintedPages::PaintPage(QPainter& painter, int page, const QString& pageNumber) const {
  painter.save();
  painter.setLayoutDirection(table_.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
  painter.setPen(QPen(Qt::black, lineWidth_));
  const qreal tableTop = page == 0 ? PaintHeader(painter) : 0;

  painter.setFont(bold_);
  PaintRow(painter, tableTop, table_.headings, headingWidths_.data(), true);
  painter.setFont(font_);
  // The cells hold names and numbers, which read from left to right in
  // any language.
  painter.setLayoutDirection(Qt::LeftToRight);
  const Rows rows = RowsOn(page);
  const size_t columns = columnWidths_.size();
  qreal top = tableTop + rowHeight_;
  for (int row = rows.first; row < rows.end; ++row, top += rowHeight_)
    PaintRow(painter, top, table_.rows[size_t(row)], &cellWidths_[size_t(row) * columns], false);

  // The rules between the rows and the columns.
  const qreal bottom = top;
  for (qreal y = tableTop; y <= bottom + rowHeight_ / 2; y += rowHeight_)
    painter.drawLine(QLineF(0, y, text_.width(), y));
  qreal x = 0;
  painter.drawLine(QLineF(x, tableTop, x, bottom));
  for (qreal width : columnWidths_) {
    x += width;
    painter.drawLine(QLineF(x, tableTop, x, bottom));
  }

  painter.setLayoutDirection(table_.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
  const int end =
      Qt::AlignAbsolute | Qt::AlignBottom | (table_.rightToLeft ? Qt::AlignLeft : Qt::AlignRight);
  painter.drawText(footer_, end, pageNumber.arg(page + 1).arg(PageCount()));
  painter.restore();
}

PrintedPages::Outcome PrintedPages::Print(const QString& pageNumber, const Progress& progress) {
  // The pages chosen in a print dialog (numbered from 1); none chosen: all.
  const QPageRanges chosen = device_.pageRanges();
  std::vector<int> pages;
  for (int page = 0; page < PageCount(); ++page)
    if (chosen.isEmpty() || chosen.contains(page + 1)) pages.push_back(page);

  QPainter painter;
  if (!painter.begin(&device_)) return Outcome::Failed;
  const int total = int(pages.size());
  for (int done = 0; done < total; ++done) {
    if (done > 0) device_.newPage();
    PaintPage(painter, pages[size_t(done)], pageNumber);
    if (progress && !progress(done + 1, total)) {
      painter.end();
      return Outcome::Cancelled;
    }
  }
  return painter.end() ? Outcome::Printed : Outcome::Failed;
}

}  // namespace vantor
