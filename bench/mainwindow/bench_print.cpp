// The printed list of a full TV list: the PDF of 4000 channels (the core's
// table, laid out in pages and painted row by row into a PDF in memory),
// timed together with writing the HTML alone in the same iterations
// (vs_html: the PDF's time over the HTML's), with the share of the painting
// in it and the number of pages.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QPdfWriter>
#include <chrono>
#include <memory>
#include <vector>

#include "demo_document.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/order_lists.h"
#include "mainwindow/channel_list_print.h"
#include "platform/printed_pages.h"
#include "session/exchange/channel_list_html.h"
#include "session/exchange/channel_list_table.h"

namespace {

int argc = 1;
char arg0[] = "bench_print";
char* argv[] = {arg0, nullptr};
QApplication* const app = new QApplication(argc, argv);

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A "1.5" document whose 4000 channels are all in the TV list.
const vantor::UserData& FullTvList() {
  static const std::unique_ptr<vantor::UserData> d = [] {
    auto full = std::make_unique<vantor::UserData>();
    vantor::demo::BuildVariedDocument(*full, vantor::kVersion15, vantor::layout::kChannelCount);
    for (int c = 0; c < vantor::layout::kChannelCount; ++c) {
      vantor::SetChannelIsRadio(full->WorkingImage, c, false);
      vantor::SetChannelNumber(full->WorkingImage, c, uint16_t(c + 1));
    }
    vantor::RebuildOrderLists(*full);
    return full;
  }();
  return *d;
}

void BM_PdfOf4000Channels(benchmark::State& state) {
  const vantor::UserData& d = FullTvList();
  std::vector<int> numbers;
  for (int n = 1; n <= d.TvCount; ++n) numbers.push_back(n);
  const vantor::ChannelListHeader header{"full.bin", "13.12.2026"};
  double html = 0, pdf = 0, painting = 0;
  int pages = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    benchmark::DoNotOptimize(vantor::ChannelListHtml(d, true, numbers, header));
    html += Since(start);

    start = Clock::now();
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QPdfWriter writer(&out);
    vantor::SetUpPdfPages(writer, "full");
    vantor::PrintedPages laidOut(
        vantor::PrintedChannelList(vantor::MakeChannelListTable(d, true, numbers, header)), writer);
    pages = laidOut.PageCount();
    const auto paintStart = Clock::now();
    if (laidOut.Print("Page %1 of %2") != vantor::PrintedPages::Outcome::Printed)
      state.SkipWithError("the PDF could not be painted");
    painting += Since(paintStart);
    const double t = Since(start);
    pdf += t;
    state.SetIterationTime(t);
  }
  state.counters["pages"] = pages;
  state.counters["vs_html"] = pdf / html;
  state.counters["paint_share"] = painting / pdf;
}
BENCHMARK(BM_PdfOf4000Channels)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
