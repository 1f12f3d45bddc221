#include "link/serial_port_list.h"

#include <algorithm>
#include <fstream>

namespace vantor {

namespace fs = std::filesystem;

namespace {

// The kernel keeps a ttyS entry for every standard port it might have; the
// UART type 0 says that none answered at that address.
bool HasNoUart(const fs::path& entry) {
  std::ifstream type(entry / "type");
  int uart = -1;
  return type >> uart && uart == 0;
}

}  // namespace

std::vector<std::string> ListSerialPorts(const fs::path& sysClassTty) {
  std::vector<std::string> ports;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(sysClassTty, error)) {
    const std::string name = entry.path().filename().string();
    // Virtual consoles and pseudo-terminals belong to no device.
    if (!fs::exists(entry.path() / "device", error)) continue;
    if (name.starts_with("ttyS") && HasNoUart(entry.path())) continue;
    ports.push_back("/dev/" + name);
  }
  std::sort(ports.begin(), ports.end());
  return ports;
}

}  // namespace vantor
