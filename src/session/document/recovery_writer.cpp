#include "session/document/recovery_writer.h"

#include <utility>

namespace vantor {

RecoveryWriter::RecoveryWriter(std::string folder, int pid)
    : folder_(std::move(folder)), pid_(pid), thread_([this] { Run(); }) {}

RecoveryWriter::~RecoveryWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void RecoveryWriter::Submit(RecoverySnapshot snapshot) {
  {
    std::lock_guard lock(mutex_);
    waiting_ = std::move(snapshot);
  }
  changed_.notify_all();
}

void RecoveryWriter::Flush() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !waiting_ && !writing_; });
}

void RecoveryWriter::Remove() {
  std::unique_lock lock(mutex_);
  waiting_.reset();
  changed_.wait(lock, [this] { return !writing_; });
  RemoveRecoveryFile(folder_, pid_);
}

void RecoveryWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || waiting_; });
    // A snapshot still waiting at the end is written: the editor is closing
    // with unsaved edits only when it did not remove the file first.
    if (!waiting_) return;
    RecoverySnapshot snapshot = std::move(*waiting_);
    waiting_.reset();
    writing_ = true;
    lock.unlock();
    WriteRecoveryFile(folder_, pid_, snapshot);
    lock.lock();
    writing_ = false;
    changed_.notify_all();
  }
}

}  // namespace vantor
