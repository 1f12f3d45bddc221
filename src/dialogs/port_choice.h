#pragma once

#include <QSettings>
#include <QString>
#include <cstdint>

namespace vantor {

// The serial port every receiver command opens: one of "COM1" to "COM4"
// (the serial lines /dev/ttyS0 to /dev/ttyS3), or any other device path
// such as a USB adapter's or a simulated receiver's pseudo-terminal.
struct PortChoice {
  int32_t ComPortIndex = 0;  // 0..3 for COM1..COM4, -1 for another port
  QString PortPath = QStringLiteral("/dev/ttyS0");
};

// The device behind "COM1".."COM4" (index 0..3).
QString ComPortPath(int comPortIndex);
// The choice that opens `path`: a COM item when it is one of their lines.
PortChoice PortChoiceForPath(const QString& path);

// The choice remembered from the last run ("COM1" on the first), and
// remembering a new one for the next.
PortChoice RememberedPortChoice();
void RememberPortChoice(const PortChoice& choice);

// Whether a write to the receiver first reads its data into a backup file
// (on unless turned off in Options), remembered between runs.
bool RememberedBackupBeforeWrite();
void RememberBackupBeforeWrite(bool on);

// Whether a write to the receiver is followed by reading its data back and
// comparing them with what was sent (on unless turned off in Options),
// remembered between runs.
bool RememberedVerifyAfterWrite();
void RememberVerifyAfterWrite(bool on);

// Earlier runs kept their settings in `oldFile` (an INI file); when `now`
// holds none yet, it takes them over, once.
void TakeOverSettings(const QString& oldFile, QSettings& now);

}  // namespace vantor
