// Every pattern the core composes the window's lines and messages from
// comes apart again into itself and its values, as the window translates
// them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "receiver/core_text_patterns.h"

namespace vantor::test {
namespace {

int PlaceholderCount(const std::string& pattern) {
  int count = 0;
  for (size_t at = pattern.find('%'); at != std::string::npos; at = pattern.find('%', at + 1))
    if (at + 1 < pattern.size() && pattern[at + 1] >= '1' && pattern[at + 1] <= '9') ++count;
  return count;
}

TEST(CoreTextPatterns, EachComesApartIntoItselfAndItsValues) {
  const PatternTable table(CoreTextPatterns());
  for (const std::vector<CorePattern>& list : CoreTextPatterns())
    for (const CorePattern& p : list) {
      SCOPED_TRACE(p.text);
      const int count = PlaceholderCount(p.text);
      // The values are numbers, a word of the core where the pattern takes
      // one, and last the pattern's own text, placeholders and all.
      std::vector<std::string> values;
      for (int n = 1; n <= count; ++n)
        values.push_back(p.coreValues & (1u << (n - 1)) ? "Radio"
                         : n == count                   ? std::string(p.text)
                                                        : std::to_string(n * 7));
      const std::string text = Composed(p.text, values);
      const std::optional<SplitText> split = table.Split(text);
      ASSERT_TRUE(split) << text;
      EXPECT_STREQ(split->pattern->text, p.text) << text;
      EXPECT_EQ(split->values, values);
    }
}

TEST(CoreTextPatterns, ATextOfNoPatternIsNotTakenApart) {
  const PatternTable table(CoreTextPatterns());
  for (const char* text : {"saved /tmp/x.bin", "Radio 3", "deleted", "3 problems fixed",
                           "Sky 3 x: no name", "File /a.bin Opened."})
    EXPECT_FALSE(table.Split(text)) << text;
}

}  // namespace
}  // namespace vantor::test
