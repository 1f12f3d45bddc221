#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "session/document/recovery_file.h"

namespace vantor {

// Writes an editor's recovery file on a thread of its own, so that an edit
// costs the editor only the copy of the document. Only the newest snapshot
// is written: one handed in while another is being written replaces any
// still waiting.
class RecoveryWriter {
 public:
  RecoveryWriter(std::string folder, int pid);
  ~RecoveryWriter();
  RecoveryWriter(const RecoveryWriter&) = delete;
  RecoveryWriter& operator=(const RecoveryWriter&) = delete;

  const std::string& Folder() const { return folder_; }
  int Pid() const { return pid_; }

  void Submit(RecoverySnapshot snapshot);
  // Waits until every snapshot handed in is written.
  void Flush();
  // Drops what waits, waits for a write in progress and removes the file:
  // the document is saved or given up.
  void Remove();

 private:
  void Run();

  const std::string folder_;
  const int pid_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<RecoverySnapshot> waiting_;
  bool writing_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace vantor
