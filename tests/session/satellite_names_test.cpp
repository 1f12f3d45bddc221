/*
 * Checks how receiver satellite names are paired with those from a satellites.xml. OrderByName
 * returns the indices that sort names without regard to case, keeping equal names in their input
 * order. BestNameMatch returns the index in kSats that best fits a receiver's name.
 */
#include "session/exchange/satellite_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantor::test {
namespace {

// Names as a satellites.xml gives them, in the order OrderByName puts them.
const std::vector<std::string> kSats = {
    "Astra 1KR/1L/1M/1N (19.2E)",   "astra 2E/2F/2G (28.2E)",       "Astra 3B (23.5E)",
    "Eutelsat 7A/7B (7.0E)",        "Hot Bird 13B/13C/13E (13.0E)", "Thor 5/6/7 (0.8W)",
    "T\xC3\xBCrksat 3A/4A (42.0E)",
};

TEST(OrderByName, SortsRegardlessOfCaseAndKeepsEqualNamesInOrder) {
  const std::vector<std::string> names = {"Thor", "astra 2", "Astra 1", "ASTRA 1", "hot bird"};
  // Trace: "Astra 1" at 2 and "ASTRA 1" at 3 compare equal, so they keep that order, ahead of
  // "astra 2" at 1.
  EXPECT_EQ(OrderByName(names), (std::vector<size_t>{2, 3, 1, 4, 0}));
  std::vector<std::string> shuffled = {kSats[5], kSats[1], kSats[6], kSats[0],
                                       kSats[4], kSats[3], kSats[2]};
  std::vector<std::string> sorted;
  for (size_t i : OrderByName(shuffled)) sorted.push_back(shuffled[i]);
  EXPECT_EQ(sorted, kSats);
}

TEST(BestNameMatch, ThePositionCountsMostThenTheLettersBothStartWith) {
  struct Case {
    const char* wanted;  // as the receiver names it
    size_t match;        // index into kSats
  };
  const Case cases[] = {
      {"ASTRA 19E", 0},   {"ASTRA 28E", 1},   {"ASTRA 23.5E", 2},  {"ASTRA", 0},
      {"EUTELSAT W3", 3}, {"HOTBIRD", 4},     {"HOT BIRD 13E", 4}, {"THOR 1W", 5},
      {"0.8 W", 5},       {"TURKSAT 42E", 6}, {"Hispasat 30W", 4}, {"", 0},
      {"19 EAST", 3},     {"SES 7.5E", 3},
  };
  for (const Case& c : cases) EXPECT_EQ(BestNameMatch(c.wanted, kSats), c.match) << c.wanted;
  // An empty list of candidates yields index 0.
  EXPECT_EQ(BestNameMatch("ASTRA 19E", {}), 0u);
}

}  // namespace
}  // namespace vantor::test
