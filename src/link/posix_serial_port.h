#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "link/link_session.h"

namespace vantor {

// A serial line on a POSIX terminal device: 8 data bits, no parity, 1 stop
// bit, no flow control, DTR and RTS held off, raw bytes.
class PosixSerialPort : public LinkPort {
 public:
  PosixSerialPort() = default;
  PosixSerialPort(const PosixSerialPort&) = delete;
  PosixSerialPort& operator=(const PosixSerialPort&) = delete;
  ~PosixSerialPort() override;

  PortResult Open(const std::string& name, int32_t baud) override;
  void Close() override;
  bool IsOpen() const { return fd_ >= 0; }
  // True when the last Open failed because the user may not use the device.
  bool AccessDenied() const { return accessDenied_; }
  // The group that owns the device at `path`; empty when it is not known.
  static std::string DeviceGroup(const std::string& path);
  int Descriptor() const { return fd_; }

  // Writes every byte in order (waits while the line's queue is full).
  bool Write(std::span<const uint8_t> bytes);
  bool SetBaudRate(int32_t baud);
  // The bytes waiting on the line now, without blocking.
  std::vector<uint8_t> ReadAvailable();
  // Drops what the line received and nobody read yet.
  void DiscardInput();

 private:
  int fd_ = -1;
  bool accessDenied_ = false;
};

}  // namespace vantor
