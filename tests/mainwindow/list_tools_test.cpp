// File > "Apply Order From..." and "Import From CSV...", Tools > "Compare
// With File..." and "Import Transponders..." driven through the window's
// menus: each edit one undo step, undone and redone to identical bytes and
// equal to what vantor-cli writes for the same operation; the comparison
// lists what vantor-cli diff lists.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <sstream>

#include "cli_runner.h"
#include "dialog_driver.h"
#include "dialogs/compare_dialog.h"
#include "image/image_fields.h"
#include "image/image_version.h"
#include "window_fixture.h"

namespace vantor::test {
namespace {

// One menu command driven end to end: the file it reads, that file's text, the answer to its
// question, and the single box expected afterwards.
struct ListToolCase {
  const char* name;
  const char* item;  // the File menu item's object name
  const char* file;  // what the open dialog is answered with
  // Written as-is to the scratch folder under file before the command runs.
  const char* text;
  const char* choice;  // the item chosen in the command's question
  QString message;     // the box the window shows afterwards
};

void PrintTo(const ListToolCase& c, std::ostream* os) {
  *os << c.name;
}

class ListTools : public WindowTest, public testing::WithParamInterface<ListToolCase> {
 protected:
  // Joins the working image with the raw bytes of both order lists. An undo that restores the
  // image but not an order, or the reverse, then shows as a difference.
  std::vector<uint8_t> Document() const {
    std::vector<uint8_t> bytes(form->Data.WorkingImage.data(),
                               form->Data.WorkingImage.data() + form->Data.WorkingImage.size());
    for (const ChannelOrderList* list : {&form->Data.TvOrderList, &form->Data.RadioOrderList}) {
      const auto* p = reinterpret_cast<const uint8_t*>(list->data());
      // sizeof(*list) counts the whole list object, so entries past the channel count are compared
      // too.
      bytes.insert(bytes.end(), p, p + sizeof(*list));
    }
    return bytes;
  }

  // Writes the text byte for byte, so the byte-order marks, semicolons and UTF-8 in the cases
  // reach the command unchanged.
  QString WriteText(const QString& name, const char* text) {
    QFile file(Scratch(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    // Returns the full scratch path that the open dialog is answered with.
    return file.fileName();
  }
};

// The command must use every scripted answer, show exactly the expected box, change the document
// and make exactly one undo step. After one undo nothing is left to undo and the bytes equal those
// from before; redo restores the changed bytes.
TEST_P(ListTools, OneUndoableStep) {
  const ListToolCase& c = GetParam();
  OpenDemo(kVersion15);
  const QString file = WriteText(c.file, c.text);
  const std::vector<uint8_t> before = Document();
  ui.Log.clear();
  ui.FileNames.push_back(file);
  // Enter answers the command's question dialog by choosing the case's item in its ChoiceList.
  ui.Dialogs.push_back(Enter({{"ChoiceList", c.choice}}));

  Find<QAction>(c.item)->trigger();

  EXPECT_TRUE(ui.AllAnswersUsed());
  EXPECT_EQ(ui.Messages(), std::vector<QString>{c.message});
  const std::vector<uint8_t> after = Document();
  EXPECT_NE(after, before);
  Undo1->trigger();
  EXPECT_EQ(Document(), before);
  // One undo emptying the history shows the command was a single step.
  EXPECT_FALSE(form->Session().CanUndo());
  Redo1->trigger();
  EXPECT_EQ(Document(), after);
}

// Each reference names 2 of the demo's 29 TV channels, so every report says 2 matched and 27 left
// over, listing 20 names and then "and 7 more". The first text uses CRLF line ends and a
// lower-case name, and it still matches. Rows that match no channel are reported on a line of
// their own. CSV imports report each row they could not place, and each name cut or changed to fit
// the image.
INSTANTIATE_TEST_SUITE_P(
    Window, ListTools,
    testing::Values(
        ListToolCase{"ApplyOrder", "ApplyOrderFrom1", "ref.csv",
                     "number,name\r\n1,BR Fernsehen\r\n2,das erste\r\n",
                     "Keep them after the matched channels",
                     "TV: 2 matched (0 by program, 2 by name), 27 not in the reference\n\n"
                     "TV not in the reference: hr-fernsehen, WDR Koeln, SWR BW, ZDF, 3sat, "
                     "KiKA, ZDFinfo, RTL Televisio, RTL2, SUPER RTL, VOX, n-tv, SAT.1, "
                     "ProSieben, kabel eins, arte, phoenix, DMAX, Rai 1, Rai 2 and 7 more"},
        ListToolCase{"ApplyOrderDeletingTheRest", "ApplyOrderFrom1", "ref.csv",
                     "name\nZDF\nDas Erste\n", "Delete them",
                     "TV: 2 matched (0 by program, 2 by name), 27 deleted\n\n"
                     "TV deleted: BR Fernsehen, hr-fernsehen, WDR Koeln, SWR BW, 3sat, KiKA, "
                     "ZDFinfo, RTL Televisio, RTL2, SUPER RTL, VOX, n-tv, SAT.1, ProSieben, "
                     "kabel eins, arte, phoenix, DMAX, Rai 1, Rai 2 and 7 more"},
        ListToolCase{"ApplyOrderWithRowsOfNoChannel", "ApplyOrderFrom1", "ref.csv",
                     "name\nZDF\nNo Such Channel\nDas Erste\nGone TV\n",
                     "Keep them after the matched channels",
                     "TV: 2 matched (0 by program, 2 by name), 27 not in the reference\n\n"
                     "TV not in the reference: BR Fernsehen, hr-fernsehen, WDR Koeln, SWR BW, "
                     "3sat, KiKA, ZDFinfo, RTL Televisio, RTL2, SUPER RTL, VOX, n-tv, SAT.1, "
                     "ProSieben, kabel eins, arte, phoenix, DMAX, Rai 1, Rai 2 and 7 more\n"
                     "TV reference rows that matched no channel: No Such Channel, Gone TV"},
        ListToolCase{"ImportFromCsv", "ImportFromCsv1", "names.csv",
                     "name,program_number,satellite,frequency,polarity,lock\n"
                     "Das Erste HD,28106,astra 19e,11837,H,Y\n"
                     "No Such News,1,ASTRA 19E,12000,V,N\n",
                     "The TV list",
                     "row 2: no channel \"No Such News\" 12000 V 1\n"
                     "1 channel record changed"},
        ListToolCase{"ImportFromCsvToRadio", "ImportFromCsv1", "names.csv",
                     "name,skip\nbayern 3,y\nDas Erste HD,Y\n", "The radio list",
                     "row 2: no channel \"Das Erste HD\"\n1 channel record changed"},
        // A spreadsheet's UTF-8 with semicolons: what the image cannot hold
        // is said with the file line, in the window's characters.
        ListToolCase{"ImportFromUtf8CsvWithSemicolons", "ImportFromCsv1", "names.csv",
                     "\xEF\xBB\xBFname;program_number;satellite;frequency;polarity\n"
                     "WDR K\xC3\xB6ln;28111;ASTRA 19E;11836;H\n"
                     "BR Fernsehen HD;28107;ASTRA 19E;11836;H\n"
                     "Das Erste \xE5\x90\x8D;28106;ASTRA 19E;11836;H\n",
                     "The TV list",
                     QString::fromUtf8("line 3: \"BR Fernsehen HD\" cut to \"BR Fernsehen \"\n"
                                       "line 4: \"\xE5\x90\x8D\" cannot be stored in a channel "
                                       "name, kept as \"?\"\n"
                                       "3 channel records changed")},
        ListToolCase{"ApplyOrderFromUtf8CsvWithSemicolons", "ApplyOrderFrom1", "ref.csv",
                     "\xEF\xBB\xBFnumber;name\n1;ZDF\n2;K\xC3\xB6ln TV\n3;Das Erste\n",
                     "Delete them",
                     QString::fromUtf8(
                         "TV: 2 matched (0 by program, 2 by name), 27 deleted\n\n"
                         "TV deleted: BR Fernsehen, hr-fernsehen, WDR Koeln, SWR BW, 3sat, KiKA, "
                         "ZDFinfo, RTL Televisio, RTL2, SUPER RTL, VOX, n-tv, SAT.1, ProSieben, "
                         "kabel eins, arte, phoenix, DMAX, Rai 1, Rai 2 and 7 more\n"
                         "TV reference rows that matched no channel: K\xC3\xB6ln TV")}),
    [](const auto& info) { return std::string(info.param.name); });

// A reference that matches nothing, or an unreadable file, changes nothing
// and leaves no undo step.
TEST_F(WindowTest, ARefusedListToolChangesNothing) {
  struct Case {
    const char* item;
    const char* text;
  };
  // Three refusals: an order reference whose only name matches nothing, a CSV import whose row
  // matches nothing, and a reference with only a number column.
  for (const Case& c : {Case{"ApplyOrderFrom1", "name\nNo Such Channel\n"},
                        Case{"ImportFromCsv1", "name,lock\nNo Such Channel,Y\n"},
                        Case{"ApplyOrderFrom1", "number\n1\n"}}) {
    SCOPED_TRACE(c.text);
    OpenDemo(kVersion15);
    QFile file(Scratch("refused.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.text);
    file.close();
    // A copy of the image, taken here to compare with after the refusal.
    const auto before = form->Data.WorkingImage;
    ui.Log.clear();
    ui.FileNames.push_back(file.fileName());
    // An empty Enter accepts any question with its defaults, so a command that asks before
    // refusing still gets an answer.
    ui.Dialogs.push_back(Enter({}));
    Find<QAction>(c.item)->trigger();
    // The open dialog, the question when the file was read, then the box.
    ASSERT_GE(ui.Log.size(), 2u);
    EXPECT_EQ(ui.Log.front().kind, ScriptedUi::Kind::OpenDialog);
    EXPECT_EQ(ui.Log.back().kind, ScriptedUi::Kind::Error);
    EXPECT_TRUE(form->Data.WorkingImage == before);
    EXPECT_FALSE(form->Session().CanUndo());
    // Drops any question answer left unused, so it cannot answer the next case.
    ui.Dialogs.clear();
  }
}

// A CSV that names no channels is refused before the window asks which
// list its rows name.
TEST_F(WindowTest, ImportFromCsvChecksTheHeaderBeforeAskingTheList) {
  // The header "number;title" has no name column. The log then holds only the open dialog and the
  // error, which shows the list question was never asked.
  OpenDemo(kVersion15);
  QFile file(Scratch("untitled.csv"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("number;title\n1;ZDF\n");
  file.close();
  ui.Log.clear();
  ui.FileNames.push_back(file.fileName());
  Find<QAction>("ImportFromCsv1")->trigger();
  ASSERT_EQ(ui.Log.size(), 2u);
  EXPECT_EQ(ui.Log[0].kind, ScriptedUi::Kind::OpenDialog);
  EXPECT_EQ(ui.Log[1].kind, ScriptedUi::Kind::Error);
  EXPECT_EQ(ui.Log[1].text, "the CSV has no column \"name\"");
  EXPECT_FALSE(form->Session().CanUndo());
}

// Cancelling a command's question changes nothing.
TEST_F(WindowTest, ACancelledQuestionChangesNothing) {
  // Enter with false rejects the question; each command must then show no box and leave no undo
  // step.
  for (const char* item : {"ApplyOrderFrom1", "ImportFromCsv1"}) {
    SCOPED_TRACE(item);
    OpenDemo(kVersion15);
    QFile file(Scratch("ref.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("name,lock\nZDF,Y\n");
    file.close();
    ui.Log.clear();
    ui.FileNames.push_back(file.fileName());
    ui.Dialogs.push_back(Enter({}, false));
    Find<QAction>(item)->trigger();
    EXPECT_TRUE(ui.AllAnswersUsed());
    EXPECT_TRUE(ui.Messages().empty());
    EXPECT_FALSE(form->Session().CanUndo());
  }
}

// Splits on newlines so the tool's output can be compared line by line with list rows. getline
// yields no empty piece after a trailing newline.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Wraps a path in single quotes for the command strings built below.
std::string Quoted(const QString& path) {
  return "'" + path.toStdString() + "'";
}

// Each save goes to its own numbered file, so every save in a test can be read back on its own.
class CrossFiles : public WindowTest {
 protected:
  // Writes the document through Save As to a new file of the scratch folder.
  QString SaveAsNext() {
    // The pre-increment makes the first file saved-1.bin.
    const QString file = Scratch(QString("saved-%1.bin").arg(++saves_));
    ui.FileNames.push_back(file);
    SaveAs1->trigger();
    return file;
  }

 private:
  int saves_ = 0;
};

// B against the demo: TV 1 and TV 6 (ZDF) swapped, TV 3 renamed, TV 4
// locked, TV 2 replaced by a channel of another program and name, a
// transponder's symbol rate changed.
void MakeOther(UserData& d) {
  ImageBuffer& img = d.WorkingImage;
  // Swaps the record indices of TV rows 1 and 6, so the two records change places.
  std::swap(d.TvOrderList[0], d.TvOrderList[5]);
  SetChannelName(img, d.TvOrderList[2], "hr");
  SetChannelLock(img, d.TvOrderList[3], true);
  // Row 2 gets a new name and a new program number, which the comparison reports as one deleted
  // and one added channel, not as a rename.
  SetChannelName(img, d.TvOrderList[1], "Sky Cinema");
  SetChannelProgramNumber(img, d.TvOrderList[1], 999);
  // Transponder 1's symbol rate goes from 27500 to 22000, as the expected "changed" line shows.
  SetTransponderSymbolRate(img, 1, 22000);
}

// The comparison dialog must list exactly the lines the tool's diff prints for the saved document
// against B. It must colour each line by kind and filter by kind. A double click must move the
// all-channel grid's selection and leave the dialog open.
TEST_F(CrossFiles, CompareListsWhatVantorCliDiffListsAndGoesToAChannel) {
  OpenDemo(kVersion15);
  const QString other = WriteDocument(kVersion15, MakeOther, "other.bin");
  // The open document is saved first, so the tool compares the same bytes the window compares.
  const QString mine = SaveAsNext();
  const CliResult diff = RunCli("diff " + Quoted(mine) + " " + Quoted(other));
  // The diff is expected to exit with 1 here, where the two files differ.
  ASSERT_EQ(diff.exitCode, 1) << diff.err;
  const std::vector<std::string> expected = Lines(diff.out);
  const auto before = form->Data.WorkingImage;

  ui.FileNames.push_back(other);
  // The scripted UI runs this with the comparison dialog while it is shown.
  ui.Dialogs.push_back([&](QDialog& dialog) {
    auto* list = dialog.findChild<QListWidget*>("DiffList");
    auto* filter = dialog.findChild<QComboBox*>("KindFilter");
    auto* count = dialog.findChild<QLabel*>("CountLabel");
    ASSERT_TRUE(list && filter && count);
    auto shown = [&] {
      std::vector<std::string> lines;
      for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
      return lines;
    };
    EXPECT_EQ(shown(), expected);
    // Unfiltered, the label reads "N differences"; with a filter it reads "k of N differences".
    EXPECT_EQ(count->text(), QString("%1 differences").arg(expected.size()));
    // Each line in its kind's colour.
    struct Colour {
      const char* word;
      DiffKind kind;
    };
    for (const Colour& c : {Colour{"added", DiffKind::Added}, Colour{"deleted", DiffKind::Deleted},
                            Colour{"moved", DiffKind::Moved}, Colour{"renamed", DiffKind::Renamed},
                            Colour{"changed", DiffKind::Changed}}) {
      int seen = 0;
      for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().startsWith(QString(c.word) + " ")) {
          ++seen;
          EXPECT_EQ(list->item(i)->foreground().color(), CompareDialog::KindColour(c.kind))
              << list->item(i)->text().toStdString();
        }
      // Each kind must occur at least once, so no colour check passes without a line to test.
      EXPECT_GT(seen, 0) << c.word;
    }
    EXPECT_EQ(CompareDialog::KindColour(DiffKind::Added), QColor(0x1b, 0x80, 0x2e));
    EXPECT_EQ(CompareDialog::KindColour(DiffKind::Deleted), QColor(0xc6, 0x28, 0x28));
    EXPECT_EQ(CompareDialog::KindColour(DiffKind::Changed), QColor(0xb3, 0x6b, 0x00));
    // Each filter keeps exactly the lines it names, in their order.
    struct FilterCase {
      const char* item;
      std::vector<std::string> lines;
    };
    // Every filter keeps the order of the full list; the Channels filter shows the deleted row 2
    // before the added one, then the moves, the rename and the lock change.
    const FilterCase filters[] = {
        {"Added", {"added TV 2 \"Sky Cinema\""}},
        {"Deleted", {"deleted TV 2 \"BR Fernsehen\""}},
        {"Moved", {"moved TV 1 -> 6 \"Das Erste\"", "moved TV 6 -> 1 \"ZDF\""}},
        {"Renamed", {"renamed TV 3 \"hr-fernsehen\" -> \"hr\""}},
        {"Transponders",
         {"changed transponder 1: ASTRA 19E 11953 H 27500 -> ASTRA 19E 11953 H 22000"}},
        {"Satellites and antennas", {}},
        {"Channels",
         {"deleted TV 2 \"BR Fernsehen\"", "added TV 2 \"Sky Cinema\"",
          "moved TV 1 -> 6 \"Das Erste\"", "moved TV 6 -> 1 \"ZDF\"",
          "renamed TV 3 \"hr-fernsehen\" -> \"hr\"", "changed TV 4 \"WDR Koeln\": lock on"}},
    };
    for (const FilterCase& f : filters) {
      SCOPED_TRACE(f.item);
      MakeEntry(dialog, {"KindFilter", f.item});
      EXPECT_EQ(shown(), f.lines);
      EXPECT_EQ(count->text(),
                QString("%1 of %2 differences").arg(f.lines.size()).arg(expected.size()));
    }
    // A double click on ZDF's line goes to ZDF in the open document, TV 6,
    // and the list stays open for the next line.
    MakeEntry(dialog, {"KindFilter", "Moved"});
    // A single click first selects the row, and then a double click on the same point activates
    // it.
    const auto doubleClick = [&](int row) {
      const QPoint at = list->visualItemRect(list->item(row)).center();
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    };
    // Row 1 of the Moved filter is the channel B has moved from TV 6 to TV 1. It is at TV 6 in the
    // open document, so the selection goes to grid row 6.
    doubleClick(1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(PageControl1->currentIndex(), 1);
    EXPECT_EQ(StringGrid4->SelectionTop(), 6);
    doubleClick(0);  // Das Erste, TV 1 of the open document
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(StringGrid4->SelectionTop(), 1);
    // The last double click leaves row 6 selected before Button2 closes the dialog, and the checks
    // after the command read that selection.
    doubleClick(1);
    dialog.findChild<QPushButton*>("Button2")->click();
  });
  Find<QAction>("CompareWithFile1")->trigger();
  EXPECT_TRUE(ui.AllAnswersUsed());
  EXPECT_EQ(PageControl1->currentIndex(), 1);
  EXPECT_EQ(StringGrid4->SelectionTop(), 6);
  EXPECT_EQ(StringGrid4->Cells(1, 6), "ZDF");
  // Comparing changes nothing.
  EXPECT_TRUE(form->Data.WorkingImage == before);
  EXPECT_FALSE(form->Session().CanUndo());
}

// Comparing the saved document with itself shows an empty list and "No differences.". A file that
// is not user data gets the open dialog, then an error box, and no comparison dialog.
TEST_F(CrossFiles, CompareWithTheSameFileSaysSoAndAnUnreadableFileIsRefused) {
  OpenDemo(kVersion15);
  const QString mine = SaveAsNext();
  ui.FileNames.push_back(mine);
  ui.Dialogs.push_back([](QDialog& dialog) {
    EXPECT_EQ(dialog.findChild<QListWidget*>("DiffList")->count(), 0);
    EXPECT_EQ(dialog.findChild<QLabel*>("CountLabel")->text(), "No differences.");
    dialog.reject();
  });
  Find<QAction>("CompareWithFile1")->trigger();
  EXPECT_TRUE(ui.AllAnswersUsed());

  QFile junk(Scratch("junk.bin"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("not user data");
  junk.close();
  ui.Log.clear();
  ui.FileNames.push_back(junk.fileName());
  Find<QAction>("CompareWithFile1")->trigger();
  ASSERT_EQ(ui.Log.size(), 2u);
  EXPECT_EQ(ui.Log[1].kind, ScriptedUi::Kind::Error);
}

// Two <sat>s; the first holds three transponders, and its third has no symbol_rate attribute.
const char kSatellitesXml[] =
    "<?xml version=\"1.0\"?>\n"
    "<satellites>\n"
    " <sat name=\"Astra 19.2E\" position=\"192\">\n"
    "  <transponder frequency=\"11836000\" symbol_rate=\"22000000\" polarization=\"0\"/>\n"
    "  <transponder frequency=\"11720000\" symbol_rate=\"27500000\" polarization=\"2\"/>\n"
    "  <transponder frequency=\"12000000\" polarization=\"1\"/>\n"
    " </sat>\n"
    " <sat name=\"Hot Bird 13E\" position=\"130\">\n"
    "  <transponder frequency=\"11766500\" symbol_rate=\"27500000\" polarization=\"1\"/>\n"
    " </sat>\n"
    "</satellites>\n";

// The transponders of the chosen <sat> go to the satellite of the antenna
// chosen on the first page, as vantor-cli import-transponders adds them to
// the document the window saved just before; one step, undone and redone.
TEST_F(CrossFiles, ImportTranspondersAddsToTheCurrentSatelliteAsVantorCliDoes) {
  // satellite is the name in the image and sat is the <sat> chosen in the XML. updateSr sets both
  // the dialog's check box and the tool's --update-sr switch.
  struct Case {
    int antennaRow;  // the row clicked in the antenna grid
    const char* satellite;
    const char* sat;
    bool updateSr;
    const char* start;  // the <sat> the list starts on
  };
  // Rows 1 and 2 pick the first two satellites of the antenna grid. The third case imports the
  // first <sat>'s transponders into the second satellite.
  const Case cases[] = {
      {1, "ASTRA 19E", "Astra 19.2E", false, "Astra 19.2E"},
      {1, "ASTRA 19E", "Astra 19.2E", true, "Astra 19.2E"},
      {2, "HOTBIRD", "Astra 19.2E", false, "Hot Bird 13E"},
      {2, "HOTBIRD", "Hot Bird 13E", false, "Hot Bird 13E"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.satellite) + " <- " + c.sat + (c.updateSr ? " --update-sr" : ""));
    OpenDemo(kVersion15);
    QFile xml(Scratch("satellites.xml"));
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
    xml.write(kSatellitesXml);
    xml.close();
    ShowPage(0);
    Click(StringGrid1, 1, c.antennaRow);
    // The saved file is the tool's input, so the window and the tool start from the same bytes.
    const QString beforeFile = SaveAsNext();
    const std::vector<uint8_t> before = FileBytes(beforeFile);
    const QString out = Scratch("cli.bin");
    // Removes the previous case's output, so a tool run that writes nothing cannot be compared
    // with an old file.
    QFile::remove(out);
    const CliResult cli =
        RunCli("import-transponders " + Quoted(beforeFile) + " " + Quoted(xml.fileName()) + " " +
               Quoted(out) + " --satellite '" + c.satellite + "' --sat '" + c.sat + "'" +
               (c.updateSr ? " --update-sr" : "") + " --date 2026-12-12");
    // Exit codes 0 and 1 are accepted. Below, 1 is taken to mean nothing was added or updated, and
    // the window must then say so and make no step.
    ASSERT_LE(cli.exitCode, 1) << cli.err;
    const bool changes = cli.exitCode == 0;

    ui.Log.clear();
    ui.FileNames.push_back(xml.fileName());
    ui.Dialogs.push_back([&](QDialog& dialog) {
      auto* prompt = dialog.findChild<QLabel*>("PromptLabel");
      ASSERT_NE(prompt, nullptr);
      EXPECT_EQ(prompt->text(), QString("Transponders for satellite %1 from:").arg(c.satellite));
      auto* list = dialog.findChild<QComboBox*>("ChoiceList");
      // The two <sat>s are listed by name, so the second XML entry is at index 1.
      ASSERT_EQ(list->count(), 2);
      EXPECT_EQ(list->itemText(1), "Hot Bird 13E");
      EXPECT_EQ(list->currentText(), c.start);
      MakeEntry(dialog, {"ChoiceList", c.sat});
      // CheckOption takes "1" or "0" for the update-symbol-rate box.
      MakeEntry(dialog, {"CheckOption", c.updateSr ? "1" : "0"});
      dialog.findChild<QPushButton*>("Button1")->click();
    });
    // What changed, then the lines vantor-cli prints.
    QString summary;
    std::vector<std::string> shown;
    ui.Dialogs.push_back([&](QDialog& dialog) {
      summary = dialog.findChild<QLabel*>("SummaryLabel")->text();
      auto* list = dialog.findChild<QListWidget*>("LineList");
      for (int i = 0; i < list->count(); ++i) shown.push_back(list->item(i)->text().toStdString());
      dialog.findChild<QPushButton*>("Button2")->click();
    });
    Find<QAction>("ImportTransponders1")->trigger();
    EXPECT_TRUE(ui.AllAnswersUsed());
    EXPECT_TRUE(ui.Messages().empty());
    std::vector<std::string> printed = Lines(cli.out);
    // When there are changes, the tool's last line is about the file it saved, which has no row in
    // the window's list, so that line is dropped.
    if (changes) printed.pop_back();  // the saved line
    EXPECT_EQ(shown, printed);
    if (!changes) {
      EXPECT_EQ(summary, "No transponder added or updated.");
      EXPECT_FALSE(form->Session().CanUndo());
      // With no changes, a save must write exactly the bytes saved before the command.
      EXPECT_EQ(FileBytes(SaveAsNext()), before);
      continue;
    }
    EXPECT_TRUE(summary.startsWith("Transponders: ")) << summary.toStdString();
    EXPECT_EQ(Undo1->text(), "&Undo Import Transponders");
    const std::vector<uint8_t> after = FileBytes(SaveAsNext());
    // The window's save after the import must equal the tool's output file byte for byte.
    EXPECT_EQ(after, FileBytes(out)) << "the window and vantor-cli differ";
    EXPECT_NE(after, before);
    Undo1->trigger();
    // Undo and redo are each checked through a new save, which compares the written file and not
    // only the image.
    EXPECT_EQ(FileBytes(SaveAsNext()), before) << "undo";
    Redo1->trigger();
    EXPECT_EQ(FileBytes(SaveAsNext()), after) << "redo";
  }
}

// The <sat>s are listed by name, typing finds one, and the report of many
// transponders scrolls in a box that fits a small screen.
TEST_F(CrossFiles, ImportTranspondersListsTheSatsByNameFindsTypedOnesAndScrollsItsReport) {
  OpenDemo(kVersion15);
  // Four <sat>s in unsorted order and mixed letter case. One holds 60 transponders with
  // polarization 7 and no symbol rate.
  std::string text = "<satellites>\n <sat name=\"Thor 5/6/7 (0.8W)\"/>\n";
  text += " <sat name=\"astra 2E/2F/2G (28.2E)\"/>\n <sat name=\"Hot Bird 13E\">\n";
  for (int i = 0; i < 60; ++i)  // 60 lines of transponders without a symbol rate
    text += "  <transponder frequency=\"" + std::to_string(10700000 + i * 20000) +
            "\" polarization=\"7\"/>\n";
  text += " </sat>\n <sat name=\"Astra 1KR/1L/1M/1N (19.2E)\"/>\n</satellites>\n";
  QFile xml(Scratch("many.xml"));
  ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
  xml.write(text.c_str());
  xml.close();
  ShowPage(0);
  Click(StringGrid1, 1, 1);  // ASTRA 19E
  ui.FileNames.push_back(xml.fileName());
  ui.Dialogs.push_back([&](QDialog& dialog) {
    auto* list = dialog.findChild<QComboBox*>("ChoiceList");
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    // Sorted without regard to letter case: the lower-case "astra 2E" sorts after "Astra 1KR" by
    // its next word.
    EXPECT_EQ(items, QStringList({"Astra 1KR/1L/1M/1N (19.2E)", "astra 2E/2F/2G (28.2E)",
                                  "Hot Bird 13E", "Thor 5/6/7 (0.8W)"}));
    EXPECT_EQ(list->currentText(), "Astra 1KR/1L/1M/1N (19.2E)");
    // A typed name that is none of them is refused; the list stays.
    MakeEntry(dialog, {"ChoiceList", "~Nowhere 99W"});
    dialog.findChild<QPushButton*>("Button1")->click();
    EXPECT_TRUE(dialog.isVisible());
    // Typing part of a name offers the <sat>s that hold it; Return takes one.
    list->setFocus();
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), "bird");
    QWidget* offered = list->completer()->popup();
    ASSERT_TRUE(offered->isVisible());
    // Down moves to the popup's first match, and Return takes it into the combo box.
    QTest::keyClick(offered, Qt::Key_Down);
    QTest::keyClick(offered, Qt::Key_Return);
    EXPECT_EQ(list->currentText(), "Hot Bird 13E");
    dialog.findChild<QPushButton*>("Button1")->click();
  });
  int listed = 0;
  ui.Dialogs.push_back([&](QDialog& dialog) {
    listed = dialog.findChild<QListWidget*>("LineList")->count();
    // Both the preferred and the actual height stay within 600 pixels, so the report fits a small
    // screen while its list scrolls.
    EXPECT_LE(dialog.sizeHint().height(), 600);
    EXPECT_LE(dialog.height(), 600);
  });
  Find<QAction>("ImportTransponders1")->trigger();
  EXPECT_TRUE(ui.AllAnswersUsed());
  // The refused typed name is the only box the command shows.
  EXPECT_EQ(ui.Messages(), std::vector<QString>{"\"Nowhere 99W\" is not in the list."});
  // Each of the 60 transponders gets a report line.
  EXPECT_EQ(listed, 60);
}

// A file that is no satellites.xml is refused with the place of the fault.
TEST_F(CrossFiles, ImportTranspondersRefusesMalformedXml) {
  OpenDemo(kVersion15);
  QFile xml(Scratch("bad.xml"));
  ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
  xml.write("<satellites>\n<sat name=\"A\">\n</satellites>\n");
  xml.close();
  ui.Log.clear();
  ui.FileNames.push_back(xml.fileName());
  Find<QAction>("ImportTransponders1")->trigger();
  ASSERT_EQ(ui.Log.size(), 2u);
  EXPECT_EQ(ui.Log[1].kind, ScriptedUi::Kind::Error);
  EXPECT_TRUE(ui.Log[1].text.startsWith("line 3")) << ui.Log[1].text.toStdString();
  EXPECT_FALSE(form->Session().CanUndo());
}

}  // namespace
}  // namespace vantor::test
