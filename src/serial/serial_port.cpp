#include "serial/serial_port.h"

#include <poll.h>

namespace vantor {

SerialPort::SerialPort(QObject* parent) : QObject(parent) {
  connect(&port_, &QSerialPort::readyRead, this, &SerialPort::DeliverReceived);
  connect(&port_, &QSerialPort::errorOccurred, this, &SerialPort::OnError);
}

PortResult SerialPort::Open(const std::string& name, int32_t baud) {
  Close();
  const std::string path = SerialDevicePath(name);
  port_.setPortName(QString::fromStdString(path));
  baud_ = baud;
  port_.setBaudRate(baud);
  port_.setDataBits(QSerialPort::Data8);
  port_.setParity(QSerialPort::NoParity);
  port_.setStopBits(QSerialPort::OneStop);
  port_.setFlowControl(QSerialPort::NoFlowControl);
  accessDenied_ = false;
  if (!port_.open(QIODevice::ReadWrite)) {
    accessDenied_ = port_.error() == QSerialPort::PermissionError;
    PortResult failed = PortOpenFailure(name, port_.errorString().toStdString());
    port_.clearError();
    return failed;
  }
  // A pseudo-terminal has no modem lines; refusing them is not a failure.
  port_.setDataTerminalReady(false);
  port_.setRequestToSend(false);
  port_.clearError();
  port_.clear(QSerialPort::AllDirections);
  return {true, ""};
}

void SerialPort::Close() {
  if (!port_.isOpen()) return;
  // The last packet of a transfer may still be queued.
  if (!PushWrites()) port_.waitForBytesWritten(1000);
  port_.close();
}

void SerialPort::Write(std::span<const uint8_t> bytes) {
  if (!port_.isOpen() || bytes.empty()) return;
  port_.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
  PushWrites();
}

bool SerialPort::PushWrites() {
  if (!port_.isOpen()) return true;
  port_.flush();
  return port_.bytesToWrite() == 0;
}

bool SerialPort::SetBaudRate(int32_t baud) {
  baud_ = baud;
  if (!port_.isOpen()) return true;
  return port_.setBaudRate(baud);
}

void SerialPort::DiscardInput() {
  if (!port_.isOpen()) return;
  port_.clear(QSerialPort::Input);
  port_.readAll();
}

void SerialPort::OnError(QSerialPort::SerialPortError error) {
  // Only a failure of the open device counts; an open that fails reports
  // through Open.
  if (!port_.isOpen()) return;
  if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError) return;
  // Qt reports a full output queue (EAGAIN) as a resource error too; only a
  // line that has hung up or failed is gone.
  pollfd line{int(port_.handle()), POLLIN | POLLOUT, 0};
  if (poll(&line, 1, 0) < 0 || !(line.revents & (POLLHUP | POLLERR | POLLNVAL))) {
    port_.clearError();
    return;
  }
  const QString reason = port_.errorString();
  port_.clearError();
  port_.close();
  emit lost(reason);
}

void SerialPort::DeliverReceived() {
  const QByteArray bytes = port_.readAll();
  if (!bytes.isEmpty()) emit received(bytes);
}

}  // namespace vantor
