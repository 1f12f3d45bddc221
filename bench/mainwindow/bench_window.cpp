// The window with a full document: refilling the all-channel grid against
// filling a QTableWidget with the same texts, opening a full image up to
// every grid shown against reading and checksumming the same file, and
// undoing and redoing a range delete and dragging a row from the top to the
// bottom against one grid refill. The commands for many channels against
// the same refill: the data check (and its report of 24,000 problems shown
// in the dialog), the duplicate search, a delete by kind up
// to the refreshed grid, a find-next that looks through the whole list, and
// a keystroke in the filter bar. Copying 4000 missing channels from another
// file into an empty list, up to the refreshed grid, against the same refill;
// and the key and the copy each timed beside a refill in every iteration.
// With VANTOR_NO_QT_WORKAROUNDS=1 the window is timed with Qt's own scroll
// bars, to see what the workarounds still gain.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <memory>

#include "demo_document.h"
#include "image/block_crc32.h"
#include "image/channel_deletes.h"
#include "image/consistency_check.h"
#include "image/document.h"
#include "image/duplicates.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/order_lists.h"
#include "image/reference_list.h"
#include "image/transponder_removal.h"
#include "mainwindow/source_list_pane.h"
#include "mainwindow/tform1.h"
#include "platform/scripted_ui.h"
#include "platform/string_grid.h"
#include "session/document/recovery_writer.h"
#include "session/edits/channel_kinds.h"
#include "session/edits/named_edits.h"
#include "session/edits/step_names.h"
#include "session/exchange/apply_order.h"
#include "session/exchange/image_diff.h"

namespace {

int argc = 1;
char arg0[] = "bench_window";
char* argv[] = {arg0, nullptr};
QApplication* const app = new QApplication(argc, argv);

// A "1.5" document of 4000 TV channels, written to a scratch file.
struct FullImage {
  QTemporaryDir dir;
  QString path;
  FullImage() {
    auto d = std::make_unique<vantor::UserData>();
    vantor::demo::BuildFullDocument(*d, vantor::kVersion15, 4000);
    for (int c = 0; c < vantor::layout::kChannelCount; ++c) {
      vantor::SetChannelIsRadio(d->WorkingImage, c, false);
      vantor::SetChannelNumber(d->WorkingImage, c, uint16_t(c + 1));
    }
    vantor::RebuildOrderLists(*d);
    vantor::PrepareFileImage(*d);
    path = dir.filePath("full.bin");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(reinterpret_cast<const char*>(d->FileImage.data()), d->FileImageLength);
  }
};

FullImage& Full() {
  static FullImage image;
  return image;
}

struct Window {
  vantor::ScriptedUi ui;
  vantor::TForm1 form{ui};
  Window() {
    form.show();
    form.Files().OpenFile(Full().path);
    QApplication::processEvents();
  }
  vantor::StringGrid* Grid4() { return form.findChild<vantor::StringGrid*>("StringGrid4"); }
  void ShowAllChannelPage() {
    form.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
    QApplication::processEvents();
  }
  vantor::AllChannelPage* Page() { return form.findChild<vantor::AllChannelPage*>("TabSheet2"); }
};

// The full document with an empty TV list: its satellites, antennas and
// transponders stay, so every channel of the full one can be copied back.
struct EmptyListImage {
  QTemporaryDir dir;
  QString path;
  EmptyListImage() {
    vantor::DocumentSession session;
    session.OpenFile(Full().path.toStdString(), 0xFFFF);
    session.Apply([](vantor::UserData& doc) {
      return vantor::DeleteChannelsEdit(doc, true, 1, doc.TvCount);
    });
    path = dir.filePath("empty.bin");
    session.SaveAs(path.toStdString());
  }
};

// Opens the empty list in `w` with the full image beside it as the source
// list, on the all-channel page; the source list's pane.
vantor::SourceListPane* OpenEmptyListBesideFull(Window& w) {
  static EmptyListImage empty;
  w.form.Files().OpenFile(empty.path);
  w.ShowAllChannelPage();
  w.ui.FileNames.push_back(Full().path);
  w.form.CopyChannelsFromClick();
  QApplication::processEvents();
  return w.form.findChild<vantor::SourceListPane*>("SourceListPane");
}

// "Copy Missing" of the 4000 channels of the full image into the empty
// list, up to the refreshed grid with the copies marked; each copy is
// undone outside the timing.
void BM_CopyMissingIntoEmptyList(benchmark::State& state) {
  Window w;
  vantor::SourceListPane* pane = OpenEmptyListBesideFull(w);
  for (auto _ : state) {
    pane->CopyMissing();
    QApplication::processEvents();
    state.PauseTiming();
    state.counters["channels"] = w.form.Data.TvCount;
    w.form.Undo1Click();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

void BM_FillAllChannelGrid(benchmark::State& state) {
  Window w;
  for (auto _ : state) {
    w.Page()->FillAllChannelGrid(true);
    QApplication::processEvents();
  }
  state.counters["rows"] = w.Grid4()->RowCount() - 1;
}

void BM_Baseline_QTableWidgetFill(benchmark::State& state) {
  Window w;
  w.ShowAllChannelPage();  // the list is filled when its page is shown
  vantor::StringGrid* grid = w.Grid4();
  const int rows = grid->RowCount(), cols = grid->ColCount();
  QTableWidget table;
  table.show();
  for (auto _ : state) {
    table.clear();
    table.setRowCount(rows);
    table.setColumnCount(cols);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) table.setItem(r, c, new QTableWidgetItem(grid->Cells(c, r)));
    QApplication::processEvents();
  }
  state.counters["rows"] = rows - 1;
}

void BM_OpenFullImage(benchmark::State& state) {
  Window w;
  for (auto _ : state) {
    w.form.Files().OpenFile(Full().path);
    QApplication::processEvents();
  }
}

void BM_Baseline_ReadAndChecksum(benchmark::State& state) {
  for (auto _ : state) {
    QFile f(Full().path);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    benchmark::DoNotOptimize(vantor::BlockCrc32(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                                int32_t(bytes.size())));
  }
}

// One undo and one redo of a delete of 100 channels, each up to the
// refilled views.
void BM_UndoRedoRangeDelete(benchmark::State& state) {
  Window w;
  w.form.Edit([](vantor::UserData& d) { return vantor::DeleteChannelsEdit(d, true, 101, 200); });
  for (auto _ : state) {
    w.form.Undo1Click();
    w.form.Redo1Click();
    QApplication::processEvents();
  }
  state.counters["channels"] = w.form.Data.TvCount;
}

// A rename of one channel through the channel dialog's store, up to the
// refreshed views, with the all-channel page shown; with argument 1 the
// editor keeps a recovery file (what the edit costs on the GUI thread: the
// copy handed to the writer).
void BM_RenameOneChannel(benchmark::State& state) {
  Window w;
  QTemporaryDir recovery;
  if (state.range(0) == 1) w.form.Recovery().SetFolder(recovery.path());
  w.ShowAllChannelPage();
  const int c = w.form.Data.TvOrderList[0];
  bool flip = false;
  for (auto _ : state) {
    w.form.Edit([&](vantor::UserData& d) {
      vantor::SetChannelName(d.WorkingImage, c, (flip = !flip) ? "Renamed" : "Channel");
      return vantor::EditOutcome::Done(vantor::CoreText(vantor::kEditChannelStep));
    });
    QApplication::processEvents();
  }
}

// What one recovery write costs the GUI thread: the copy of the document
// handed to the writer, which prepares and writes it on its own thread.
void BM_RecoveryHandOff(benchmark::State& state) {
  Window w;
  QTemporaryDir folder;
  vantor::RecoveryWriter writer(folder.path().toStdString(), 1);
  for (auto _ : state) writer.Submit(vantor::TakeRecoverySnapshot(w.form.Session()));
  writer.Flush();
}

// The all-channel grid refilled after its list changed (every row shows
// another channel), on the page the user looks at.
void BM_Baseline_RefillChangedList(benchmark::State& state) {
  Window w;
  w.ShowAllChannelPage();
  // The list is changed behind the edit path on purpose: this times the
  // grid's refill alone.
  auto& list = const_cast<vantor::ChannelOrderList&>(w.form.Data.TvOrderList);
  vantor::ChannelOrderList original = list;
  vantor::ChannelOrderList rotated = original;
  std::rotate(rotated.begin(), rotated.begin() + 1, rotated.begin() + w.form.Data.TvCount);
  bool flip = false;
  for (auto _ : state) {
    list = (flip = !flip) ? rotated : original;
    w.Page()->FillAllChannelGrid(true);
    QApplication::processEvents();
  }
  list = original;
  state.counters["rows"] = w.Grid4()->RowCount() - 1;
}

// A drag of the first row to the bottom of the list, up to the refilled
// grid: one edit on the edit path.
void BM_DragTopRowToBottom(benchmark::State& state) {
  Window w;
  w.ShowAllChannelPage();
  vantor::AllChannelPage* page = w.Page();
  vantor::StringGrid* grid = w.Grid4();
  for (auto _ : state) {
    // As a drag does: the grid moves the row, then the page moves the channel.
    grid->MoveRow(1, w.form.Data.TvCount);
    page->StringGrid4RowMoved(1, w.form.Data.TvCount);
    QApplication::processEvents();
  }
  state.counters["channels"] = w.form.Data.TvCount;
}

// Check Data: every channel and transponder of the document looked at.
void BM_CheckDocument(benchmark::State& state) {
  Window w;
  for (auto _ : state) {
    vantor::CheckReport report = vantor::CheckDocument(w.form.Data);
    benchmark::DoNotOptimize(report.remaining);
  }
  state.counters["channels"] = w.form.Data.TvCount;
}

// Gives every channel of the open document six problems: four PIDs above
// 8191, no name and an antenna without a satellite (4000 channels: 24,000
// problems).
void GiveEveryChannelSixProblems(vantor::UserData& d) {
  vantor::ImageBuffer& img = d.WorkingImage;
  const int antenna = 0;
  vantor::SetAntennaSatellite(img, antenna, vantor::layout::kNoSatellite);
  for (int n = 0; n < d.TvCount; ++n) {
    const int c = d.TvOrderList[size_t(n)];
    for (vantor::ChannelPid pid : {vantor::ChannelPid::Video, vantor::ChannelPid::Audio,
                                   vantor::ChannelPid::Pcr, vantor::ChannelPid::Teletext})
      vantor::SetChannelPidWord(img, c, pid, 9000);
    vantor::SetChannelName(img, c, "");
    vantor::SetChannelAntenna(img, c, antenna);
  }
}

// Tools > Check Data on 4000 channels with 24,000 problems, up to the
// dialog's filled list (the check, each line shown in the window's
// language, the list filled), against a refill of the grid (as
// BM_Baseline_RefillChangedList), both timed within every iteration on a
// window of their own. Counters: problems, check_ratio.
void BM_CheckDataReportBesideRefill(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Window refill;
  refill.ShowAllChannelPage();
  auto& list = const_cast<vantor::ChannelOrderList&>(refill.form.Data.TvOrderList);
  const vantor::ChannelOrderList original = list;
  vantor::ChannelOrderList rotated = original;
  std::rotate(rotated.begin(), rotated.begin() + 1, rotated.begin() + refill.form.Data.TvCount);

  Window check;
  // Behind the edit path on purpose: the document only has to hold the
  // problems.
  GiveEveryChannelSixProblems(const_cast<vantor::UserData&>(check.form.Data));
  const auto timed = [](auto&& step) {
    const Clock::time_point start = Clock::now();
    step();
    QApplication::processEvents();
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  double refillTime = 0, checkTime = 0;
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    refillTime += timed([&] {
      list = flip ? rotated : original;
      refill.Page()->FillAllChannelGrid(true);
    });
    checkTime += timed([&] { check.form.CheckData1Click(); });
  }
  list = original;
  auto* shown = check.form.findChild<QListWidget*>("CheckList");
  state.counters["problems"] = shown ? shown->count() - 1 : -1;
  state.counters["check_ratio"] = checkTime / refillTime;
  state.counters["check_ms"] =
      benchmark::Counter(checkTime * 1000, benchmark::Counter::kAvgIterations);
}

// Find Duplicates: the groups of both lists.
void BM_FindDuplicates(benchmark::State& state) {
  Window w;
  for (auto _ : state) {
    std::vector<vantor::DuplicateGroup> groups = vantor::FindDuplicates(w.form.Data);
    benchmark::DoNotOptimize(groups.data());
  }
  state.counters["channels"] = w.form.Data.TvCount;
}

// Delete Channels: the channels of the first satellite and every later copy,
// as the dialog's "OK" deletes them, up to the refreshed grid; the undo
// between two deletes is not timed.
void BM_DeleteChannelsOfKinds(benchmark::State& state) {
  Window w;
  w.ShowAllChannelPage();
  vantor::ChannelKinds kinds;
  kinds.satellites = {vantor::SatelliteNames(w.form.Data).front()};
  kinds.duplicates = true;
  const int before = w.form.Data.TvCount;
  for (auto _ : state) {
    w.form.Edit([&](vantor::UserData& d) { return vantor::DeleteKindsEdit(d, kinds); });
    QApplication::processEvents();
    state.PauseTiming();
    state.counters["deleted"] = before - w.form.Data.TvCount;
    w.form.Undo1Click();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

// F3 in the find bar with a text no channel has: the whole list looked
// through, the field marked "Not found".
void BM_FindNext(benchmark::State& state) {
  Window w;
  w.ShowAllChannelPage();
  vantor::AllChannelPage* page = w.Page();
  page->OpenFindBar();
  page->findChild<QLineEdit*>("FindEdit")->setText("no such name");
  for (auto _ : state) {
    page->FindChannelText(vantor::FindStep::Next);
    QApplication::processEvents();
  }
  state.counters["channels"] = w.form.Data.TvCount;
}

// One keystroke in the filter bar, up to the grid showing what it matches,
// against one refill of the grid (BM_FillAllChannelGrid, whose rows keep
// their texts, and BM_Baseline_RefillChangedList, whose rows all change and
// are painted again as a keystroke's are). Argument 0: a digit typed and
// taken back in turn ("1", "12"); 1: a letter no name has and Backspace in
// turn (no row, then all 4000 again); 2: as 0 without painting, the
// filter's own work.
void BM_FilterKeystroke(benchmark::State& state) {
  Window w;
  w.ShowAllChannelPage();
  auto* edit = w.Page()->findChild<QLineEdit*>("FilterEdit");
  const QString texts[2][2] = {{"1", "12"}, {"", "\x7f"}};
  const auto& pair = texts[state.range(0) == 1 ? 1 : 0];
  const bool paint = state.range(0) != 2;
  edit->setText(pair[0]);
  QApplication::processEvents();
  bool flip = false;
  for (auto _ : state) {
    edit->setText(pair[(flip = !flip) ? 1 : 0]);
    if (paint) QApplication::processEvents();
  }
  QApplication::processEvents();
  state.counters["rows"] = w.Grid4()->RowCount() - 1;
}

// A key in the filter (a digit typed and taken back in turn, as
// BM_FilterKeystroke/0) and a Copy Missing of 4000 channels into an empty
// list (as BM_CopyMissingIntoEmptyList), each against a refill of the grid
// (as BM_Baseline_RefillChangedList), all three timed within every
// iteration on a window of their own: a swing of the machine's speed, which
// moves separate benchmarks by a third between runs here, falls on the
// figure and its baseline alike. Counters: key_ratio and copy_ratio.
void BM_PairedRatiosToRefill(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Window refill;
  refill.ShowAllChannelPage();
  auto& list = const_cast<vantor::ChannelOrderList&>(refill.form.Data.TvOrderList);
  const vantor::ChannelOrderList original = list;
  vantor::ChannelOrderList rotated = original;
  std::rotate(rotated.begin(), rotated.begin() + 1, rotated.begin() + refill.form.Data.TvCount);

  Window keys;
  keys.ShowAllChannelPage();
  auto* edit = keys.Page()->findChild<QLineEdit*>("FilterEdit");
  edit->setText("1");

  Window copy;
  vantor::SourceListPane* pane = OpenEmptyListBesideFull(copy);

  const auto timed = [](auto&& step) {
    const Clock::time_point start = Clock::now();
    step();
    QApplication::processEvents();
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  double refillTime = 0, keyTime = 0, copyTime = 0;
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    refillTime += timed([&] {
      list = flip ? rotated : original;
      refill.Page()->FillAllChannelGrid(true);
    });
    keyTime += timed([&] { edit->setText(flip ? "12" : "1"); });
    copyTime += timed([&] { pane->CopyMissing(); });
    state.PauseTiming();
    copy.form.Undo1Click();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  list = original;
  state.counters["key_ratio"] = keyTime / refillTime;
  state.counters["copy_ratio"] = copyTime / refillTime;
}

// The open document with its TV list turned round and every tenth channel
// renamed: a full reference (or second document) that pairs every channel,
// a tenth of them by name.
std::unique_ptr<vantor::UserData> TurnedRound(const vantor::UserData& d) {
  auto other = std::make_unique<vantor::UserData>(d);
  std::reverse(other->TvOrderList.begin(), other->TvOrderList.begin() + other->TvCount);
  for (int n = 0; n < other->TvCount; n += 10)
    vantor::SetChannelProgramNumber(other->WorkingImage, other->TvOrderList[size_t(n)],
                                    uint16_t(60000 + n / 10));
  return other;
}

// Apply Order From a 4000-entry reference (the document turned round), up
// to the refilled grid: one edit on the edit path. Matching is O(n) per
// rule (keys hashed), so the step grows linearly with the list; the undo
// between two steps is not timed.
void BM_ApplyOrderFullReference(benchmark::State& state) {
  Window w;
  w.ShowAllChannelPage();
  const vantor::Reference ref = vantor::ReferenceFromDocument(*TurnedRound(w.form.Data));
  int matched = 0;
  for (auto _ : state) {
    vantor::ApplyOrderResult r;
    w.form.Edit([&](vantor::UserData& d) {
      return vantor::ApplyOrderEdit(d, ref, vantor::UnmatchedChannels::Keep, &r);
    });
    if (!r.lists.empty()) matched = r.lists.front().byProgram + r.lists.front().byName;
    QApplication::processEvents();
    state.PauseTiming();
    w.form.Undo1Click();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["matched"] = matched;
}

// Compare With File's work: the differences of two full documents (every
// channel moved, a tenth paired by name only).
void BM_DiffFullDocuments(benchmark::State& state) {
  Window w;
  const auto other = TurnedRound(w.form.Data);
  size_t lines = 0;
  for (auto _ : state) {
    std::vector<vantor::DiffLine> diff = vantor::DiffDocuments(w.form.Data, *other);
    lines = diff.size();
    benchmark::DoNotOptimize(diff.data());
  }
  state.counters["lines"] = double(lines);
}

BENCHMARK(BM_Baseline_RefillChangedList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyOrderFullReference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiffFullDocuments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckDataReportBesideRefill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindDuplicates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteChannelsOfKinds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindNext)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterKeystroke)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PairedRatiosToRefill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragTopRowToBottom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenameOneChannel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecoveryHandOff)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRedoRangeDelete)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_QTableWidgetFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillAllChannelGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyMissingIntoEmptyList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_ReadAndChecksum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFullImage)->Unit(benchmark::kMillisecond);

}  // namespace
namespace {
// The same open with the window hidden: the document work without painting.
void BM_OpenHidden(benchmark::State& state) {
  Window w;
  w.form.hide();
  for (auto _ : state) {
    w.form.Files().OpenFile(Full().path);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_OpenHidden)->Unit(benchmark::kMillisecond);
}  // namespace
