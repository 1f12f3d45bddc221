// Verbs that talk to the receiver over a serial port: version, read-user,
// write-user, read-default, write-default.

#include <unistd.h>

#include <cctype>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli_common.h"
#include "image/default_data.h"
#include "image/document.h"
#include "image/image_version.h"
#include "link/link_session.h"
#include "link/posix_link_host.h"
#include "link/posix_serial_port.h"

namespace vantor::cli {

namespace {

// One command's link: the port, the host around it and the session state,
// with progress on the terminal and the trace on standard output when asked.
struct LinkRun {
  PosixSerialPort port;
  PosixLinkHost host{port};
  LinkSession session;
  std::vector<std::string> messages;
  std::string caption;
  int shownPercent = -1;
  bool traceEndsLine = true;

  LinkRun(const std::string& portName, bool trace) {
    session.CommName = portName;
    // Progress is for a person watching; a log gets none.
    if (isatty(STDERR_FILENO)) host.onGauge = [this](int percent) { ShowProgress(percent); };
    host.onMessage = [this](std::string_view text) { messages.emplace_back(text); };
    if (trace) {
      host.onTrace = [this](std::string_view text) {
        std::cout << text << std::flush;
        if (!text.empty()) traceEndsLine = text.back() == '\n';
      };
    }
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

  // Starts and runs one transfer; false when the port cannot be opened.
  bool Transfer(TransferKind type, uint8_t* buffer, int32_t size, TransferResult& result,
                std::string& error) {
    caption = TransferCaption(type);
    PortResult opened = BeginTransfer(session, port, host, type, buffer, size);
    if (!opened.ok) {
      error = opened.error;
      return false;
    }
    result = RunTransfer(session.Link, session.Transfer, host);
    EndProgress();
    return true;
  }

  // The version query before a write or a default read. Returns an exit code
  // when the command must stop.
  std::optional<int> QueryVersion(ImageVariant& variant) {
    caption = TransferCaption(TransferKind::ReadVersion);
    const VersionQueryResult q = QueryReceiverVersion(session, port, host, variant);
    EndProgress();
    if (q.status == VersionQuery::PortFailed) return Failure(q.error);
    if (q.status == VersionQuery::Unanswered) {
      PrintMessages(std::cerr);
      return Failure("The receiver did not tell its software version; nothing was sent.");
    }
    return std::nullopt;
  }

  void PrintMessages(std::ostream& out) {
    for (const std::string& m : messages) out << m << "\n";
    messages.clear();
  }

  // The exit code of a finished transfer: its messages on standard output
  // after success, on standard error after a failure.
  int Outcome(TransferResult result) {
    if (result == TransferResult::Completed) {
      PrintMessages(std::cout);
      return kExitOk;
    }
    PrintMessages(std::cerr);
    return kExitFailure;
  }
};

// Takes --port NAME (default COM1) and --trace; false after a usage error.
bool LinkOptions(Args& args, std::string& port, bool& trace, int& exitCode) {
  bool missing = false;
  port = TakeOption(args, "--port", missing).value_or("COM1");
  if (missing) {
    exitCode = UsageError("--port needs a name (COM1..COM4 or a device path)");
    return false;
  }
  trace = TakeFlag(args, "--trace");
  return true;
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
  std::string port;
  bool trace = false;
  int exitCode = kExitOk;
  if (!LinkOptions(args, port, trace, exitCode)) return exitCode;
  if (!args.empty()) return UsageError("version takes no arguments besides --port and --trace");
  auto run = std::make_unique<LinkRun>(port, trace);
  ImageVariant variant;
  if (auto rc = run->QueryVersion(variant)) return *rc;
  const std::string version = VersionName(variant.ImageVersion);
  std::cout << InfoTexts(run->session.VersionInfo)
            << "layout version: " << (version.empty() ? "unknown" : version) << "\n";
  return kExitOk;
}

int RunReadUser(Args args) {
  std::string port;
  bool trace = false;
  int exitCode = kExitOk;
  if (!LinkOptions(args, port, trace, exitCode)) return exitCode;
  if (args.size() != 1) return UsageError("read-user takes exactly one OUT file");
  auto run = std::make_unique<LinkRun>(port, trace);
  auto d = std::make_unique<UserData>();
  TransferResult result{};
  std::string error;
  if (!run->Transfer(TransferKind::ReadUser, d->FileImage.data(), int32_t(d->FileImage.size()),
                     result, error))
    return Failure(error);
  if (!run->session.Transfer.DataFromReceiver) return run->Outcome(result);
  const int32_t size = run->session.Transfer.ReceivedSize;
  if (int rc = WriteOut(args[0], d->FileImage.data(), size_t(size)); rc != kExitOk) return rc;
  const ImageBuffer received = d->FileImage;
  const LoadResult loaded = LoadFileImage(*d, received, EditDateToday());
  if (loaded != LoadResult::Ok)
    return Failure("Received " + std::to_string(size) + " bytes into " + args[0] +
                   ", but they do not load: " + LoadResultMessage(loaded));
  std::cout << "Got data from receiver: " << size << " bytes, version "
            << VersionName(d->Variant.ImageVersion) << ", written to " << args[0] << "\n";
  return kExitOk;
}

int RunWriteUser(Args args) {
  std::string port;
  bool trace = false;
  int exitCode = kExitOk;
  if (!LinkOptions(args, port, trace, exitCode)) return exitCode;
  if (args.size() != 1) return UsageError("write-user takes exactly one IN file");
  auto d = std::make_unique<UserData>();
  if (!LoadDocument(*d, args[0], EditDateToday())) return kExitFailure;
  auto run = std::make_unique<LinkRun>(port, trace);
  if (auto rc = run->QueryVersion(d->Variant)) return *rc;
  if (PrepareFileImage(*d) != ConvertResult::Ok)
    return Failure("The receiver's layout version is unknown; nothing was sent.");
  if (int lost = ChannelsNotStored(*d); lost > 0)
    std::cerr << "warning: the receiver's version " << VersionName(d->Variant.ImageVersion)
              << " stores " << StoredChannelCapacity(d->Variant.ImageVersion) << " channels; "
              << lost << " are not sent\n";
  TransferResult result{};
  std::string error;
  if (!run->Transfer(TransferKind::WriteUser, d->FileImage.data(), int32_t(d->FileImageLength),
                     result, error))
    return Failure(error);
  return run->Outcome(result);
}

int RunReadDefault(Args args) {
  std::string port;
  bool trace = false;
  int exitCode = kExitOk;
  if (!LinkOptions(args, port, trace, exitCode)) return exitCode;
  const bool raw = TakeFlag(args, "--raw");
  if (args.size() != 1) return UsageError("read-default takes exactly one OUT file");
  auto run = std::make_unique<LinkRun>(port, trace);
  auto d = std::make_unique<UserData>();
  if (auto rc = run->QueryVersion(d->Variant)) return *rc;
  StashImageVersion(d->Variant);
  std::vector<uint8_t>& buffer = run->session.DefaultDataBuffer;
  TransferResult result{};
  std::string error;
  if (!run->Transfer(TransferKind::ReadDefault, buffer.data(), int32_t(buffer.size()), result,
                     error))
    return Failure(error);
  if (!run->session.Transfer.DataFromReceiver) return run->Outcome(result);
  if (raw) return WriteOut(args[0], buffer.data(), buffer.size());

  ImageBuffer fileImage = d->FileImage;
  const DefaultDataResult unpacked =
      UnpackDefaultDataImage(ConstDefaultDataImage(buffer.data(), kDefaultDataSize), fileImage);
  if (!unpacked.ok())
    return Failure(std::string(kDefaultDataMessageTitle) + ": " + unpacked.message);
  const LoadResult loaded = LoadFileImage(*d, fileImage, EditDateToday());
  if (loaded != LoadResult::Ok) return Failure(LoadResultMessage(loaded));
  // Saved as the document stands after the read: in the receiver's version.
  if (PrepareFileImage(*d) != ConvertResult::Ok)
    return Failure("The default data have no known version.");
  if (int rc = WriteOut(args[0], d->FileImage.data(), d->FileImageLength); rc != kExitOk) return rc;
  std::cout << "Got data from receiver: default data, version "
            << VersionName(d->Variant.ImageVersion) << ", written to " << args[0] << "\n";
  return kExitOk;
}

int RunWriteDefault(Args args) {
  std::string port;
  bool trace = false;
  int exitCode = kExitOk;
  if (!LinkOptions(args, port, trace, exitCode)) return exitCode;
  if (args.size() != 1) return UsageError("write-default takes exactly one IN file");
  auto d = std::make_unique<UserData>();
  if (!LoadDocument(*d, args[0], EditDateToday())) return kExitFailure;
  auto run = std::make_unique<LinkRun>(port, trace);
  if (auto rc = run->QueryVersion(d->Variant)) return *rc;
  std::vector<uint8_t>& buffer = run->session.DefaultDataBuffer;
  const DefaultDataResult built =
      BuildDefaultDataImage(*d, DefaultDataImage(buffer.data(), kDefaultDataSize));
  if (!built.ok()) return Failure(std::string(kDefaultDataMessageTitle) + ": " + built.message);
  TransferResult result{};
  std::string error;
  if (!run->Transfer(TransferKind::WriteDefault, buffer.data(), int32_t(buffer.size()), result,
                     error))
    return Failure(error);
  return run->Outcome(result);
}

}  // namespace vantor::cli
