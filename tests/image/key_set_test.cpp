#include "image/key_set.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_set>

namespace vantor::test {
namespace {

// The set answers as a node-based set does for keys shaped as a channel
// list's (few high bits, neighbouring low bits, so many share a slot's
// neighbourhood), for random keys, for the key with every bit set, and
// across every growth from empty.
TEST(KeySet, AnswersAsAStandardSetThroughEveryGrowth) {
  std::mt19937_64 random(7);
  std::vector<uint64_t> keys;
  for (uint64_t satellite = 0; satellite < 4; ++satellite)
    for (uint64_t n = 0; n < 3000; ++n)
      keys.push_back(satellite << 40 | (11000 + n % 50) << 17 | n);
  for (int n = 0; n < 3000; ++n) keys.push_back(random());
  keys.push_back(~uint64_t{0});
  keys.push_back(0);

  KeySet set;
  std::unordered_set<uint64_t> expected;
  EXPECT_FALSE(set.Contains(0));
  EXPECT_FALSE(set.Contains(~uint64_t{0}));
  for (size_t i = 0; i < keys.size(); ++i) {
    set.Insert(keys[i]);
    set.Insert(keys[i]);  // a second time changes nothing
    expected.insert(keys[i]);
    if (i % 997 != 0 && i + 1 != keys.size()) continue;
    for (uint64_t probe : {keys[i], keys[i] + 1, keys[i] ^ (uint64_t{1} << 17), random()})
      ASSERT_EQ(set.Contains(probe), expected.contains(probe)) << i << " " << probe;
  }
  for (uint64_t key : keys) EXPECT_TRUE(set.Contains(key));
  for (int n = 0; n < 10000; ++n) {
    const uint64_t probe = n % 2 ? random() : (uint64_t(n % 5) << 40 | uint64_t(n) << 17);
    EXPECT_EQ(set.Contains(probe), expected.contains(probe)) << probe;
  }
}

}  // namespace
}  // namespace vantor::test
