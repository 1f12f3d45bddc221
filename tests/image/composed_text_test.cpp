// Texts composed from a pattern and its values, and taken apart again.

#include "image/composed_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantor::test {
namespace {

const std::vector<CorePattern> kWords = {{"Words", "TV"}, {"Words", "Radio"}};
const std::vector<CorePattern> kLines = {
    {"Lines", "File %1 Opened.  Size : %2"},
    {"Lines", "%1 %2 %3: %4", CoreValues({1, 4})},
    {"Lines", "no name"},
    {"Lines", "deleted %1 %2 \"%3\"", CoreValues({1})},
    {"Lines", "Change Password"},
    {"Lines", "Change %1"},
    {"Lines", "%1 problems"},
};

TEST(ComposedText, FillsEachPlaceholderOnceInOnePass) {
  EXPECT_EQ(Composed("File %1 Opened.  Size : %2", {"/a.bin", "8192"}),
            "File /a.bin Opened.  Size : 8192");
  // A value holding a placeholder of its own is not filled again.
  EXPECT_EQ(Composed("%1 and %2", {"%2", "x"}), "%2 and x");
  EXPECT_EQ(Composed("%2 before %1", std::vector<std::string>{"a", "b"}), "b before a");
  // "%" without a digit, or a placeholder with no value, stays as it is.
  EXPECT_EQ(Composed("100% of %1, %3", {"x"}), "100% of x, %3");
}

TEST(ComposedText, ComesApartIntoItsPatternAndValues) {
  const PatternTable table({kWords, kLines});
  struct Case {
    std::string text;
    const char* pattern;
    std::vector<std::string> values;
  };
  const Case cases[] = {
      {"File /tmp/a b.bin Opened.  Size : 8192",
       "File %1 Opened.  Size : %2",
       {"/tmp/a b.bin", "8192"}},
      // Values holding the pattern's own literal text.
      {"File /File x Opened.bin Opened.  Size : 1",
       "File %1 Opened.  Size : %2",
       {"/File x Opened.bin", "1"}},
      {"TV 3 Sky: no name", "%1 %2 %3: %4", {"TV", "3", "Sky", "no name"}},
      {"TV 3 : no name", "%1 %2 %3: %4", {"TV", "3", "", "no name"}},
      // A name with ": " in it: the problem after it must be a known text.
      {"Radio 12 News: Live: no name", "%1 %2 %3: %4", {"Radio", "12", "News: Live", "no name"}},
      {"deleted TV 2 \"deleted TV 1 \"x\"\"",
       "deleted %1 %2 \"%3\"",
       {"TV", "2", "deleted TV 1 \"x\""}},
      // A text without values is preferred to a pattern it also fits.
      {"Change Password", "Change Password", {}},
      {"Change OSD Language", "Change %1", {"OSD Language"}},
      {"3 problems", "%1 problems", {"3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<SplitText> split = table.Split(c.text);
    ASSERT_TRUE(split);
    EXPECT_STREQ(split->pattern->text, c.pattern);
    EXPECT_EQ(split->values, c.values);
    EXPECT_EQ(Composed(split->pattern->text, split->values), c.text);
  }
}

TEST(ComposedText, ATextOfNoPatternIsNotTakenApart) {
  const PatternTable table({kWords, kLines});
  // A core value must itself be a known text: "Sky" is no list, "what" no problem.
  for (const char* text : {"", "Files", "File /a.bin Opened.", "Sky 3 x: no name", "TV 3 x: what",
                           "deleted Sky 2 \"x\"", "no names"})
    EXPECT_FALSE(table.Split(text)) << text;
}

}  // namespace
}  // namespace vantor::test
