#pragma once

#include <QByteArray>
#include <QString>

#include "image/user_data.h"
#include "link/link_state.h"

namespace vantor {

// The second line of a port that may not be opened: how a Linux user gets
// access to `device` (membership of the group that owns it).
QString PortAccessHint(const QString& device);

// A port that went away during a transfer, named as the user chose it.
QString PortLostText(const QString& portName, const QString& device, const QString& reason);

// The warning before a document goes where its version stores fewer
// channels than it holds: how many channels are not written.
QString ChannelsNotStoredText(const UserData& d, int notStored);

}  // namespace vantor
