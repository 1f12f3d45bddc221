/*
 * Builds the translated texts for receiver problems: the port access hint, the lost-port line and
 * the warning about channels a version cannot store.
 */
#include "mainwindow/receiver_texts.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "dialogs/shown_core_texts.h"
#include "image/image_version.h"
#include "link/link_session.h"

namespace vantor {

QString PortAccessHint(const QString& device) {
  // The core's hint is given the group that owns the device file.
  return ShownCoreMessage(vantor::PortAccessHint(QFileInfo(device).group().toStdString()));
}

QString PortLostText(const QString& portName, const QString& device, const QString& reason) {
  // The device is added in brackets only when it is known and differs: port "COM2", device
  // "/dev/ttyUSB0" gives "COM2 (/dev/ttyUSB0)".
  const QString what =
      device.isEmpty() || device == portName ? portName : portName + " (" + device + ")";
  return QCoreApplication::translate("ReceiverTexts", "The serial port %1 is gone: %2")
      .arg(what, reason);
}

QString ChannelsNotStoredText(const UserData& d, int notStored) {
  const uint8_t version = d.Variant.ImageVersion;
  return QCoreApplication::translate(
             "ReceiverTexts",
             "Version %1 stores %2 channels; %3 channels of this document are not written.")
      .arg(QString::fromStdString(VersionName(version)))
      .arg(StoredChannelCapacity(version))
      .arg(notStored);
}

}  // namespace vantor
