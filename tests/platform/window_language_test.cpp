#include "platform/window_language.h"

#include <gtest/gtest.h>

namespace vantor::test {
namespace {

TEST(WindowLanguage, TheDesktopsFirstLanguageWithATranslationWins) {
  const QStringList translated{"de", "it"};
  const struct {
    QStringList wanted;
    QString chosen;
  } cases[] = {
      {{"de-DE", "de"}, "de"},
      {{"de-AT"}, "de"},
      {{"fr-FR", "fr", "it"}, "it"},  // French has no translation: the next one
      {{"en-GB", "en", "de"}, ""},    // English is the source texts
      {{"C"}, ""},
      {{"fr", "en", "de"}, ""},  // English comes before German
      {{}, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ChosenTranslation(c.wanted, translated), c.chosen)
        << c.wanted.join(':').toStdString();
}

TEST(WindowLanguage, TheTranslationsAreBuiltIntoTheProgram) {
  EXPECT_TRUE(TranslatedLanguages().contains("de"));
  EXPECT_FALSE(TranslatedLanguages().contains("en"));
  // Each in its own name, the language's rather than one country's.
  for (const auto& [code, name] : {std::pair{"de", "Deutsch"},
                                   {"es", "Español"},
                                   {"fr", "Français"},
                                   {"ar", "العربية"},
                                   {"ru", "Русский"}})
    EXPECT_EQ(OwnLanguageName(code), QString::fromUtf8(name)) << code;
}

}  // namespace
}  // namespace vantor::test
