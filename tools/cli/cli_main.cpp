// vantor-cli: inspect, convert and export user-data images, and (further
// verbs) work with default data and the receiver, without a window.

#include <iostream>
#include <string>

#include "cli_common.h"

namespace vantor::cli {

// Entry points of the verbs, all defined in other files. Each gets the arguments after the verb
// and returns the process exit code. There are 24 of them, and each appears in exactly one row of
// kVerbs.
int RunInfo(Args args);
int RunConvert(Args args);
int RunExport(Args args);
int RunSort(Args args);
int RunMove(Args args);
int RunDelete(Args args);
int RunApplyOrder(Args args);
int RunImport(Args args);
int RunCopyChannels(Args args);
int RunRename(Args args);
int RunDiff(Args args);
int RunImportTransponders(Args args);
int RunSetFlags(Args args);
int RunDuplicates(Args args);
int RunCheck(Args args);
int RunLzhufEncode(Args args);
int RunLzhufDecode(Args args);
int RunPackDefault(Args args);
int RunUnpackDefault(Args args);
int RunVersion(Args args);
int RunReadUser(Args args);
int RunWriteUser(Args args);
int RunReadDefault(Args args);
int RunWriteDefault(Args args);

namespace {

// One command: the word main matches, the function it calls, and the help text Help prints.
struct Verb {
  // Compared exactly and case-sensitively with argv[1], so "Sort" is unknown.
  const char* name;
  // Called with argv[2..argc), the verb itself left out.
  int (*run)(Args);
  // May hold several lines. Continuation lines carry their own leading spaces, so the description
  // column lines up after Help's two-space prefix; short verbs pad their first line to the same
  // column.
  const char* usage;
};

// One row per verb; verbs of other files are declared above and added here.
const Verb kVerbs[] = {
    {"info", RunInfo, "info FILE                 check FILE as Open does and describe it"},
    {"convert", RunConvert,
     "convert IN OUT [--to 1.4|1.5|1.6|1.7] [--date YYYY-MM-DD]\n"
     "                            save IN as OUT as Save does, optionally in another version"},
    {"export", RunExport,
     "export IN [--radio] [--html|--bom] [--name TEXT] [--satellite NAME] [--free|--scrambled]\n"
     "          [--locked] [--fav N] [--no-fav]\n"
     "                            the TV (or radio) list as CSV in UTF-8 (--bom: with a\n"
     "                            byte-order mark first), or with --html as the table the\n"
     "                            editor prints; the options keep only the channels that\n"
     "                            match them all (names containing TEXT or numbered TEXT, on\n"
     "                            satellite NAME, free or scrambled, locked, in favourite\n"
     "                            group N, in no favourite group)"},
    {"sort", RunSort,
     "sort IN OUT --by KEY [--date YYYY-MM-DD]\n"
     "                            sort both lists as the Sort menu does; KEY: name, name-desc,\n"
     "                            lock, fav1..fav6, antenna, transponder"},
    {"move", RunMove,
     "move IN OUT --from N[-M] --to K [--radio] [--date YYYY-MM-DD]\n"
     "                            move TV (or radio) channels N..M so that N becomes K"},
    {"delete", RunDelete,
     "delete IN OUT --channels N[-M] [--radio] [--date YYYY-MM-DD]\n"
     "                            delete TV (or radio) channels N..M\n"
     "      or: delete IN OUT [--scrambled] [--satellite NAME]... [--unnamed] [--duplicates]\n"
     "                    [--tv|--radio] [--date YYYY-MM-DD]\n"
     "                            delete the channels of any of those kinds (both lists\n"
     "                            unless --tv or --radio)"},
    {"set-flags", RunSetFlags,
     "set-flags IN OUT --channels N[-M] [--radio] [--lock on|off] [--skip on|off]\n"
     "                [--scrambled on|off] [--fav1 on|off] ... [--fav6 on|off]\n"
     "                [--date YYYY-MM-DD]\n"
     "                            set or clear the lock, skip, scrambled and favourite flags\n"
     "                            of TV (or radio) channels N..M"},
    {"rename", RunRename,
     "rename IN OUT [--radio] [--channels LIST] (--find TEXT --replace TEXT [--regex]\n"
     "             [--ignore-case] | --add-prefix T | --remove-prefix T | --add-suffix T |\n"
     "             --remove-suffix T | --case upper|title|lower | --squeeze) [--dry-run]\n"
     "             [--date YYYY-MM-DD]\n"
     "                            rename the TV (or radio) channels of LIST (default: all)\n"
     "                            by one rule, a line per changed name; --regex: TEXT is a\n"
     "                            regular expression, \\1..\\9 in the replacement its captures;\n"
     "                            --dry-run: write nothing (exit 1 when nothing would change)"},
    {"duplicates", RunDuplicates,
     "duplicates IN             list the groups of duplicate channels, originals first\n"
     "                            (exit 1 when there are some)"},
    {"check", RunCheck,
     "check IN [--fix OUT] [--date YYYY-MM-DD]\n"
     "                            list what would make the receiver show or tune a channel\n"
     "                            wrongly; --fix repairs PIDs and providers into OUT (exit 1\n"
     "                            while problems remain)"},
    {"apply-order", RunApplyOrder,
     "apply-order IN REF OUT [--radio-ref CSV] [--unmatched keep|delete] [--date YYYY-MM-DD]\n"
     "                            put the lists in the order of REF (user data or a CSV as export\n"
     "                            writes it; --radio-ref: a CSV for the radio list)"},
    {"import", RunImport,
     "import IN CSV OUT [--radio] [--date YYYY-MM-DD]\n"
     "                            give the TV (or radio) channels the CSV matches its names, "
     "lock,\n"
     "                            skip and favourites"},
    {"copy-channels", RunCopyChannels,
     "copy-channels IN SRC OUT [--radio] (--channels LIST | --missing) [--at K]\n"
     "              [--date YYYY-MM-DD]\n"
     "                            copy TV (or radio) channels of SRC with their transponders\n"
     "                            into IN's list at position K (default: the end); LIST: SRC\n"
     "                            numbers such as 3,7-9,12; --missing: every channel IN lacks"},
    {"diff", RunDiff,
     "diff A B                  what B has against A, one change a line (exit 1 when any)"},
    {"import-transponders", RunImportTransponders,
     "import-transponders IN XML OUT --satellite NAME --sat \"XML NAME\" [--update-sr] [--date "
     "YYYY-MM-DD]\n"
     "                            add the transponders of a <sat> of a satellites.xml"},
    {"lzhuf-encode", RunLzhufEncode,
     "lzhuf-encode [--exact] IN OUT\n"
     "                            compress IN into an LZHUF stream (length, then code); the\n"
     "                            smallest code, or with --exact the longest match at each step"},
    {"lzhuf-decode", RunLzhufDecode, "lzhuf-decode IN OUT       expand the LZHUF stream IN"},
    {"pack-default", RunPackDefault,
     "pack-default IN.bin OUT [--date YYYY-MM-DD]\n"
     "                            build the 64 KiB default data as Write Default Data does"},
    {"unpack-default", RunUnpackDefault,
     "unpack-default IN OUT.bin check default data and save the user data they hold"},
    {"version", RunVersion,
     "version --port P [--trace]\n"
     "                            ask the receiver for its software version"},
    {"read-user", RunReadUser,
     "read-user --port P [--trace] OUT.bin\n"
     "                            read the user data from the receiver into OUT.bin"},
    {"write-user", RunWriteUser,
     "write-user --port P [--trace] [--backup DIR] [--verify] [--strict] IN.bin\n"
     "                            write IN.bin to the receiver in the version it reports\n"
     "                            (--backup: read what it holds into DIR first;\n"
     "                            --verify: read it back and compare;\n"
     "                            --strict: send nothing when the data check finds problems)"},
    {"read-default", RunReadDefault,
     "read-default --port P [--trace] [--raw] OUT.bin\n"
     "                            read the default data and save them as user data (--raw: as "
     "received)"},
    {"write-default", RunWriteDefault,
     "write-default --port P [--trace] [--backup DIR] [--verify] [--strict] IN.bin\n"
     "                            write IN.bin to the receiver as its default data, first\n"
     "                            saying how full they are (data that do not fit: nothing sent)\n"
     "                            (--verify: read them back and compare;\n"
     "                            --strict: send nothing when the data check finds problems)"},
};

// Lists the usages in table order, not in the order of the declarations above. "help" is printed
// by hand after the table because main answers it before any table lookup, so it has no row.
int Help() {
  std::cout << "usage: vantor-cli VERB ARGS...\n\nverbs:\n";
  for (const Verb& v : kVerbs) std::cout << "  " << v.usage << "\n";
  std::cout << "  help                      this text\n";
  return kExitOk;
}

}  // namespace
}  // namespace vantor::cli

// Dispatches on the first argument. With `vantor-cli diff a.bin b.bin`, verb is "diff" and `args`
// is {"a.bin", "b.bin"}. The return value of the verb's function becomes the process exit code.
int main(int argc, char** argv) {
  using namespace vantor::cli;
  // A bare invocation with no verb is a usage error, not help.
  if (argc < 2) return UsageError("no verb given");
  // Copied into a std::string so that == compares text, not the char pointers.
  const std::string verb = argv[1];
  // Checked before the table, so "help", "--help" and "-h" all print help. A table row named
  // "help" would never be reached.
  if (verb == "help" || verb == "--help" || verb == "-h") return Help();
  // Args is built from the remaining argv entries. It is empty when only the verb was given, and
  // each verb's own count check then reports the usage error.
  Args args(argv + 2, argv + argc);
  // A linear scan in which the first matching name wins. The names in kVerbs are all different, so
  // at most one row matches.
  for (const Verb& v : kVerbs)
    if (verb == v.name) return v.run(args);
  // Reached only when no row matched; the unknown word is quoted back in the message.
  return UsageError("unknown verb '" + verb + "'");
}
