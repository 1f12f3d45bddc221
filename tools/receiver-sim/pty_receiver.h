#pragma once

#include <csignal>
#include <string>

#include "link/link_session.h"
#include "receiver_model.h"

namespace vantor::sim {

// A pseudo-terminal whose far end is the simulated receiver. The terminal's
// name is reachable through a symbolic link, so a port can be opened by a
// fixed path.
class PtyReceiver {
 public:
  PtyReceiver() = default;
  PtyReceiver(const PtyReceiver&) = delete;
  PtyReceiver& operator=(const PtyReceiver&) = delete;
  ~PtyReceiver();

  // Creates the terminal (raw bytes) and, when linkPath is not empty, the
  // symbolic link to it (replacing an older link, never another file).
  PortResult Open(const std::string& linkPath);
  const std::string& TerminalName() const { return terminal_; }

  // Answers the bytes that arrive until `stop` is set.
  void Serve(ReceiverModel& model, const volatile std::sig_atomic_t& stop);

 private:
  void WriteAll(const std::vector<uint8_t>& bytes);

  int master_ = -1;
  int slave_ = -1;  // held open so the terminal outlives its clients
  std::string terminal_;
  std::string link_;
};

}  // namespace vantor::sim
