/*
 * Checks how TextValue kinds are written in English, how a CoreText pattern is filled, and how
 * lines are joined.
 */
#include "image/core_text.h"

#include <gtest/gtest.h>

namespace vantor::test {
namespace {

constexpr CorePattern kLine{"Test", "%1 %2: %3"};
constexpr CorePattern kTv{"Test", "TV"};

// What vantor-cli prints of each kind of value.
TEST(CoreText, EnglishWritesEachValueAsTheCliAlwaysHas) {
  struct Case {
    TextValue value;
    const char* english;
  };
  // Count writes plain digits and Grouped adds a comma every three digits. Decimal reads tenths,
  // so 613 gives 61.3 and 640 gives 64.0.
  const Case cases[] = {
      {TextValue::Count(3963), "3963"},
      {TextValue::Grouped(3963), "3,963"},
      {TextValue::Grouped(180224), "180,224"},
      {TextValue::Grouped(12), "12"},
      {TextValue::Number(11494), "11494"},
      {TextValue::Decimal(613), "61.3"},
      {TextValue::Decimal(640), "64.0"},
      {TextValue::Name("Sky \xe9"), "Sky \xe9"},
      {TextValue::Path("/home/me/demo-1.5.bin"), "/home/me/demo-1.5.bin"},
      {TextValue::Plain("%2"), "%2"},
      {TextValue::Text(CoreText(kTv)), "TV"},
  };
  for (const Case& c : cases) EXPECT_EQ(English(c.value), c.english);
}

TEST(CoreText, ComposesItsPatternOnceAndJoinsLines) {
  // The name "%1 Sky" is put in as a value, so its placeholder stays as text.
  const CoreText line(
      kLine, {TextValue::Text(CoreText(kTv)), TextValue::Number(3), TextValue::Name("%1 Sky")});
  EXPECT_EQ(line.English(), "TV 3: %1 Sky");
  EXPECT_EQ(CoreText().English(), "");
  // Lines are joined with a newline between them and none after the last.
  EXPECT_EQ(JoinedLines({line, CoreText(kTv), CoreText(kTv)}).English(), "TV 3: %1 Sky\nTV\nTV");
  EXPECT_TRUE(JoinedLines({}).empty());
}

}  // namespace
}  // namespace vantor::test
