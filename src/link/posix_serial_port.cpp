/*
 * Serves as the command-line tools' LinkPort over a POSIX terminal descriptor. Open resolves the
 * name with SerialDevicePath and opens it non-blocking. It sets raw 8N1 at the requested speed
 * without flow control, drops DTR and RTS and empties stale input. fd_ is set only after all of
 * that, so IsOpen is false after any failed step. Write loops until every byte is taken,
 * ReadAvailable drains without blocking, and Close waits for queued output before closing.
 */
#include "link/posix_serial_port.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vantor {
namespace {

speed_t SpeedConstant(int32_t baud) {
  switch (baud) {
    case 9600:
      return B9600;
    case 19200:
      return B19200;
    case 38400:
      return B38400;
    case 57600:
      return B57600;
    // Any speed not listed, 115200 among them, yields B115200.
    default:
      return B115200;
  }
}

bool ApplyLineSettings(int fd, int32_t baud) {
  termios tio{};
  if (tcgetattr(fd, &tio) != 0) return false;
  cfmakeraw(&tio);
  // With HUPCL cleared, closing does not lower the modem lines, and CLOCAL makes the line ignore
  // them while open.
  tio.c_cflag &= ~tcflag_t(PARENB | CSTOPB | CSIZE | CRTSCTS | HUPCL);
  tio.c_cflag |= CS8 | CLOCAL | CREAD;
  tio.c_iflag &= ~tcflag_t(IXON | IXOFF | IXANY | INPCK);
  // With VMIN and VTIME both 0, read returns at once with whatever is there, as ReadAvailable
  // needs.
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  cfsetispeed(&tio, SpeedConstant(baud));
  cfsetospeed(&tio, SpeedConstant(baud));
  return tcsetattr(fd, TCSANOW, &tio) == 0;
}

}  // namespace

PosixSerialPort::~PosixSerialPort() {
  Close();
}

PortResult PosixSerialPort::Open(const std::string& name, int32_t baud) {
  Close();
  const std::string path = SerialDevicePath(name);
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  // Taken right after open, before other calls can change errno.
  accessDenied_ = fd < 0 && (errno == EACCES || errno == EPERM);
  if (fd < 0) return PortOpenFailure(name, std::strerror(errno));
  // A non-terminal path opens but is refused here. errno then comes from isatty (ENOTTY) or from
  // the failed termios call.
  if (!isatty(fd) || !ApplyLineSettings(fd, baud)) {
    PortResult failed = PortOpenFailure(name, std::strerror(errno));
    ::close(fd);
    return failed;
  }
  // Pseudo-terminals have no modem lines; the request then fails harmlessly.
  int lines = TIOCM_DTR | TIOCM_RTS;
  ioctl(fd, TIOCMBIC, &lines);
  // Stale input goes; output still on its way (the last packet of the
  // command before, which nobody waits for) is left to arrive: on a
  // pseudo-terminal, flushing it would take it from the other side.
  tcflush(fd, TCIFLUSH);
  fd_ = fd;
  return {true, ""};
}

std::string PosixSerialPort::DeviceGroup(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  const struct group* g = ::getgrgid(st.st_gid);
  return g ? g->gr_name : std::string();
}

void PosixSerialPort::Close() {
  if (fd_ < 0) return;
  // tcdrain blocks until queued output has left, so close does not cut off the last packet.
  tcdrain(fd_);
  ::close(fd_);
  fd_ = -1;
}

bool PosixSerialPort::Write(std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (fd_ >= 0 && done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += size_t(n);
    } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
      pollfd p{fd_, POLLOUT, 0};
      poll(&p, 1, 100);
    } else {
      return false;
    }
  }
  return done == bytes.size();
}

bool PosixSerialPort::SetBaudRate(int32_t baud) {
  if (fd_ < 0) return false;
  termios tio{};
  if (tcgetattr(fd_, &tio) != 0) return false;
  cfsetispeed(&tio, SpeedConstant(baud));
  cfsetospeed(&tio, SpeedConstant(baud));
  return tcsetattr(fd_, TCSANOW, &tio) == 0;
}

std::vector<uint8_t> PosixSerialPort::ReadAvailable() {
  std::vector<uint8_t> bytes;
  if (fd_ < 0) return bytes;
  uint8_t chunk[4096];
  for (;;) {
    const ssize_t n = ::read(fd_, chunk, sizeof chunk);
    // With VMIN 0 and O_NONBLOCK, 0 or -1 means nothing is waiting, which ends the loop; real
    // errors end it too.
    if (n <= 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  return bytes;
}

void PosixSerialPort::DiscardInput() {
  if (fd_ >= 0) tcflush(fd_, TCIFLUSH);
}

}  // namespace vantor
