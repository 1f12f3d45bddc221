#pragma once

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

}  // namespace vantor
