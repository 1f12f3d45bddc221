/*
 * Gives the command-line verbs their shared steps: option parsing, error reporting with exit
 * codes, file reading and writing, the date stamp, and the open, edit and save round on a
 * DocumentSession. TakeOption and TakeFlag remove what they match from Args, so a verb takes all
 * its options first and then counts what remains as its positional arguments. UsageError and
 * Failure print and return the exit code in one step, so a verb can return their result directly.
 * EditDocument chains OpenDocument, the edit, the caller's `told` callback and SaveDocument, and
 * the first stage that fails ends the round with nothing saved.
 */
#include "cli_common.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>

#include "image/document.h"
#include "image/image_version.h"
#include "session/document/file_access.h"

namespace vantor::cli {

int UsageError(const std::string& message) {
  std::cerr << "vantor-cli: " << message << "\nRun 'vantor-cli help' for usage.\n";
  return kExitUsage;
}

int Failure(const std::string& message) {
  std::cerr << message << "\n";
  return kExitFailure;
}

// Only the first occurrence of `name` is removed, and the word after it becomes the value even if
// it begins with "--". For example, ["a","--at","5","b"] returns "5" and leaves ["a","b"]. When
// `name` is the last word, it is removed and `missing` is set. `missing` is never reset to false
// here, so callers start it at false.
std::optional<std::string> TakeOption(Args& args, const std::string& name, bool& missing) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != name) continue;
    if (i + 1 >= args.size()) {
      missing = true;
      args.erase(args.begin() + long(i));
      return std::nullopt;
    }
    std::string value = args[i + 1];
    args.erase(args.begin() + long(i), args.begin() + long(i) + 2);
    return value;
  }
  return std::nullopt;
}

// Removes only the first matching word; a repeated flag stays in args.
bool TakeFlag(Args& args, const std::string& name) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == name) {
      args.erase(args.begin() + long(i));
      return true;
    }
  }
  return false;
}

// Reads in 64 KiB chunks until `limit` bytes are read or the stream stops. The last short read
// still counts, because gcount gives the bytes that read actually delivered.
FileResult ReadFile(const std::string& path, size_t limit) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {false, "Cannot open file " + path + ": " + std::strerror(errno), {}};
  FileResult read{true, "", {}};
  char chunk[65536];
  while (read.bytes.size() < limit && in) {
    // Each request is capped by the room left, so the result never exceeds `limit`. For example, a
    // limit of 100000 reads 65536 bytes and then 34464.
    const size_t want = std::min(sizeof chunk, limit - read.bytes.size());
    in.read(chunk, std::streamsize(want));
    read.bytes.insert(read.bytes.end(), chunk, chunk + in.gcount());
  }
  // Reaching end of file sets only eofbit and failbit, so it leaves the result ok; badbit marks a
  // real read error.
  if (in.bad()) return {false, "Cannot read file " + path, {}};
  return read;
}

int WriteOut(const std::string& path, const uint8_t* data, size_t size) {
  const FileWrite written = WriteFileAtomically(path, std::span<const uint8_t>(data, size));
  return written.ok ? kExitOk : Failure("Cannot create file " + path + ": " + written.error);
}

std::optional<uint16_t> ParseEditDate(const std::string& text) {
  int y = 0, m = 0, d = 0;
  char tail = 0;
  // The trailing %c matches only if text follows the day, and then sscanf returns 4, so any
  // trailing text is refused.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return std::nullopt;
  // This checks ranges only: the day is tested against 1..31 whatever the month.
  if (m < 1 || m > 12 || d < 1 || d > 31 || y > 2127) return std::nullopt;
  return EditDateFor(y, m, d);
}

// There are three outcomes: the option is given without a value, it is absent (today's stamp), or
// it is parsed. `exitCode` is written only on a usage error.
std::optional<uint16_t> EditDateOption(Args& args, int& exitCode) {
  bool missing = false;
  auto text = TakeOption(args, "--date", missing);
  if (missing) {
    exitCode = UsageError("--date needs a value YYYY-MM-DD");
    return std::nullopt;
  }
  if (!text) return EditDateToday();
  auto date = ParseEditDate(*text);
  if (!date) exitCode = UsageError("'" + *text + "' is not a date YYYY-MM-DD");
  return date;
}

// The message line is always printed; the content and system-reason lines are printed only when
// they are non-empty.
std::unique_ptr<DocumentSession> OpenDocument(const std::string& path, uint16_t editDate) {
  auto session = std::make_unique<DocumentSession>();
  const SessionResult opened = session->OpenFile(path, editDate);
  if (opened.ok) return session;
  std::cerr << opened.message.English() << "\n";
  if (!opened.content.empty()) std::cerr << opened.content.English() << "\n";
  if (!opened.reason.empty())
    std::cerr << "Cannot open file " << path << ": " << opened.reason.English() << "\n";
  return nullptr;
}

int SaveDocument(DocumentSession& session, const std::string& path) {
  const SaveResult saved = session.Save(path);
  // The reason is appended after ": " only when there is one.
  if (!saved.ok)
    return Failure(saved.message.English() +
                   (saved.reason.empty() ? "" : ": " + saved.reason.English()));
  const UserData& d = session.Data();
  // The version and FileImageLength are read after Save, so they describe what was just written.
  const std::string version = VersionName(d.Variant.ImageVersion);
  // Channels that were not stored produce only a warning; the exit code stays 0.
  if (saved.channelsNotStored > 0)
    std::cerr << "warning: version " << version << " stores "
              << StoredChannelCapacity(d.Variant.ImageVersion) << " channels; "
              << saved.channelsNotStored << " channels were not stored\n";
  std::cout << "saved " << path << " (version " << version << ", " << d.FileImageLength
            << " bytes)\n";
  return kExitOk;
}

void PrintLines(const std::vector<CoreText>& lines) {
  for (const CoreText& line : lines) std::cout << line.English() << "\n";
}

// args[1] is read only when `out` is null, so a caller that passes no `out` needs at least two
// arguments.
int EditDocument(const Args& args, uint16_t editDate, const NamedEdit& edit, const ToldEdit& told,
                 const std::string* out, const std::string& refusalPrefix) {
  const auto session = OpenDocument(args[0], editDate);
  if (!session) return kExitFailure;
  const EditOutcome outcome = session->Apply(edit).outcome;
  if (outcome.Refused())
    return Failure(refusalPrefix + outcome.refusal.English() + "; nothing written");
  // `told` runs after a successful edit but before the save, and any nonzero code it returns skips
  // the save.
  if (told)
    if (const int rc = told(outcome); rc != kExitOk) return rc;
  return SaveDocument(*session, out ? *out : args[1]);
}

}  // namespace vantor::cli
