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
#include "image/channel_sorts.h"
#include "session/edits/named_edits.h"

namespace vantor::cli {

namespace {

// A `--by` word and the sort it names.
struct SortChoice {
  // The exact word that follows --by.
  const char* name;
  SortKey key;
  // True only for "name-desc"; every other key sorts ascending.
  bool descending;
};

// The lookup order does not matter because the names are all different. The words mirror the KEY
// list in the sort usage text.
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

// Returns a pointer into the static table, so it stays valid when the sort lambda captures it by
// value. Returns null for any unknown word.
const SortChoice* FindSortChoice(const std::string& name) {
  for (const SortChoice& key : kSortChoices)
    if (name == key.name) return &key;
  return nullptr;
}

}  // namespace

int RunSort(Args args) {
  int exitCode = kExitOk;
  auto date = EditDateOption(args, exitCode);
  if (!date) return exitCode;
  bool missing = false;
  auto by = TakeOption(args, "--by", missing);
  // A missing --by and an unknown word give the same usage error, which lists every accepted key.
  const SortChoice* key = by ? FindSortChoice(*by) : nullptr;
  if (!key)
    return UsageError(
        "--by needs a key: name, name-desc, lock, fav1..fav6, antenna or transponder");
  if (args.size() != 2) return UsageError("sort takes IN and OUT");
  return EditDocument(args, *date,
                      [key](UserData& d) { return SortEdit(d, key->key, key->descending); });
}

// TakeListRangeOptions supplies the list (TV or radio), the range and the edit date. With --from
// 5-7 --to 2, channels 5..7 are moved so that channel 5 becomes channel 2.
int RunMove(Args args) {
  int exitCode = kExitOk;
  auto o = TakeListRangeOptions(args, "--from", exitCode);
  if (!o) return exitCode;
  bool missing = false;
  auto toText = TakeOption(args, "--to", missing);
  // A missing --to, one without a value, and one that ParseNumber rejects all end in the same
  // usage error.
  auto to = toText ? ParseNumber(*toText) : std::nullopt;
  if (!to) return UsageError("--to needs a channel number");
  if (args.size() != 2) return UsageError("move takes IN and OUT");
  return EditDocument(args, o->editDate, [&](UserData& d) {
    return MoveChannelsEdit(d, o->isTv, o->range.first, o->range.last, *to);
  });
}

// Both are defined outside this file. HasKindOption looks for the kind options of delete's second
// form.
bool HasKindOption(const Args& args);
int RunDeleteByKind(Args args);

int RunDelete(Args args) {
  // The check runs before any option is taken, so RunDeleteByKind receives the arguments
  // untouched. The two forms are told apart only by whether a kind option is present.
  if (HasKindOption(args)) return RunDeleteByKind(std::move(args));
  int exitCode = kExitOk;
  auto o = TakeListRangeOptions(args, "--channels", exitCode);
  if (!o) return exitCode;
  if (args.size() != 2) return UsageError("delete takes IN and OUT");
  return EditDocument(args, o->editDate, [&](UserData& d) {
    return DeleteChannelsEdit(d, o->isTv, o->range.first, o->range.last);
  });
}

}  // namespace vantor::cli
