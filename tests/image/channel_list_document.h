#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "image/user_data.h"

namespace vantor::test {

// A document of layout variant `imageVersion` whose channel table is empty.
std::unique_ptr<UserData> EmptyChannelDocument(uint8_t imageVersion);

// Appends a channel named `name` on antenna 0, transponder 0 to the end of
// the TV or radio list; returns its record.
int AppendChannel(UserData& d, bool isTv, const std::string& name);

// Makes transponder record `t` one of satellite `satellite` at `mhz`.
void SetUpTransponder(UserData& d, int t, uint8_t satellite, uint16_t mhz, bool horizontal);

// Tunes channel record `c` to satellite `satellite`, transponder record
// `transponder` and program number `program`.
void TuneChannel(UserData& d, int c, uint8_t satellite, int transponder, uint16_t program);

// A TV and a radio list with every way two channels can and cannot be
// duplicates. Transponders 0 and 1 share satellite 0, 11494 MHz and
// horizontal polarity; 2 differs from them in polarity only, 3 in satellite
// only; 4 is free. Groups: TV 1, 4, 6; TV 2, 3, 10; radio 1, 2.
std::unique_ptr<UserData> DuplicateDocument();

// The channel names of the TV or radio list in list order; "-" for an entry
// that names no record.
std::vector<std::string> ListNames(const UserData& d, bool isTv);

// Every listed channel's number is its position plus 1, and the entries
// behind each count are empty.
::testing::AssertionResult NumbersFollowPositions(const UserData& d);

// The same image bytes, lists and counts.
::testing::AssertionResult SameDocument(const UserData& a, const UserData& b);

}  // namespace vantor::test
