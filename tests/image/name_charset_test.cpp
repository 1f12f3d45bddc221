// Names between the image's single-byte set and the UTF-8 of the files we
// read and write.

#include "image/name_charset.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vantor::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(NameCharset, EveryStoredByteSurvivesTheRoundTrip) {
  std::string every;
  for (int b = 1; b < 256; ++b) every += char(b);
  EXPECT_TRUE(IsUtf8(Utf8OfName(every)));
  const StoredName back = NameOfUtf8(Utf8OfName(every));
  EXPECT_EQ(back.bytes, every);
  EXPECT_THAT(back.unstorable, IsEmpty());
  EXPECT_EQ(Utf8OfName("WDR K\xF6ln"), "WDR K\xC3\xB6ln");
}

TEST(NameCharset, ACharacterBeyondLatin1BecomesAQuestionMarkNamedOnce) {
  // 名 (3 bytes), € (3 bytes, not Latin-1), an emoji (4 bytes).
  const StoredName name = NameOfUtf8("\xE5\x90\x8D \xE2\x82\xAC\xE5\x90\x8D\xF0\x9F\x93\xBA");
  EXPECT_EQ(name.bytes, "? ???");
  EXPECT_THAT(name.unstorable, ElementsAre("\xE5\x90\x8D", "\xE2\x82\xAC", "\xF0\x9F\x93\xBA"));
}

TEST(NameCharset, TellsUtf8FromOtherText) {
  struct Case {
    const char* what;
    std::string text;
    bool utf8;
  };
  const Case cases[] = {
      {"ASCII", "ZDF", true},
      {"two, three and four bytes", "\xC3\xB6\xE5\x90\x8D\xF0\x9F\x93\xBA", true},
      {"Latin-1", "K\xF6ln", false},
      {"cut short", "K\xC3", false},
      {"overlong", "\xC0\xAF", false},
      {"overlong three bytes", "\xE0\x80\xAF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false},
      {"stray continuation", "\x80", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(IsUtf8(c.text), c.utf8);
  }
}

TEST(NameCharset, AFileIsUtf8AfterItsMarkElseLatin1) {
  EXPECT_EQ(FileTextAsUtf8("\xEF\xBB\xBFK\xC3\xB6ln"), "K\xC3\xB6ln");
  EXPECT_EQ(FileTextAsUtf8("K\xC3\xB6ln"), "K\xC3\xB6ln");
  EXPECT_EQ(FileTextAsUtf8("K\xF6ln"), "K\xC3\xB6ln");
  // A mark before text that is no UTF-8 is no character of that text.
  EXPECT_EQ(FileTextAsUtf8("\xEF\xBB\xBFK\xF6ln"), "K\xC3\xB6ln");
}

}  // namespace
}  // namespace vantor::test
