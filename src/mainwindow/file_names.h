#pragma once

#include <QString>

#include "platform/ui.h"

namespace vantor {

// True when the file name (not the folders above it) ends in ".bin", in any
// letter case.
bool HasBinExtension(const QString& path);

// `path` with ".bin" appended unless its file name already has that extension.
QString WithBinExtension(const QString& path);

// `path` with "." and `suffix` appended unless its file name already ends
// so, in any letter case.
QString WithExtension(const QString& path, const QString& suffix);

// Whether `path` may be written: a file that is not there yet may; one that
// is there only when the user answers OK to replacing it.
bool MayReplaceFile(Ui& ui, const QString& path);

}  // namespace vantor
