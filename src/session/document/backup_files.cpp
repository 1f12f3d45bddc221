/*
 * Writes and lists time-stamped backup files of receiver data. WriteBackupFile names a file from
 * an optional prefix, a kind stem and a local-time stamp, and adds "-2", "-3" and so on until the
 * name is free. ListBackups keeps only files whose names parse through ReadBackupName and which
 * open as a document, reads their version and channel counts, and sorts them newest first.
 * BackupTaken uses the same name parser to give one file's time.
 */
#include "session/document/backup_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <system_error>

#include "image/image_version.h"
#include "session/document/document_session.h"

namespace vantor {

namespace fs = std::filesystem;

namespace {

// The placeholders are, in order: the time taken, the version, the TV count and the radio count.
constexpr CorePattern kUserBackupText{
    "SessionTexts",
    QT_TRANSLATE_NOOP("SessionTexts", "%1  user data, version %2, %3 TV and %4 radio channels")};
constexpr CorePattern kDefaultBackupText{
    "SessionTexts",
    QT_TRANSLATE_NOOP("SessionTexts", "%1  default data, version %2, %3 TV and %4 radio channels")};

constexpr std::string_view kUserStem = "user-data-";
constexpr std::string_view kDefaultStem = "default-data-";
// "2026-12-13-052011"
constexpr size_t kStampLength = 17;

std::string Stamp(std::time_t when) {
  std::tm local{};
  // The stamp uses local time, so it reads as the user's clock.
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d-%H%M%S", &local);
  return text;
}

// "2026-12-13-052011" as "2026-12-13 05:20:11".
std::string Readable(const std::string& stamp) {
  // Example: "2026-12-13-052011" becomes "2026-12-13" + " " + "05" + ":" + "20" + ":" + "11".
  return stamp.substr(0, 10) + " " + stamp.substr(11, 2) + ":" + stamp.substr(13, 2) + ":" +
         stamp.substr(15, 2);
}

// Only the first 17 characters are checked, so a trailing "-2.bin" or ".bin" after the stamp is
// accepted.
bool IsStamp(std::string_view text) {
  if (text.size() < kStampLength) return false;
  for (size_t i = 0; i < kStampLength; ++i) {
    const bool dash = i == 4 || i == 7 || i == 10;
    if (dash ? text[i] != '-' : !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

// The kind and the time stamp a backup's file name holds; false for a name
// that is not a backup's.
bool ReadBackupName(std::string_view name, ReceiverData& kind, std::string& taken) {
  // A prefixed name such as "written-user-data-…" matches neither stem, so prefixed copies are
  // rejected here.
  if (name.starts_with(kUserStem)) {
    kind = ReceiverData::User;
    name.remove_prefix(kUserStem.size());
  } else if (name.starts_with(kDefaultStem)) {
    kind = ReceiverData::Default;
    name.remove_prefix(kDefaultStem.size());
  } else {
    return false;
  }
  if (!IsStamp(name)) return false;
  taken = Readable(std::string(name.substr(0, kStampLength)));
  return true;
}

}  // namespace

BackupWrite WriteBackupFile(const std::string& folder, ReceiverData kind,
                            std::span<const uint8_t> bytes, const std::string& prefix,
                            std::time_t when) {
  std::error_code error;
  // It is no error when the folder already exists. A failure returns the system's message and
  // writes nothing.
  fs::create_directories(folder, error);
  if (error) return {false, "", error.message()};
  const std::string stem =
      prefix + std::string(kind == ReceiverData::Default ? kDefaultStem : kUserStem) + Stamp(when);
  std::string path = folder + "/" + stem + ".bin";
  // The loop tries stem.bin, then stem-2.bin, stem-3.bin, and so on, stopping at the first name
  // that exists() reports as absent.
  for (int n = 2; fs::exists(path, error); ++n)
    path = folder + "/" + stem + "-" + std::to_string(n) + ".bin";
  const FileWrite written = WriteFileAtomically(path, bytes);
  if (!written.ok) return {false, "", written.error};
  return {true, path, ""};
}

CoreText BackupEntry::Description() const {
  return CoreText(kind == ReceiverData::Default ? kDefaultBackupText : kUserBackupText,
                  {TextValue::Plain(taken), TextValue::Plain(version), TextValue::Count(tvChannels),
                   TextValue::Count(radioChannels)});
}

std::string BackupTaken(const std::string& path) {
  ReceiverData kind;
  std::string taken;
  // Only the file name is parsed. The folders above it play no part.
  if (!ReadBackupName(fs::path(path).filename().string(), kind, taken)) return {};
  return taken;
}

std::vector<BackupEntry> ListBackups(const std::string& folder) {
  std::vector<BackupEntry> found;
  std::error_code error;
  // If the folder cannot be read, the iterator yields nothing and the list comes back empty.
  for (const fs::directory_entry& file : fs::directory_iterator(folder, error)) {
    const std::string name = file.path().filename().string();
    if (!file.is_regular_file(error) || !name.ends_with(".bin")) continue;
    BackupEntry entry;
    if (!ReadBackupName(name, entry.kind, entry.taken)) continue;
    // Each candidate is opened in full to learn its version and counts. A file that does not open
    // is skipped.
    auto session = std::make_unique<DocumentSession>();
    if (!session->OpenFile(file.path().string(), 0).ok) continue;
    const UserData& d = session->Data();
    entry.path = file.path().string();
    entry.version = VersionName(d.Variant.ImageVersion);
    entry.tvChannels = d.TvCount;
    entry.radioChannels = d.RadioCount;
    found.push_back(std::move(entry));
  }
  // Newest first; of two within a second, the later ("-2") first.
  std::sort(found.begin(), found.end(), [](const BackupEntry& a, const BackupEntry& b) {
    if (a.taken != b.taken) return a.taken > b.taken;
    // A longer path sorts first, so stem-10.bin comes before stem-9.bin, which a plain text
    // compare would reverse.
    if (a.path.size() != b.path.size()) return a.path.size() > b.path.size();
    return a.path > b.path;
  });
  return found;
}

}  // namespace vantor
