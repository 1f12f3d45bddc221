/*
 * Names an edit step: ("Delete", 1, "Channel") gives "Delete Channel"; n 3 gives "Delete 3
 * Channels".
 */
#include "mainwindow/page_host.h"

namespace vantor {

QString StepName(const QString& verb, int n, const QString& thing) {
  if (n == 1) return verb + ' ' + thing;
  return QString("%1 %2 %3s").arg(verb).arg(n).arg(thing);
}

}  // namespace vantor
