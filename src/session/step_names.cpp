/*
 * Builds the English names of undo steps from a verb, a count and a noun. A count of one takes the
 * singular form.
 */
#include "session/step_names.h"

namespace vantor {

namespace {

std::string Channels(int n) {
  return std::to_string(n) + (n == 1 ? " Channel" : " Channels");
}

}  // namespace

std::string StepName(const std::string& verb, int n, const std::string& thing) {
  // For an n of 1 the count is left out: "Delete Channel", not "Delete 1 Channel". Channels()
  // below, by contrast, keeps the 1.
  if (n == 1) return verb + " " + thing;
  // The plural is made by appending "s", so `thing` needs a regular plural.
  return verb + " " + std::to_string(n) + " " + thing + "s";
}

std::string DeleteStepName(int channels) {
  return "Delete " + Channels(channels);
}

std::string CopyStepName(int channels) {
  return "Copy " + Channels(channels);
}

std::string SetFlagsStepName(int channels) {
  return "Set Flags of " + Channels(channels);
}

std::string SortStepName(SortKey key, bool descending) {
  switch (key) {
    case SortKey::Name:
      return descending ? "Sort By Name (Z-A)" : "Sort By Name (A-Z)";
    case SortKey::Lock:
      return "Sort By Lock";
    case SortKey::Antenna:
      return "Sort By Antenna";
    case SortKey::Transponder:
      return "Sort By Transponder";
    default:
      // Every key not named above is taken as a favourite key counted from Fav1: Fav1 gives
      // "Fav1", and each key after it gives the next number.
      return "Sort By Fav" + std::to_string(int(key) - int(SortKey::Fav1) + 1);
  }
}

}  // namespace vantor
