#include "mainwindow/file_names.h"

#include <QFileInfo>

namespace vantor {

bool HasBinExtension(const QString& path) {
  return QFileInfo(path).suffix().compare(QStringLiteral("bin"), Qt::CaseInsensitive) == 0;
}

QString WithBinExtension(const QString& path) {
  return HasBinExtension(path) ? path : path + QStringLiteral(".bin");
}

}  // namespace vantor
