// vantor-receiver-sim: a simulated receiver on a pseudo-terminal, for trying
// the link without hardware and for the end-to-end tests.

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "pty_receiver.h"
#include "receiver_model.h"

namespace {

// Only the signal handler writes this flag, and Serve receives it; volatile sig_atomic_t is the
// type a handler may write and the main flow read back.
volatile std::sig_atomic_t gStop = 0;

// The handler only sets the flag, since little else may be done inside a signal handler.
void OnSignal(int) {
  gStop = 1;
}

constexpr const char* kUsage =
    "usage: vantor-receiver-sim [--link PATH] [--info MODEL[/VERSION]] [--info-chunk N]\n"
    "                           [--user FILE] [--default FILE] [--save-dir DIR]\n"
    "                           [--fault FAULT]... [--verbose]\n"
    "  --link PATH      symbolic link to the terminal, to open as a port\n"
    "  --info M/V       information block: six model characters at 64, version text at 80\n"
    "                   (default SA0704/1.5; without /V the block has no version text)\n"
    "  --info-chunk N   send the information block in packets of N bytes\n"
    "  --user FILE      user data sent on a read (replaced by what a write stores)\n"
    "  --default FILE   default data sent on a read (replaced by what a write stores)\n"
    "  --save-dir DIR   store written data as DIR/user.bin and DIR/default.bin\n"
    "  --fault FAULT    crc:K[:N] short:K[:N] sync:K[:N] slow:K stray:K lower:K\n"
    "                   negate:K alter:OFFSET[:N] silent ack-only reboot-info\n"
    "                   (K: data block counted from 1, N: how many times;\n"
    "                   alter: a write is stored with the byte at OFFSET of its\n"
    "                   document changed and its checksums sealed again)\n";

// Exit status 2 marks a usage error, apart from 1 when the terminal cannot be opened and 0 after
// help or a normal end.
int Usage(const std::string& message) {
  std::cerr << "vantor-receiver-sim: " << message << "\n" << kUsage;
  return 2;
}

// The file is read as raw bytes. An empty file leaves an empty vector, which the setup treats as
// no answer for that read. The result is false only when the file cannot be opened or the stream
// goes bad.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// The data is written to path.part and then renamed over path, so the target holds either the
// previous file or the complete new one.
bool StoreFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  const std::string temporary = path + ".part";
  {
    // The inner scope closes the stream before the rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out.flush()) return false;
  }
  return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vantor::sim;
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string linkPath, saveDir;
  ReceiverSetup setup;
  bool verbose = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (a == "--verbose") {
      verbose = true;
      continue;
    }
    // Every option past this point takes a value, so an option given last is refused rather than
    // read past the end of args.
    if (i + 1 >= args.size()) return Usage(a + " needs a value");
    const std::string value = args[++i];
    if (a == "--link") {
      linkPath = value;
    } else if (a == "--info") {
      // For "SA0704/1.5" the model is SA0704 and the version is 1.5. Without a slash, npos makes
      // substr keep the whole text and the version stays empty, so the block has no version text.
      const size_t slash = value.find('/');
      const std::string model = value.substr(0, slash);
      if (model.size() != 6) return Usage("--info needs six model characters, got '" + model + "'");
      setup.info = MakeInfoBlock(model, slash == std::string::npos ? "" : value.substr(slash + 1));
    } else if (a == "--info-chunk") {
      // atoi gives 0 for text that is not a number, which the range check refuses. 96 is the size
      // of the information block.
      setup.infoChunk = std::atoi(value.c_str());
      if (setup.infoChunk < 1 || setup.infoChunk > 96) return Usage("--info-chunk takes 1..96");
    } else if (a == "--user" || a == "--default") {
      // A repeated --user or --default replaces the data read earlier.
      std::vector<uint8_t>& target = a == "--user" ? setup.userData : setup.defaultData;
      if (!ReadWholeFile(value, target)) return Usage("cannot read " + value);
    } else if (a == "--save-dir") {
      saveDir = value;
    } else if (a == "--fault") {
      Fault fault;
      // Faults are kept in the order they were given.
      if (!ParseFault(value, fault)) return Usage("unknown fault '" + value + "'");
      setup.faults.push_back(fault);
    } else {
      return Usage("unknown option '" + a + "'");
    }
  }

  ReceiverModel model(setup);
  // The callback runs for every stored stream. It captures saveDir by reference, which lives until
  // main returns.
  model.onStored = [&](bool user, const std::vector<uint8_t>& data) {
    const char* name = user ? "user.bin" : "default.bin";
    std::cerr << "vantor-receiver-sim: received " << (user ? "user" : "default") << " data, "
              << data.size() << " bytes\n";
    if (saveDir.empty()) return;
    if (!StoreFile(saveDir + "/" + name, data))
      std::cerr << "vantor-receiver-sim: cannot store " << saveDir << "/" << name << "\n";
  };

  PtyReceiver pty;
  if (const vantor::PortResult opened = pty.Open(linkPath); !opened.ok) {
    std::cerr << "vantor-receiver-sim: " << opened.error << "\n";
    return 1;
  }
  // The handlers are installed only after the terminal has opened.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::cout << "vantor-receiver-sim: receiver on " << pty.TerminalName();
  if (!linkPath.empty()) std::cout << " (" << linkPath << ")";
  std::cout << std::endl;

  // PIDs are printed in decimal, and only with --verbose.
  if (verbose) model.onPacket = [](uint16_t pid) { std::cerr << "PID " << pid << "\n"; };
  pty.Serve(model, gStop);
  return 0;
}
