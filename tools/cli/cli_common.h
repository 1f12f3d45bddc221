#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "image/user_data.h"
#include "session/document_session.h"

namespace vantor::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// A verb's arguments after the verb itself.
using Args = std::vector<std::string>;

// A usage error: prints the message and the verb's usage on stderr, exit 2.
int UsageError(const std::string& message);

// A failure: prints the message on stderr, exit 1.
int Failure(const std::string& message);

// Takes "--name VALUE" out of args; nullopt when absent. Sets `missing` when
// the option is given without a value.
std::optional<std::string> TakeOption(Args& args, const std::string& name, bool& missing);
// Takes a flag "--name" out of args.
bool TakeFlag(Args& args, const std::string& name);

// A file read or written; when it failed, the reason.
struct FileResult {
  bool ok = false;
  std::string error;
  std::vector<uint8_t> bytes;  // what a read got
};

// Reads a file, at most `limit` bytes from its start.
FileResult ReadFile(const std::string& path, size_t limit = SIZE_MAX);
// WriteFileAtomically (session/file_access.h) for a verb: exit 0, or 1 with the reason on stderr.
int WriteOut(const std::string& path, const uint8_t* data, size_t size);

// Parses "YYYY-MM-DD" into the packed date stamp; nullopt when malformed.
std::optional<uint16_t> ParseEditDate(const std::string& text);

// The date stamp from --date, else today's; nullopt after a usage error
// (whose exit code is left in `exitCode`).
std::optional<uint16_t> EditDateOption(Args& args, int& exitCode);

// Opens FILE through a document session, as the editor's Open does. On
// failure prints the editor's message (and the system's reason for a file
// that cannot be read) and returns null.
std::unique_ptr<DocumentSession> OpenDocument(const std::string& path, uint16_t editDate);

// Saves the document into PATH as the editor's Save does, in its variant,
// warning about channels the variant cannot store: exit 0, or 1 with the
// reason on stderr.
int SaveDocument(DocumentSession& session, const std::string& path);

// Opens args[0] (IN), runs `edit` on it as one edit named `name` and saves
// args[1] (OUT, or `out` when given); `edit` returns an exit code, and
// anything but 0 leaves OUT unwritten.
template <class Edit>
int EditDocument(const Args& args, uint16_t editDate, const std::string& name, Edit edit,
                 const std::string* out = nullptr) {
  const auto session = OpenDocument(args[0], editDate);
  if (!session) return kExitFailure;
  int rc = kExitOk;
  session->Edit(name, [&](UserData& d) { return (rc = edit(d)) == kExitOk; });
  if (rc != kExitOk) return rc;
  return SaveDocument(*session, out ? *out : args[1]);
}

}  // namespace vantor::cli
