#include "dialogs/port_choice.h"

#include <QFileInfo>
#include <QSettings>

namespace vantor {

namespace {

const QString kPortKey = QStringLiteral("receiver/port");
const QString kBackupKey = QStringLiteral("receiver/backupBeforeWrite");
const QString kVerifyKey = QStringLiteral("receiver/verifyAfterWrite");

}  // namespace

QString ComPortPath(int comPortIndex) {
  return QString("/dev/ttyS%1").arg(comPortIndex);
}

PortChoice PortChoiceForPath(const QString& path) {
  for (int i = 0; i < 4; ++i)
    if (path == ComPortPath(i)) return {i, path};
  return {-1, path};
}

PortChoice RememberedPortChoice() {
  QString path = QSettings().value(kPortKey).toString();
  return path.isEmpty() ? PortChoice{} : PortChoiceForPath(path);
}

void RememberPortChoice(const PortChoice& choice) {
  QSettings().setValue(kPortKey, choice.PortPath);
}

bool RememberedBackupBeforeWrite() {
  return QSettings().value(kBackupKey, true).toBool();
}

void RememberBackupBeforeWrite(bool on) {
  QSettings().setValue(kBackupKey, on);
}

bool RememberedVerifyAfterWrite() {
  return QSettings().value(kVerifyKey, true).toBool();
}

void RememberVerifyAfterWrite(bool on) {
  QSettings().setValue(kVerifyKey, on);
}

void TakeOverSettings(const QString& oldFile, QSettings& now) {
  if (!now.allKeys().isEmpty() || !QFileInfo::exists(oldFile)) return;
  QSettings before(oldFile, QSettings::IniFormat);
  for (const QString& key : before.allKeys()) now.setValue(key, before.value(key));
  now.sync();
}

}  // namespace vantor
