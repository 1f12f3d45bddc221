/*
 * Joins the serial port to the link. Bytes the port receives go straight to Comm1ReceiveData, and
 * a lost port sets StopRequested before the onPortLost hook runs. A 50 ms timer calls onTick and
 * then Timer1Tick for as long as the host lives. The other methods hand link requests to the port,
 * to Qt or to the hooks.
 */
#include "serial/qt_link_host.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <iostream>

#include "link/packets.h"

namespace vantor {

QtLinkHost::QtLinkHost(SerialPort& port, LinkState& link, QObject* parent)
    : QObject(parent), port_(port), link_(link) {
  connect(&port_, &SerialPort::received, this, [this](const QByteArray& bytes) {
    Comm1ReceiveData(link_, *this,
                     {reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())});
  });
  connect(&port_, &SerialPort::lost, this, [this](const QString& reason) {
    link_.StopRequested = true;
    if (onPortLost) onPortLost(reason.toStdString());
  });
  timer_.setInterval(50);
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (onTick) onTick();
    Timer1Tick(link_);
  });
  timer_.start();
}

void QtLinkHost::SendBytes(std::span<const uint8_t> bytes) {
  port_.Write(bytes);
}

void QtLinkHost::SetBaudRate(int32_t baud) {
  port_.SetBaudRate(baud);
}

// Sleeps until an event arrives; the timer's 50 ms ticks mean a waiting transfer wakes at least
// that often.
void QtLinkHost::PumpEvents(LinkState&) {
  // The 50 ms timer bounds the wait for the next event.
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void QtLinkHost::DiscardUndelivered() {
  port_.DiscardInput();
}

void QtLinkHost::Pause(int milliseconds) {
  // Blocks the thread: neither ticks nor received bytes are handled until the pause ends.
  QThread::msleep(ulong(milliseconds));
}

void QtLinkHost::SetGauge(int percent) {
  if (onGauge) onGauge(percent);
}

void QtLinkHost::Trace(std::string_view text) {
  if (onTrace) {
    onTrace(text);
  } else {
    std::cout << text << std::flush;
  }
}

}  // namespace vantor
