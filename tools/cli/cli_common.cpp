#include "cli_common.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

#include "image/document.h"
#include "image/image_version.h"

namespace vantor::cli {

int UsageError(const std::string& message) {
  std::cerr << "vantor-cli: " << message << "\nRun 'vantor-cli help' for usage.\n";
  return kExitUsage;
}

int Failure(const std::string& message) {
  std::cerr << message << "\n";
  return kExitFailure;
}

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

bool TakeFlag(Args& args, const std::string& name) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == name) {
      args.erase(args.begin() + long(i));
      return true;
    }
  }
  return false;
}

FileResult ReadFile(const std::string& path, size_t limit) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {false, "Cannot open file " + path + ": " + std::strerror(errno), {}};
  FileResult read{true, "", {}};
  char chunk[65536];
  while (read.bytes.size() < limit && in) {
    const size_t want = std::min(sizeof chunk, limit - read.bytes.size());
    in.read(chunk, std::streamsize(want));
    read.bytes.insert(read.bytes.end(), chunk, chunk + in.gcount());
  }
  if (in.bad()) return {false, "Cannot read file " + path, {}};
  return read;
}

FileResult WriteFileAtomically(const std::string& path, const uint8_t* data, size_t size) {
  const std::string temp = path + ".vantor-tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return {false, "Cannot create file " + path + ": " + std::strerror(errno), {}};
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    out.flush();
    if (!out) {
      out.close();
      std::remove(temp.c_str());
      return {false, "Cannot write file " + path, {}};
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    FileResult failed{false, "Cannot create file " + path + ": " + std::strerror(errno), {}};
    std::remove(temp.c_str());
    return failed;
  }
  return {true, "", {}};
}

int WriteOut(const std::string& path, const uint8_t* data, size_t size) {
  const FileResult written = WriteFileAtomically(path, data, size);
  return written.ok ? kExitOk : Failure(written.error);
}

std::optional<uint16_t> ParseEditDate(const std::string& text) {
  int y = 0, m = 0, d = 0;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return std::nullopt;
  if (m < 1 || m > 12 || d < 1 || d > 31 || y > 2127) return std::nullopt;
  return EditDateFor(y, m, d);
}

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

bool LoadDocument(UserData& d, const std::string& path, uint16_t editDate) {
  const FileResult read = ReadFile(path, kUserDataSize);
  if (!read.ok) {
    std::cerr << read.error << "\n";
    return false;
  }
  LoadResult r = LoadFileImage(d, OverlayFileBytes(d.FileImage, read.bytes), editDate);
  if (r != LoadResult::Ok) {
    std::cerr << LoadResultMessage(r) << "\n";
    return false;
  }
  return true;
}

int SaveDocument(UserData& d, const std::string& path) {
  const int notStored = ChannelsNotStored(d);
  if (PrepareFileImage(d) != ConvertResult::Ok) return Failure("User data Unknown!");
  if (int rc = WriteOut(path, d.FileImage.data(), d.FileImageLength); rc != kExitOk) return rc;
  const std::string version = VersionName(d.Variant.ImageVersion);
  if (notStored > 0)
    std::cerr << "warning: version " << version << " stores "
              << StoredChannelCapacity(d.Variant.ImageVersion) << " channels; " << notStored
              << " channels were not stored\n";
  std::cout << "saved " << path << " (version " << version << ", " << d.FileImageLength
            << " bytes)\n";
  return kExitOk;
}

}  // namespace vantor::cli
