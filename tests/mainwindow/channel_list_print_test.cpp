// The printed channel list: a full list laid out into PDF pages, and File >
// "Print..." and "Export PDF..." in the window.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDate>
#include <QDialog>
#include <QFile>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <cstdlib>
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
#include "session/edits/named_edits.h"
#include "session/exchange/channel_list_table.h"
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

// The core's table of a whole list of 4000 channels, painted into a PDF
// page by page from the first channel to the last.
TEST(PrintedChannelList, AFullListFillsItsPagesFromFirstToLastChannel) {
  const auto d = FullTvList();
  std::vector<int> numbers;
  for (int n = 1; n <= d->TvCount; ++n) numbers.push_back(n);
  const PrintedTable table =
      PrintedChannelList(MakeChannelListTable(*d, true, numbers, {"full.bin", "13.12.2026"}));
  ASSERT_EQ(table.rows.size(), 4000u);
  EXPECT_EQ(table.rows.back()[0], "4000");
  EXPECT_EQ(table.rows.back()[1],
            QString::fromLatin1(ChannelName(d->WorkingImage, d->TvOrderList[3999])));
  EXPECT_EQ(table.alignments[0], Qt::Alignment(Qt::AlignRight));
  EXPECT_EQ(table.facts,
            QString::fromUtf8("TV channels: 4000 \u00B7 Version: 1.5 \u00B7 Date: 13.12.2026"));

  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  QPdfWriter writer(&pdf);
  SetUpPdfPages(writer, "full");
  PrintedPages pages(table, writer);
  ASSERT_EQ(pages.Print("Page %1 of %2"), PrintedPages::Outcome::Printed);
  pdf.close();

  const int pageCount = pages.PageCount();
  EXPECT_GT(pageCount, 40);
  EXPECT_EQ(PdfPageObjects(pdf.data()), pageCount);
  EXPECT_EQ(pages.RowsOn(0).first, 0);
  EXPECT_EQ(pages.RowsOn(pageCount - 1).end, 4000);
}

// Right to left, the number column stands at the right and a name starts
// at the right of its cell.
TEST(PrintedChannelList, RightToLeftPutsTheNumberAtTheRight) {
  const auto d = FullTvList();
  ChannelListWords words;
  words.rightToLeft = true;
  const std::vector<int> numbers = {1, 2};
  const PrintedTable table =
      PrintedChannelList(MakeChannelListTable(*d, true, numbers, {"full.bin", "x"}, words));
  EXPECT_TRUE(table.rightToLeft);
  EXPECT_EQ(table.headings.back(), "No.");
  EXPECT_EQ(table.rows[1].back(), "2");
  EXPECT_EQ(table.alignments.back(), Qt::Alignment(Qt::AlignRight));
  EXPECT_EQ(table.alignments[6],
            Qt::Alignment(Qt::AlignRight));  // the name: at the start, the right
  EXPECT_EQ(table.alignments[0], Qt::Alignment(Qt::AlignHCenter));  // scrambled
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
    // As large as the window, zoomed to the page's width.
    EXPECT_EQ(dialog.size(), form->size());
    EXPECT_EQ(preview->zoomMode(), QPrintPreviewWidget::FitToWidth);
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
    if (c.choice) {
      EXPECT_EQ(ui.Log[0].text, QString("Export the %1 marked channels or all of them?")
                                    .arg(std::abs(c.release - c.press) + 1));
    }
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

  // Cancelled while its pages are painted: the old file stays.
  ui.FileNames.push_back(existing);
  ui.Answers.push_back(BoxAnswer::Ok);
  ui.CancelWorkAt = 1;
  ExportPdf1->trigger();
  EXPECT_EQ(FileBytes(existing), (std::vector<uint8_t>{'o', 'l', 'd'}));
  EXPECT_EQ(StatusPanel1->text(), "Export PDF cancelled: no file written.");
  ASSERT_FALSE(ui.Works.empty());
  EXPECT_EQ(ui.Works.back().text, "Preparing the pages of the list...");
  EXPECT_EQ(ui.Works.back().steps, 1);
  EXPECT_FALSE(ui.CancelWorkAt);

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

// The printed list speaks the window's language and dates the list as the
// desktop writes a date; the data stay as stored. A list printed in part
// says of how many.
TEST_F(WindowTest, ThePrintedListIsInTheWindowsLanguage) {
  const WindowLanguage german(QLocale("de_DE"));
  form = std::make_unique<TForm1>(ui);
  FindControls();
  OpenDemo(kVersion15);
  const ChannelListTable table = form->Printing().ListTable(false, {1});
  const QString date = QLocale().toString(QDate(2026, 12, 12), QLocale::ShortFormat);
  EXPECT_EQ(table.facts, (std::vector<std::string>{"Radioprogramme: 1 von 8", "Version: 1.5",
                                                   "Datum: " + date.toStdString()}));
  EXPECT_EQ(table.headings[0], "Nr.");
  EXPECT_EQ(table.headings[2], "Satellit");
  EXPECT_EQ(table.rows[0][1], "Bayern 3");
  // The whole list has no "of".
  EXPECT_EQ(form->Printing().ListTable(false, {1, 2, 3, 4, 5, 6, 7, 8}).facts[0],
            "Radioprogramme: 8");
}

TEST_F(PrintCommands, AFilteredOrMarkedListSaysOfHowMany) {
  EXPECT_EQ(form->Printing().ListTable(true, {3, 5, 7, 9}).facts[0], "TV channels: 4 of 29");
}

}  // namespace
}  // namespace vantor::test
