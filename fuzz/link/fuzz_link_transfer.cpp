// Arbitrary bytes from the serial line during every kind of transfer: the
// packet layer and the transfers must stay inside their buffers and end.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "link/link_host.h"
#include "link/packets.h"
#include "link/transfers.h"

namespace {

// A receiver that answers everything with the fuzzer's bytes, in pieces of
// the sizes the bytes themselves choose; once they are used up only the
// 50 ms ticks go on, so every wait ends in its time-out.
class FuzzHost : public vantor::LinkHost {
 public:
  FuzzHost(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  void SendBytes(std::span<const uint8_t>) override {}
  void SetBaudRate(int32_t) override {}
  void PumpEvents(vantor::LinkState& link) override {
    if (next_ < size_) {
      const size_t piece = std::min<size_t>(size_ - next_, data_[next_] % 97 + 1);
      vantor::Comm1ReceiveData(link, *this, std::span(data_ + next_, piece));
      next_ += piece;
    } else {
      vantor::Timer1Tick(link);
    }
  }
  void DiscardUndelivered() override {}
  void Pause(int) override {}
  void SetGauge(int percent) override {
    if (percent < 0 || percent > 100) std::abort();  // the gauge shows 0 to 100
  }
  void Trace(std::string_view) override {}

 private:
  const uint8_t* data_;
  size_t size_;
  size_t next_ = 1;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static std::vector<uint8_t> buffer(0x2C000);
  FuzzHost host(data, size);
  vantor::LinkState link;
  vantor::TransferState transfer;
  switch (data[0] % 5) {
    case 0:
      vantor::SetTransferBuffer(transfer, buffer.data(), 0x2C000);
      (void)vantor::ReadTransfer(link, transfer, host, vantor::TransferKind::ReadUser);
      break;
    case 1:
      vantor::SetTransferBuffer(transfer, buffer.data(), vantor::kDefaultDataBufferSize);
      (void)vantor::ReadTransfer(link, transfer, host, vantor::TransferKind::ReadDefault);
      break;
    case 2:
      vantor::SetTransferBuffer(transfer, buffer.data(), 96);
      (void)vantor::VersionTransfer(link, transfer, host);
      break;
    case 3:
      vantor::SetTransferBuffer(transfer, buffer.data(), 9000);
      (void)vantor::WriteTransfer(link, transfer, host, vantor::TransferKind::WriteUser);
      break;
    default: {
      int length = 0;
      vantor::PacketDestination dst{buffer.data(), 4100, &length};
      while (vantor::ReceivePacket(link, host, dst, 10) != vantor::PacketError::PACK_ERR_TIMEOUT) {
      }
    }
  }
  return 0;
}
