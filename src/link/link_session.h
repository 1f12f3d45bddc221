#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "image/composed_text.h"
#include "image/image_version.h"
#include "link/link_host.h"
#include "link/link_state.h"
#include "link/transfers.h"

namespace vantor {

// Whether a port opened; when it did not, the system's reason.
struct PortResult {
  bool ok = false;
  std::string error;
};

// Opening and closing the serial port by name (the serial component's start
// and stop operations).
class LinkPort {
 public:
  virtual ~LinkPort() = default;
  // Opens the port at the given speed.
  virtual PortResult Open(const std::string& name, int32_t baud) = 0;
  virtual void Close() = 0;
};

// The device behind a port name: COM1 to COM4 are the first four serial
// ports; any other name is taken as a device path.
std::string SerialDevicePath(const std::string& portName);
// What the port's use tells the user.
inline constexpr CorePattern kCannotOpenPortText{
    "LinkTexts", QT_TRANSLATE_NOOP("LinkTexts", "Cannot open %1: %2")};
inline constexpr CorePattern kPortAccessHintText{
    "LinkTexts",
    QT_TRANSLATE_NOOP("LinkTexts",
                      "On Linux a serial port may be used by the members of the group that owns "
                      "it. Add your user to the group %1 (sudo usermod -aG %2 $USER), then log "
                      "out and in again.")};
// Every pattern above.
const std::vector<CorePattern>& LinkTextPatterns();

// A port that did not open: "Cannot open NAME (DEVICE): reason".
PortResult PortOpenFailure(const std::string& portName, const std::string& reason);
// How a Linux user gets the use of a serial port that refused them: join
// `group`, the group that owns the device ("dialout" when it is unknown or
// root). The line below a port that may not be opened.
std::string PortAccessHint(std::string group);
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
PortResult OpenPort(LinkSession& session, LinkPort& port, LinkHost& host);
void ClosePort(LinkSession& session, LinkPort& port);

// The steps before every transfer: the port is reopened (at the speed the
// link holds), the receive buffer emptied, an earlier stop request dropped
// and the buffer registered; the two
// reads clear DataFromReceiver. When the port cannot be opened the transfer
// must not run.
PortResult BeginTransfer(LinkSession& session, LinkPort& port, LinkHost& host,
                         TransferKind transferType, uint8_t* buffer, int32_t size);

}  // namespace vantor
