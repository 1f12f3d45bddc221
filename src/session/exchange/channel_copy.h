#pragma once

#include <optional>
#include <vector>

#include "image/composed_text.h"
#include "image/user_data.h"
#include "session/document/edit_outcome.h"

namespace vantor {

// Copying channels from another document (the source) into the open one,
// with their transponders. Channels come from the source's TV (or radio)
// list and go into the document's list of the same kind, in the source's
// order, at positions at, at + 1, ... (`at` 1-based; none: after the last);
// the channels from `at` on move down, so the copied ones are the rows
// at .. at + copied - 1 afterwards.
//
// For each channel, in order: its satellite is the document's with the
// same name (ASCII case and surrounding spaces aside; the lowest index),
// its antenna the lowest one on that satellite; it needs room in the
// document (once there is none, every later channel is skipped alike); its
// transponder is the lowest of that satellite with the same polarity and a
// frequency within kFrequencyTolerance, else one added in the lowest free
// record as the transponder dialog adds one. The record is the source's,
// with the document's antenna, transponder and satellite, the source's
// type word and the document's provider of the same name (else 0xFF).
//
// The lines say what became of each channel ("copied 12 -> 38 \"Das
// Erste\"", "skipped 13 \"RAI 1\": no satellite \"HOTBIRD\"", "added
// transponder 11954 H 27500 on \"ASTRA\"" before the channel that needed
// it); the summary is one line ("TV: 25 copied, 2 skipped, 3 transponders
// added"). The step is "Copy 12 Channels" ("Copy 1 Channel"). When nothing
// is copied the edit is refused: with "TV: nothing to copy" when no channel
// was asked for, else with the summary line, the lines still telling why.

// Copies channels `srcNumbers` (1-based numbers of the source's list, in
// any order; each is copied once, in the source's order). Refused for a
// number outside the source's list and a position `at` outside
// 1 .. count + 1 of the document's list.
EditOutcome CopyChannelsEdit(UserData& d, const UserData& src, bool isTv,
                             const std::vector<int>& srcNumbers,
                             std::optional<int> at = std::nullopt);

// Copies every channel of the source's list that matches no channel of the
// document's list by rule 1 (satellite name, frequency, polarity, program
// number); decided one channel at a time in the source's order, so a
// channel just copied counts as present and a repeat of it in the source
// is not copied again.
EditOutcome CopyMissingChannelsEdit(UserData& d, const UserData& src, bool isTv,
                                    std::optional<int> at = std::nullopt);

// Per channel of the source's list (by number - 1): whether the document's
// list of the same kind has a channel that matches it by rule 1.
std::vector<bool> ChannelsPresent(const UserData& d, const UserData& src, bool isTv);

// The patterns of a copy's lines and summary, for the window's translation.
const std::vector<CorePattern>& CopyLinePatterns();

}  // namespace vantor
