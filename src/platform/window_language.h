#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

namespace vantor {

// The languages the window has a translation for, by code ("de"); English,
// the language of the source texts, is not among them.
QStringList TranslatedLanguages();

// A language's name as its own speakers write it ("Deutsch"), for lists
// that offer languages.
QString OwnLanguageName(const QString& code);

// The locale the window speaks: the desktop's (which follows LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG) when `chosen` is empty, else the language
// `chosen` names ("en", "de").
QLocale LocaleForLanguage(const QString& chosen);

// Of the languages a desktop lists, most wanted first ("fr-CA", "de"), the
// code of the first one in `translated`; empty when English (the source
// texts) or none of them comes first, so that "en:de" stays English.
QString ChosenTranslation(const QStringList& wanted, const QStringList& translated);

// The window's texts in the first of `locale`'s languages that is English
// or has a translation, and Qt's own texts (standard buttons, file dialogs)
// in the same language; installed on the application while this lives.
// Without a translation the window keeps its English texts.
class WindowLanguage {
 public:
  explicit WindowLanguage(const QLocale& locale);
  ~WindowLanguage();
  WindowLanguage(const WindowLanguage&) = delete;
  WindowLanguage& operator=(const WindowLanguage&) = delete;

  // The code of the language installed; empty for English.
  QString Language() const { return language_; }

 private:
  void Install(const QString& file, const QString& folder);

  std::vector<std::unique_ptr<QTranslator>> installed_;
  QString language_;
};

}  // namespace vantor
