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

// The channel names of the TV or radio list in list order; "-" for an entry
// that names no record.
std::vector<std::string> ListNames(const UserData& d, bool isTv);

// Every listed channel's number is its position plus 1, and the entries
// behind each count are empty.
::testing::AssertionResult NumbersFollowPositions(const UserData& d);

// The same image bytes, lists and counts.
::testing::AssertionResult SameDocument(const UserData& a, const UserData& b);

}  // namespace vantor::test
