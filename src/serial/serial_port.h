#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <span>
#include <string>

#include "link/link_session.h"

namespace vantor {

// The serial component: one port opened by name (COM1..COM4 or a device
// path), 8 data bits, no parity, 1 stop bit, no flow control, DTR and RTS
// held off. Received bytes arrive through `received`, in order, on the
// thread that owns the component; writes keep their order.
class SerialPort : public QObject, public LinkPort {
  Q_OBJECT

 public:
  explicit SerialPort(QObject* parent = nullptr);

  PortResult Open(const std::string& name, int32_t baud) override;
  void Close() override;
  bool IsOpen() const { return port_.isOpen(); }

  // Queues the bytes for the line and returns at once.
  void Write(std::span<const uint8_t> bytes);
  // Hands queued bytes to the line without waiting; true when none is left.
  bool PushWrites();
  // Applies the speed to the open port at once; kept for the next opening.
  bool SetBaudRate(int32_t baud);
  int32_t BaudRate() const { return baud_; }
  // Drops what the line received and was not delivered yet.
  void DiscardInput();
  // Whether the last Open failed because the user may not use the device.
  bool AccessDenied() const { return accessDenied_; }
  // The device the last Open named.
  QString DevicePath() const { return port_.portName(); }

 signals:
  void received(const QByteArray& bytes);
  // The open port went away (a USB adapter unplugged, the far end of a
  // terminal closed); the port is closed and `reason` says why.
  void lost(const QString& reason);

 private:
  void DeliverReceived();
  void OnError(QSerialPort::SerialPortError error);

  QSerialPort port_;
  int32_t baud_ = 115200;
  bool accessDenied_ = false;
};

}  // namespace vantor
