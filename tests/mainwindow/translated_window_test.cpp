#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <memory>

#include "dialogs/shown_core_texts.h"
#include "image/consistency_check.h"
#include "image/count_texts.h"
#include "image/csv_reader.h"
#include "image/document.h"
#include "image/image_fields.h"
#include "image/reference_list.h"
#include "image/unknown_file.h"
#include "image/user_data.h"
#include "link/link_session.h"
#include "link/transfers.h"
#include "mainwindow/channel_list_print.h"
#include "platform/window_language.h"
#include "receiver/receiver_messages.h"
#include "session/document/recovery_file.h"
#include "session/document/session_texts.h"
#include "session/edits/named_edits.h"
#include "session/exchange/satellites_xml.h"
#include "window_fixture.h"

namespace vantor::test {
namespace {

// The menus (and the menu bar) of `window` in which two items share an
// access key, each as "menu: key".
QStringList SharedAccessKeys(const QWidget& window) {
  QStringList shared;
  for (const QWidget* menu : window.findChildren<QWidget*>()) {
    if (!qobject_cast<const QMenu*>(menu) && !qobject_cast<const QMenuBar*>(menu)) continue;
    QString keys;
    for (const QAction* action : menu->actions()) {
      const QString text = action->text();
      const qsizetype amp = text.indexOf('&');
      if (amp < 0 || amp + 1 >= text.size()) continue;
      const QChar key = text[amp + 1].toLower();
      if (keys.contains(key)) shared << menu->objectName() + ": " + key;
      keys += key;
    }
  }
  return shared;
}

// The window made on a German desktop: the translation is installed before
// the window exists, as the program does at start.
class GermanWindow : public WindowTest {
 protected:
  void SetUp() override {
    german = std::make_unique<WindowLanguage>(QLocale("de_DE"));
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    german.reset();
  }
  std::unique_ptr<WindowLanguage> german;
};

// The texts of a list's rows, in order.
QStringList Rows(const QDialog& dialog, const char* list) {
  QStringList rows;
  const auto* shown = dialog.findChild<QListWidget*>(list);
  for (int i = 0; shown && i < shown->count(); ++i) rows << shown->item(i)->text();
  return rows;
}

// The window made on an Arabic desktop. Qt mirrors the application when
// it handles the translation's change, before the window exists as at
// start; afterwards the direction goes back to left to right, so that the
// tests that follow see the window unmirrored.
class ArabicWindow : public WindowTest {
 protected:
  void SetUp() override {
    arabic = std::make_unique<WindowLanguage>(QLocale("ar_EG"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    arabic.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
  }
  std::unique_ptr<WindowLanguage> arabic;
};

TEST_F(WindowTest, EachMenuItemHasItsOwnAccessKey) {
  EXPECT_EQ(SharedAccessKeys(*form), QStringList());
  for (const QString& code : TranslatedLanguages()) {
    SCOPED_TRACE(code.toStdString());
    const WindowLanguage language{QLocale(code)};
    ASSERT_EQ(language.Language(), code);
    form = std::make_unique<TForm1>(ui);
    EXPECT_EQ(SharedAccessKeys(*form), QStringList());
  }
}

TEST_F(GermanWindow, MenusDialogsAndMessagesSpeakGerman) {
  ASSERT_EQ(german->Language(), "de");
  EXPECT_EQ(Find<QMenu>("File1")->title(), "&Datei");
  EXPECT_EQ(Open1->text(), "&Öffnen ...");
  EXPECT_EQ(Undo1->text(), "&Rückgängig");

  QString caption, language;
  ui.Dialogs.push_back([&](QDialog& dialog) {
    caption = dialog.windowTitle();
    language = dialog.findChild<QGroupBox*>("LanguageGroup")->title();
    dialog.reject();
  });
  Options1->trigger();
  EXPECT_EQ(caption, "Optionen");
  EXPECT_EQ(language, "Sprache");

  OpenDemo(kVersion15);
  RightClick(StringGrid3, 1, 2);
  ui.Answers.push_back(BoxAnswer::Cancel);
  DeleteThisChannel->trigger();
  EXPECT_EQ(ui.Log.back().text, "Diesen Kanal löschen?");
  // The box's own buttons come from Qt's German translation.
  QMessageBox box(QMessageBox::Question, ui.Log.back().caption, ui.Log.back().text,
                  QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Abbrechen");
}

// The lines the core composes show in German, filled with their own
// values: the load message, the data check's lines and Compare's lines.
TEST_F(GermanWindow, CoreLinesSpeakGermanWithTheirValues) {
  const QString other = WriteDocument(
      kVersion15, [](UserData& d) { SetChannelName(d.WorkingImage, d.TvOrderList[2], "hr"); },
      "other.bin");
  const QString path = OpenDemo(kVersion15);
  EXPECT_EQ(StatusPanel1->text(), "Datei " + path + " geöffnet.  Größe: 180.224");

  form->AmendOpened([](UserData& d) { SetChannelName(d.WorkingImage, d.TvOrderList[0], ""); });
  QStringList checked;
  ui.Dialogs.push_back([&](QDialog& dialog) {
    checked = Rows(dialog, "CheckList");
    dialog.reject();
  });
  Find<QAction>("CheckData1")->trigger();
  EXPECT_EQ(checked, QStringList({"TV 1 : kein Name", "1 Problem"}));

  QStringList compared;
  ui.FileNames.push_back(other);
  ui.Dialogs.push_back([&](QDialog& dialog) {
    compared = Rows(dialog, "DiffList");
    dialog.reject();
  });
  Find<QAction>("CompareWithFile1")->trigger();
  EXPECT_TRUE(compared.contains("umbenannt: TV 3 \"hr-fernsehen\" -> \"hr\""))
      << compared.join('\n').toStdString();
}

// What the serial link and a transfer tell the user reaches the window in
// its language, with the port, the reason and the counts as they came.
TEST_F(GermanWindow, LinkAndTransferTextsSpeakGerman) {
  const struct {
    std::string composed;
    QString shown;
  } cases[] = {
      {PortOpenFailure("COM1", "Permission denied").error,
       "COM1 (/dev/ttyS0) kann nicht geöffnet werden: Permission denied"},
      {PortAccessHint("uucp"),
       "Unter Linux dürfen die Mitglieder der Gruppe, der eine serielle Schnittstelle gehört, sie "
       "benutzen. Fügen Sie Ihren Benutzer der Gruppe uucp hinzu (sudo usermod -aG uucp $USER), "
       "und melden Sie sich dann ab und wieder an."},
      {kTimeOutMessage, "Zeitüberschreitung bei der Kommunikation!"},
      {std::string(kWriteOkMessage) + "\n" + kNoStreamText.text,
       "Daten erfolgreich geschrieben\nDaten vom Receiver unbrauchbar: Der Receiver hat keine "
       "Daten angekündigt."},
      {Composed(kStreamIncompleteText.text, {"4096", "180224"}),
       "Daten vom Receiver unvollständig: 4096 von 180224 Bytes empfangen."},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownCoreMessage(c.composed), c.shown) << c.composed;
}

// Why a file reader refused a file reaches the window in its language, with
// the places and the XML library's own words as they came.
TEST_F(GermanWindow, ReaderRefusalsSpeakGerman) {
  const struct {
    CoreText refusal;
    QString shown;
  } cases[] = {
      {ReadCsv("name,lock\n\"ARD\"x,Y\n").error,
       "Zeile 2: Text nach einem Feld in Anführungszeichen"},
      {ReadCsv("name\n\"ARD\n").error,
       "Zeile 2: ein Feld in Anführungszeichen ist nicht geschlossen"},
      {ReadCsv("").error, "keine Kopfzeile"},
      {ReadCsvReference("number\n1\n").error, "die CSV-Datei hat keine Spalte „name“"},
      {ReadSatellitesXml("<satellites>\n<sat>\n</satellites>").error,
       "Zeile 3, Spalte 3: mismatched tag"},
      {ReadReferenceFile(std::vector<uint8_t>{1, 0, 2}).error, "Benutzerdaten unbekannt!"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownText(c.refusal), c.shown) << c.refusal.English();
}

// A refusal and a check's line with its problem inside, each made by the
// core and shown in the window's language: the pattern and the nested
// problem translated, counts grouped as German groups them, the channel
// name and numbers as they are.
TEST_F(GermanWindow, RefusalsAndCheckLinesSpeakGermanWithGermanCounts) {
  OpenDemo(kVersion15);
  const UserData& d = form->Data;
  EXPECT_EQ(ShownText(ChannelRangeRefusal(d, true, 30, 31)),
            "Kanäle 30-31 sind nicht in der TV-Liste (1..29)");
  SetChannelPidWord(const_cast<UserData&>(d).WorkingImage, d.TvOrderList[0], ChannelPid::Audio,
                    9000);
  const CheckReport report = CheckDocument(d);
  ASSERT_FALSE(report.problems.empty());
  const QString name = QString::fromLatin1(ChannelName(d.WorkingImage, d.TvOrderList[0]));
  EXPECT_EQ(ShownText(report.problems[0].text), "TV 1 " + name + ": Audio-PID 9000 über 8191");
  EXPECT_EQ(ShownText(ProblemCountText(3963)), "3.963 Probleme");
}

// In Arabic the sentence runs right to left while each number and name
// keeps its own order inside an isolate.
TEST_F(ArabicWindow, RefusalsAndCheckLinesIsolateTheirNumbersAndNames) {
  OpenDemo(kVersion15);
  const UserData& d = form->Data;
  const QString fsi = QChar(0x2068), pdi = QChar(0x2069);
  const auto isolated = [&](const QString& value) { return fsi + value + pdi; };
  EXPECT_EQ(ShownText(ChannelRangeRefusal(d, true, 30, 31)),
            "القنوات " + isolated("30") + "-" + isolated("31") + " ليست في قائمة التلفاز (1.." +
                isolated("29") + ")");
  SetChannelPidWord(const_cast<UserData&>(d).WorkingImage, d.TvOrderList[0], ChannelPid::Audio,
                    9000);
  const CheckReport report = CheckDocument(d);
  ASSERT_FALSE(report.problems.empty());
  const QString name = QString::fromLatin1(ChannelName(d.WorkingImage, d.TvOrderList[0]));
  EXPECT_EQ(ShownText(report.problems[0].text),
            ShownText(ListLabelText(true)) + " " + isolated("1") + " " + isolated(name) +
                ": PID الصوت " + isolated("9000") + " أعلى من " + isolated("8191"));
}

TEST_F(ArabicWindow, WindowAndDialogsMirrorAndSpeakArabic) {
  ASSERT_EQ(arabic->Language(), "ar");
  EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
  EXPECT_TRUE(form->isRightToLeft());
  EXPECT_EQ(Find<QMenu>("File1")->title(), "&ملف");
  EXPECT_EQ(Undo1->text(), "&تراجع");

  // The first menu stands at the right end of the menu bar, the last at the left.
  const QMenuBar* bar = form->menuBar();
  const QRect file = bar->actionGeometry(Find<QMenu>("File1")->menuAction());
  const QRect help = bar->actionGeometry(Find<QMenu>("Help1")->menuAction());
  EXPECT_GT(file.left(), help.right());
  EXPECT_GT(file.center().x(), bar->width() / 2);

  // A dialog mirrors too: "OK" stands right of the cancel button.
  bool mirrored = false;
  QString caption;
  ui.Dialogs.push_back([&](QDialog& dialog) {
    caption = dialog.windowTitle();
    const auto* ok = dialog.findChild<QPushButton*>("Button1");
    const auto* cancel = dialog.findChild<QPushButton*>("Button2");
    mirrored = dialog.isRightToLeft() && ok->x() > cancel->x();
    dialog.reject();
  });
  Options1->trigger();
  EXPECT_EQ(caption, "خيارات");
  EXPECT_TRUE(mirrored);
}

// The printed list reads from the right like the window: the number in the
// rightmost column, the header right to left.
// The texts of a file, a recovery and the receiver, each made of its
// pattern and its values, as German and Arabic show them: German groups the
// counts its own way, Arabic keeps every path and number in its own
// direction inside the right-to-left sentence.
struct ShownCase {
  const char* name;
  CoreText text;
  QString german;
  QString arabic;
};

std::vector<ShownCase> FileAndReceiverTexts() {
  const std::string path = "/home/me/demo-1.5.bin";
  const std::vector<uint8_t> binary(16, 0x01);
  const QString p = QString::fromStdString(path);
  const QString iso = QChar(0x2068), pop = QChar(0x2069);
  auto in = [&](const QString& value) { return iso + value + pop; };
  return {
      {"opened", CoreText(kOpenedText, {TextValue::Path(path), TextValue::Count(3963)}),
       "Datei " + p + " geöffnet.  Größe: 3.963",
       "تم فتح الملف " + in(p) + ".  الحجم: " + in("3,963")},
      {"unknown content", DescribeUnknownFile(binary, 3963),
       "3.963 Bytes ohne bekannte Versionskennung.", in("3,963") + " بايت دون سلسلة إصدار معروفة."},
      {"empty file", DescribeUnknownFile({}, 0), "Die Datei ist leer.", "الملف فارغ."},
      {"backup not kept",
       CoreText(kNoBackupFileText,
                {TextValue::Path("/home/me/backups"), TextValue::Plain("Permission denied")}),
       "In /home/me/backups kann keine Datei erstellt werden: Permission denied",
       "تعذر إنشاء ملف في " + in("/home/me/backups") + ": " + in("Permission denied")},
      {"default data room", DefaultDataRoomText(3963, 62771), "3.963 Kanäle in 61,3 von 64 KiB",
       in("3,963") + " قناة في " + in("61.3") + " من " + in("64") + " KiB"},
      {"recovery refused", ReadRecoveryFile(path).error, "No such file or directory",
       in("No such file or directory")},
  };
}

TEST_F(GermanWindow, FileAndReceiverTextsSpeakGermanWithGermanNumbers) {
  for (const ShownCase& c : FileAndReceiverTexts())
    EXPECT_EQ(ShownText(c.text), c.german) << c.name;
}

TEST_F(ArabicWindow, FileAndReceiverTextsKeepPathsAndNumbersInTheirOwnOrder) {
  for (const ShownCase& c : FileAndReceiverTexts())
    EXPECT_EQ(ShownText(c.text), c.arabic) << c.name;
}

// The status bar names the open file and counts the lists with each path
// and number kept whole inside the Arabic sentence.
TEST_F(ArabicWindow, TheStatusBarKeepsThePathAndTheCountsWhole) {
  const QString path = OpenDemo(kVersion15);
  const QString iso = QChar(0x2068), pop = QChar(0x2069);
  EXPECT_TRUE(StatusPanel1->text().contains(iso + path + pop))
      << StatusPanel1->text().toStdString();
  EXPECT_TRUE(StatusPanel1->text().contains(iso + "180,224" + pop))
      << StatusPanel1->text().toStdString();
}

TEST_F(ArabicWindow, ThePrintedListRunsRightToLeft) {
  OpenDemo(kVersion15);
  const ChannelListTable table = form->Printing().ListTable(false, {1});
  EXPECT_TRUE(table.rightToLeft);
  ASSERT_EQ(table.rows.size(), 1u);
  EXPECT_EQ(table.rows[0][7], "1");
  EXPECT_EQ(table.rows[0][6], "Bayern 3");
  const PrintedTable printed = PrintedChannelList(table);
  EXPECT_TRUE(printed.rightToLeft);
  // The file's name and each fact of the header keep their own order.
  const QString iso = QChar(0x2068), pop = QChar(0x2069);
  EXPECT_EQ(printed.title, iso + "demo.bin" + pop);
  for (const QString& fact : printed.facts.split(QStringLiteral(" \u00B7 ")))
    EXPECT_TRUE(fact.startsWith(iso) && fact.endsWith(pop)) << fact.toStdString();
  EXPECT_EQ(printed.alignments[7], Qt::Alignment(Qt::AlignRight));
}

}  // namespace
}  // namespace vantor::test
