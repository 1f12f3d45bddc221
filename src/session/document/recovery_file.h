#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "session/document/document_session.h"
#include "session/document/file_access.h"

namespace vantor {

// Unsaved edits survive a crash: after each edit step an editor keeps the
// document, as a save would write it, in a recovery file of its own
// ("vantor-<pid>.recovery" in the recovery folder) together with where the
// document came from. At the next start an editor offers the files of
// editors that no longer run; the pid in the name keeps two running editors
// from taking each other's.

// $XDG_STATE_HOME/vantor/recovery/, else ~/.local/state/vantor/recovery/;
// a relative or empty XDG_STATE_HOME is ignored as the XDG rules say.
// Empty when neither gives a folder.
std::string RecoveryFolderFor(const char* xdgStateHome, const char* home);
std::string DefaultRecoveryFolder();

std::string RecoveryFilePath(const std::string& folder, int pid);

// What a recovery file keeps of the open document, taken in one copy so
// that the file can be written while the editor goes on.
struct RecoverySnapshot {
  std::unique_ptr<UserData> data;
  SourceKind source = SourceKind::None;
  std::string fileName;  // the document's file, for a document from a file
};

// The open document of `session` as a recovery file keeps it.
RecoverySnapshot TakeRecoverySnapshot(const DocumentSession& session);

// Writes a snapshot (the document as a save would write it) into the
// recovery file of `pid`, atomically, creating the folder (private to the
// user).
FileWrite WriteRecoveryFile(const std::string& folder, int pid, RecoverySnapshot& snapshot);
// The same for the open document of `session` (which must be open).
FileWrite WriteRecoveryFile(const std::string& folder, int pid, const DocumentSession& session);

// A recovery file as read back.
struct RecoveredDocument {
  bool ok = false;
  CoreText error;  // why the file was refused
  SourceKind source = SourceKind::None;
  std::string fileName;  // the document's file, for a document from a file
  std::vector<uint8_t> fileImage;
};

// Reads a recovery file; a file that is cut off, damaged or not one is
// refused with the reason.
RecoveredDocument ReadRecoveryFile(const std::string& path);

// Opens a recovery file's document in `session`: checked as a file is,
// from its original file or the receiver, and modified (it holds edits that
// were never saved).
SessionResult Recover(DocumentSession& session, const RecoveredDocument& recovered,
                      uint16_t editDate);

// A recovery file left in the folder and the editor that wrote it.
struct LeftRecoveryFile {
  std::string path;
  int pid = 0;
};

// True while a process `pid` runs (also one of another user).
bool ProcessRuns(int pid);

// The recovery files in `folder` whose editors no longer run, by name.
std::vector<LeftRecoveryFile> FindLeftRecoveryFiles(
    const std::string& folder, const std::function<bool(int)>& runs = ProcessRuns);

// Makes a left file the recovery file of `pid` (a rename, so of two editors
// that find the same file only one gets it); its new path, or nullopt when
// another editor took it first.
std::optional<std::string> TakeRecoveryFile(const std::string& folder, const LeftRecoveryFile& left,
                                            int pid);

// Removes the recovery file of `pid` (after a save or a close, or when the
// user declines to recover); true when none is left.
bool RemoveRecoveryFile(const std::string& folder, int pid);

}  // namespace vantor
