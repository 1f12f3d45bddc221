// A user-data transfer of 0x2C000 bytes at 115200 baud in virtual time: the
// time it takes against the time its bytes need on the line (10 bits a
// byte) plus the pauses the transfer must make. The ratio shows what the
// waits and the polling add; the CPU time is what one transfer costs here.

#include <benchmark/benchmark.h>

#include <random>

#include "link/transfers.h"
#include "receiver_model.h"
#include "virtual_line.h"

namespace vantor {
namespace {

std::vector<uint8_t> Image() {
  std::vector<uint8_t> image(0x2C000);
  std::mt19937 gen(5);
  for (auto& b : image) b = uint8_t(gen());
  return image;
}

void RunTransfer(benchmark::State& state, TransferKind type) {
  const std::vector<uint8_t> image = Image();
  double virtualSeconds = 0, lineSeconds = 0, pauseSeconds = 0;
  for (auto _ : state) {
    sim::ReceiverSetup setup;
    setup.userData = image;
    sim::ReceiverModel receiver(setup);
    sim::VirtualLine line(receiver);
    LinkState link;
    TransferState transfer;
    transfer.TransferType = type;
    std::vector<uint8_t> buffer =
        type == TransferKind::WriteUser ? image : std::vector<uint8_t>(image.size());
    SetTransferBuffer(transfer, buffer.data(), int32_t(buffer.size()));
    if (!(RunTransfer(link, transfer, line) == TransferResult::Completed)) {
      state.SkipWithError("transfer failed");
      return;
    }
    virtualSeconds = double(line.Now()) / 1e9;
    lineSeconds = double(sim::VirtualLine::LineTime(line.bytesOnLine, kHighSpeed)) / 1e9;
    pauseSeconds = double(line.paused) / 1e9;
  }
  state.counters["virtual_s"] = virtualSeconds;
  state.counters["line_s"] = lineSeconds;
  state.counters["pauses_s"] = pauseSeconds;
  state.counters["ratio"] = virtualSeconds / (lineSeconds + pauseSeconds);
}

void BM_WriteUserData(benchmark::State& state) {
  RunTransfer(state, TransferKind::WriteUser);
}
void BM_ReadUserData(benchmark::State& state) {
  RunTransfer(state, TransferKind::ReadUser);
}

BENCHMARK(BM_WriteUserData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadUserData)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantor
