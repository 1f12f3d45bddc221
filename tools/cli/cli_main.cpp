// vantor-cli: inspect, convert and export user-data images, and (further
// verbs) work with default data and the receiver, without a window.

#include <iostream>
#include <string>

#include "cli_common.h"

namespace vantor::cli {

int RunInfo(Args args);
int RunConvert(Args args);
int RunExport(Args args);
int RunLzhufEncode(Args args);
int RunLzhufDecode(Args args);
int RunPackDefault(Args args);
int RunUnpackDefault(Args args);

namespace {

struct Verb {
  const char* name;
  int (*run)(Args);
  const char* usage;
};

// One row per verb; verbs of other files are declared above and added here.
const Verb kVerbs[] = {
    {"info", RunInfo, "info FILE                 check FILE as Open does and describe it"},
    {"convert", RunConvert,
     "convert IN OUT [--to 1.4|1.5|1.6|1.7] [--date YYYY-MM-DD]\n"
     "                            save IN as OUT as Save does, optionally in another version"},
    {"export", RunExport, "export IN [--radio]       the TV (or radio) list as CSV"},
    {"lzhuf-encode", RunLzhufEncode,
     "lzhuf-encode IN OUT       compress IN into an LZHUF stream (length, then code)"},
    {"lzhuf-decode", RunLzhufDecode, "lzhuf-decode IN OUT       expand the LZHUF stream IN"},
    {"pack-default", RunPackDefault,
     "pack-default IN.bin OUT [--date YYYY-MM-DD]\n"
     "                            build the 64 KiB default data as Write Default Data does"},
    {"unpack-default", RunUnpackDefault,
     "unpack-default IN OUT.bin check default data and save the user data they hold"},
};

int Help() {
  std::cout << "usage: vantor-cli VERB ARGS...\n\nverbs:\n";
  for (const Verb& v : kVerbs) std::cout << "  " << v.usage << "\n";
  std::cout << "  help                      this text\n";
  return kExitOk;
}

}  // namespace
}  // namespace vantor::cli

int main(int argc, char** argv) {
  using namespace vantor::cli;
  if (argc < 2) return UsageError("no verb given");
  const std::string verb = argv[1];
  if (verb == "help" || verb == "--help" || verb == "-h") return Help();
  Args args(argv + 2, argv + argc);
  for (const Verb& v : kVerbs)
    if (verb == v.name) return v.run(args);
  return UsageError("unknown verb '" + verb + "'");
}
