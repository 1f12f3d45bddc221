/*
 * Runs a simulated receiver behind a pseudo-terminal. Open creates the master/slave pair, sets the
 * slave to raw mode, makes the master non-blocking and, when asked, points a symbolic link at the
 * slave's name. Serve then loops reading the master, passes each chunk to ReceiverModel::Feed and
 * queues the answers by due time, writing each to the master once due. The destructor removes the
 * link Open created and closes both descriptors.
 */
#include "pty_receiver.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>

namespace vantor::sim {
namespace {

using Clock = std::chrono::steady_clock;

std::string SystemError(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

}  // namespace

// link_ is set only after the symlink succeeds, so only a link this object created is removed.
PtyReceiver::~PtyReceiver() {
  if (!link_.empty()) ::unlink(link_.c_str());
  if (slave_ >= 0) ::close(slave_);
  if (master_ >= 0) ::close(master_);
}

// On any failure the errno text is returned; descriptors already opened stay in the members for
// the destructor to close.
PortResult PtyReceiver::Open(const std::string& linkPath) {
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
    return {false, SystemError("cannot create a pseudo-terminal")};
  const char* name = ptsname(master_);
  if (name == nullptr) return {false, SystemError("cannot name the pseudo-terminal")};
  terminal_ = name;
  slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (slave_ < 0) return {false, SystemError("cannot open " + terminal_)};
  termios tio{};
  tcgetattr(slave_, &tio);
  // Raw mode passes every byte unchanged, with no line buffering, echo or character translation.
  cfmakeraw(&tio);
  tcsetattr(slave_, TCSANOW, &tio);
  // A non-blocking master keeps read and write from stalling Serve; WriteAll copes with the
  // resulting EAGAIN.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);

  if (linkPath.empty()) return {true, ""};
  struct stat st {};
  // lstat examines the link itself rather than its target, so an existing link is replaced even
  // when its target is gone.
  if (::lstat(linkPath.c_str(), &st) == 0) {
    if (!S_ISLNK(st.st_mode)) return {false, linkPath + " exists and is not a symbolic link"};
    ::unlink(linkPath.c_str());
  }
  if (::symlink(terminal_.c_str(), linkPath.c_str()) != 0)
    return {false, SystemError("cannot create the link " + linkPath)};
  link_ = linkPath;
  return {true, ""};
}

// Loops until every byte is written; on EAGAIN or EINTR it waits up to 50 ms for room, and any
// other error or a zero return drops the rest.
void PtyReceiver::WriteAll(const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += size_t(n);
    } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
      pollfd p{master_, POLLOUT, 0};
      poll(&p, 1, 50);
    } else {
      return;
    }
  }
}

void PtyReceiver::Serve(ReceiverModel& model, const volatile std::sig_atomic_t& stop) {
  struct Due {
    Clock::time_point at;
    std::vector<uint8_t> bytes;
  };
  std::deque<Due> pending;
  uint8_t chunk[8192];
  while (!stop) {
    // The wait never exceeds 50 ms, so stop is checked at least that often, and is shorter when
    // the next answer is due sooner: 12.3 ms left rounds up to 13, an overdue one gives 0.
    int waitMs = 50;
    const auto now = Clock::now();
    if (!pending.empty()) {
      const auto left =
          std::chrono::ceil<std::chrono::milliseconds>(pending.front().at - now).count();
      waitMs = int(std::clamp<long long>(left, 0, 50));
    }
    pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, waitMs) > 0 && (p.revents & POLLIN)) {
      const ssize_t n = ::read(master_, chunk, sizeof chunk);
      if (n > 0) {
        // Delays stack from the later of now and the last queued answer: answers with 0 and 10 ms
        // fed to an empty queue are due now and 10 ms later, so they leave in order.
        auto ready = std::max(Clock::now(), pending.empty() ? Clock::now() : pending.back().at);
        for (Answer& a : model.Feed({chunk, size_t(n)})) {
          ready += std::chrono::milliseconds(a.delayMs);
          pending.push_back({ready, std::move(a.bytes)});
        }
      }
    }
    while (!pending.empty() && pending.front().at <= Clock::now()) {
      WriteAll(pending.front().bytes);
      pending.pop_front();
    }
  }
}

}  // namespace vantor::sim
