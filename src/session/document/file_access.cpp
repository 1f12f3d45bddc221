#include "session/document/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vantor {

namespace {

std::string Reason(int err) {
  return std::strerror(err);
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

// The permissions a new file gets: those of the file it replaces, else
// what the umask leaves of rw for everyone.
mode_t ModeFor(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Flushes the folder's entry of a renamed file; a folder that cannot be
// opened or flushed (some file systems) does not fail the write.
void SyncFolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

FileWrite WriteInPlace(const std::string& path, std::span<const uint8_t> bytes, int tempError) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return {false, Reason(tempError)};
  bool ok = WriteAll(fd, bytes) && ::ftruncate(fd, off_t(bytes.size())) == 0 && ::fsync(fd) == 0;
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  return ok ? FileWrite{true, ""} : FileWrite{false, Reason(err)};
}

}  // namespace

FileStart ReadFileStart(const std::string& path, size_t limit) {
  FileStart r;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    r.error = Reason(errno);
    return r;
  }
  struct stat st;
  bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  r.bytes.resize(limit);
  size_t got = 0;
  bool failed = false;
  while (got < limit) {
    ssize_t n = ::read(fd, r.bytes.data() + got, limit - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      failed = true;
      r.error = Reason(errno);
    }
    if (n <= 0) break;
    got += size_t(n);
  }
  ::close(fd);
  if (failed) {
    r.bytes.clear();
    return r;
  }
  r.bytes.resize(got);
  r.size = regular ? uint64_t(st.st_size) : got;
  r.ok = true;
  return r;
}

FileWrite WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes) {
  std::string pattern = path + ".XXXXXX";
  std::vector<char> temp(pattern.begin(), pattern.end());
  temp.push_back('\0');
  const mode_t mode = ModeFor(path);
  int fd = ::mkstemp(temp.data());
  // Only a folder the user may not write into is worked around by writing
  // the file in place; any other failure (a name too long, a full disk)
  // leaves the old file untouched.
  if (fd < 0 && (errno == EACCES || errno == EPERM)) return WriteInPlace(path, bytes, errno);
  if (fd < 0) return {false, Reason(errno)};
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(temp.data(), path.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(temp.data());
    return {false, Reason(err)};
  }
  SyncFolderOf(path);
  return {true, ""};
}

}  // namespace vantor
