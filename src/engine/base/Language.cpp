#include "engine/base/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cmath>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One catalog of translations (a .qm file for each language but English) and the language it
// is installed in.
struct TCatalog {
  QString Name;    // "lotrix": the files lotrix_ru.qm, ...
  QString Folder;  // where they are
  TLanguage Language = TLanguage::English;
  std::unique_ptr<QTranslator> Translator;

  void Use(TLanguage language) {
    if (Translator) QCoreApplication::removeTranslator(Translator.get());
    Translator.reset();
    Language = language;
    if (language == TLanguage::English) return;  // the texts of the code
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(Name + u"_ru"_s, Folder) &&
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
  return setting == u"eng" ? TLanguage::English : TLanguage::Russian;
}

QString SettingOfLanguage(TLanguage language) {
  return language == TLanguage::English ? u"eng"_s : u"rus"_s;
}

void UseLanguage(TLanguage language) { Program().Use(language); }

TLanguage CurrentLanguage() { return Program().Language; }

namespace {

const QLocale& LanguageLocale() {
  static const QLocale english(QLocale::English), russian(QLocale::Russian);
  return CurrentLanguage() == TLanguage::English ? english : russian;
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
  const QString separator = CurrentLanguage() == TLanguage::English ? u","_s : u"\u00A0"_s;
  QString grouped;
  for (qsizetype i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0 && digits[i - 1].isDigit()) grouped += separator;
    grouped += digits[i];
  }
  return grouped;
}

void UseQtLanguage(TLanguage language) { QtTexts().Use(language); }

void UseCatalog(const QString& name, TLanguage language) {
  static std::vector<std::unique_ptr<TCatalog>> others;
  for (const auto& catalog : others)
    if (catalog->Name == name) return catalog->Use(language);
  others.push_back(std::make_unique<TCatalog>(TCatalog{name, u":/i18n"_s}));
  others.back()->Use(language);
}
