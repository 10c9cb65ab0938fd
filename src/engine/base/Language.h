#pragma once
// The interface language. Every text a user reads is written in English in the code, marked
// for Qt's translation system (tr(), QCoreApplication::translate, QT_TRANSLATE_NOOP), and
// translated from translations/lotrix_<language>.ts, compiled into the program. The engine
// does not take the language as a parameter: it writes through the translator installed here,
// process-wide, as Qt's translators are. A third language is a new .ts file and a value here.

#include <QProcessEnvironment>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

enum class TLanguage { English, Russian, German };

// The language of the stored setting: "eng" is English, "deu" German, anything else Russian.
TLanguage LanguageOfSetting(QStringView setting);
// "eng", "rus" or "deu", as the setting spells it.
QString SettingOfLanguage(TLanguage language);
// The language a user names, in any case: en, eng, english; ru, rus, russian; de, deu, ger,
// german, deutsch. None for anything else.
std::optional<TLanguage> LanguageOfName(QStringView name);
// The language of the environment's messages, read as gettext reads it: the locale of messages
// is LC_ALL, else LC_MESSAGES, else LANG; unless it is C or POSIX (or unset), the first language
// of LANGUAGE's list that the program speaks comes first; then the locale's own language.
// Russian and German as named, English for every other or unknown locale.
TLanguage LanguageOfEnvironment(
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// Installs the program's translator for the language (English needs none), in place of the
// one before; widgets hear a LanguageChange event. The engine's texts, the window's and the
// messages lotrix-cli passes on.
void UseLanguage(TLanguage language);
TLanguage CurrentLanguage();
// A count grouped as the current language groups it (4,210 in English, 4 210 in Russian, 4.210
// in German), for the texts whose form no report fixes (the reports: GroupThousands).
QString CountText(int64_t value);
// The same for a count written out in digits (a binomial past 64 bits).
QString CountText(const QString& digits);
// A number with `decimals` digits after the point, written as the current language writes it:
// 1,234.56 in English, 1 234,56 in Russian (a no-break space, as CountText groups, and a
// decimal comma), 1.234,56 in German, so that no separator of thousands can be read as a decimal
// one. For the texts of odds, money, tickets and imports; a value that rounds to zero is written
// unsigned.
QString NumberText(double value, int decimals);
// The current language's decimal sign: '.' in English, ',' in Russian and German.
QChar DecimalSign();

// Qt's own texts (standard buttons, file dialogs, the command-line parser's words), from the
// translations installed beside Qt when they are there.
void UseQtLanguage(TLanguage language);
// Another catalog compiled into the program, ":/i18n/<name>_<ru|de>.qm" (lotrix-cli's own texts).
void UseCatalog(const QString& name, TLanguage language);

// The same language for the lifetime of the object, then the one before it (tests, and a
// command that writes in a language of its own).
class TLanguageScope {
public:
  explicit TLanguageScope(TLanguage language) : m_before(CurrentLanguage()) {
    UseLanguage(language);
  }
  ~TLanguageScope() { UseLanguage(m_before); }
  TLanguageScope(const TLanguageScope&) = delete;
  TLanguageScope& operator=(const TLanguageScope&) = delete;

private:
  TLanguage m_before;
};
