// A table painted row by row into the pages of a PDF: what each page
// holds and where, the pages chosen, a wide table, right to left, and a
// painting the user stops.

#include "platform/printed_pages.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <memory>
#include <vector>

namespace vantor::test {
namespace {

// Notes every text a painter draws, where its baseline starts, and its
// lines.
class RecordingEngine : public QPaintEngine {
 public:
  struct Text {
    QString text;
    QPointF at;
    qreal width;
  };
  RecordingEngine() : QPaintEngine(AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    texts.push_back({item.text(), at, item.width()});
  }
  void drawLines(const QLineF* drawn, int count) override {
    lines.insert(lines.end(), drawn, drawn + count);
  }
  Type type() const override { return User; }

  std::vector<Text> texts;
  std::vector<QLineF> lines;
};

// A device that measures as `like` does (its size and resolution), so a
// page painted on it is the one painted on `like`.
class RecordingDevice : public QPaintDevice {
 public:
  explicit RecordingDevice(const QPaintDevice& like) : like_(like) {}
  QPaintEngine* paintEngine() const override { return &engine; }
  mutable RecordingEngine engine;

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return like_.width();
      case PdmHeight:
        return like_.height();
      case PdmWidthMM:
        return like_.widthMM();
      case PdmHeightMM:
        return like_.heightMM();
      case PdmNumColors:
        return like_.colorCount();
      case PdmDepth:
        return like_.depth();
      case PdmDpiX:
        return like_.logicalDpiX();
      case PdmDpiY:
        return like_.logicalDpiY();
      case PdmPhysicalDpiX:
        return like_.physicalDpiX();
      case PdmPhysicalDpiY:
        return like_.physicalDpiY();
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  const QPaintDevice& like_;
};

// An A4 PDF in memory with 15 mm margins.
struct Pdf {
  Pdf() : writer(&buffer) {
    buffer.open(QIODevice::WriteOnly);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  }
  // Its page objects.
  int Pages() const {
    static const QRegularExpression page("/Type\\s*/Page(?!s)");
    return int(QString::fromLatin1(buffer.data()).count(page));
  }
  QBuffer buffer;
  QPdfWriter writer;
};

// `rows` rows of a number, a name, a frequency and a flag.
PrintedTable Table(int rows, const QString& name = "Channel") {
  PrintedTable table;
  table.title = "full.bin";
  table.facts = "TV channels: 1000";
  table.legend = "Favourite groups: 1 = News";
  table.headings = {"No.", "Name", "Frequency", "Lock"};
  table.alignments = {Qt::AlignRight, Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
  for (int n = 1; n <= rows; ++n)
    table.rows.push_back({QString::number(n), name + " " + QString::number(n),
                          QString::number(10700 + n) + " H", n % 2 ? "Y" : ""});
  return table;
}

// The texts painted on page `page`, in the order painted.
std::vector<RecordingEngine::Text> PageTexts(const PrintedPages& pages, const QPaintDevice& like,
                                             int page) {
  RecordingDevice device(like);
  QPainter painter(&device);
  pages.PaintPage(painter, page, "Page %1 of %2");
  painter.end();
  return device.engine.texts;
}

std::vector<QString> Strings(const std::vector<RecordingEngine::Text>& texts) {
  std::vector<QString> strings;
  for (const auto& t : texts) strings.push_back(t.text);
  return strings;
}

// The pages follow the rows from the first to the last, each row whole on
// one page and one line, below the column headings every page repeats; the
// header stands on the first page only, each page's number at its foot.
TEST(PrintedPages, PagesHoldTheRowsInOrderBelowTheHeadingsWithTheirNumbers) {
  Pdf pdf;
  const PrintedTable table = Table(1000);
  PrintedPages pages(table, pdf.writer);
  const int count = pages.PageCount();
  ASSERT_GT(count, 10);
  const QRect printable = pdf.writer.pageLayout().paintRectPixels(pdf.writer.logicalDpiX());

  int next = 0;
  for (int page = 0; page < count; ++page) {
    SCOPED_TRACE(page);
    const PrintedPages::Rows rows = pages.RowsOn(page);
    EXPECT_EQ(rows.first, next);
    EXPECT_GT(rows.end, rows.first);
    next = rows.end;

    std::vector<QString> expected;
    if (page == 0) expected = {"full.bin", "TV channels: 1000", "Favourite groups: 1 = News"};
    for (const char* heading : {"No.", "Name", "Frequency", "Lock"}) expected.push_back(heading);
    for (int row = rows.first; row < rows.end; ++row)
      for (const QString& cell : table.rows[size_t(row)])
        if (!cell.isEmpty()) expected.push_back(cell);
    expected.push_back(QString("Page %1 of %2").arg(page + 1).arg(count));
    const auto texts = PageTexts(pages, pdf.writer, page);
    ASSERT_EQ(Strings(texts), expected);

    // A row's cells share one baseline, below the last row's; all lies
    // inside the page's printable area, the number below the table.
    const size_t firstCell = page == 0 ? 7 : 4;
    for (size_t i = firstCell + 1; i + 1 < texts.size(); ++i)
      EXPECT_GE(texts[i].at.y(), texts[i - 1].at.y()) << texts[i].text.toStdString();
    for (const auto& t : texts) {
      EXPECT_GE(t.at.x(), 0) << t.text.toStdString();
      EXPECT_LE(t.at.x() + t.width, printable.width() + 0.5) << t.text.toStdString();
      EXPECT_LE(t.at.y(), printable.height()) << t.text.toStdString();
    }
    EXPECT_GT(texts.back().at.y(), texts[texts.size() - 2].at.y());
  }
  EXPECT_EQ(next, 1000);

  ASSERT_EQ(pages.Print("Page %1 of %2"), PrintedPages::Outcome::Printed);
  EXPECT_EQ(pdf.Pages(), count);
}

// Right-aligned numbers end at the same place, left-aligned names start at
// the same place, a centred flag stands in the middle of its column.
TEST(PrintedPages, CellsStandInTheirColumnsAsAligned) {
  Pdf pdf;
  PrintedPages pages(Table(120), pdf.writer);
  const auto texts = PageTexts(pages, pdf.writer, 1);
  std::vector<RecordingEngine::Text> numbers, names, flags;
  for (const auto& t : texts) {
    if (t.text.startsWith("Channel")) names.push_back(t);
    if (t.text == "Y") flags.push_back(t);
    bool isNumber = false;
    t.text.toInt(&isNumber);
    if (isNumber) numbers.push_back(t);
  }
  ASSERT_GT(numbers.size(), 20u);
  for (const auto& t : numbers)
    EXPECT_NEAR(t.at.x() + t.width, numbers[0].at.x() + numbers[0].width, 1);
  for (const auto& t : names) EXPECT_NEAR(t.at.x(), names[0].at.x(), 0.01);
  for (const auto& t : flags) EXPECT_NEAR(t.at.x(), flags[0].at.x(), 0.01);
  EXPECT_LT(numbers[0].at.x(), names[0].at.x());
}

// A table wider than the page shrinks to it; what no longer fits its
// column is cut with an ellipsis, never painted past the page.
TEST(PrintedPages, AWideTableShrinksToThePage) {
  Pdf pdf;
  PrintedPages pages(Table(10, QString(300, 'W')), pdf.writer);
  const QRect printable = pdf.writer.pageLayout().paintRectPixels(pdf.writer.logicalDpiX());
  const auto texts = PageTexts(pages, pdf.writer, 0);
  bool cut = false;
  for (const auto& t : texts) {
    EXPECT_LE(t.at.x() + t.width, printable.width() + 0.5) << t.text.toStdString();
    cut = cut || t.text.endsWith(QChar(0x2026));
  }
  EXPECT_TRUE(cut);
}

// Right to left, the header stands at the right and the page number at the
// left; the columns stay where the table puts them, and the cells, names
// and numbers, read from left to right.
TEST(PrintedPages, RightToLeftHeaderStandsAtTheRight) {
  Pdf pdf;
  PrintedTable table = Table(5, "RTL!");
  table.rightToLeft = true;
  PrintedPages pages(table, pdf.writer);
  const qreal width = pdf.writer.pageLayout().paintRectPixels(pdf.writer.logicalDpiX()).width();
  const auto texts = PageTexts(pages, pdf.writer, 0);
  ASSERT_EQ(texts.front().text, "full.bin");
  EXPECT_NEAR(texts.front().at.x() + texts.front().width, width, 1);
  ASSERT_EQ(texts.back().text, "Page 1 of 1");
  EXPECT_NEAR(texts.back().at.x(), 0, 1);
  // The first row, whole words in the table's order from the left.
  std::vector<RecordingEngine::Text> row;
  for (const auto& t : texts)
    if (t.text == "1" || t.text == "RTL! 1" || t.text == "10701 H") row.push_back(t);
  ASSERT_EQ(Strings(row), (std::vector<QString>{"1", "RTL! 1", "10701 H"}));
  EXPECT_LT(row[0].at.x(), row[1].at.x());
  EXPECT_LT(row[1].at.x(), row[2].at.x());
}

// Only the pages chosen in a print dialog are painted, and the painting
// stops when the user cancels it.
TEST(PrintedPages, PaintsTheChosenPagesUntilCancelled) {
  struct Case {
    const char* chosen;  // as a print dialog writes the ranges
    int cancelAfter;     // pages; 0: never
    int painted;         // pages; -1: all but the first
    PrintedPages::Outcome outcome;
  };
  const Case cases[] = {
      {"", 0, 0, PrintedPages::Outcome::Printed},
      {"2-3", 0, 2, PrintedPages::Outcome::Printed},
      {"1,4", 0, 2, PrintedPages::Outcome::Printed},
      {"2-999", 0, -1, PrintedPages::Outcome::Printed},
      {"", 3, 3, PrintedPages::Outcome::Cancelled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    Pdf pdf;
    pdf.writer.setPageRanges(QPageRanges::fromString(c.chosen));
    PrintedPages pages(Table(300), pdf.writer);
    const int all = pages.PageCount();
    ASSERT_GT(all, 4);
    std::vector<int> told;
    int total = 0;
    const auto outcome = pages.Print("Page %1 of %2", [&](int done, int of) {
      told.push_back(done);
      total = of;
      return done != c.cancelAfter;
    });
    EXPECT_EQ(outcome, c.outcome);
    const int painted = c.painted == 0 ? all : c.painted < 0 ? all - 1 : c.painted;
    EXPECT_EQ(pdf.Pages(), painted);
    EXPECT_EQ(int(told.size()), painted);
    EXPECT_EQ(told.back(), painted);
    if (c.cancelAfter == 0) {
      EXPECT_EQ(total, painted);
    }
  }
}

}  // namespace
}  // namespace vantor::test
