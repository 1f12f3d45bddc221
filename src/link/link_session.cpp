/*
 * Maps port names to devices and user messages, and tracks in LinkSession::PortOpen whether the
 * port is open, so OpenPort and ClosePort act only once each. BeginTransfer prepares every
 * transfer. It closes the port, resets the receive count and stop flag, and registers the buffer.
 * It then reopens the port at session.Link's speed and discards bytes the line delivered earlier.
 */
#include "link/link_session.h"

namespace vantor {

std::string SerialDevicePath(const std::string& portName) {
  // Only the four COM names are mapped, COM3 for example to /dev/ttyS2.
  for (int i = 0; i < 4; ++i)
    if (portName == PortNameForIndex(i)) return "/dev/ttyS" + std::to_string(i);
  return portName;
}

PortResult PortOpenFailure(const std::string& portName, const std::string& reason) {
  const std::string path = SerialDevicePath(portName);
  // The device is added in brackets only when it differs from the name, giving "COM1 (/dev/ttyS0)"
  // but a plain "/dev/ttyUSB0".
  const std::string what = path == portName ? portName : portName + " (" + path + ")";
  return {false, Composed(kCannotOpenPortText.text, {what, reason})};
}

std::string PortAccessHint(std::string group) {
  // root is replaced just like an unknown group, so the hint never names root. The group fills
  // both places: the sentence and the usermod command.
  if (group.empty() || group == "root") group = "dialout";
  return Composed(kPortAccessHintText.text, {group, group});
}

const std::vector<CorePattern>& LinkTextPatterns() {
  static const std::vector<CorePattern> patterns = {kCannotOpenPortText, kPortAccessHintText};
  return patterns;
}

std::string PortNameForIndex(int32_t comPortIndex) {
  if (comPortIndex < 0 || comPortIndex > 3) return "";
  return "COM" + std::to_string(comPortIndex + 1);
}

void SetComPortIndex(LinkSession& session, int32_t comPortIndex) {
  session.ComPortIndex = comPortIndex;
  std::string name = PortNameForIndex(comPortIndex);
  // An out-of-range index is still stored, while CommName stays as it was.
  if (!name.empty()) session.CommName = name;
}

PortResult OpenPort(LinkSession& session, LinkPort& port, LinkHost& host) {
  if (session.PortOpen) return {true, ""};
  PortResult opened = port.Open(session.CommName, session.Link.BaudRate);
  if (!opened.ok) return opened;
  // The line settles before the first packet goes out.
  host.Pause(300);
  session.PortOpen = true;
  return opened;
}

void ClosePort(LinkSession& session, LinkPort& port) {
  if (!session.PortOpen) return;
  port.Close();
  session.PortOpen = false;
}

PortResult BeginTransfer(LinkSession& session, LinkPort& port, LinkHost& host,
                         TransferKind transferType, uint8_t* buffer, int32_t size) {
  session.Transfer.TransferType = transferType;
  // Closing first makes OpenPort really reopen, so the speed now in session.Link.BaudRate takes
  // effect.
  ClosePort(session, port);
  session.Link.ReceiveCount = 0;
  session.Link.StopRequested = false;
  SetTransferBuffer(session.Transfer, buffer, size);
  PortResult opened = OpenPort(session, port, host);
  if (!opened.ok) return opened;
  // This runs only after a successful open, so bytes that reached the line before this transfer
  // are not read as its reply.
  host.DiscardUndelivered();
  if (transferType == TransferKind::ReadDefault || transferType == TransferKind::ReadUser)
    session.Transfer.DataFromReceiver = false;
  return opened;
}

}  // namespace vantor
