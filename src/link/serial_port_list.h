#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vantor {

// The serial ports of this machine as device paths, sorted: every terminal
// the kernel lists under `sysClassTty` that belongs to a device, except the
// standard serial ports without a UART behind them.
std::vector<std::string> ListSerialPorts(
    const std::filesystem::path& sysClassTty = "/sys/class/tty");

}  // namespace vantor
