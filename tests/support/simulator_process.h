#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vantor::test {

// vantor-receiver-sim in a process of its own, on a pseudo-terminal reached
// through the symlink `link`, until the object goes. Its output goes to
// `log` when one is named.
class SimulatorProcess {
 public:
  SimulatorProcess(const std::filesystem::path& link, std::vector<std::string> options,
                   const std::filesystem::path& log = {});
  ~SimulatorProcess();
  SimulatorProcess(const SimulatorProcess&) = delete;
  SimulatorProcess& operator=(const SimulatorProcess&) = delete;

  bool Running() const;
  // Ends the simulator at once, as a receiver that is switched off or a
  // cable pulled: its end of the terminal closes mid-exchange.
  void Kill();
  std::string Port() const { return link_.string(); }

 private:
  std::filesystem::path link_;
  pid_t pid_ = -1;
};

}  // namespace vantor::test
