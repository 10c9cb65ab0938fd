// lotrix-cli backtest: its json and csv, and each draw's counters equal to `forecast --draw T`.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <bit>
#include <cmath>

#include "CliRun.h"
#include "engine/base/Settings.h"
#include "engine/forecast/ChainTries.h"

using namespace Qt::StringLiterals;

namespace {

QJsonObject Summary(const TCliRun& run) {
  return QJsonDocument::fromJson(run.Out.toUtf8()).object()[u"summary"_s].toObject();
}

}  // namespace

TEST(BacktestCli, EachDrawAsTheForecastOfThatDraw) {
  const QString sample = Example(u"5x36 sample.txt"_s);
  // A settings store of its own: the chains tried start at none.
  const QTemporaryDir config;
  const auto RunOwn = [&config](const QStringList& arguments) {
    return RunCli(arguments, {u"XDG_CONFIG_HOME="_s + config.path()});
  };
  const QStringList filters = {u"--even"_s,      u" 1 .. 3"_s, u"--sum"_s,   u" 60 .. 120"_s,
                               u"--any-range"_s, u"2"_s,       u"1 .. 12"_s, u"1 2"_s};
  const TCliRun run =
      RunOwn(QStringList{u"backtest"_s, sample, u"--from"_s, u"396"_s, u"--format"_s, u"json"_s} +
             filters);
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  const QJsonObject json = QJsonDocument::fromJson(run.Out.toUtf8()).object();
  const QJsonArray draws = json[u"draws"_s].toArray();
  ASSERT_EQ(draws.size(), 5);  // 396 .. 400
  int hits = 0;
  std::vector<double> chances;
  for (const QJsonValue& value : draws) {
    const QJsonObject draw = value.toObject();
    const int t = draw[u"draw"_s].toInt();
    const QJsonObject forecast =
        QJsonDocument::fromJson(RunOwn(QStringList{u"forecast"_s, sample, u"--draw"_s,
                                                   QString::number(t), u"--format"_s, u"json"_s} +
                                       filters)
                                    .Out.toUtf8())
            .object();
    const QJsonObject counters = forecast[u"counters"_s].toObject();
    EXPECT_EQ(draw[u"total"_s], counters[u"total"_s]) << t;
    EXPECT_EQ(draw[u"filtered"_s], counters[u"filtered"_s]) << t;
    QJsonArray filtersOfForecast;
    for (const QJsonValue& filter : counters[u"filters"_s].toArray())
      if (filter.toObject()[u"filter"_s].toInt() != 0) filtersOfForecast.append(filter);
    EXPECT_EQ(draw[u"filters"_s].toArray(), filtersOfForecast) << t;
    int survivors = 0;
    for (const QJsonValue& count : draw[u"matches"_s].toArray()) survivors += count.toInt();
    EXPECT_EQ(survivors, draw[u"filtered"_s].toInt());
    EXPECT_EQ(draw[u"hit"_s].toBool(), draw[u"rejected_by"_s].isNull());
    hits += draw[u"hit"_s].toBool();
    chances.push_back(draw[u"filtered"_s].toDouble() / draw[u"total"_s].toDouble());
  }
  const QJsonObject summary = json[u"summary"_s].toObject();
  EXPECT_EQ(summary[u"draws"_s].toInt(), 5);
  EXPECT_EQ(summary[u"hits"_s].toInt(), hits);
  EXPECT_EQ(summary[u"filters"_s].toArray().size(), 16);
  // Against chance: the hits of a random selection summed over the 2^5 outcomes of the draws.
  double expected = 0, atLeast = 0;
  for (const double chance : chances) expected += chance;
  for (unsigned outcome = 0; outcome < 32; ++outcome) {
    double chance = 1;
    for (size_t i = 0; i < 5; ++i) chance *= (outcome >> i & 1) ? chances[i] : 1 - chances[i];
    if (std::popcount(outcome) >= hits) atLeast += chance;
  }
  EXPECT_NEAR(summary[u"expected_hits"_s].toDouble(), expected, 1e-9);
  EXPECT_NEAR(summary[u"p_better"_s].toDouble(), atLeast, 1e-9);
  EXPECT_EQ(summary[u"tries"_s].toInt(), 1);
  EXPECT_EQ(summary[u"lift_ci95"_s].toArray().size(), 2);
  EXPECT_EQ(summary[u"matches_against_chance"_s].toArray().size(), 5);  // at least 1 .. 5
  const QJsonObject tried =
      QJsonDocument::fromJson(RunOwn(QStringList{u"backtest"_s, sample, u"--from"_s, u"396"_s,
                                                 u"--format"_s, u"json"_s, u"--tries"_s, u"4"_s} +
                                     filters)
                                  .Out.toUtf8())
          .object()[u"summary"_s]
          .toObject();
  const double smaller = std::min(atLeast, summary[u"p_worse"_s].toDouble());
  EXPECT_NEAR(tried[u"p_adjusted"_s].toDouble(), std::min(1.0, 2 * (1 - std::pow(1 - smaller, 4))),
              1e-9);
  EXPECT_TRUE(
      (QStringList{u"better"_s, u"worse"_s, u"chance"_s}.contains(tried[u"verdict"_s].toString())));

  const TCliRun csv = RunOwn(
      QStringList{u"backtest"_s, sample, u"--from"_s, u"399"_s, u"--format"_s, u"csv"_s} + filters);
  const QStringList lines = csv.Out.split(u'\n');
  ASSERT_EQ(lines.size(), 18);  // the header, two draws, an empty line, the summary's 13 rows
  EXPECT_EQ(lines[3], QString());
  EXPECT_EQ(lines[4], u"summary,value"_s);
  EXPECT_EQ(lines[5], u"draws,2"_s);
  EXPECT_TRUE(lines[16].startsWith(u"verdict,"_s));
  EXPECT_TRUE(lines[0].startsWith(u"draw,total,filtered,hit,rejected_by,matches_0,"_s));
  EXPECT_TRUE(lines[2].startsWith(u"400,376992,"_s));
  const TCliRun text =
      RunOwn({u"backtest"_s, sample, u"--from"_s, u"400"_s, u"--lang"_s, u"eng"_s});
  EXPECT_TRUE(text.Out.startsWith(u"Backtest of the forecast filters. Draws 400 - 400\n"_s));
  EXPECT_EQ(RunOwn({u"backtest"_s, Example(u"20x80 hungary keno.txt"_s)}).Code, 1);
  QTemporaryDir dir;
  const QString svg = dir.filePath(u"backtest.svg"_s);
  EXPECT_EQ(RunOwn(QStringList{u"backtest"_s, sample, u"--from"_s, u"396"_s, u"--format"_s,
                               u"svg"_s, u"--output"_s, svg} +
                   filters)
                .Code,
            0);
  QFile file(svg);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().count("fill=\"#ff0000\""), hits);
  EXPECT_EQ(RunOwn({u"backtest"_s, sample, u"--format"_s, u"svg"_s}).Code, 2);
}

TEST(BacktestCli, CountsTheChainsTriedOnAHistoryWithTheWindow) {
  // A history of its own path, so that no other test's chains count; the test process's
  // settings, which the window's count (ChainTries) reads as well.
  const QTemporaryDir dir;
  QFile sample(Example(u"5x36 sample.txt"_s));
  ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
  const QString history = WriteTestFile(dir, u"5x36 history.txt"_s, sample.readAll());
  const QStringList base = {u"backtest"_s, history,   u"--from"_s, u"400"_s,
                            u"--format"_s, u"json"_s, u"--even"_s};
  const struct {
    QStringList Options;
    int Tries, Stored;  // the tries the verdict allows for, and those the store holds after
  } cases[] = {
      {{u"1 .. 3"_s}, 1, 1},
      {{u" 1  ..  3 "_s}, 1, 1},  // the same chain, its blanks aside
      {{u"2 .. 3"_s}, 2, 2},
      {{u"2 .. 3"_s, u"--available"_s, u"1 2 3 4 5 6 7 8 9 10"_s}, 3, 3},
      {{u"1 .. 3"_s, u"--tries"_s, u"7"_s}, 7, 3},  // stands for the count; nothing new
      {{u"0 .. 3"_s, u"--tries"_s, u"2"_s}, 2, 4},  // a new chain is counted all the same
      {{u"1 .. 3"_s, u"--reset-tries"_s}, 1, 1},
  };
  for (const auto& test : cases) {
    const TCliRun run = RunCli(base + test.Options);
    ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
    EXPECT_EQ(Summary(run)[u"tries"_s].toInt(), test.Tries)
        << test.Options.join(u' ').toStdString();
    EXPECT_EQ(ChainTries(TSettings(), history), test.Stored);
  }
  const TCliRun text = RunCli({u"backtest"_s, history, u"--from"_s, u"400"_s, u"--even"_s,
                               u"1 .. 4"_s, u"--lang"_s, u"eng"_s});
  EXPECT_TRUE(text.Out.contains(u"\nChains tried:               2 (two-sided p after them: "_s))
      << text.Out.toStdString();
}

TEST(BacktestCli, AvailableBallsThatAreNoBallsOfTheGameAreRefused) {
  const QString sample = Example(u"5x36 sample.txt"_s);
  const struct {
    const char16_t *Command, *Available, *Reason;
  } cases[] = {
      {u"backtest", u"1 .. 30", u"\"..\": list the balls one by one (\"1 2 3\"), not as a range"},
      {u"backtest", u"1-30", u"\"1-30\": list the balls one by one (\"1 2 3\"), not as a range"},
      {u"forecast", u"1…30", u"\"1…30\": list the balls one by one (\"1 2 3\"), not as a range"},
      {u"backtest", u"1 2 3 4", u"4 balls listed, fewer than the 5 of a combination"},
      {u"backtest", u"1 2 2 3 3 4", u"4 balls listed, fewer than the 5 of a combination"},
      {u"backtest", u"abc", u"\"abc\" is not a ball number"},
      {u"forecast", u"1 2 3 4 5x", u"\"5x\" is not a ball number"},
      {u"backtest", u"1 2 3 4 5 37", u"37 is not a ball of this game (1 … 36)"},
      {u"backtest", u"0 1 2 3 4 5", u"0 is not a ball of this game (1 … 36)"},
      {u"backtest", u"1 2 3 4 99999999999", u"99999999999 is not a ball of this game (1 … 36)"},
  };
  const QTemporaryDir config;
  for (const auto& test : cases) {
    const QString command = QString::fromUtf16(test.Command);
    const TCliRun run = RunCli({command, sample, u"--available"_s,
                                QString::fromUtf16(test.Available), u"--lang"_s, u"eng"_s},
                               {u"XDG_CONFIG_HOME="_s + config.path()});
    EXPECT_EQ(run.Code, 2) << run.Err.toStdString();
    EXPECT_EQ(run.Err,
              u"lotrix-cli %1: --available: %2\n"_s.arg(command, QString::fromUtf16(test.Reason)));
    EXPECT_TRUE(run.Out.isEmpty());
  }
  // What reads as balls: one by one, blanks, commas or repeats between them; none is every ball.
  for (const QString& available : {u" 1, 2;3 4\t5 5 "_s, QString()}) {
    const TCliRun run = RunCli({u"backtest"_s, sample, u"--from"_s, u"400"_s, u"--available"_s,
                                available, u"--format"_s, u"json"_s},
                               {u"XDG_CONFIG_HOME="_s + config.path()});
    EXPECT_EQ(run.Code, 0) << run.Err.toStdString();
    const QJsonObject draw =
        QJsonDocument::fromJson(run.Out.toUtf8()).object()[u"draws"_s].toArray()[0].toObject();
    EXPECT_EQ(draw[u"total"_s].toInt(), available.isEmpty() ? 376992 : 1);
  }
}
