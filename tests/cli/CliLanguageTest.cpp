// One lotrix-cli run speaks one language: --lang when given (wherever it stands), else the one
// the window stored (Russian until one is chosen), never the system's locale; the engine's
// messages and reports, lotrix-cli's own texts and Qt's words alike.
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
      // Nothing stored: Russian, in the C locale too, the import's own verdict among it all.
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
      // The help: the stored language, whatever the locale.
      {{u"validate"_s, u"--help"_s},
       {},
       false,
       0,
       u"Использование: lotrix-cli validate FILE [--format text|json] [--lang eng|rus] [--quiet]"_s},
      {{u"validate"_s, u"--help"_s},
       {storedEnglish, russianLocale},
       true,
       0,
       u"Usage: lotrix-cli validate FILE [--format text|json] [--lang eng|rus] [--quiet]"_s},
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
    SCOPED_TRACE(c.Arguments.join(u' ').toStdString());
    const TCliRun run = RunCli(c.Arguments, c.Environment);
    EXPECT_EQ(run.Code, c.Code) << run.Err.toStdString();
    const QString said = run.Out + run.Err;
    EXPECT_TRUE(said.split(u'\n').contains(c.Expected)) << said.toStdString();
    if (c.English) {
      EXPECT_FALSE(HasCyrillic(said)) << said.toStdString();
    }
  }
}

}  // namespace
