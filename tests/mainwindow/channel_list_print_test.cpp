// The printed channel list: a full list laid out into PDF pages, and File >
// "Print..." and "Export PDF..." in the window.

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDate>
#include <QDialog>
#include <QFile>
#include <QPageRanges>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QTextTable>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "demo_document.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/order_lists.h"
#include "mainwindow/channel_list_print.h"
#include "platform/printed_pages.h"
#include "platform/window_language.h"
#include "session/channel_list_html.h"
#include "session/named_edits.h"
#include "window_fixture.h"

namespace vantor::test {
namespace {

// A "1.5" document whose 4000 channels are all in the TV list.
std::unique_ptr<UserData> FullTvList() {
  auto d = std::make_unique<UserData>();
  demo::BuildFullDocument(*d, kVersion15, layout::kChannelCount);
  for (int c = 0; c < layout::kChannelCount; ++c) {
    SetChannelIsRadio(d->WorkingImage, c, false);
    SetChannelNumber(d->WorkingImage, c, uint16_t(c + 1));
  }
  RebuildOrderLists(*d);
  return d;
}

// The pages of a PDF file: its page objects.
int PdfPageObjects(const QByteArray& pdf) {
  static const QRegularExpression page("/Type\\s*/Page(?!s)");
  return int(QString::fromLatin1(pdf).count(page));
}

// The page of the layout a block lies on; -1 when it crosses into the next.
int PageOf(const PrintedPages& pages, const QTextBlock& block) {
  const QRectF r = pages.Document().documentLayout()->blockBoundingRect(block);
  const int top = int(std::floor(r.top() / pages.PageHeight()));
  const int bottom = int(std::floor((r.bottom() - 0.5) / pages.PageHeight()));
  return top == bottom ? top : -1;
}

// A PDF's text is compressed and its glyphs are coded by font, so what
// each page holds is read from the very layout that painted the pages.
TEST(PrintedChannelList, AFullListFillsItsPagesRowByRowFromFirstToLastChannel) {
  const auto d = FullTvList();
  std::vector<int> numbers;
  for (int n = 1; n <= d->TvCount; ++n) numbers.push_back(n);
  const QString html =
      QString::fromStdString(ChannelListHtml(*d, true, numbers, {"full.bin", "13.12.2026"}));

  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  QPdfWriter writer(&pdf);
  SetUpPdfPages(writer, "full");
  PrintedPages pages(html, writer);
  ASSERT_TRUE(pages.Print("Page %1 of %2"));
  pdf.close();

  const int pageCount = pages.PageCount();
  EXPECT_GT(pageCount, 40);
  EXPECT_EQ(PdfPageObjects(pdf.data()), pageCount);

  // Each row's cells lie on one page, and the pages follow the rows.
  const QTextTable* table = nullptr;
  for (QTextFrame* frame : pages.Document().rootFrame()->childFrames())
    if ((table = qobject_cast<QTextTable*>(frame))) break;
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rows(), d->TvCount + 1);
  int page = 0;
  for (int row = 1; row < table->rows(); ++row) {
    const int rowPage = PageOf(pages, table->cellAt(row, 0).firstCursorPosition().block());
    for (int col = 1; col < table->columns(); ++col)
      ASSERT_EQ(PageOf(pages, table->cellAt(row, col).firstCursorPosition().block()), rowPage)
          << "row " << row << " column " << col;
    ASSERT_GE(rowPage, page) << "row " << row;
    page = rowPage;
  }
  EXPECT_EQ(page, pageCount - 1);

  const auto nameOf = [&](int number) {
    return QString::fromLatin1(ChannelName(d->WorkingImage, d->TvOrderList[size_t(number - 1)]));
  };
  const auto cellText = [&](int row, int col) {
    return table->cellAt(row, col).firstCursorPosition().block().text();
  };
  EXPECT_EQ(cellText(1, 1), nameOf(1));
  EXPECT_EQ(PageOf(pages, table->cellAt(1, 1).firstCursorPosition().block()), 0);
  EXPECT_EQ(cellText(d->TvCount, 0), "4000");
  EXPECT_EQ(cellText(d->TvCount, 1), nameOf(4000));
  EXPECT_EQ(PageOf(pages, table->cellAt(d->TvCount, 1).firstCursorPosition().block()),
            pageCount - 1);
  // The column headings repeat on every page.
  EXPECT_EQ(table->format().headerRowCount(), 1);
}

// Pages chosen in a print dialog are the only ones painted.
TEST(PrintedChannelList, OnlyTheChosenPagesArePainted) {
  std::string rows;
  for (int n = 0; n < 300; ++n) rows += "<tr><td>" + std::to_string(n) + "</td></tr>";
  const QString html =
      QString::fromStdString("<table><thead><tr><th>No.</th></tr></thead>" + rows + "</table>");
  struct Case {
    const char* chosen;  // as a print dialog writes the ranges
    int painted;
  };
  const Case cases[] = {{"", 0}, {"2-3", 2}, {"1,4", 2}, {"2-999", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    SetUpPdfPages(writer, "ranges");
    writer.setPageRanges(QPageRanges::fromString(c.chosen));
    PrintedPages pages(html, writer);
    ASSERT_GT(pages.PageCount(), 4);
    ASSERT_TRUE(pages.Print("Page %1 of %2"));
    const int all = pages.PageCount();
    EXPECT_EQ(PdfPageObjects(pdf.data()), c.painted == 0  ? all
                                          : c.painted < 0 ? all - 1
                                                          : c.painted);
  }
}

class PrintCommands : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    OpenDemo(kVersion15);
    ShowPage(1);
    Print1 = Find<QAction>("Print1");
    ExportPdf1 = Find<QAction>("ExportPdf1");
  }
  void Mark(int first, int last) {
    Press(StringGrid4, 3, first);
    Release(StringGrid4, 3, last);
  }
  bool Asked(ScriptedUi::Kind kind) const {
    for (const ScriptedUi::Shown& shown : ui.Log)
      if (shown.kind == kind) return true;
    return false;
  }
  QAction* Print1 = nullptr;
  QAction* ExportPdf1 = nullptr;
};

TEST_F(PrintCommands, PrintShowsThePreviewOfTheShownList) {
  EXPECT_EQ(Print1->shortcut(), QKeySequence(QKeySequence::Print));
  int previewPages = 0;
  ui.Dialogs.push_back([&](QDialog& dialog) {
    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    ASSERT_NE(preview, nullptr);
    previewPages = preview->pageCount();
  });
  ui.Log.clear();
  Print1->trigger();
  ASSERT_EQ(ui.Log.size(), 1u);  // one row marked: no question
  EXPECT_EQ(ui.Log[0].kind, ScriptedUi::Kind::Dialog);
  EXPECT_EQ(ui.Log[0].text, "PrintPreview");
  EXPECT_EQ(previewPages, 1);

  // Marked rows: printed as chosen, or nothing on Cancel.
  Mark(2, 5);
  ui.Log.clear();
  ui.Choices.push_back("Cancel");
  Print1->trigger();
  ASSERT_EQ(ui.Log.size(), 1u);
  EXPECT_EQ(ui.Log[0].text, "Print the 4 marked channels or all 29 channels of the list?");
  EXPECT_EQ(ui.Log[0].buttons, (QStringList{"Marked Channels", "All Channels", "Cancel"}));
}

TEST_F(PrintCommands, ExportPdfWritesTheChosenChannelsOfTheShownList) {
  struct Case {
    bool radio;
    int press, release;  // the marked rows
    const char* choice;  // the answer to "marked or all", when asked
    const char* typed;   // into the save dialog
    const char* file;    // what is written
    int channels;
  };
  const Case cases[] = {
      {false, 3, 3, nullptr, "tv", "tv.pdf", 29},
      {false, 2, 5, "Marked Channels", "marked.PDF", "marked.PDF", 4},
      {false, 5, 2, "All Channels", "all", "all.pdf", 29},
      {true, 1, 1, nullptr, "radio.pdf", "radio.pdf", 8},
      {true, 3, 4, "Marked Channels", "radio-marked", "radio-marked.pdf", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    (c.radio ? RadioButton4 : RadioButton3)->click();
    Mark(c.press, c.release);
    if (c.choice) ui.Choices.push_back(c.choice);
    ui.FileNames.push_back(Scratch(c.typed));
    ui.Log.clear();
    ExportPdf1->trigger();
    EXPECT_EQ(Asked(ScriptedUi::Kind::Choice), c.choice != nullptr);
    EXPECT_FALSE(ui.AnyUnanswered());
    const QString path = Scratch(c.file);
    EXPECT_EQ(StatusPanel1->text(), QString("%1 channels written to %2").arg(c.channels).arg(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_TRUE(file.read(5) == "%PDF-");
    // The save dialog starts beside the document, under its name.
    const ScriptedUi::Shown& save = ui.Log[c.choice ? 1 : 0];
    EXPECT_EQ(save.kind, ScriptedUi::Kind::SaveDialog);
    EXPECT_EQ(save.caption, "PDF files (*.pdf)|*.pdf");
    EXPECT_EQ(save.detail, Scratch("demo.pdf"));
  }
}

TEST_F(PrintCommands, ExportPdfKeepsWhatItCannotOrMayNotReplace) {
  const QString existing = Scratch("kept.pdf");
  WriteBytes(existing, {'o', 'l', 'd'});
  ui.FileNames.push_back(existing);
  ui.Answers.push_back(BoxAnswer::Cancel);
  ExportPdf1->trigger();
  EXPECT_EQ(ui.Log.back().text,
            "File " + existing + " already exist.\nDo you want to overwrite it?");
  EXPECT_EQ(FileBytes(existing), (std::vector<uint8_t>{'o', 'l', 'd'}));

  ui.Log.clear();
  ui.FileNames.push_back(Scratch("no-such-folder/list.pdf"));
  ExportPdf1->trigger();
  ASSERT_EQ(ui.Log.size(), 2u);
  EXPECT_EQ(ui.Log[1].kind, ScriptedUi::Kind::Error);
  EXPECT_EQ(ui.Log[1].text, "Cannot create file " + Scratch("no-such-folder/list.pdf"));
  EXPECT_FALSE(ui.Log[1].detail.isEmpty());

  // An empty list has nothing to print.
  form->Edit([](UserData& d) { return DeleteChannelsEdit(d, false, 1, d.RadioCount); });
  RadioButton4->click();
  ui.Log.clear();
  Print1->trigger();
  ExportPdf1->trigger();
  ASSERT_EQ(ui.Log.size(), 2u);
  for (const ScriptedUi::Shown& shown : ui.Log) {
    EXPECT_EQ(shown.kind, ScriptedUi::Kind::Message);
    EXPECT_EQ(shown.text, "The list has no channels to print.");
  }
}

// The printed list speaks the window's language; the data stay as stored.
TEST_F(WindowTest, ThePrintedListIsInTheWindowsLanguage) {
  const WindowLanguage german(QLocale("de_DE"));
  form = std::make_unique<TForm1>(ui);
  FindControls();
  OpenDemo(kVersion15);
  const QString html = form->Printing().ListHtml(false, {1});
  // The date as the desktop's regional settings write it.
  const QString date = QLocale().toString(QDate(2026, 12, 12), QLocale::ShortFormat);
  EXPECT_TRUE(html.contains("<p>Radioprogramme: 1 &#183; Version: 1.5 &#183; Datum: " + date))
      << html.toStdString();
  EXPECT_TRUE(html.contains("<th>Nr.</th><th>Name</th><th>Satellit</th><th>Frequenz</th>"));
  EXPECT_TRUE(html.contains("<td>Bayern 3</td>"));
}

}  // namespace
}  // namespace vantor::test
