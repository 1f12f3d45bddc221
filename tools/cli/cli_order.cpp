// Verbs that reorder and delete channels: sort, move, delete. Each loads IN
// as Open does, runs the all-channel page's operation and saves OUT as
// convert does; a refused operation writes nothing.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "cli_common.h"
#include "cli_edits.h"
#include "image/channel_deletes.h"
#include "image/channel_moves.h"
#include "image/channel_sorts.h"
#include "image/image_version.h"
#include "image/order_lists.h"

namespace vantor::cli {

namespace {

// A `--by` word and the sort it names.
struct SortChoice {
  const char* name;
  SortKey key;
  bool descending;
};

constexpr SortChoice kSortChoices[] = {
    {"name", SortKey::Name, false},
    {"name-desc", SortKey::Name, true},
    {"lock", SortKey::Lock, false},
    {"fav1", SortKey::Fav1, false},
    {"fav2", SortKey::Fav2, false},
    {"fav3", SortKey::Fav3, false},
    {"fav4", SortKey::Fav4, false},
    {"fav5", SortKey::Fav5, false},
    {"fav6", SortKey::Fav6, false},
    {"antenna", SortKey::Antenna, false},
    {"transponder", SortKey::Transponder, false},
};

const SortChoice* FindSortChoice(const std::string& name) {
  for (const SortChoice& key : kSortChoices)
    if (name == key.name) return &key;
  return nullptr;
}

std::string ListName(bool isTv) {
  return isTv ? "TV" : "radio";
}

std::string RangeText(ChannelRange r) {
  return r.first == r.last ? std::to_string(r.first)
                           : std::to_string(r.first) + "-" + std::to_string(r.last);
}

std::string ListExtent(const UserData& d, bool isTv) {
  return "the " + ListName(isTv) + " list (1.." + std::to_string(OrderCount(d, isTv)) + ")";
}

// True when `r` lies inside the list; else a failure naming the list's extent.
bool InsideList(const UserData& d, bool isTv, ChannelRange r, int& exitCode) {
  if (r.first >= 1 && r.last <= OrderCount(d, isTv)) return true;
  exitCode = Failure("channels " + RangeText(r) + " are not in " + ListExtent(d, isTv) +
                     "; nothing written");
  return false;
}

}  // namespace

int RunSort(Args args) {
  int exitCode = kExitOk;
  auto date = EditDateOption(args, exitCode);
  if (!date) return exitCode;
  bool missing = false;
  auto by = TakeOption(args, "--by", missing);
  const SortChoice* key = by ? FindSortChoice(*by) : nullptr;
  if (!key)
    return UsageError(
        "--by needs a key: name, name-desc, lock, fav1..fav6, antenna or transponder");
  if (args.size() != 2) return UsageError("sort takes IN and OUT");
  return EditDocument(args, *date, "Sort", [key](UserData& d) {
    if (SortChannels(d, key->key, key->descending)) return kExitOk;
    return Failure("version " + VersionName(d.Variant.ImageVersion) +
                   " has no favourite groups 4-6; nothing written");
  });
}

int RunMove(Args args) {
  int exitCode = kExitOk;
  auto o = TakeListRangeOptions(args, "--from", exitCode);
  if (!o) return exitCode;
  bool missing = false;
  auto toText = TakeOption(args, "--to", missing);
  auto to = toText ? ParseNumber(*toText) : std::nullopt;
  if (!to) return UsageError("--to needs a channel number");
  if (args.size() != 2) return UsageError("move takes IN and OUT");
  return EditDocument(args, o->editDate, "Move", [&](UserData& d) {
    if (!InsideList(d, o->isTv, o->range, exitCode)) return exitCode;
    if (MoveChannelRange(d, o->isTv, o->range.first, o->range.last, *to)) return kExitOk;
    return Failure("channels " + RangeText(o->range) + " cannot start at " + std::to_string(*to) +
                   " in " + ListExtent(d, o->isTv) + "; nothing written");
  });
}

bool HasKindOption(const Args& args);
int RunDeleteByKind(Args args);

int RunDelete(Args args) {
  if (HasKindOption(args)) return RunDeleteByKind(std::move(args));
  int exitCode = kExitOk;
  auto o = TakeListRangeOptions(args, "--channels", exitCode);
  if (!o) return exitCode;
  if (args.size() != 2) return UsageError("delete takes IN and OUT");
  return EditDocument(args, o->editDate, "Delete", [&](UserData& d) {
    if (!InsideList(d, o->isTv, o->range, exitCode)) return exitCode;
    DeleteChannelRange(d, o->isTv, o->range.first, o->range.last);
    return kExitOk;
  });
}

}  // namespace vantor::cli
