#include "cli/framework/CommonOptions.h"

#include "cli/framework/Command.h"
#include "engine/base/Settings.h"

using namespace Qt::StringLiterals;

namespace {

const QStringList kLanguages = {QString::fromUtf16(kLanguageEnglish),
                                QString::fromUtf16(kLanguageRussian)};

bool& Quiet() {
  static bool quiet = false;
  return quiet;
}

}  // namespace

QString DefaultLanguage() {
  const QString stored = TSettings().ReadSetting(QString::fromUtf16(kSettingLanguage));
  return stored == kLanguageEnglish ? stored : QString::fromUtf16(kLanguageRussian);
}

TLanguage LanguageOfRun(const QStringList& arguments) {
  QString chosen = DefaultLanguage();
  for (qsizetype i = 1; i < arguments.size() && arguments[i] != u"--"; ++i) {
    QString given;
    if (arguments[i] == u"--lang" && i + 1 < arguments.size())
      given = arguments[++i];
    else if (arguments[i].startsWith(u"--lang="))
      given = arguments[i].mid(7);
    if (kLanguages.contains(given)) chosen = given;
  }
  return LanguageOfSetting(chosen);
}

void SpeakLanguage(TLanguage language) {
  UseLanguage(language);
  UseCatalog(u"lotrix-cli"_s, language);
  UseQtLanguage(language);
}

QString LanguageHelp() {
  return TCli::tr(
      "The language of everything the run prints: eng or rus (default: the one the window "
      "stored, Russian until one is chosen).");
}

QString QuietHelp() {
  return TCli::tr("No progress bar and no notice of success on stderr; problems are still said.");
}

bool QuietRun() { return Quiet(); }

TCommonOptions AddCommonOptions(QCommandLineParser& parser, const QStringList& declared) {
  TCommonOptions added;
  const auto add = [&](const QCommandLineOption& option, const QString& usage) {
    if (declared.contains(option.names().front())) return false;
    parser.addOption(option);
    added.Usage += u' ' + usage;
    return true;
  };
  added.TextOnly =
      add({u"format"_s, TCli::tr("Output format: text, the only one this command has."), u"text"_s},
          u"[--format text]"_s);
  add({u"lang"_s, LanguageHelp(), u"eng|rus"_s}, u"[--lang eng|rus]"_s);
  add({u"quiet"_s, QuietHelp()}, u"[--quiet]"_s);
  return added;
}

bool CheckCommonOptions(const QCommandLineParser& parser, const TCommonOptions& added) {
  Quiet() = parser.isSet(u"quiet"_s);
  const bool language =
      !parser.isSet(u"lang"_s) || CheckChoice(u"lang"_s, parser.value(u"lang"_s), kLanguages);
  const bool format = !added.TextOnly || !parser.isSet(u"format"_s) ||
                      CheckChoice(u"format"_s, parser.value(u"format"_s), {u"text"_s});
  return language && format;
}
