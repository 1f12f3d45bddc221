/*
 * Saves the open document as a recovery file and reads it back. The file has a text header (magic
 * line, source, path length and path, image length, hex CRC-32) followed by the prepared file
 * image. Each file is named after the writing process's id and kept in a per-user state folder.
 * Reading checks the header line by line and the CRC before returning the image; Recover then
 * opens it through the session as a modified document. At start, FindLeftRecoveryFiles lists files
 * whose process no longer runs. TakeRecoveryFile renames one to the current process's name, and
 * RemoveRecoveryFile deletes that name.
 */
#include "session/document/recovery_file.h"

#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string_view>
#include <system_error>

#include "image/block_crc32.h"
#include "image/document.h"
#include "image/image_buffer.h"
#include "session/document/session_texts.h"

namespace vantor {

namespace {

namespace fs = std::filesystem;

constexpr CorePattern kRecoveryTooLongText{
    "SessionTexts", QT_TRANSLATE_NOOP("SessionTexts", "The file is too long for a recovery file.")};
constexpr CorePattern kNoRecoveryFileText{
    "SessionTexts", QT_TRANSLATE_NOOP("SessionTexts", "The file is no recovery file.")};
constexpr CorePattern kRecoveryNoSourceText{
    "SessionTexts", QT_TRANSLATE_NOOP("SessionTexts", "The recovery file names no source.")};
constexpr CorePattern kRecoveryDamagedText{
    "SessionTexts", QT_TRANSLATE_NOOP("SessionTexts", "The recovery file is damaged.")};
constexpr CorePattern kRecoveryCutOffText{
    "SessionTexts", QT_TRANSLATE_NOOP("SessionTexts", "The recovery file is cut off.")};
constexpr CorePattern kRecoveryUnreadableText{
    "SessionTexts", QT_TRANSLATE_NOOP("SessionTexts", "The recovery file cannot be read.")};

// Must be the first line exactly; any other first line means the file is not a recovery file.
constexpr char kMagic[] = "VANTOR RECOVERY 1";
constexpr char kPrefix[] = "vantor-";
constexpr char kSuffix[] = ".recovery";
constexpr size_t kMaxPath = 4096;
// Header and the largest file image, with room to spare.
constexpr size_t kMaxFileSize = kUserDataSize + kMaxPath + 256;

// Reads the header line by line and the bytes after it.
class Reader {
 public:
  // Keeps a reference to the bytes, so the vector must outlive the Reader; at_ is the offset of
  // the next unread byte.
  explicit Reader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

  // Returns the text before the next '\n' and moves past the newline. Without a newline, it
  // returns nullopt and stays where it was.
  std::optional<std::string> Line() {
    auto end = std::find(bytes_.begin() + long(at_), bytes_.end(), uint8_t('\n'));
    if (end == bytes_.end()) return std::nullopt;
    std::string line(bytes_.begin() + long(at_), end);
    at_ = size_t(end - bytes_.begin()) + 1;
    return line;
  }
  // Raw bytes that may include newlines, as a path can. The remaining count is compared first, so
  // at_ + n is never formed past the end.
  std::optional<std::string> Bytes(size_t n) {
    if (bytes_.size() - at_ < n) return std::nullopt;
    std::string text(bytes_.begin() + long(at_), bytes_.begin() + long(at_ + n));
    at_ += n;
    return text;
  }
  size_t Left() const { return bytes_.size() - at_; }
  const uint8_t* Here() const { return bytes_.data() + at_; }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t at_ = 0;
};

// "name value" with a decimal or hexadecimal value.
std::optional<unsigned long> Number(const std::optional<std::string>& line, const std::string& name,
                                    int base) {
  // Needs "name ", then at least one digit, and only lowercase hex for base 16. "length 1024"
  // gives 1024; "length ", "length -1" and "crc32 1A" give nullopt. An out-of-range value sets
  // errno and is also refused.
  if (!line || line->size() <= name.size() + 1 || line->compare(0, name.size() + 1, name + " "))
    return std::nullopt;
  const std::string digits = line->substr(name.size() + 1);
  if (digits.find_first_not_of(base == 16 ? "0123456789abcdef" : "0123456789") != std::string::npos)
    return std::nullopt;
  errno = 0;
  unsigned long value = std::strtoul(digits.c_str(), nullptr, base);
  if (errno != 0) return std::nullopt;
  return value;
}

RecoveredDocument Refused(CoreText why) {
  RecoveredDocument r;
  r.error = std::move(why);
  return r;
}

// "vantor-1234.recovery" gives 1234. At most nine digits keeps atoi inside int, and
// "vantor-0.recovery" is rejected.
std::optional<int> PidOfName(const std::string& name) {
  const std::string prefix = kPrefix, suffix = kSuffix;
  if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix))
    return std::nullopt;
  const std::string digits =
      name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  int pid = std::atoi(digits.c_str());
  return pid > 0 ? std::optional<int>(pid) : std::nullopt;
}

}  // namespace

// XDG_STATE_HOME counts only when it is an absolute path; otherwise HOME gives
// "/home/u/.local/state/vantor/recovery/". With neither, the folder is empty.
std::string RecoveryFolderFor(const char* xdgStateHome, const char* home) {
  std::string state;
  if (xdgStateHome && xdgStateHome[0] == '/')
    state = xdgStateHome;
  else if (home && home[0] != '\0')
    state = std::string(home) + "/.local/state";
  else
    return "";
  if (state.back() != '/') state += '/';
  return state + "vantor/recovery/";
}

std::string DefaultRecoveryFolder() {
  return RecoveryFolderFor(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

std::string RecoveryFilePath(const std::string& folder, int pid) {
  return (fs::path(folder) / (kPrefix + std::to_string(pid) + kSuffix)).string();
}

// Copies the data, so the snapshot can be prepared and written without touching the session. With
// no document open, it holds no data, and writing it is refused.
RecoverySnapshot TakeRecoverySnapshot(const DocumentSession& session) {
  RecoverySnapshot s;
  if (!session.IsOpen()) return s;
  s.data = std::make_unique<UserData>(session.Data());
  s.source = session.Source();
  s.fileName = session.FileName();
  return s;
}

FileWrite WriteRecoveryFile(const std::string& folder, int pid, const DocumentSession& session) {
  RecoverySnapshot snapshot = TakeRecoverySnapshot(session);
  return WriteRecoveryFile(folder, pid, snapshot);
}

FileWrite WriteRecoveryFile(const std::string& folder, int pid, RecoverySnapshot& snapshot) {
  if (!snapshot.data) return {false, kNoDocumentText.text};
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return {false, ec.message()};
  // Leaves the folder to its owner only; a failure here does not stop the write.
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);

  UserData& prepared = *snapshot.data;
  // The conversion runs on the snapshot's own copy, so the session's file image is untouched.
  if (PrepareFileImage(prepared) != ConvertResult::Ok)
    return {false, LoadResultMessage(LoadResult::Unknown)};
  const std::span<const uint8_t> image(prepared.FileImage.data(), prepared.FileImageLength);
  const bool fromFile = snapshot.source == SourceKind::File;
  // Only a file source records a path. A received one writes "path 0" followed by an empty line.
  const std::string path = fromFile ? snapshot.fileName : std::string();
  char crc[16];
  // Eight lowercase hex digits, the only form the reader's hex parse accepts.
  std::snprintf(crc, sizeof crc, "%08x", unsigned(BlockCrc32(image.data(), int32_t(image.size()))));
  std::string header = std::string(kMagic) + "\n" +
                       (fromFile ? "source file\n" : "source received\n") + "path " +
                       std::to_string(path.size()) + "\n" + path + "\n" + "length " +
                       std::to_string(image.size()) + "\n" + "crc32 " + crc + "\n";
  std::vector<uint8_t> bytes(header.begin(), header.end());
  bytes.insert(bytes.end(), image.begin(), image.end());
  // Written atomically, so a reader never finds a header without its whole image.
  return WriteFileAtomically(RecoveryFilePath(folder, pid), bytes);
}

RecoveredDocument ReadRecoveryFile(const std::string& path) {
  // A file that cannot be read is refused with the system's reason.
  FileStart file = ReadFileStart(path, kMaxFileSize + 1);
  if (!file.ok) return Refused(SystemReason(file.error));
  if (file.bytes.size() > kMaxFileSize) return Refused(CoreText(kRecoveryTooLongText));
  Reader in(file.bytes);
  if (in.Line() != std::optional<std::string>(kMagic))
    return Refused(CoreText(kNoRecoveryFileText));
  RecoveredDocument r;
  const std::optional<std::string> source = in.Line();
  if (source == std::optional<std::string>("source file"))
    r.source = SourceKind::File;
  else if (source == std::optional<std::string>("source received"))
    r.source = SourceKind::Received;
  else
    return Refused(CoreText(kRecoveryNoSourceText));
  const std::optional<unsigned long> pathLength = Number(in.Line(), "path", 10);
  if (!pathLength || *pathLength > kMaxPath) return Refused(CoreText(kRecoveryDamagedText));
  const std::optional<std::string> name = in.Bytes(*pathLength);
  // After the path's raw bytes, the next byte must be the newline that ends it, so the rest of
  // that line is empty.
  if (!name || in.Line() != std::optional<std::string>(""))
    return Refused(CoreText(kRecoveryDamagedText));
  // A received document may have an empty path; a file source must name its file.
  if (r.source == SourceKind::File && name->empty()) return Refused(CoreText(kRecoveryDamagedText));
  const std::optional<unsigned long> length = Number(in.Line(), "length", 10);
  const std::optional<unsigned long> crc = Number(in.Line(), "crc32", 16);
  if (!length || !crc || *length > kUserDataSize) return Refused(CoreText(kRecoveryDamagedText));
  // Any byte count other than the stated length is refused, whether bytes are missing or extra.
  if (in.Left() != *length) return Refused(CoreText(kRecoveryCutOffText));
  // The CRC is taken over the image bytes alone, the same bytes that were hashed when writing.
  if (BlockCrc32(in.Here(), int32_t(*length)) != uint32_t(*crc))
    return Refused(CoreText(kRecoveryDamagedText));
  r.fileName = *name;
  r.fileImage.assign(in.Here(), in.Here() + *length);
  r.ok = true;
  return r;
}

SessionResult Recover(DocumentSession& session, const RecoveredDocument& recovered,
                      uint16_t editDate) {
  // The refusal detail carries the reason ReadRecoveryFile gave.
  if (!recovered.ok) return {false, CoreText(kRecoveryUnreadableText), recovered.error, {}, {}};
  // As with OpenFile, the image is laid over a zero-filled buffer, so nothing earlier shows
  // through a short image.
  return session.OpenRecovered(OverlayFileBytes(ImageBuffer(0x00), recovered.fileImage),
                               recovered.source, recovered.fileName, editDate);
}

namespace {

// A process that was killed stays in the process table, as a zombie, until
// its parent collects it; it runs no more and its recovery file is left.
bool IsZombie(int pid) {
  std::FILE* stat = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
  if (!stat) return false;
  // At most 511 bytes are read, and the zeroed buffer keeps them terminated.
  char line[512] = {};
  const size_t read = std::fread(line, 1, sizeof line - 1, stat);
  std::fclose(stat);
  // "pid (name) S ...": the name may hold spaces and parentheses, the state
  // follows the last ')'.
  const std::string_view text(line, read);
  const size_t close = text.rfind(')');
  // The state sits two characters after the ')', past a space; a shorter line is not read as a
  // zombie.
  if (close == std::string_view::npos || close + 2 >= text.size()) return false;
  const char state = text[close + 2];
  // 'Z' is a zombie and 'X' a dead process; neither runs.
  return state == 'Z' || state == 'X';
}

}  // namespace

bool ProcessRuns(int pid) {
  // Signal 0 only checks that the process exists. EPERM means it exists under another user, so it
  // counts as running.
  if (::kill(pid_t(pid), 0) != 0 && errno != EPERM) return false;
  return !IsZombie(pid);
}

std::vector<LeftRecoveryFile> FindLeftRecoveryFiles(const std::string& folder,
                                                    const std::function<bool(int)>& runs) {
  std::vector<LeftRecoveryFile> left;
  std::error_code ec;
  // A folder that is missing or cannot be read ends the loop and yields an empty list.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    std::optional<int> pid = PidOfName(entry.path().filename().string());
    if (pid && entry.is_regular_file(ec) && !runs(*pid))
      left.push_back({entry.path().string(), *pid});
  }
  // Sorted by path as text, so "vantor-12.recovery" comes before "vantor-9.recovery".
  std::sort(left.begin(), left.end(),
            [](const LeftRecoveryFile& a, const LeftRecoveryFile& b) { return a.path < b.path; });
  return left;
}

std::optional<std::string> TakeRecoveryFile(const std::string& folder, const LeftRecoveryFile& left,
                                            int pid) {
  const std::string own = RecoveryFilePath(folder, pid);
  // After the rename, this process's own writes replace the file and RemoveRecoveryFile deletes
  // it. A rename that fails, for example because the file is already gone, gives nullopt.
  if (std::rename(left.path.c_str(), own.c_str()) != 0) return std::nullopt;
  return own;
}

bool RemoveRecoveryFile(const std::string& folder, int pid) {
  std::error_code ec;
  // A file that does not exist sets no error code, so removing it still counts as success.
  fs::remove(RecoveryFilePath(folder, pid), ec);
  return !ec;
}

}  // namespace vantor
