#include "link/serial_port_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files.h"

namespace vantor::test {
namespace {

namespace fs = std::filesystem;

// A terminal entry as the kernel lists it: with a device or without, and
// with the UART type of a standard serial port when given.
void AddTerminal(const fs::path& root, const std::string& name, bool device,
                 const char* uartType = nullptr) {
  fs::create_directories(root / name);
  if (device) fs::create_directories(root / name / "device");
  if (uartType != nullptr) std::ofstream(root / name / "type") << uartType << "\n";
}

TEST(ListSerialPorts, TerminalsWithADeviceExceptStandardPortsWithoutAUart) {
  const fs::path root = ScratchDir("sys-class-tty");
  AddTerminal(root, "ttyUSB0", true);
  AddTerminal(root, "ttyS1", true, "0");
  AddTerminal(root, "ttyS0", true, "4");
  AddTerminal(root, "ttyACM0", true);
  AddTerminal(root, "tty1", false);
  AddTerminal(root, "ptmx", false);
  EXPECT_EQ(ListSerialPorts(root),
            (std::vector<std::string>{"/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyUSB0"}));
}

TEST(ListSerialPorts, NoneWhereTheKernelListsNothing) {
  EXPECT_TRUE(ListSerialPorts(ScratchDir("empty-tty")).empty());
  EXPECT_TRUE(ListSerialPorts("/nonexistent/class/tty").empty());
}

}  // namespace
}  // namespace vantor::test
