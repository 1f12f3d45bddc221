// Verbs on user-data images: info, convert, export (CSV or a printable HTML table).

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli_common.h"
#include "image/channel_filter.h"
#include "image/document.h"
#include "image/image_fields.h"
#include "image/image_layout.h"
#include "image/image_version.h"
#include "image/name_charset.h"
#include "session/exchange/channel_list_html.h"

namespace vantor::cli {

namespace {

// Counts the transponder slots whose satellite is not kNoSatellite.
int CountUsedTransponders(const ImageBuffer& img) {
  int n = 0;
  for (int t = 0; t < layout::kTransponderCount; ++t)
    if (TransponderSatellite(img, t) != layout::kNoSatellite) ++n;
  return n;
}

// An antenna counts only if its satellite index is below kSatelliteCount.
int CountAntennasWithSatellite(const ImageBuffer& img) {
  int n = 0;
  for (int a = 0; a < layout::kAntennaCount; ++a)
    if (AntennaSatellite(img, a) < layout::kSatelliteCount) ++n;
  return n;
}

// A field is quoted only if it holds a comma, quote, CR or LF, and inner quotes are doubled: a"b
// becomes "a""b".
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char ch : text) {
    if (ch == '"') quoted += '"';
    quoted += ch;
  }
  return quoted + "\"";
}

const char* YesNo(bool on) {
  return on ? "Y" : "N";
}

}  // namespace

// Prints counts read from the opened document's WorkingImage, which was opened with today's stamp.
// Nothing is written.
int RunInfo(Args args) {
  if (args.size() != 1) return UsageError("info takes exactly one FILE");
  const auto session = OpenDocument(args[0], EditDateToday());
  if (!session) return kExitFailure;
  const UserData* d = &session->Data();
  const ImageBuffer& img = d->WorkingImage;
  std::cout << "file: " << args[0] << "\n"
            << "version: " << VersionName(d->Variant.ImageVersion) << "\n"
            << "tv: " << d->TvCount << "\n"
            << "radio: " << d->RadioCount << "\n"
            << "antennas with satellite: " << CountAntennasWithSatellite(img) << "\n"
            << "transponders: " << CountUsedTransponders(img) << "\n"
            << "providers: " << int(ProviderCount(img)) << "\n";
  return kExitOk;
}

// Without --to, the file is opened and saved again in its own version.
int RunConvert(Args args) {
  int exitCode = kExitOk;
  auto date = EditDateOption(args, exitCode);
  if (!date) return exitCode;
  bool missing = false;
  auto to = TakeOption(args, "--to", missing);
  if (missing) return UsageError("--to needs a version: 1.4, 1.5, 1.6 or 1.7");
  uint8_t target = 0;
  if (to) {
    // VersionFromName gives 0 for an unknown name, and 0 also means that no target was given.
    target = VersionFromName(*to);
    if (target == 0) return UsageError("'" + *to + "' is not a version: 1.4, 1.5, 1.6 or 1.7");
  }
  if (args.size() != 2) return UsageError("convert takes IN and OUT");

  const auto session = OpenDocument(args[0], *date);
  if (!session) return kExitFailure;
  int losing = 0;
  if (target != 0) {
    // This count is taken before SetImageVersion changes the document's version.
    losing = ChannelsLosingGroupsOrProviders(session->Data(), target);
    session->SetImageVersion(target);
  }
  const int rc = SaveDocument(*session, args[1]);
  // The warning follows a successful save only. A positive `losing` means a target was set, so
  // VersionName gets a real version.
  if (rc == kExitOk && losing > 0)
    std::cerr << "warning: version " << VersionName(target)
              << " stores no favourite groups 4-6 and no providers; " << losing
              << " channels lose them\n";
  return rc;
}

namespace {

// The channel filter of export: --name TEXT, --satellite NAME, --free or
// --scrambled, --locked, --fav N, --no-fav; nullopt after a usage error
// (whose exit code is left in `exitCode`).
std::optional<ChannelFilter> TakeFilterOptions(Args& args, int& exitCode) {
  ChannelFilter f;
  bool noValue = false;
  // The lambda returns std::nullopt_t, which converts to the function's optional return type. Each
  // failure therefore both sets `exitCode` and ends parsing.
  auto fail = [&](const std::string& message) {
    exitCode = UsageError(message);
    return std::nullopt;
  };
  // `noValue` is shared by every option and checked right after each take, because TakeOption only
  // ever sets it.
  f.name = TakeOption(args, "--name", noValue).value_or("");
  if (noValue) return fail("--name needs a text");
  f.satellite = TakeOption(args, "--satellite", noValue).value_or("");
  if (noValue) return fail("--satellite needs a satellite name");
  const bool free = TakeFlag(args, "--free");
  const bool scrambled = TakeFlag(args, "--scrambled");
  if (free && scrambled) return fail("--free and --scrambled exclude each other");
  f.scrambling = free        ? ChannelFilter::Scrambling::Free
                 : scrambled ? ChannelFilter::Scrambling::Scrambled
                             : ChannelFilter::Scrambling::Any;
  f.locked = TakeFlag(args, "--locked");
  const auto group = TakeOption(args, "--fav", noValue);
  // The value must be exactly one character from '1' to '6', so "7", "07" and "" are all refused.
  if (noValue || (group && (group->size() != 1 || (*group)[0] < '1' || (*group)[0] > '6')))
    return fail("--fav needs a favourite group 1..6");
  if (group) f.favourite = (*group)[0] - '0';
  f.noFavourite = TakeFlag(args, "--no-fav");
  return f;
}

}  // namespace

namespace {

// The list as CSV in UTF-8, one line per channel that matches `filter`;
// `bom` puts a byte-order mark first for spreadsheets that want one.
void WriteCsv(const UserData& d, bool radio, const ChannelFilter& filter, bool bom) {
  const ImageBuffer& img = d.WorkingImage;
  // The number of favourite groups written depends on the variant: 6 or 3.
  const int groups = HasSixFavourites(d.Variant) ? 6 : 3;
  const ChannelOrderList& list = radio ? d.RadioOrderList : d.TvOrderList;
  const int count = radio ? d.RadioCount : d.TvCount;
  const ChannelFilterMatch match(d, filter);

  std::ostringstream out;
  if (bom) out << kUtf8ByteOrderMark;
  out << "number,name,program_number,video_pid,audio_pid,pcr_pid,teletext_pid,lock,skip,"
         "scrambled,favourites,antenna,satellite,transponder,frequency,symbol_rate,polarity\n";
  // Rows follow the order list, and the first entry that is not a valid channel index ends the
  // list.
  for (int k = 0; k < count; ++k) {
    int c = list[k];
    if (c >= layout::kChannelCount) break;
    // The filter receives both the 1-based list position and the channel index.
    if (!match.Matches(k + 1, c)) continue;
    std::string favourites;
    // Groups are joined with ';' because ',' separates the columns: groups 1 and 3 give "1;3".
    for (int g = 1; g <= groups; ++g) {
      if (!ChannelFavourite(img, c, g)) continue;
      if (!favourites.empty()) favourites += ';';
      favourites += char('0' + g);
    }
    int t = ChannelTransponder(img, c);
    // The number column is the list position k + 1, and the antenna is printed 1-based.
    out << k + 1 << ',' << CsvField(Utf8OfName(ChannelName(img, c))) << ','
        << ChannelProgramNumber(img, c) << ',' << ChannelPidValue(img, c, ChannelPid::Video) << ','
        << ChannelPidValue(img, c, ChannelPid::Audio) << ','
        << ChannelPidValue(img, c, ChannelPid::Pcr) << ','
        << ChannelPidValue(img, c, ChannelPid::Teletext) << ',' << YesNo(ChannelLock(img, c)) << ','
        << YesNo(ChannelSkip(img, c)) << ',' << YesNo(ChannelScrambled(img, c)) << ',' << favourites
        << ',' << ChannelAntenna(img, c) + 1 << ','
        << CsvField(Utf8OfName(SatelliteName(img, ChannelSatellite(img, c)))) << ',' << t << ','
        << TransponderFrequency(img, t) << ',' << TransponderSymbolRate(img, t) << ','
        << (TransponderHorizontal(img, t) ? 'H' : 'V') << '\n';
  }
  // The whole table is built in memory and written to standard output in one go.
  std::cout << out.str();
}

// Today as YYYY-MM-DD, the day a printed list is dated with.
std::string TodayText() {
  using namespace std::chrono;
  // Flooring system_clock to days gives the current UTC date.
  const year_month_day today{floor<days>(system_clock::now())};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(today.year()), unsigned(today.month()),
                unsigned(today.day()));
  return text;
}

// The list as the printable HTML table the editor prints, headed by the
// file's name and today's date.
void WriteHtml(const UserData& d, bool radio, const ChannelFilter& filter,
               const std::string& path) {
  // FilteredChannels takes isTv, hence the negated `radio`.
  const std::vector<int> numbers = FilteredChannels(d, !radio, filter);
  // The header shows only the file's name, not its directory.
  const ChannelListHeader header{std::filesystem::path(path).filename().string(), TodayText()};
  std::cout << ChannelListHtml(d, !radio, numbers, header);
}

}  // namespace

// Flags and filter options are taken first; only FILE may remain after them.
int RunExport(Args args) {
  const bool radio = TakeFlag(args, "--radio");
  const bool html = TakeFlag(args, "--html");
  const bool bom = TakeFlag(args, "--bom");
  if (html && bom) return UsageError("--bom is for CSV, not with --html");
  int exitCode = kExitOk;
  const auto filter = TakeFilterOptions(args, exitCode);
  if (!filter) return exitCode;
  if (args.size() != 1) return UsageError("export takes exactly one FILE");
  const auto session = OpenDocument(args[0], EditDateToday());
  if (!session) return kExitFailure;
  const UserData& d = session->Data();
  // A filter the document cannot satisfy is refused before anything is printed, so no partial
  // output reaches standard output.
  if (std::string refusal = ChannelFilterRefusal(d, *filter); !refusal.empty())
    return Failure(args[0] + ": " + refusal);
  if (html)
    WriteHtml(d, radio, *filter, args[0]);
  else
    WriteCsv(d, radio, *filter, bom);
  return kExitOk;
}

}  // namespace vantor::cli
