#include "cli/framework/CommonOptions.h"

#include "cli/framework/Command.h"
#include "engine/base/Language.h"

using namespace Qt::StringLiterals;

namespace {

bool& Quiet() {
  static bool quiet = false;
  return quiet;
}

}  // namespace

TLanguage LanguageOfRun(const QStringList& arguments) {
  TLanguage chosen = LanguageOfEnvironment();
  for (qsizetype i = 1; i < arguments.size() && arguments[i] != u"--"; ++i) {
    QString given;
    if (arguments[i] == u"--lang" && i + 1 < arguments.size())
      given = arguments[++i];
    else if (arguments[i].startsWith(u"--lang="))
      given = arguments[i].mid(7);
    if (const std::optional<TLanguage> language = LanguageOfName(given)) chosen = *language;
  }
  return chosen;
}

void SpeakLanguage(TLanguage language) {
  UseLanguage(language);
  UseCatalog(u"lotrix-cli"_s, language);
  UseQtLanguage(language);
}

QString LanguageHelp() {
  return TCli::tr(
      "The language of everything the run prints: en, ru or de (or eng, rus, deu, english, "
      "russian, german, in any case; default: the system's, from LC_ALL, LC_MESSAGES, LANG and "
      "LANGUAGE, English when it is neither Russian nor German).");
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
  add({u"lang"_s, LanguageHelp(), u"en|ru|de"_s}, u"[--lang en|ru|de]"_s);
  add({u"quiet"_s, QuietHelp()}, u"[--quiet]"_s);
  return added;
}

bool CheckCommonOptions(const QCommandLineParser& parser, const TCommonOptions& added) {
  Quiet() = parser.isSet(u"quiet"_s);
  // A refused value is said in the language the run speaks: the system's (LanguageOfRun).
  const QString lang = parser.value(u"lang"_s);
  const bool language = !parser.isSet(u"lang"_s) || LanguageOfName(lang) ||
                        CheckChoice(u"lang"_s, lang, {u"en"_s, u"ru"_s, u"de"_s});
  const bool format = !added.TextOnly || !parser.isSet(u"format"_s) ||
                      CheckChoice(u"format"_s, parser.value(u"format"_s), {u"text"_s});
  return language && format;
}
