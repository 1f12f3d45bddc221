#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "image/user_data.h"
#include "link/link_host.h"
#include "link/link_session.h"
#include "link/transfers.h"

namespace vantor {

// How a receiver command ended.
enum class ReceiverOutcome {
  Done,
  // The port did not open; the message is the system's reason.
  PortFailed,
  // The receiver did not tell its software version; nothing was sent.
  NoVersion,
  // The transfer ended without success; `transferMessage` says why
  // (time-out, unusable stream).
  TransferFailed,
  // The caller's hook or a stop request during a transfer ended the command;
  // the document is as it was.
  Cancelled,
  // The document has no layout version to convert to; nothing was sent.
  NotPrepared,
  // Default data that cannot be built or unpacked; the message is for a box
  // titled kDefaultDataMessageTitle.
  DefaultDataRefused,
  // User data arrived but do not load; the message is the load's message.
  NotLoaded,
};

struct [[nodiscard]] ReceiverResult {
  ReceiverOutcome outcome = ReceiverOutcome::Done;
  std::string message;
  // What the last transfer ended with ("Data write OK", the time-out): shown
  // before `message`, once the transfer is over.
  std::string transferMessage;
  // A read's data as they came from the receiver (user data: the stream's
  // bytes; default data: the whole 64 KiB image); empty when none arrived.
  std::vector<uint8_t> received;
  // A write whose data began to go out: the receiver holds what was sent,
  // or part of it.
  bool sent = false;

  bool ok() const { return outcome == ReceiverOutcome::Done; }
};

// What a command talks through, and the caller's say in it.
struct ReceiverLink {
  ReceiverLink(LinkSession& s, LinkPort& p, LinkHost& h, uint16_t date)
      : session(s), port(p), host(h), editDate(date) {}

  LinkSession& session;
  LinkPort& port;
  LinkHost& host;
  // Date stamp of every document a command loads.
  uint16_t editDate;
  // What a sequence of commands is doing while it runs one of them (a
  // write's "Writing…", a marked pattern of receiver_messages.h), for the
  // caller to show around each transfer; empty while a command runs on its
  // own.
  std::string phase;
  // Runs the transfer the session is set up for; unset, it runs at once on
  // the host. A window runs it inside its transfer dialog.
  std::function<TransferEnd(TransferKind)> runTransfer;
  // Asked before and after every transfer: true ends the command as
  // Cancelled before anything further is sent or loaded.
  std::function<bool()> cancelRequested;
  // Called with the prepared document just before a write is sent: false
  // ends the command as Cancelled (e.g. after a warning about channels the
  // receiver will not get).
  std::function<bool(const UserData&)> confirmWrite;
};

// Asks the receiver for its information block (kept in session.VersionInfo)
// and selects the layout version it uses in `variant`.
ReceiverResult QueryReceiverVersion(ReceiverLink& link, ImageVariant& variant);

// Reads the user data into a zero-filled scratch image and loads it into
// `d`; `d` changes only when the data load.
ReceiverResult ReadUserData(ReceiverLink& link, UserData& d);

// Queries the version, prepares `d` in the receiver's layout and sends it.
// Once the data began to go out, `d` is loaded again from what was sent,
// whatever the outcome; before that (a refusal, a cancel, a port that did
// not open) `d` stays exactly as it was.
ReceiverResult WriteUserData(ReceiverLink& link, UserData& d);

// Queries the version, reads the default data and unpacks and loads them
// into `d`, which keeps the receiver's layout version. `d` changes only when
// the data load.
ReceiverResult ReadDefaultData(ReceiverLink& link, UserData& d);

// Queries the version, builds the default data of `d` in the receiver's
// layout and sends them; then loads `d` again as WriteUserData does.
ReceiverResult WriteDefaultData(ReceiverLink& link, UserData& d);

// How long a receiver is given to take in the end of a write before the
// port is opened again: opening it discards what the receiver has not read
// yet, the write's last command among it.
inline constexpr int kReadBackPauseMs = 500;

// Reads back what the receiver holds after a write of user data (`user`)
// or default data into `back` (a scratch document whose variant is the
// written one's), after kReadBackPauseMs on the host. `back` changes only
// when the data load.
ReceiverResult ReadBackWritten(ReceiverLink& link, bool user, UserData& back);

}  // namespace vantor
