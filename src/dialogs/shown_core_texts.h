#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "image/core_text.h"

namespace vantor {

// The texts the core makes, as the window shows them: each kind is
// translated under the scope the core marks it with, so that one language
// file holds them beside the window's own texts. vantor-cli prints the
// English texts as the core makes them.

// A core text as the window shows it: its pattern translated under its
// scope, counts and numbers written the window language's way, names as the
// image stores them, and in a right-to-left window every value but a nested
// text kept in its own order (platform/shown_numbers.h).
QString ShownText(const CoreText& text);
QStringList ShownTexts(const std::vector<CoreText>& texts);

// A field value's word ("Universal", "NONE", "Port A", "TV").
QString ShownFieldText(const std::string& text);
// Items of a field's list, in order (the index is the stored value).
QStringList ShownFieldItems(const std::vector<std::string>& items);
// A settings list's label or item ("OSD Language", "Germam").
QString ShownSettingText(const std::string& text);
// A line the core composes about the document's data ("TV 3 Sky: no
// name", "deleted TV 3 \"Sky\""), its pattern translated and filled again
// with the same values; names in it are read as the image stores them
// (Latin-1). A line of no known pattern is shown as it is.
QString ShownCoreLine(const std::string& line);
// The same for a message about files and the system ("File /a.bin Opened.
// Size : 8192"), whose names are UTF-8; each of its lines in turn.
QString ShownCoreMessage(const std::string& message);

}  // namespace vantor
