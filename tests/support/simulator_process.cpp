/*
 * Starts the receiver simulator as a child process with posix_spawn, giving it the link path and
 * any extra options, and waits up to about two seconds, 200 polls of 10 ms, for the simulator to
 * create the link symlink. The destructor ends it with SIGTERM and Kill ends it with SIGKILL, each
 * reaping it; both do nothing when pid_ is not positive.
 */
#include "simulator_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace vantor::test {

namespace fs = std::filesystem;

SimulatorProcess::SimulatorProcess(const fs::path& link, std::vector<std::string> options,
                                   const fs::path& log)
    : link_(link) {
  // A link left by a simulator that was killed would pass for the new one's
  // before that has made its own.
  std::error_code ignored;
  fs::remove(link_, ignored);
  std::vector<std::string> args = {VANTOR_RECEIVER_SIM, "--link", link.string()};
  args.insert(args.end(), options.begin(), options.end());
  std::vector<char*> argv;
  // argv points into args, so args must outlive the spawn call.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string logPath = log.string();
  if (!logPath.empty()) {
    // Standard output is opened on the log file, and standard error is then copied onto the same
    // descriptor.
    posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
  }
  // A failed spawn sets pid_ to -1, so the destructor and Kill leave it alone.
  if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  // The simulator makes the link once its terminal is ready.
  for (int i = 0; i < 200 && !fs::is_symlink(link_); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

SimulatorProcess::~SimulatorProcess() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
}

void SimulatorProcess::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

bool SimulatorProcess::Running() const {
  // Running requires a child pid and a link that still exists.
  return pid_ > 0 && fs::is_symlink(link_);
}

}  // namespace vantor::test
