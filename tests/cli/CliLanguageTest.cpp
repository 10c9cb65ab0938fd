// One lotrix-cli run speaks one language: --lang when given (wherever it stands, by any of its
// names), else the system's (the locale's messages, as gettext reads them), never the one the
// window stored; the engine's messages and reports, lotrix-cli's own texts and Qt's words alike.
#include <gtest/gtest.h>

#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

#include "CliRun.h"

using namespace Qt::StringLiterals;

namespace {

const QString kSample = Example(u"5x36 sample.txt"_s);

bool HasCyrillic(const QString& text) {
  static const QRegularExpression cyrillic(u"[\\x{0400}-\\x{04FF}]"_s);
  return text.contains(cyrillic);
}

// Qt's own words in Russian where its translations are installed (else they have one form).
QString QtRussian(const char* context, const char* text) {
  QTranslator qt;
  const QString russian =
      qt.load(u"qtbase_ru"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
          ? qt.translate(context, text)
          : QString();
  return russian.isEmpty() ? QString::fromUtf8(text) : russian;
}

TEST(CliLanguage, OneRunSpeaksOneLanguage) {
  const QTemporaryDir dir;
  // A settings store whose stored language is English (the window's switch made it so).
  ASSERT_FALSE(
      WriteTestFile(dir, u"english/Lotrix/Lotrix.ini"_s, "[General]\nLanguage=eng\n").isEmpty());
  const QString storedEnglish = u"XDG_CONFIG_HOME="_s + dir.filePath(u"english"_s);
  const QString russianLocale = u"LC_ALL=ru_RU.UTF-8"_s;
  const QString englishLocale = u"LC_MESSAGES=en_GB.UTF-8"_s;
  // Draws 1 .. 100 of a 6x49 history, to which the result file adds 101 .. 130.
  QByteArray hundred;
  for (int draw = 1; draw <= 100; ++draw) hundred += QByteArray::number(draw) + " 1 2 3 4 5 6\n";
  const QString history = WriteTestFile(dir, u"6x49 history.txt"_s, hundred);
  const QString results = QString::fromUtf8(LOTRIX_TEST_DATA_DIR) + u"/import/operator-6x49.csv"_s;
  const QString unreadable = WriteTestFile(dir, u"one column.csv"_s, "a\n1\n");

  const struct {
    QStringList Arguments, Environment;
    bool English;      // else Russian
    int Code;          // the exit status
    QString Expected;  // a line of the output or the messages
  } cases[] = {
      // A Russian locale of messages (the tests' own), the import's own verdict among it all.
      {{u"import"_s, unreadable, u"--output"_s, dir.filePath(u"6x49 new.txt"_s)},
       {},
       false,
       2,
       u"Не найдено 6 столбцов с шарами 1 … 49 (столбцы: \"a\"): назовите столбцы шаров."_s},
      {{u"import"_s, results, u"--append"_s, history, u"--lang"_s, u"eng"_s},
       {russianLocale},
       true,
       0,
       u"Appended to %1: 30 new draws (0 already there)."_s.arg(history)},
      // Qt's words too, and the usage after them.
      {{u"validate"_s, u"--bogus"_s, u"--lang"_s, u"eng"_s},
       {russianLocale},
       true,
       2,
       u"lotrix-cli: Unknown option 'bogus'."_s},
      {{u"validate"_s, u"--bogus"_s},
       {},
       false,
       2,
       u"lotrix-cli: "_s + QtRussian("QCommandLineParser", "Unknown option '%1'.").arg(u"bogus"_s)},
      // A --lang after other options governs their messages as well.
      {{u"report"_s, u"skips"_s, kSample, u"--history"_s, u"0"_s, u"--lang"_s, u"eng"_s},
       {russianLocale},
       true,
       2,
       u"lotrix-cli report skips: --history 0 is outside 1..9999"_s},
      {{u"forecast"_s, kSample, u"--draw"_s, u"0"_s, u"--format"_s, u"json"_s, u"--lang"_s,
        u"rus"_s},
       {storedEnglish},
       false,
       2,
       u"lotrix-cli forecast: --draw 0 вне 1..401"_s},
      // The help: the locale's language; the window's stored one plays no part.
      {{u"validate"_s, u"--help"_s},
       {storedEnglish},
       false,
       0,
       u"Использование: lotrix-cli validate FILE [--format text|json] [--lang en|ru|de] [--quiet]"_s},
      {{u"validate"_s, u"--help"_s},
       {englishLocale},
       true,
       0,
       u"Usage: lotrix-cli validate FILE [--format text|json] [--lang en|ru|de] [--quiet]"_s},
      // A refused --lang is said in the language the run would have spoken.
      {{u"validate"_s, kSample, u"--lang"_s, u"xx"_s},
       {},
       false,
       2,
       u"lotrix-cli: значение --lang должно быть одним из en, ru, de, а не \"xx\""_s},
      {{u"validate"_s, kSample, u"--lang"_s, u"xx"_s},
       {englishLocale},
       true,
       2,
       u"lotrix-cli: --lang must be one of en, ru, de, not \"xx\""_s},
      {{u"--help"_s, u"--lang"_s, u"eng"_s},
       {russianLocale},
       true,
       0,
       u"Usage: lotrix-cli COMMAND [arguments]"_s},
      {{u"report"_s, u"--help"_s},
       {},
       false,
       0,
       u"Отчёты (lotrix-cli report NAME --help — параметры одного из них):"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.Arguments + c.Environment).join(u' ').toStdString());
    const TCliRun run = RunCli(c.Arguments, c.Environment);
    EXPECT_EQ(run.Code, c.Code) << run.Err.toStdString();
    const QString said = run.Out + run.Err;
    EXPECT_TRUE(said.split(u'\n').contains(c.Expected)) << said.toStdString();
    if (c.English) {
      EXPECT_FALSE(HasCyrillic(said)) << said.toStdString();
    }
  }
}

// The language of a run without --lang, from the environment (the tests' own pinned one
// replaced), and every name --lang takes.
TEST(CliLanguage, TheSystemsLanguageAndEveryNameOfOne) {
  const QStringList cleared = {u"LC_ALL="_s, u"LC_MESSAGES="_s, u"LANG="_s, u"LANGUAGE="_s};
  const QString english = u"Usage: "_s, russian = u"Использование: "_s, german = u"Aufruf: "_s;
  const struct {
    QStringList Environment, Arguments;
    QString Usage;  // how the help begins
  } cases[] = {
      {{}, {}, english},  // no locale at all
      {{u"LANG=C.UTF-8"_s}, {}, english},
      {{u"LANG=pt_BR.UTF-8"_s}, {}, english},
      {{u"LANG=ru_RU.UTF-8"_s}, {}, russian},
      {{u"LANG=de_AT.UTF-8"_s}, {}, german},
      {{u"LANG=en_US.UTF-8"_s, u"LC_MESSAGES=ru_RU.UTF-8"_s}, {}, russian},
      {{u"LANG=ru_RU.UTF-8"_s, u"LC_ALL=fr_FR.UTF-8"_s}, {}, english},  // LC_ALL comes first
      {{u"LANG=en_US.UTF-8"_s, u"LANGUAGE=uk:de:ru"_s}, {}, german},    // the first one spoken
      {{u"LANG=C"_s, u"LANGUAGE=ru"_s}, {}, english},                   // C ignores LANGUAGE
      {{u"LANG=ru_RU.UTF-8"_s}, {u"--lang"_s, u"en"_s}, english},
      {{u"LANG=ru_RU.UTF-8"_s}, {u"--lang=English"_s}, english},
      {{u"LANG=ru_RU.UTF-8"_s}, {u"--lang"_s, u"ENG"_s}, english},
      {{}, {u"--lang"_s, u"ru"_s}, russian},
      {{}, {u"--lang"_s, u"RUS"_s}, russian},
      {{}, {u"--lang"_s, u"Russian"_s}, russian},
      {{}, {u"--lang"_s, u"de"_s}, german},
      {{}, {u"--lang=Deutsch"_s}, german},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.Environment + c.Arguments).join(u' ').toStdString());
    const TCliRun run =
        RunCli(QStringList{u"validate"_s, u"--help"_s} + c.Arguments, cleared + c.Environment);
    EXPECT_EQ(run.Code, 0);
    EXPECT_TRUE(run.Out.startsWith(c.Usage)) << run.Out.toStdString();
  }
}

}  // namespace
