#include "link/link_session.h"

namespace vantor {

std::string SerialDevicePath(const std::string& portName) {
  for (int i = 0; i < 4; ++i)
    if (portName == PortNameForIndex(i)) return "/dev/ttyS" + std::to_string(i);
  return portName;
}

std::string PortNameForIndex(int32_t comPortIndex) {
  if (comPortIndex < 0 || comPortIndex > 3) return "";
  return "COM" + std::to_string(comPortIndex + 1);
}

void SetComPortIndex(LinkSession& session, int32_t comPortIndex) {
  session.ComPortIndex = comPortIndex;
  std::string name = PortNameForIndex(comPortIndex);
  if (!name.empty()) session.CommName = name;
}

bool OpenPort(LinkSession& session, LinkPort& port, LinkHost& host, std::string& error) {
  if (session.PortOpen) return true;
  if (!port.Open(session.CommName, session.Link.BaudRate, error)) return false;
  // The line settles before the first packet goes out.
  host.Pause(300);
  session.PortOpen = true;
  return true;
}

void ClosePort(LinkSession& session, LinkPort& port) {
  if (!session.PortOpen) return;
  port.Close();
  session.PortOpen = false;
}

bool BeginTransfer(LinkSession& session, LinkPort& port, LinkHost& host, int32_t transferType,
                   uint8_t* buffer, int32_t size, std::string& error) {
  session.Transfer.TransferType = transferType;
  ClosePort(session, port);
  session.Link.ReceiveCount = 0;
  SetTransferBuffer(session.Transfer, buffer, size);
  if (!OpenPort(session, port, host, error)) return false;
  host.DiscardUndelivered();
  if (transferType == kReadDefault || transferType == kReadUser)
    session.Transfer.DataFromReceiver = false;
  return true;
}

VersionQuery QueryReceiverVersion(LinkSession& session, LinkPort& port, LinkHost& host,
                                  ImageVariant& variant, std::string& error) {
  if (!BeginTransfer(session, port, host, kReadVersion, session.VersionInfo.data(),
                     int32_t(session.VersionInfo.size()), error))
    return VersionQuery::PortFailed;
  if (RunTransfer(session.Link, session.Transfer, host) != TransferResult::Completed)
    return VersionQuery::Unanswered;
  DetectReceiverVersion(variant, session.VersionInfo.data());
  return VersionQuery::Answered;
}

}  // namespace vantor
