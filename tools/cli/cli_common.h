#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "image/user_data.h"
#include "session/document/document_session.h"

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
// Each text on a line of its own, in English.
void PrintLines(const std::vector<CoreText>& lines);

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

// What a verb prints of a done edit; it returns an exit code, and anything
// but 0 leaves OUT unwritten.
using ToldEdit = std::function<int(const EditOutcome&)>;

// Opens args[0] (IN), runs the named edit on it as the window does, prints
// what `told` prints and saves OUT (args[1], or `out` when given). A refusal
// goes to stderr after `refusalPrefix` (the file the edit read) and with
// "; nothing written", exit 1.
int EditDocument(const Args& args, uint16_t editDate, const NamedEdit& edit,
                 const ToldEdit& told = {}, const std::string* out = nullptr,
                 const std::string& refusalPrefix = {});

}  // namespace vantor::cli
