#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

#include "dialogs/port_choice.h"
#include "mainwindow/grid_texts.h"

class QSettings;

namespace vantor {

// What the editor remembers between runs, with its keys and defaults, in
// one place: ~/.config/vantor/vantor.conf (a test location under tests).

// The receiver's port ("COM1" on the first run).
PortChoice RememberedPortChoice();
void RememberPortChoice(const PortChoice& choice);

// Whether a write to the receiver first reads its data into a backup file,
// and whether it is followed by reading the data back and comparing them
// (both on until turned off in Options).
bool RememberedBackupBeforeWrite();
void RememberBackupBeforeWrite(bool on);
bool RememberedVerifyAfterWrite();
void RememberVerifyAfterWrite(bool on);

// The all-channel grid's optional columns (all off at first).
ExtraChannelColumns RememberedExtraColumns();
void RememberExtraColumns(const ExtraChannelColumns& columns);

// The language the window speaks from the next start: a code ("de",
// "en"), or empty to follow the desktop (the default).
QString RememberedLanguage();
void RememberLanguage(const QString& code);

// The folder a document was last opened from or saved to; empty before
// the first.
QString RememberedFolder();
// The documents opened or saved last, the newest first, at most eight.
QStringList RecentFiles();
// `path` was opened or saved: it leads the recent files, and its folder is
// the one remembered.
void RememberFileUsed(const QString& path);
// `path` is no longer there: it leaves the recent files.
void ForgetRecentFile(const QString& path);

// The main window's normal geometry and whether it was maximised; nothing
// before the window was first closed.
struct WindowPlacement {
  QRect geometry;
  bool maximized = false;
};
std::optional<WindowPlacement> RememberedWindowPlacement();
void RememberWindowPlacement(const WindowPlacement& placement);

// Earlier runs kept their settings in `oldFile` (an INI file); when `now`
// holds none yet, it takes them over, once.
void TakeOverSettings(const QString& oldFile, QSettings& now);
// The same from where runs before this one kept them: where Qt puts the
// settings of a program without an organisation.
void TakeOverEarlierSettings();

}  // namespace vantor
