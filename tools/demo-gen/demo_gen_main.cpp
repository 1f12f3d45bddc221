// vantor-demo-gen DIR: writes demo-1.4.bin .. demo-1.7.bin into DIR.

#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "demo_document.h"
#include "image/image_version.h"

namespace {

// Printed to stdout for --help or -h with exit 0, and to stderr with exit 2 for any other wrong
// use.
const char kUsage[] =
    "usage: vantor-demo-gen DIR\n"
    "Writes the demo user-data images demo-1.4.bin .. demo-1.7.bin into DIR.\n";

}  // namespace

int main(int argc, char** argv) {
  // argv[1] is read only when there is exactly one argument, so -h together with other arguments
  // falls through to the usage error.
  const std::string arg = argc == 2 ? argv[1] : "";
  if (arg == "--help" || arg == "-h") {
    std::cout << kUsage;
    return 0;
  }
  // Any other option is a mistake, not a folder to fill.
  if (argc != 2 || arg.starts_with('-')) {
    std::cerr << kUsage;
    return 2;
  }
  // Each version gets a fresh heap-allocated UserData, so nothing carries over between builds.
  for (uint8_t version = vantor::kVersion14; version <= vantor::kVersion17; ++version) {
    auto d = std::make_unique<vantor::UserData>();
    vantor::demo::BuildDemoDocument(*d, version);
    const std::string path =
        std::string(argv[1]) + "/demo-" + vantor::VersionName(version) + ".bin";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(d->FileImage.data()), d->FileImageLength);
    // This check also catches a file that failed to open, because the stream stays failed; the
    // first failure ends the run and files already written stay.
    if (!out) {
      std::cerr << "cannot write " << path << "\n";
      return 1;
    }
    std::cout << "wrote " << path << " (" << d->FileImageLength << " bytes)\n";
  }
  return 0;
}
