#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <string_view>

#include "link/link_host.h"
#include "serial/serial_port.h"

namespace vantor {

// The editor's link host: sends through the serial component, delivers its
// received bytes to the link, ticks every 50 ms, pumps Qt's event loop while
// a transfer waits and really blocks in a pause. Gauge and trace
// go to the hooks; the trace goes to standard output when no hook is set.
class QtLinkHost : public QObject, public LinkHost {
  Q_OBJECT

 public:
  QtLinkHost(SerialPort& port, LinkState& link, QObject* parent = nullptr);

  // Runs on every 50 ms tick before the time-out counter is lowered (the
  // transfer dialog starts its transfer from the first one).
  std::function<void()> onTick;
  std::function<void(int)> onGauge;
  std::function<void(std::string_view)> onTrace;
  // The serial port went away during a transfer: the transfer is asked to
  // stop, then this hook hears why.
  std::function<void(std::string_view)> onPortLost;

  void SendBytes(std::span<const uint8_t> bytes) override;
  void SetBaudRate(int32_t baud) override;
  void PumpEvents(LinkState& link) override;
  void DiscardUndelivered() override;
  void Pause(int milliseconds) override;
  void SetGauge(int percent) override;
  void Trace(std::string_view text) override;

 private:
  SerialPort& port_;
  LinkState& link_;
  QTimer timer_;
};

}  // namespace vantor
