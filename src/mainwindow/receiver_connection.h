#pragma once

#include <QString>
#include <QWidget>

#include "link/link_session.h"
#include "serial/qt_link_host.h"
#include "serial/serial_port.h"
#include "serial/transfer_dialog.h"

namespace vantor {

// What the window talks to the receiver through, for the whole run: the
// serial component, the link's session state, the link host with its 50 ms
// timer and the transfer dialog.
struct ReceiverConnection {
  explicit ReceiverConnection(QWidget* window)
      : host(port, session.Link), dialog(host, session, window) {}

  SerialPort port;
  LinkSession session;
  QtLinkHost host;
  TForm5 dialog;
  // Why the port went away during the running command; empty while it works.
  QString lostReason;
};

}  // namespace vantor
