// Verbs that talk to the receiver over a serial port: version, read-user,
// write-user, read-default, write-default.

#include <unistd.h>

#include <cctype>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli_common.h"
#include "image/consistency_check.h"
#include "image/default_data.h"
#include "image/document.h"
#include "image/image_version.h"
#include "link/link_session.h"
#include "link/posix_link_host.h"
#include "link/posix_serial_port.h"
#include "link/serial_port_list.h"
#include "receiver/default_data_room.h"
#include "receiver/receiver_commands.h"
#include "receiver/receiver_write.h"

namespace vantor::cli {

namespace {

// The options every link verb takes.
struct LinkOptions {
  std::string port;
  bool trace = false;
};

// One command's link: the port, the host around it, the session state and
// the receiver commands' view of them, with progress on the terminal and
// the trace on standard output when asked.
struct LinkRun {
  PosixSerialPort port;
  PosixLinkHost host{port};
  LinkSession session;
  ReceiverLink link{session, port, host, EditDateToday()};
  std::string caption;
  int shownPercent = -1;
  bool traceEndsLine = true;

  explicit LinkRun(const LinkOptions& options) {
    session.CommName = options.port;
    // Progress is for a person watching; a log gets none.
    if (isatty(STDERR_FILENO)) host.onGauge = [this](int percent) { ShowProgress(percent); };
    if (options.trace) {
      host.onTrace = [this](std::string_view text) {
        std::cout << text << std::flush;
        if (!text.empty()) traceEndsLine = text.back() == '\n';
      };
    }
    link.runTransfer = [this](TransferKind kind) {
      // A write's backup, write and read-back each say which they are.
      caption = link.phase.empty() ? TransferCaption(kind)
                                   : link.phase + " (" + TransferCaption(kind) + ")";
      TransferEnd end = RunTransfer(session.Link, session.Transfer, host);
      EndProgress();
      return end;
    };
  }

  void ShowProgress(int percent) {
    if (percent == shownPercent) return;
    shownPercent = percent;
    std::cerr << "\r" << caption << ": " << percent << "%" << std::flush;
  }

  // Ends the progress line and the trace's last line after a transfer.
  void EndProgress() {
    if (shownPercent >= 0) std::cerr << "\n";
    shownPercent = -1;
    if (!traceEndsLine) std::cout << "\n";
    traceEndsLine = true;
  }

  static void PrintTransferMessage(std::ostream& out, const ReceiverResult& r) {
    if (!r.transferMessage.empty()) out << r.transferMessage << "\n";
  }

  // The exit code of a command that did not succeed: what its transfer
  // ended with and the command's own message on standard error.
  int Failed(const ReceiverResult& r) {
    PrintTransferMessage(std::cerr, r);
    if (r.outcome == ReceiverOutcome::DefaultDataRefused)
      return Failure(std::string(kDefaultDataMessageTitle) + ": " + r.message);
    if (r.outcome == ReceiverOutcome::PortFailed && port.AccessDenied())
      return Failure(
          r.message + "\n" +
          PortAccessHint(PosixSerialPort::DeviceGroup(SerialDevicePath(session.CommName))));
    if (!r.message.empty()) return Failure(r.message);
    return kExitFailure;
  }
};

// Warns before a write when the receiver's version stores fewer channels
// than the document holds; the write goes ahead.
bool WarnOfChannelsNotSent(const UserData& prepared) {
  if (int lost = ChannelsNotStored(prepared); lost > 0)
    std::cerr << "warning: the receiver's version " << VersionName(prepared.Variant.ImageVersion)
              << " stores " << StoredChannelCapacity(prepared.Variant.ImageVersion) << " channels; "
              << lost << " are not sent\n";
  return true;
}

// The usage error of a link verb without --port: the serial ports found
// here are the likely choices.
int PortMissing(const std::string& verb) {
  std::string message = verb + " needs --port PORT (COM1..COM4 or a device path). ";
  const std::vector<std::string> ports = ListSerialPorts();
  if (ports.empty()) return UsageError(message + "No serial port was found on this machine.");
  message += "Serial ports on this machine:";
  for (const std::string& p : ports) message += "\n  " + p;
  return UsageError(message);
}

// Takes --port NAME and --trace; nullopt after a usage error (whose exit
// code is left in `exitCode`).
std::optional<LinkOptions> TakeLinkOptions(const std::string& verb, Args& args, int& exitCode) {
  bool missing = false;
  std::optional<std::string> port = TakeOption(args, "--port", missing);
  if (missing) {
    exitCode = UsageError("--port needs a name (COM1..COM4 or a device path)");
    return std::nullopt;
  }
  if (!port) {
    exitCode = PortMissing(verb);
    return std::nullopt;
  }
  return LinkOptions{*port, TakeFlag(args, "--trace")};
}

// The end of a write: what the transfer ended with, the backup and what
// the read-back found. Exit 1 unless the write completed and, with
// --verify, the receiver holds what was sent.
int Written(LinkRun& run, const WriteRun& written) {
  if (!written.backupPath.empty()) std::cout << "backup: " << written.backupPath << "\n";
  if (!written.write.ok()) {
    if (written.Incomplete()) {
      std::string restore = "the receiver may now hold incomplete data";
      if (!written.backupPath.empty()) restore += "; the backup is " + written.backupPath;
      std::cerr << "warning: " << restore << "\n";
    }
    return run.Failed(written.write);
  }
  std::cout << written.write.transferMessage << "\n";
  if (!written.readBackRan) return kExitOk;
  if (!written.readBack.ok()) return run.Failed(written.readBack);
  if (!written.verification.Same()) {
    for (const std::string& copy : {written.writtenCopy, written.readBackCopy})
      if (!copy.empty()) std::cerr << "kept: " << copy << "\n";
    return Failure(written.verification.Message());
  }
  std::cout << written.verification.Message() << "\n";
  return kExitOk;
}

// The data check before a write: each problem as a warning, and with
// --strict no write at all while there is one.
bool CheckedBeforeWrite(const UserData& d, bool strict) {
  const CheckReport report = CheckDocument(d);
  for (const CheckProblem& problem : report.problems)
    std::cerr << "warning: " << problem.text.English() << "\n";
  if (!strict || report.problems.empty()) return true;
  std::cerr << "--strict: " << ProblemCountText(int(report.problems.size())).English()
            << " found; nothing was sent\n";
  return false;
}

// write-default packs the data once before the receiver is touched: the
// line says how full they are, and data that do not fit are never sent.
bool DefaultDataFit(const UserData& d) {
  const DefaultDataRoom room = MeasureDefaultDataRoom(d);
  if (!room.Fits()) {
    std::cerr << room.packed.message << "\nnothing was sent\n";
    return false;
  }
  std::cout << room.Text().English() << "\n";
  return true;
}

// write-user and write-default: IN is opened, checked and sent; with --backup DIR
// what the receiver held is read into DIR first, with --verify the data
// are read back and compared.
int RunWrite(const std::string& verb, Args args, ReceiverData kind) {
  int exitCode = kExitOk;
  const std::optional<LinkOptions> options = TakeLinkOptions(verb, args, exitCode);
  if (!options) return exitCode;
  WriteSteps steps;
  steps.kind = kind;
  steps.verify = TakeFlag(args, "--verify");
  bool missing = false;
  if (std::optional<std::string> folder = TakeOption(args, "--backup", missing)) {
    steps.folder = *folder;
    steps.backupFirst = true;
  }
  if (missing) return UsageError("--backup needs a folder");
  // A backup that cannot be taken stops the write: nobody is there to ask.
  steps.writeWithoutBackup = [](const std::string& why) {
    std::cerr << "The receiver's data could not be backed up: " << why << "\n";
    return false;
  };
  const bool strict = TakeFlag(args, "--strict");
  if (args.size() != 1) return UsageError(verb + " takes exactly one IN file");
  const auto session = OpenDocument(args[0], EditDateToday());
  if (!session) return kExitFailure;
  if (kind == ReceiverData::Default && !DefaultDataFit(session->Data())) return kExitFailure;
  if (!CheckedBeforeWrite(session->Data(), strict)) return kExitFailure;
  auto run = std::make_unique<LinkRun>(*options);
  run->link.confirmWrite = WarnOfChannelsNotSent;
  return Written(*run, WriteToReceiver(run->link, session->Data(), steps));
}

std::string InfoTexts(const std::array<uint8_t, kVersionInfoSize>& info) {
  std::string out;
  for (size_t i = 0; i < info.size(); ++i) {
    if (!std::isprint(info[i]) || (i > 0 && info[i - 1] != 0)) continue;
    size_t end = i;
    while (end < info.size() && std::isprint(info[end])) ++end;
    out += "text at " + std::to_string(i) + ": " +
           std::string(info.begin() + long(i), info.begin() + long(end)) + "\n";
  }
  return out;
}

}  // namespace

int RunVersion(Args args) {
  int exitCode = kExitOk;
  const std::optional<LinkOptions> options = TakeLinkOptions("version", args, exitCode);
  if (!options) return exitCode;
  if (!args.empty()) return UsageError("version takes no arguments besides --port and --trace");
  auto run = std::make_unique<LinkRun>(*options);
  ImageVariant variant;
  const ReceiverResult query = QueryReceiverVersion(run->link, variant);
  if (!query.ok()) return run->Failed(query);
  const std::string version = VersionName(variant.ImageVersion);
  std::cout << InfoTexts(run->session.VersionInfo)
            << "layout version: " << (version.empty() ? "unknown" : version) << "\n";
  return kExitOk;
}

int RunReadUser(Args args) {
  int exitCode = kExitOk;
  const std::optional<LinkOptions> options = TakeLinkOptions("read-user", args, exitCode);
  if (!options) return exitCode;
  if (args.size() != 1) return UsageError("read-user takes exactly one OUT file");
  auto run = std::make_unique<LinkRun>(*options);
  auto d = std::make_unique<UserData>();
  const ReceiverResult read = ReadUserData(run->link, *d);
  // What arrived is kept as it came, even when it does not load.
  if (read.received.empty()) return run->Failed(read);
  const size_t size = read.received.size();
  if (int rc = WriteOut(args[0], read.received.data(), size); rc != kExitOk) return rc;
  if (!read.ok())
    return Failure("Received " + std::to_string(size) + " bytes into " + args[0] +
                   ", but they do not load: " + read.message);
  std::cout << "Got data from receiver: " << size << " bytes, version "
            << VersionName(d->Variant.ImageVersion) << ", written to " << args[0] << "\n";
  return kExitOk;
}

int RunWriteUser(Args args) {
  return RunWrite("write-user", std::move(args), ReceiverData::User);
}

int RunReadDefault(Args args) {
  int exitCode = kExitOk;
  const std::optional<LinkOptions> options = TakeLinkOptions("read-default", args, exitCode);
  if (!options) return exitCode;
  const bool raw = TakeFlag(args, "--raw");
  if (args.size() != 1) return UsageError("read-default takes exactly one OUT file");
  auto run = std::make_unique<LinkRun>(*options);
  auto d = std::make_unique<UserData>();
  const ReceiverResult read = ReadDefaultData(run->link, *d);
  if (raw && !read.received.empty())
    return WriteOut(args[0], read.received.data(), read.received.size());
  if (!read.ok()) return run->Failed(read);
  // Saved as the document stands after the read: in the receiver's version.
  if (PrepareFileImage(*d) != ConvertResult::Ok)
    return Failure("The default data have no known version.");
  if (int rc = WriteOut(args[0], d->FileImage.data(), d->FileImageLength); rc != kExitOk) return rc;
  std::cout << "Got data from receiver: default data, version "
            << VersionName(d->Variant.ImageVersion) << ", written to " << args[0] << "\n";
  return kExitOk;
}

int RunWriteDefault(Args args) {
  return RunWrite("write-default", std::move(args), ReceiverData::Default);
}

}  // namespace vantor::cli
