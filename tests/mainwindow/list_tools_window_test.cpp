// File > "Apply Order From..." and "Import From CSV..." driven through the
// window's menu: one undo step each, undone and redone to identical bytes.

#include <gtest/gtest.h>

#include <QFile>

#include "image/image_version.h"
#include "window_fixture.h"

namespace vantor::test {
namespace {

struct ListToolCase {
  const char* name;
  const char* item;  // the File menu item's object name
  const char* file;  // what the open dialog is answered with
  const char* text;
  QString message;  // the box the window shows afterwards
};

// Lets gtest label each parameter by its name alone in test names and failure output.
void PrintTo(const ListToolCase& c, std::ostream* os) {
  *os << c.name;
}

class ListTools : public WindowTest, public testing::WithParamInterface<ListToolCase> {
 protected:
  // Joins the working image with sizeof(*list) bytes from each order list's data(), so a
  // comparison also sees changes to the TV and radio orders, not just the image.
  std::vector<uint8_t> Document() const {
    std::vector<uint8_t> bytes(form->Data.WorkingImage.data(),
                               form->Data.WorkingImage.data() + form->Data.WorkingImage.size());
    for (const ChannelOrderList* list : {&form->Data.TvOrderList, &form->Data.RadioOrderList}) {
      const auto* p = reinterpret_cast<const uint8_t*>(list->data());
      bytes.insert(bytes.end(), p, p + sizeof(*list));
    }
    return bytes;
  }

  // Uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions that
  // return void; the QFile closes, and so flushes, when it goes out of scope at return.
  QString WriteText(const QString& name, const char* text) {
    QFile file(Scratch(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return file.fileName();
  }
};

TEST_P(ListTools, OneUndoableStep) {
  const ListToolCase& c = GetParam();
  OpenDemo(kVersion15);
  const QString file = WriteText(c.file, c.text);
  // The snapshot comes first, the log is then cleared so Messages() holds only the boxes from this
  // trigger, and the queued name answers the open dialog.
  const std::vector<uint8_t> before = Document();
  ui.Log.clear();
  ui.FileNames.push_back(file);

  Find<QAction>(c.item)->trigger();

  EXPECT_EQ(ui.Messages(), std::vector<QString>{c.message});
  const std::vector<uint8_t> after = Document();
  // The step must change something, or the undo and redo checks below would pass without doing
  // anything.
  EXPECT_NE(after, before);
  Undo1->trigger();
  EXPECT_EQ(Document(), before);
  // After one undo nothing is left to undo, so the command made exactly one undo step.
  EXPECT_FALSE(form->Session().CanUndo());
  Redo1->trigger();
  EXPECT_EQ(Document(), after);
}

// Apply Order expects 2 by-name matches plus 27 unreferenced TV channels; ImportFromCsv expects
// one row rejected and one record changed.
INSTANTIATE_TEST_SUITE_P(
    Window, ListTools,
    testing::Values(
        ListToolCase{"ApplyOrder", "ApplyOrderFrom1", "ref.csv",
                     "number,name\r\n1,BR Fernsehen\r\n2,das erste\r\n",
                     "TV: 2 matched (0 by program, 2 by name), 27 not in the reference\n\n"
                     "TV not in the reference: hr-fernsehen, WDR Koeln, SWR BW, ZDF, 3sat, "
                     "KiKA, ZDFinfo, RTL Televisio, RTL2, SUPER RTL, VOX, n-tv, SAT.1, "
                     "ProSieben, kabel eins, arte, phoenix, DMAX, Rai 1, Rai 2 and 7 more"},
        ListToolCase{"ImportFromCsv", "ImportFromCsv1", "names.csv",
                     "name,program_number,satellite,frequency,polarity,lock\n"
                     "Das Erste HD,28106,astra 19e,11837,H,Y\n"
                     "No Such News,1,ASTRA 19E,12000,V,N\n",
                     "row 2: no channel \"No Such News\" 12000 V 1\n"
                     "1 channel record changed"}),
    [](const auto& info) { return std::string(info.param.name); });

// A reference that matches nothing, or an unreadable file, changes nothing
// and leaves no undo step.
TEST_F(WindowTest, ARefusedListToolChangesNothing) {
  struct Case {
    const char* item;
    const char* text;
  };
  for (const Case& c : {Case{"ApplyOrderFrom1", "name\nNo Such Channel\n"},
                        Case{"ImportFromCsv1", "name,lock\nNo Such Channel,Y\n"},
                        Case{"ApplyOrderFrom1", "number\n1\n"}}) {
    SCOPED_TRACE(c.text);
    OpenDemo(kVersion15);
    QFile file(Scratch("refused.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.text);
    // Closed here because the QFile lives on until the loop body ends, and the window must read
    // the written bytes.
    file.close();
    const auto before = form->Data.WorkingImage;
    ui.Log.clear();
    ui.FileNames.push_back(file.fileName());
    Find<QAction>(c.item)->trigger();
    // ASSERT stops this case before Log[1] is read when fewer than two entries were logged.
    ASSERT_EQ(ui.Log.size(), 2u);  // the open dialog, then the box
    EXPECT_EQ(ui.Log[1].kind, ScriptedUi::Kind::Error);
    EXPECT_TRUE(form->Data.WorkingImage == before);
    EXPECT_FALSE(form->Session().CanUndo());
  }
}

}  // namespace
}  // namespace vantor::test
