/*
 * Derives file names with a given extension and asks before an existing file is replaced.
 * Extension checks compare only the QFileInfo suffix, the part after the file name's last dot.
 */
#include "mainwindow/file_names.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vantor {

bool HasBinExtension(const QString& path) {
  return QFileInfo(path).suffix().compare(QStringLiteral("bin"), Qt::CaseInsensitive) == 0;
}

QString WithBinExtension(const QString& path) {
  return WithExtension(path, QStringLiteral("bin"));
}

QString WithExtension(const QString& path, const QString& suffix) {
  // "list.BIN" stays as it is, while "list.bin.txt" has suffix "txt" and so becomes
  // "list.bin.txt.bin".
  return QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0 ? path
                                                                            : path + '.' + suffix;
}

bool MayReplaceFile(Ui& ui, const QString& path) {
  return !QFileInfo::exists(path) ||
         ui.AskOkCancel(kProgramTitle,
                        QCoreApplication::translate(
                            "DocumentFiles", "File %1 already exist.\nDo you want to overwrite it?")
                            .arg(path));
}

}  // namespace vantor
