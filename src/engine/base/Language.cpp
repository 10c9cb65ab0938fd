/*
 * Keeps the translators the process installs. Each TCatalog owns one QTranslator for one catalog
 * name; the program's and Qt's catalogs are function-local statics, and UseCatalog keeps any
 * others in a list by name. The rest maps setting strings, user-typed names and environment
 * variables to a TLanguage, and writes counts and decimals with the locale of the current
 * language, which is the program catalog's.
 */
#include "engine/base/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cmath>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// English never reaches here, since Use returns before loading, so every language but German takes
// _ru.
QString Suffix(TLanguage language) { return language == TLanguage::German ? u"_de"_s : u"_ru"_s; }

// One catalog of translations (a .qm file for each language but English) and the language it
// is installed in.
struct TCatalog {
  QString Name;    // "lotrix": the files lotrix_ru.qm, ...
  QString Folder;  // where they are
  TLanguage Language = TLanguage::English;
  std::unique_ptr<QTranslator> Translator;

  void Use(TLanguage language) {
    // The old translator is removed from the application before it is destroyed. A failed load or
    // install leaves no translator, so the texts stay English while Language still records the
    // request.
    if (Translator) QCoreApplication::removeTranslator(Translator.get());
    Translator.reset();
    Language = language;
    if (language == TLanguage::English) return;  // the texts of the code
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(Name + Suffix(language), Folder) &&
        QCoreApplication::installTranslator(translator.get()))
      Translator = std::move(translator);
  }
};

TCatalog& Program() {
  static TCatalog catalog{u"lotrix"_s, u":/i18n"_s};  // compiled in from translations/
  return catalog;
}

TCatalog& QtTexts() {
  static TCatalog catalog{u"qtbase"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
  return catalog;
}

}  // namespace

TLanguage LanguageOfSetting(QStringView setting) {
  if (setting == u"eng") return TLanguage::English;
  return setting == u"deu" ? TLanguage::German : TLanguage::Russian;
}

QString SettingOfLanguage(TLanguage language) {
  switch (language) {
    case TLanguage::English:
      return u"eng"_s;
    case TLanguage::German:
      return u"deu"_s;
    case TLanguage::Russian:
      break;
  }
  return u"rus"_s;
}

std::optional<TLanguage> LanguageOfName(QStringView name) {
  static constexpr std::pair<std::u16string_view, TLanguage> kNames[] = {
      {u"en", TLanguage::English},      {u"eng", TLanguage::English},
      {u"english", TLanguage::English}, {u"ru", TLanguage::Russian},
      {u"rus", TLanguage::Russian},     {u"russian", TLanguage::Russian},
      {u"de", TLanguage::German},       {u"deu", TLanguage::German},
      {u"ger", TLanguage::German},      {u"german", TLanguage::German},
      {u"deutsch", TLanguage::German}};
  for (const auto& [known, language] : kNames)
    if (name.compare(QStringView(known), Qt::CaseInsensitive) == 0) return language;
  return std::nullopt;
}

namespace {

// The language a locale or a LANGUAGE entry names ("ru_RU.UTF-8", "de", "pt_BR"), if spoken.
std::optional<TLanguage> LanguageOfLocaleName(QStringView locale) {
  qsizetype end = 0;
  while (end < locale.size() && locale[end].isLetter()) ++end;
  return LanguageOfName(locale.first(end));
}

}  // namespace

TLanguage LanguageOfEnvironment(const QProcessEnvironment& environment) {
  QString locale;
  for (const QString& variable : {u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LANG"_s}) {
    locale = environment.value(variable);
    if (!locale.isEmpty()) break;
  }
  // Example: LANG=de_DE.UTF-8 with LANGUAGE=pt:ru skips pt and returns Russian; with LANG unset or
  // C, LANGUAGE is ignored and the result is English.
  if (!locale.isEmpty() && locale != u"C" && !locale.startsWith(u"C.") && locale != u"POSIX")
    for (const QString& entry : environment.value(u"LANGUAGE"_s).split(u':', Qt::SkipEmptyParts))
      if (const std::optional<TLanguage> language = LanguageOfLocaleName(entry)) return *language;
  return LanguageOfLocaleName(locale).value_or(TLanguage::English);
}

void UseLanguage(TLanguage language) { Program().Use(language); }

TLanguage CurrentLanguage() { return Program().Language; }

namespace {

const QLocale& LanguageLocale() {
  static const QLocale english(QLocale::English), russian(QLocale::Russian),
      german(QLocale::German);
  // The three locales are built once and picked by the program catalog's language.
  switch (CurrentLanguage()) {
    case TLanguage::English:
      return english;
    case TLanguage::German:
      return german;
    case TLanguage::Russian:
      break;
  }
  return russian;
}

}  // namespace

QString CountText(int64_t value) {
  return LanguageLocale().toString(static_cast<qlonglong>(value));
}

QChar DecimalSign() { return LanguageLocale().decimalPoint().front(); }

QString NumberText(double value, int decimals) {
  // "-0.00" is no amount a reader expects: what rounds to zero is zero.
  if (std::abs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;
  return LanguageLocale().toString(value, 'f', decimals);
}

QString CountText(const QString& digits) {
  const QString separator = CurrentLanguage() == TLanguage::English  ? u","_s
                            : CurrentLanguage() == TLanguage::German ? u"."_s
                                                                     : u"\u00A0"_s;
  QString grouped;
  for (qsizetype i = 0; i < digits.size(); ++i) {
    // A separator goes before each group of three counted from the right, and only after a digit:
    // 1234567 in English gives 1,234,567, while -123 stays as it is.
    if (i > 0 && (digits.size() - i) % 3 == 0 && digits[i - 1].isDigit()) grouped += separator;
    grouped += digits[i];
  }
  return grouped;
}

void UseQtLanguage(TLanguage language) { QtTexts().Use(language); }

void UseCatalog(const QString& name, TLanguage language) {
  // Looked up by name so that switching a catalog's language replaces its translator rather than
  // installing a second one; new catalogs are read from the compiled-in :/i18n folder.
  static std::vector<std::unique_ptr<TCatalog>> others;
  for (const auto& catalog : others)
    if (catalog->Name == name) return catalog->Use(language);
  others.push_back(std::make_unique<TCatalog>(TCatalog{name, u":/i18n"_s}));
  others.back()->Use(language);
}
