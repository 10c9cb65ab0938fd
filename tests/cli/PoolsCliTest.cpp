// Games of two pools on the command line: every report reads either pool, the second one
// exactly as a game of its own.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>

#include "CliRun.h"
#include "engine/reports/Reports.h"

using namespace Qt::StringLiterals;

namespace {

// 300 draws of 5 of 50 plus 2 of 12, and the same draws' second pool alone, as two files.
struct TTwoPools {
  // Both is the path of the file holding the main and second pools. Second is the path of the file
  // holding only the second pool's balls of the same draws.
  QString Both, Second;
};

TTwoPools WriteTwoPools(const QTemporaryDir& dir) {
  // A fixed seed of 32 makes both files the same on every run.
  QRandomGenerator random(32);
  QByteArray both, second;
  // take draws k distinct balls from 1 … n by redrawing repeats, keeps them in drawing order and
  // prefixes each with a space, e.g. " 4 11" for k = 2, n = 12.
  auto take = [&random](int k, int n) {
    QList<int> balls;
    while (balls.size() < k)
      if (const int ball = random.bounded(1, n + 1); !balls.contains(ball)) balls.append(ball);
    QByteArray text;
    for (const int ball : balls) text += ' ' + QByteArray::number(ball);
    return text;
  };
  for (int draw = 1; draw <= 300; ++draw) {
    // The stars are drawn once and written to both files, so the lone second-pool file matches the
    // second pool line for line.
    const QByteArray stars = take(2, 12);
    // A line reads like "1 7 23 40 2 16 + 4 11": the draw number, five main balls, " +" and the
    // two stars.
    both += QByteArray::number(draw) + take(5, 50) + " +" + stars + '\n';
    second += QByteArray::number(draw) + stars + '\n';
  }
  // The names carry the games: "5x50+2x12" declares two pools, and "2x12" a game of its own.
  return {WriteTestFile(dir, u"5x50+2x12 euromillions.txt"_s, both),
          WriteTestFile(dir, u"2x12 stars.txt"_s, second)};
}

}  // namespace

TEST(CliPools, EveryReportOnTheSecondPoolIsTheReportOfAGameOfItsOwn) {
  const QTemporaryDir dir;
  const TTwoPools files = WriteTwoPools(dir);
  for (const TReportDef& def : ReportDefs()) {
    // Reports that need no lottery are skipped, since there is no draws file for them to read.
    if (!def.NeedsLottery) continue;
    const QString name = QString::fromUtf16(def.Name);
    const QStringList options = {u"--seed"_s, u"7"_s, u"--lang"_s, u"eng"_s};
    // Only the report named "pool" gets --seed 7. Every other report gets options.mid(2), that is
    // just --lang eng.
    const bool seeded = name == u"pool"_s;
    const TCliRun pool = RunCli(QStringList{u"report"_s, name, files.Both, u"--pool"_s, u"2"_s} +
                                (seeded ? options : options.mid(2)));
    const TCliRun own =
        RunCli(QStringList{u"report"_s, name, files.Second} + (seeded ? options : options.mid(2)));
    EXPECT_EQ(pool.Code, 0) << name.toStdString() << pool.Err.toStdString();
    EXPECT_FALSE(pool.Out.trimmed().isEmpty()) << name.toStdString();
    // Stdout and stderr must be identical for the two runs, so even the report's header cannot
    // show which file or pool was read.
    EXPECT_EQ(pool.Out, own.Out) << name.toStdString();
    EXPECT_EQ(pool.Err, own.Err) << name.toStdString();
  }
  // The main pool is the default, and --pool 1 names it.
  const QStringList even = {u"report"_s, u"even"_s, files.Both};
  // Leaving --pool out gives the same output as --pool 1.
  EXPECT_EQ(RunCli(even).Out, RunCli(even + QStringList{u"--pool"_s, u"1"_s}).Out);
  // --pool 2 must give different output, which shows the option takes effect.
  EXPECT_NE(RunCli(even).Out, RunCli(even + QStringList{u"--pool"_s, u"2"_s}).Out);
}

TEST(CliPools, WhatAPoolCannotShowIsSaid) {
  const QTemporaryDir dir;
  // A Powerball-style name, 5x69+1x26, gives draws with a single second-pool ball each.
  const QString powerball =
      WriteTestFile(dir, u"5x69+1x26 pb.txt"_s, "1 18 30 40 48 52 + 9\n2 12 27 29 43 68 + 1\n");
  struct TCase {
    QStringList Arguments;
    int Code;
    QString Out, Err;
  };
  // %1 is the least number of balls a report needs. A second pool of one ball falls short of it,
  // e.g. 3 for triplets.
  const QString fewer =
      u"This report reads draws of at least %1 balls; these draws hold 1: it has nothing to "
      u"show.\n"_s;
  // Reports that have nothing to show on one ball still exit 0 with a sentence on stdout. A
  // one-pool game or an unknown pool value exits 2 with usage text on stderr.
  const TCase cases[] = {
      {{u"consecutive"_s, powerball, u"--pool"_s, u"2"_s}, 0, fewer.arg(2), {}},
      {{u"differences"_s, powerball, u"--pool"_s, u"2"_s}, 0, fewer.arg(2), {}},
      {{u"triplets"_s, powerball, u"--pool"_s, u"2"_s}, 0, fewer.arg(3), {}},
      {{u"skips"_s, powerball, u"--pool"_s, u"2"_s}, 0, fewer.arg(2), {}},  // a "Double" foton
      {{u"even"_s, Example(u"5x36 sample.txt"_s), u"--pool"_s, u"2"_s},
       2,
       {},
       u"lotrix-cli report even: --pool 2 reads the second pool, and this game has one pool (a "
       u"name such as \"5x69+1x26 powerball.txt\" gives two)\n"_s},
      {{u"even"_s, powerball, u"--pool"_s, u"3"_s},
       2,
       {},
       u"lotrix-cli: --pool must be one of 1, 2, not \"3\"\n"_s},
      // The user's tickets were --pool FILE once: the message says where they went.
      {{u"pool"_s, powerball, u"--pool"_s, u"tickets.txt"_s},
       2,
       {},
       u"lotrix-cli: --pool must be one of 1, 2, not \"tickets.txt\"\nlotrix-cli report pool: "
       u"your own tickets are read with --tickets FILE\n"_s},
  };
  // The loop puts "report" first and --lang eng last. Code, stdout and stderr are then compared
  // exactly.
  for (const TCase& c : cases) {
    const TCliRun run =
        RunCli(QStringList{u"report"_s} + c.Arguments + QStringList{u"--lang"_s, u"eng"_s});
    const std::string shown = c.Arguments.join(u' ').toStdString();
    EXPECT_EQ(run.Code, c.Code) << shown;
    EXPECT_EQ(run.Out, c.Out) << shown;
    EXPECT_EQ(run.Err, c.Err) << shown;
  }
}
