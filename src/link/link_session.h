#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "image/image_version.h"
#include "image/user_data.h"
#include "link/link_host.h"
#include "link/link_state.h"
#include "link/transfers.h"

namespace vantor {

// Opening and closing the serial port by name (the serial component's start
// and stop operations).
class LinkPort {
 public:
  virtual ~LinkPort() = default;
  // Opens the port at the given speed; false with the system's reason.
  virtual bool Open(const std::string& name, int32_t baud, std::string& error) = 0;
  virtual void Close() = 0;
};

// The device behind a port name: COM1 to COM4 are the first four serial
// ports; any other name is taken as a device path.
std::string SerialDevicePath(const std::string& portName);
// "COM1".."COM4" for 0..3; empty for any other index.
std::string PortNameForIndex(int32_t comPortIndex);

// Everything the receiver commands keep between transfers.
struct LinkSession {
  LinkState Link;
  TransferState Transfer;
  std::array<uint8_t, kVersionInfoSize> VersionInfo{};
  std::vector<uint8_t> DefaultDataBuffer = std::vector<uint8_t>(kDefaultDataBufferSize, 0);
  int32_t ComPortIndex = 0;
  std::string CommName = "COM1";
  bool PortOpen = false;
};

// Chooses one of COM1..COM4; any other index keeps the port name.
void SetComPortIndex(LinkSession& session, int32_t comPortIndex);
// Opens CommName at the link's current speed unless the port is open.
bool OpenPort(LinkSession& session, LinkPort& port, LinkHost& host, std::string& error);
void ClosePort(LinkSession& session, LinkPort& port);

// The steps before every transfer: the port is reopened (at the speed the
// link holds), the receive buffer emptied and the buffer registered; the two
// reads clear DataFromReceiver. False with the reason when the port cannot
// be opened; the transfer must then not run.
bool BeginTransfer(LinkSession& session, LinkPort& port, LinkHost& host, int32_t transferType,
                   uint8_t* buffer, int32_t size, std::string& error);

// Result of the version query that precedes the writes and the default read.
enum class VersionQuery { Answered, Unanswered, PortFailed };

// Reads the information block into VersionInfo and selects the layout
// version the receiver uses. An unanswered query leaves the variant as it
// was; a write must not follow it.
VersionQuery QueryReceiverVersion(LinkSession& session, LinkPort& port, LinkHost& host,
                                  ImageVariant& variant, std::string& error);

}  // namespace vantor
