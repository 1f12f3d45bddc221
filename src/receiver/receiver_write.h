#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "receiver/receiver_commands.h"
#include "session/document/backup_files.h"
#include "session/exchange/image_diff.h"

namespace vantor {

// Compares the document that was written with what was read back, in the
// words of DiffDocuments.
struct WriteVerification {
  std::vector<DiffLine> differences;

  bool Same() const { return differences.empty(); }
  // "Verified: the receiver holds the list as written." or "The receiver's
  // data differ from what was written:" followed by the first `maxLines`
  // differences, one a line.
  std::string Message(size_t maxLines = 10) const;
};
WriteVerification VerifyWrittenData(const UserData& written, const UserData& readBack);

// What a write to the receiver does besides sending.
struct WriteSteps {
  ReceiverData kind = ReceiverData::User;
  // Where backups and the copies a failed verify keeps go; empty keeps none.
  std::string folder;
  // Reads what the receiver holds first and keeps it in `folder`.
  bool backupFirst = false;
  // Reads the data back after a write and compares them with what was sent.
  bool verify = false;
  // Asked, with the reason, when the backup could not be read or kept: true
  // writes without one. Unset, the write goes ahead.
  std::function<bool(const std::string& why)> writeWithoutBackup;
};

// How a write ended, step by step.
struct WriteRun {
  // What ended the sequence before the write (the backup read, the version
  // query, a refusal), or the write itself.
  ReceiverResult write;
  // The backup taken before the write; empty when none was kept.
  std::string backupPath;
  // The document as it was sent, in the receiver's layout; set once the
  // write's data began to go out.
  std::unique_ptr<UserData> asSent;
  // The read-back and its comparison, when they ran.
  bool readBackRan = false;
  ReceiverResult readBack;
  WriteVerification verification;
  // After a difference: the copies of both documents kept in the folder.
  std::string writtenCopy;
  std::string readBackCopy;

  // The data went out but the write did not complete: the receiver may now
  // hold incomplete data.
  bool Incomplete() const { return asSent && !write.ok(); }
  bool Verified() const { return readBackRan && readBack.ok() && verification.Same(); }
};

// Backs up what the receiver holds (when asked), writes a copy of `d` in the
// receiver's layout, then reads it back and compares (when asked). `d` is
// never changed: a write does not replace the document. Each step can be
// cancelled through the link.
WriteRun WriteToReceiver(ReceiverLink& link, const UserData& d, const WriteSteps& steps);

// "29 TV and 8 radio channels, version 1.4", of the document as sent.
CoreText WrittenSummary(const UserData& sent);

}  // namespace vantor
