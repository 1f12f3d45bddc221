#include "platform/window_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

#include "platform/shown_numbers.h"

namespace vantor {

namespace {

const QString kOwnTranslations = QStringLiteral(":/translations");
const QString kOwnPrefix = QStringLiteral("vantor_");

// Qt's catalogues of the texts it shows itself: standard buttons and file
// dialogs, and the serial port's errors.
const char* const kQtCatalogues[] = {"qtbase_", "qtserialport_"};

// Qt asks the installed translations for this text whenever they change and
// mirrors the whole window when the answer is "RTL"; each language's own
// translation answers it, so a right-to-left language mirrors even where
// Qt's catalogues are not installed.
[[maybe_unused]] const char* const kLayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

QString LanguageCode(const QLocale& locale) {
  return QLocale::languageToCode(locale.language());
}

}  // namespace

QStringList TranslatedLanguages() {
  QStringList codes;
  for (const QString& file : QDir(kOwnTranslations).entryList({kOwnPrefix + "*.qm"}, QDir::Files))
    codes << file.mid(kOwnPrefix.size()).section('.', 0, 0);
  return codes;
}

QString OwnLanguageName(const QString& code) {
  // Qt names some languages by their first country's variant ("español de
  // España"); a translation is for every speaker of the language.
  QString name = QLocale(code).nativeLanguageName();
  if (const QString country = QLocale(code).nativeTerritoryName(); !country.isEmpty())
    if (const qsizetype at = name.indexOf(QLatin1Char(' ')); at > 0 && name.endsWith(country))
      name.truncate(at);
  if (!name.isEmpty()) name[0] = name[0].toUpper();
  return name;
}

QLocale LocaleForLanguage(const QString& chosen) {
  return chosen.isEmpty() ? QLocale::system() : QLocale(chosen);
}

QString ChosenTranslation(const QStringList& wanted, const QStringList& translated) {
  for (const QString& name : wanted) {
    const QLocale language(name);
    if (language.language() == QLocale::English || language.language() == QLocale::C) break;
    if (const QString code = LanguageCode(language); translated.contains(code)) return code;
  }
  return {};
}

WindowLanguage::WindowLanguage(const QLocale& locale)
    : language_(ChosenTranslation(locale.uiLanguages(), TranslatedLanguages())) {
  SetNumberLocale(language_.isEmpty() ? QLocale(QLocale::English) : QLocale(language_));
  if (language_.isEmpty()) return;
  Install(kOwnPrefix + language_, kOwnTranslations);
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const char* catalogue : kQtCatalogues)
    Install(QLatin1String(catalogue) + language_, qtFolder);
}

WindowLanguage::~WindowLanguage() {
  SetNumberLocale(QLocale(QLocale::English));
  for (const auto& translator : installed_) QCoreApplication::removeTranslator(translator.get());
}

// A missing catalogue (Qt's translations not installed) leaves those texts
// in English; the window's own still show translated.
void WindowLanguage::Install(const QString& file, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file, folder)) return;
  QCoreApplication::installTranslator(translator.get());
  installed_.push_back(std::move(translator));
}

}  // namespace vantor
