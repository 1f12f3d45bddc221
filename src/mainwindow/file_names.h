#pragma once

#include <QString>

namespace vantor {

// True when the file name (not the folders above it) ends in ".bin", in any
// letter case.
bool HasBinExtension(const QString& path);

// `path` with ".bin" appended unless its file name already has that extension.
QString WithBinExtension(const QString& path);

// `path` with "." and `suffix` appended unless its file name already ends
// so, in any letter case.
QString WithExtension(const QString& path, const QString& suffix);

}  // namespace vantor
