#pragma once

#include <cstdint>
#include <ctime>
#include <span>
#include <string>
#include <vector>

#include "image/core_text.h"
#include "session/document/file_access.h"

namespace vantor {

// The two kinds of data the receiver holds and a write replaces.
enum class ReceiverData { User, Default };

// Writes `bytes` to a new time-stamped file in `folder` (made when missing),
// named after the kind of data ("user-data-2026-12-13-052011.bin"), with
// `prefix` before the name ("written-", "read-back-"). Two files within a
// second keep both. `path` is set when ok.
struct BackupWrite {
  bool ok = false;
  std::string path;
  std::string error;  // the system's reason when !ok
};
BackupWrite WriteBackupFile(const std::string& folder, ReceiverData kind,
                            std::span<const uint8_t> bytes, const std::string& prefix = {},
                            std::time_t when = std::time(nullptr));

// A backup taken before a write, as Restore From Backup lists it.
struct BackupEntry {
  std::string path;
  ReceiverData kind = ReceiverData::User;
  std::string taken;    // "2026-12-13 05:20:11", from the file's name
  std::string version;  // the layout version, "1.7"
  int tvChannels = 0;
  int radioChannels = 0;

  // "2026-12-13 05:20:11  user data, version 1.7, 29 TV and 8 radio channels"
  CoreText Description() const;
};

// When the backup at `path` was taken, as its file's name tells it
// ("2026-12-13 05:20:11"); empty for a file not named as a backup.
std::string BackupTaken(const std::string& path);

// The backups in `folder` that open as user data, newest first; the copies
// a verify keeps ("written-", "read-back-") and files that do not load are
// left out.
std::vector<BackupEntry> ListBackups(const std::string& folder);

}  // namespace vantor
