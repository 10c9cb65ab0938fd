// Runs the real lotrix-cli binary: exit codes, exact messages, output formats.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "CliRun.h"
#include "engine/reports/Reports.h"

using namespace Qt::StringLiterals;

namespace {

QJsonObject ParseJson(const QString& text) {
  return QJsonDocument::fromJson(text.toUtf8()).object();
}

TEST(CliValidate, EveryBundledExampleIsValid) {
  const QStringList files = QDir(QString::fromUtf8(LOTRIX_EXAMPLES_DIR)).entryList({u"*.txt"_s});
  ASSERT_EQ(files.size(), 9);
  for (const QString& file : files) {
    const TCliRun run = RunCli({u"validate"_s, Example(file), u"--format"_s, u"json"_s});
    EXPECT_EQ(run.Code, 0) << file.toStdString() << run.Out.toStdString();
    const QJsonObject json = ParseJson(run.Out);
    EXPECT_TRUE(json[u"valid"_s].toBool()) << file.toStdString();
    EXPECT_TRUE(json[u"messages"_s].toArray().isEmpty());
  }
  const QJsonObject keno = ParseJson(
      RunCli({u"validate"_s, Example(u"20x80 hungary keno.txt"_s), u"--format"_s, u"json"_s}).Out);
  EXPECT_EQ(keno[u"balls"_s].toInt(), 20);
  EXPECT_EQ(keno[u"max"_s].toInt(), 80);
  EXPECT_EQ(keno[u"draws"_s].toInt(), 9461);
}

TEST(CliValidate, BrokenCopyReportsTheFirstFaultAndTheLoadFailure) {
  QTemporaryDir dir;
  QFile source(Example(u"6x45 korea lotto.txt"_s));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  QByteArray text = source.readAll();
  text.replace("\n3 11 16 19 21 27 31\n", "\n3 11 16 19 21 27 31 44\n");  // seven balls
  text.replace("\n5 ", "\n6 ");                                           // and a later fault
  const QString path = dir.filePath(u"6x45 broken.txt"_s);
  QFile broken(path);
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write(text);
  broken.close();

  const TCliRun eng =
      RunCli({u"validate"_s, path, u"--lang"_s, u"eng"_s, u"--format"_s, u"json"_s});
  EXPECT_EQ(eng.Code, 1);
  const QJsonObject json = ParseJson(eng.Out);
  EXPECT_FALSE(json[u"valid"_s].toBool());
  EXPECT_EQ(json[u"balls"_s].toInt(), 6);
  EXPECT_EQ(json[u"max"_s].toInt(), 45);
  EXPECT_EQ(json[u"draws"_s].toInt(), 0);
  EXPECT_EQ(json[u"messages"_s].toArray().toVariantList(),
            (QVariantList{u"Error at line 3: (Draw number 3), Numbers more than 6."_s,
                          u"Error in source data. The draw results not loaded.\r"
                          "Correct the error and click button Save."_s}));

  const TCliRun rus = RunCli({u"validate"_s, path, u"--lang"_s, u"rus"_s});
  EXPECT_EQ(rus.Code, 1);
  EXPECT_EQ(rus.Out,
            u"Ошибка в строке 3: (Тираж номер 3), Шаров больше, чем 6.\n"
            "Ошибка в исходных данных. Результаты тиражей не загружены.\n"
            "Исправьте ошибку и нажмите кнопку Сохранить.\n"_s);
}

TEST(CliValidate, BadFileNameAndMissingFile) {
  QTemporaryDir dir;
  const QString named = dir.filePath(u"lotto45.txt"_s);
  QFile file(named);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // Not there: said so whatever the name.
  const TCliRun gone = RunCli({u"validate"_s, dir.filePath(u"draws.txt"_s), u"--lang"_s, u"eng"_s});
  EXPECT_EQ(gone.Code, 1);
  EXPECT_TRUE(gone.Out.startsWith(u"The draw results file is not found"_s));
  const TCliRun badName = RunCli({u"validate"_s, named, u"--lang"_s, u"eng"_s});
  EXPECT_EQ(badName.Code, 1);
  EXPECT_EQ(badName.Out,
            u"File name error.\nRename source data file as described in the Help "
            "\"Lotrix. Manual.pdf\".\nThe name \"lotto45\" holds fewer than two "
            "numbers: the first is the balls per draw, the second the highest ball "
            "(\"6x49 lotto.txt\").\n"_s);

  const TCliRun missing = RunCli(
      {u"validate"_s, u"/nonexistent/5x36.txt"_s, u"--lang"_s, u"eng"_s, u"--format"_s, u"json"_s});
  EXPECT_EQ(missing.Code, 1);
  const QJsonArray messages = ParseJson(missing.Out)[u"messages"_s].toArray();
  ASSERT_EQ(messages.size(), 2);
  EXPECT_EQ(messages[0].toString(),
            u"The draw results file is not found \"/nonexistent/5x36.txt\"\rEnter the draw results "
            "to the table \"In draw order\" and click button Save."_s);
}

TEST(CliUsage, BadUsageExitsWithTwo) {
  EXPECT_EQ(RunCli({}).Code, 2);
  EXPECT_EQ(RunCli({u"frobnicate"_s}).Code, 2);
  EXPECT_EQ(RunCli({u"validate"_s}).Code, 2);
  EXPECT_EQ(RunCli({u"validate"_s, u"a.txt"_s, u"--lang"_s, u"fra"_s}).Code, 2);
  EXPECT_EQ(RunCli({u"validate"_s, u"a.txt"_s, u"--bogus"_s}).Code, 2);
  EXPECT_EQ(RunCli({u"report"_s, u"nosuch"_s}).Code, 2);
  EXPECT_EQ(RunCli({u"report"_s, u"range"_s}).Code, 2);
  EXPECT_EQ(
      RunCli({u"report"_s, u"range"_s, u"--series-text"_s, u"1"_s, u"--format"_s, u"pdf"_s}).Code,
      2);

  const TCliRun help = RunCli({u"--help"_s});
  EXPECT_EQ(help.Code, 0);
  EXPECT_TRUE(help.Out.contains(u"validate"_s) && help.Out.contains(u"report"_s));
  const TCliRun reportHelp = RunCli({u"report"_s, u"range"_s, u"--help"_s});
  EXPECT_EQ(reportHelp.Code, 0);
  EXPECT_TRUE(reportHelp.Out.contains(u"\"background\""_s));
}

TEST(CliDraws, WrittenFormInDrawOrderAndSorted) {
  const TCliRun run = RunCli({u"draws"_s, Example(u"5x36 sample.txt"_s)});
  EXPECT_EQ(run.Code, 0);
  const QStringList lines = run.Out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 400);
  EXPECT_EQ(lines[0], u"    1     19  24  27  35  18"_s);
  const TCliRun sorted = RunCli({u"draws"_s, Example(u"5x36 sample.txt"_s), u"--sorted"_s});
  EXPECT_EQ(sorted.Out.split(u'\n')[0], u"    1     18  19  24  27  35"_s);
}

TEST(CliDraws, JsonAndTheSavesVerdict) {
  const QJsonArray draws =
      ParseJson(RunCli({u"draws"_s, Example(u"5x36 sample.txt"_s), u"--format"_s, u"json"_s})
                    .Out)[u"draws"_s]
          .toArray();
  ASSERT_EQ(draws.size(), 400);
  EXPECT_EQ(draws[0].toObject(),
            (QJsonObject{{u"draw"_s, 1}, {u"balls"_s, QJsonArray{19, 24, 27, 35, 18}}}));
  EXPECT_EQ(draws[399].toObject()[u"draw"_s].toInt(), 400);
  const QJsonArray sorted = ParseJson(RunCli({u"draws"_s, Example(u"5x36 sample.txt"_s),
                                              u"--sorted"_s, u"--format"_s, u"json"_s})
                                          .Out)[u"draws"_s]
                                .toArray();
  EXPECT_EQ(sorted[0].toObject()[u"balls"_s].toArray(), (QJsonArray{18, 19, 24, 27, 35}));

  // --save: the verdict in json, or on stderr, where --quiet leaves out the notice of success.
  QTemporaryDir dir;
  const QStringList save = {u"draws"_s,  Example(u"5x36 sample.txt"_s),
                            u"--save"_s, dir.filePath(u"5x36 copy.txt"_s),
                            u"--lang"_s, u"eng"_s};
  const TCliRun json = RunCli(save + QStringList{u"--format"_s, u"json"_s});
  EXPECT_EQ(json.Code, 0);
  EXPECT_EQ(ParseJson(json.Out),
            (QJsonObject{{u"written"_s, true},
                         {u"messages"_s, QJsonArray{u"The draw results were saved."_s}}}));
  const TCliRun said = RunCli(save);
  EXPECT_EQ(said.Err, u"The draw results were saved.\n"_s);
  const TCliRun quiet = RunCli(save + QStringList{u"--quiet"_s});
  EXPECT_EQ(quiet.Code, 0);
  EXPECT_EQ(quiet.Err, QString());
  EXPECT_TRUE(QFile::exists(dir.filePath(u"5x36 copy.txt"_s)));
}

TEST(CliDraws, FindListsTheDrawsHoldingEveryBall) {
  QTemporaryDir dir;
  const QString one = WriteTestFile(dir, u"5x36 find.txt"_s,
                                    "1 3 14 22 30 31\n2 1 2 3 4 5\n3 22 5 14 3 9\n4 3 14 6 7 8\n");
  const QString two = WriteTestFile(dir, u"5x36+1x10 find.txt"_s,
                                    "1 3 14 22 30 31 + 9\n2 3 14 22 5 6 + 4\n3 1 2 3 4 5 + 9\n");
  struct TCase {
    QString File, Balls;
    int Code;
    QString Out, Err;
  };
  const TCase cases[] = {
      {one, u"22 3 14"_s, 0, u"    1      3  14  22  30  31\n    3     22   5  14   3   9\n"_s, {}},
      {one, u"1 .. 3"_s, 0, u"    2      1   2   3   4   5\n"_s, {}},
      {two, u"3 14 + 9"_s, 0, u"    1      3  14  22  30  31   +   9\n"_s, {}},
      {two,
       u"+ 9"_s,
       0,
       u"    1      3  14  22  30  31   +   9\n    3      1   2   3   4   5   +   9\n"_s,
       {}},
      {one, u"3 14 36"_s, 0, {}, u"No draw holds 3 14 36.\n"_s},
      {one,
       u"3 37"_s,
       2,
       {},
       u"lotrix-cli draws: --find: \"37\" is no ball: give whole numbers 1 … 36, ranges as \"1 .. "
       u"4\".\n"_s},
      {one,
       u"-3"_s,
       2,
       {},
       u"lotrix-cli draws: --find: \"-3\" is no ball: give whole numbers 1 … 36, ranges as \"1 .. "
       u"4\".\n"_s},
      {one,
       u"3 14 + 9"_s,
       2,
       {},
       u"lotrix-cli draws: --find: \"+\" parts the second pool's balls, and 5 of 36 has none.\n"_s},
      {one, u"1 2 3 4 5 6"_s, 2, {}, u"lotrix-cli draws: --find: 6 balls: a draw holds 5.\n"_s},
      {one,
       u" "_s,
       2,
       {},
       u"lotrix-cli draws: --find: Give the balls to find, e.g. \"3 14 22\".\n"_s},
  };
  for (const TCase& c : cases) {
    const TCliRun run = RunCli({u"draws"_s, c.File, u"--find"_s, c.Balls, u"--lang"_s, u"eng"_s});
    EXPECT_EQ(run.Code, c.Code) << c.Balls.toStdString();
    EXPECT_EQ(run.Out, c.Out) << c.Balls.toStdString();
    EXPECT_EQ(run.Err, c.Err) << c.Balls.toStdString();
  }
  // json as draws prints it, sorted on demand.
  const QJsonArray found = ParseJson(RunCli({u"draws"_s, two, u"--find"_s, u"14 3"_s, u"--sorted"_s,
                                             u"--format"_s, u"json"_s})
                                         .Out)[u"draws"_s]
                               .toArray();
  EXPECT_EQ(found, (QJsonArray{QJsonObject{{u"draw"_s, 1},
                                           {u"balls"_s, QJsonArray{3, 14, 22, 30, 31}},
                                           {u"second"_s, QJsonArray{9}}},
                               QJsonObject{{u"draw"_s, 2},
                                           {u"balls"_s, QJsonArray{3, 5, 6, 14, 22}},
                                           {u"second"_s, QJsonArray{4}}}}));
}

TEST(CliUsage, ValuesOutOfRangeAndMisreadFieldsAreRefusedAlike) {
  const QString sample = Example(u"5x36 sample.txt"_s);
  const QString noNumber = u" is no number: write numbers and ranges such as \"2 5 .. 9\".\n"_s;
  struct TCase {
    QStringList Arguments;
    QString Err;
  };
  const TCase cases[] = {
      {{u"report"_s, u"odds"_s, u"6x49"_s, u"--spots"_s, u"-1"_s},
       u"lotrix-cli report odds: --spots -1 is outside 0..6\n"_s},
      {{u"report"_s, u"odds"_s, u"6x49"_s, u"--spots"_s, u"21"_s},
       u"lotrix-cli report odds: --spots 21 is outside 0..6\n"_s},
      {{u"report"_s, u"odds"_s, u"6x49"_s, u"--spots"_s, u"7"_s},
       u"lotrix-cli report odds: --spots 7 is outside 0..6\n"_s},
      {{u"report"_s, u"skips"_s, sample, u"--history"_s, u"0"_s},
       u"lotrix-cli report skips: --history 0 is outside 1..9999\n"_s},
      {{u"backtest"_s, sample, u"--tries"_s, u"0"_s},
       u"lotrix-cli backtest: --tries 0 is outside 1..1000000\n"_s},
      {{u"forecast"_s, sample, u"--draw"_s, u"402"_s},
       u"lotrix-cli forecast: --draw 402 is outside 1..401\n"_s},
      {{u"forecast"_s, sample, u"--even"_s, u" -3 .. 4"_s},
       u"lotrix-cli forecast: --even: \"-3\": the numbers here are 0 or more.\n"_s},
      {{u"forecast"_s, sample, u"--sum"_s, u"banana"_s},
       u"lotrix-cli forecast: --sum: \"banana\""_s + noNumber},
      {{u"backtest"_s, sample, u"--sum"_s, u" 1 .. 99999999999999999999"_s},
       u"lotrix-cli backtest: --sum: 99999999999999999999 is too large a number (at most "
       u"2147483647).\n"_s},
      {{u"forecast"_s, sample, u"--first-last"_s, u" / "_s},
       u"lotrix-cli forecast: --first-last: it holds no number: write numbers and ranges such as "
       u"\"2 5 .. 9\".\n"_s},
      {{u"forecast"_s, sample, u"--any-range"_s, u"2"_s, u"1 .. 9"_s, u"one"_s},
       u"lotrix-cli forecast: --any-range 2 WINTEXT: \"one\""_s + noNumber},
  };
  for (const TCase& c : cases) {
    const TCliRun run = RunCli(c.Arguments + QStringList{u"--lang"_s, u"eng"_s, u"--quiet"_s});
    EXPECT_EQ(run.Code, 2) << c.Arguments.join(u' ').toStdString();
    EXPECT_EQ(run.Err, c.Err) << c.Arguments.join(u' ').toStdString();
    EXPECT_EQ(run.Out, QString()) << c.Arguments.join(u' ').toStdString();
  }
}

TEST(CliReport, EveryReportOfTheEngineIsACommandWithItsSummary) {
  const TCliRun help = RunCli({u"report"_s, u"--help"_s});
  EXPECT_EQ(help.Code, 0);
  const QStringList lines = help.Lines();
  for (const TReportDef& def : ReportDefs()) {
    const QString name = QString::fromUtf16(def.Name);
    // A name too long for the column has its summary on the next line.
    const QString summary = QString::fromUtf16(def.Summary);
    const bool fits = name.size() < 14;
    const qsizetype at = lines.indexOf(fits ? QString(u"  "_s + name.leftJustified(14) + summary)
                                            : QString(u"  "_s + name));
    ASSERT_GE(at, 0) << name.toStdString();
    if (!fits) {
      EXPECT_EQ(lines[at + 1], QString(16, u' ') + summary);
    }
    const TCliRun own = RunCli({u"report"_s, name, u"--help"_s});
    EXPECT_EQ(own.Code, 0) << name.toStdString();
    EXPECT_TRUE(own.Out.contains(QString::fromUtf16(def.Summary)));
    EXPECT_EQ(own.Out.contains(u"lotrix-cli report "_s + name + u" FILE"_s), def.NeedsLottery)
        << name.toStdString();
    if (!def.NeedsLottery) continue;
    // With its defaults on a real history: a report, quietly (the engine's report of the
    // command's parameters is the command's own).
    const TCliRun run = RunCli({u"report"_s, name, Example(u"5x36 sample.txt"_s)});
    EXPECT_EQ(run.Code, 0) << name.toStdString();
    EXPECT_FALSE(run.Out.trimmed().isEmpty()) << name.toStdString();
    EXPECT_EQ(run.Err, QString()) << name.toStdString();
  }
}

// Every command, each report and each wheel subcommand with what it needs to run cleanly
// (exit 0) besides the option tried; names without a folder land in the run's own folder.
QList<QPair<QStringList, QStringList>> EveryCommand(const QTemporaryDir& dir) {
  const QString sample = Example(u"5x36 sample.txt"_s);
  const QString wheel = WriteTestFile(dir, u"w.txt"_s, "1 2 3\n1 2 4\n1 3 4\n2 3 4\n");
  const QString results = QString::fromUtf8(LOTRIX_TEST_DATA_DIR) + u"/import/operator-6x49.csv"_s;
  QList<QPair<QStringList, QStringList>> commands = {
      {{u"validate"_s}, {sample}},
      {{u"draws"_s}, {sample}},
      {{u"forecast"_s}, {sample}},
      {{u"export"_s}, {u"--rows"_s, sample, u"--to"_s, u"rows.txt"_s}},
      {{u"backtest"_s}, {sample, u"--from"_s, u"399"_s}},
      {{u"import"_s}, {results, u"--output"_s, u"6x49 imported.txt"_s}},
      {{u"wheel"_s, u"generate"_s},
       {u"--numbers"_s, u"1 .. 6"_s, u"--ticket"_s, u"3"_s, u"--guarantee"_s, u"2"_s,
        u"--seconds"_s, u"1"_s}},
      {{u"wheel"_s, u"verify"_s}, {wheel}},
      {{u"wheel"_s, u"history"_s}, {sample, u"--wheel"_s, wheel}}};
  for (const TReportDef& def : ReportDefs()) {
    const QString name = QString::fromUtf16(def.Name);
    QStringList needs = def.NeedsLottery ? QStringList{sample}
                        : def.NeedsGame  ? QStringList{u"5x69+1x26"_s}
                                         : QStringList();
    if (name == u"range" || name == u"deviation") needs << u"--series-text"_s << u"3 1 2"_s;
    commands.append({{u"report"_s, name}, needs});
  }
  return commands;
}

// The value an option is tried with: the first of the words its value lists ("text|json"),
// else 1 (but three values for --any-range, and a table of intervals is json).
QStringList ValueOf(const QString& option, const QString& valueName) {
  if (option == u"any-range") return {u"1"_s, u"1 2"_s, u"1"_s};
  if (valueName.isEmpty()) return {};
  if (option == u"intervals") return {u"[\"1 .. 9\"]"_s};
  // The forecast's wheel of its survivors takes its whole budget (60 s by default): a second.
  if (option == u"wheel" && valueName == u"T") return {u"1"_s, u"--seconds"_s, u"1"_s};
  if (valueName.front().isLower()) return {valueName.section(u'|', 0, 0)};
  return {u"1"_s};
}

// Every command and report: the options its usage line names are those its --help lists, the
// common --format, --lang and --quiet among them, and each one is accepted with its value: the
// run ends with a documented status (0; 1 or 2 with the reason said, where the value 1 is no
// file or no usable value), never with "Unknown option" or a crash, in a working folder of its own
// (a value 1 for --output writes "./1" there). The runs speak English, so that the parser's words
// are known.
TEST(CliUsage, EveryOptionInTheHelpIsAcceptedAndInTheUsage) {
  const QTemporaryDir dir;
  const QRegularExpression listed(u"^  (?:-h, )?--([a-z0-9-]+)(?: <([^>]+)>)?"_s);
  const QRegularExpression named(u"--([a-z0-9-]+)"_s);
  for (auto [command, needs] : EveryCommand(dir)) {
    needs << u"--lang"_s << u"eng"_s;
    const std::string shown = command.join(u' ').toStdString();
    const TCliRun help = RunCli(command + QStringList{u"--help"_s});
    ASSERT_EQ(help.Code, 0) << shown;
    const QStringList lines = help.Lines();
    QSet<QString> inUsage, inHelp;
    for (const auto& match : named.globalMatch(lines.first())) inUsage.insert(match.captured(1));
    const TCliRun clean = RunCli(command + needs);
    EXPECT_EQ(clean.Code, 0) << shown << clean.Err.toStdString();
    for (const QString& line : lines.mid(1)) {
      const QRegularExpressionMatch match = listed.match(line);
      if (!match.hasMatch() || match.captured(1) == u"help") continue;
      const QString option = match.captured(1);
      inHelp.insert(option);
      const TCliRun run = RunCli(command + needs + QStringList{u"--"_s + option} +
                                 ValueOf(option, match.captured(2)));
      const std::string tried = shown + " --" + option.toStdString();
      EXPECT_TRUE(run.Code >= 0 && run.Code <= 2) << tried << ": " << run.Code;
      EXPECT_TRUE(run.Code == 0 || !run.Err.isEmpty() || !run.Out.isEmpty())
          << tried;  // import: stdout
      EXPECT_FALSE(run.Err.contains(u"Unknown option"_s)) << tried << run.Err.toStdString();
    }
    EXPECT_EQ(inUsage, inHelp) << shown;
    for (const QString& common : {u"format"_s, u"lang"_s, u"quiet"_s})
      EXPECT_TRUE(inHelp.contains(common)) << shown << " --" << common.toStdString();
  }
}

TEST(CliReport, RangeInEveryFormat) {
  const QStringList base = {u"report"_s, u"range"_s, u"--series-text"_s, u"2 1 2 2"_s,
                            u"--markov"_s};
  const TCliRun text = RunCli(base);
  EXPECT_EQ(text.Code, 0);
  EXPECT_TRUE(text.Out.startsWith(u"Статистика Ряда. (The Range statistic).\n\n"_s));
  EXPECT_TRUE(text.Out.contains(u"\n    2            |    1 |    1 |\n"_s));

  const TCliRun json = RunCli(base + QStringList{u"--format"_s, u"json"_s});
  const QJsonArray lines = ParseJson(json.Out)[u"lines"_s].toArray();
  bool shaded = false;
  for (const auto& line : lines) {
    const QJsonObject object = line.toObject();
    if (object[u"text"_s].toString() != u"    2            |    1 |    1 |"_s) continue;
    const QJsonObject span = object[u"spans"_s].toArray().at(0).toObject();
    EXPECT_EQ(span[u"col"_s].toInt(), 0);
    EXPECT_EQ(span[u"len"_s].toInt(), 32);
    EXPECT_TRUE(span[u"color"_s].isNull());
    EXPECT_EQ(span[u"background"_s].toString(), u"#e6e6e6"_s);
    EXPECT_TRUE(span[u"bold"_s].isNull());
    shaded = true;
  }
  EXPECT_TRUE(shaded);

  EXPECT_TRUE(RunCli(base + QStringList{u"--format"_s, u"html"_s})
                  .Out.contains(u"background-color:#e6e6e6"_s));
  EXPECT_TRUE(RunCli(base + QStringList{u"--format"_s, u"ansi"_s})
                  .Out.contains(u"\x1b[48;2;230;230;230m"_s));
}

// The json of a report compared with chance: its lines as the text has them, then "chance" with
// the exact law (6 of 49: C(24, k)·C(25, 6 − k) of C(49, 6) sets hold k even balls) and the
// p-values; a report of several comparisons gives them by section.
TEST(CliReport, JsonCarriesTheComparisonWithChance) {
  const QString canada = Example(u"6x49 canada lotto.txt"_s);
  const QStringList even = {u"report"_s, u"even"_s, canada, u"--history"_s, u"1000"_s};
  const TCliRun text = RunCli(even);
  const QJsonObject json = ParseJson(RunCli(even + QStringList{u"--format"_s, u"json"_s}).Out);
  const QJsonArray lines = json[u"lines"_s].toArray();
  QStringList texts;
  for (const auto& line : lines) texts.append(line.toObject()[u"text"_s].toString());
  EXPECT_EQ(texts.join(u'\n') + u'\n', text.Out);
  EXPECT_TRUE(texts.contains(u"Против случая (Against chance)"_s));
  const QJsonObject chance = json[u"chance"_s].toObject();
  EXPECT_EQ(chance[u"n"_s].toInt(), 1000);
  EXPECT_NEAR(chance[u"expected"_s].toObject()[u"3"_s].toDouble(), 2024.0 * 2300 / 13983816, 1e-15);
  const double fit = chance[u"fit_p"_s].toDouble(), markov = chance[u"markov_p"_s].toDouble();
  EXPECT_TRUE(fit > 0 && fit <= 1 && markov > 0 && markov <= 1);

  const QJsonObject firstLast =
      ParseJson(
          RunCli({u"report"_s, u"first-last"_s, canada, u"--format"_s, u"json"_s}).Out)[u"chance"_s]
          .toObject();
  const QJsonArray sections = firstLast[u"sections"_s].toArray();
  ASSERT_EQ(sections.size(), 2);
  EXPECT_EQ(sections[1].toObject()[u"name"_s].toString(), u"Последний Шар (Last Ball)"_s);
  // The largest of 6 of 49 is 49 with chance 6/49.
  EXPECT_NEAR(sections[1].toObject()[u"expected"_s].toObject()[u"49"_s].toDouble(), 6.0 / 49,
              1e-15);
  EXPECT_TRUE(sections[0].toObject()[u"fit_p_holm"_s].isDouble());
}

}  // namespace
