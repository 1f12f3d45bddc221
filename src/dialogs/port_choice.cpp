/*
 * Maps COM1..COM4 to /dev/ttyS0../dev/ttyS3 and back; any other path gets index -1.
 */
#include "dialogs/port_choice.h"

namespace vantor {

QString ComPortPath(int comPortIndex) {
  return QString("/dev/ttyS%1").arg(comPortIndex);
}

PortChoice PortChoiceForPath(const QString& path) {
  for (int i = 0; i < 4; ++i)
    if (path == ComPortPath(i)) return {i, path};
  return {-1, path};
}

}  // namespace vantor
