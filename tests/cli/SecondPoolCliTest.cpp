// The second pool's balls on the command line: forecast and wheel generate play them with
// their tickets (--second, --second-play), say how many tickets that makes and write them with
// both pools; balls refused, and a game of one pool, are said in either language.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "CliRun.h"

using namespace Qt::StringLiterals;

namespace {

// A game of 5 of 12 plus 1 of 4, a few draws.
QString TwoPools(const QTemporaryDir& dir) {
  // The game is 5 of 12 plus 1 of 4. Each of the four draws ends with "+" and its second-pool
  // ball.
  return WriteTestFile(dir, u"5x12+1x4 small.txt"_s,
                       "1 1 2 3 4 5 + 1\n2 3 5 7 9 11 + 4\n3 2 4 6 8 10 + 2\n4 1 3 6 9 12 + 3\n");
}

// Read decodes the file as UTF-8 and gives an empty string when the file cannot be opened.
QString Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(SecondPoolCli, TheForecastPlaysTheBallsEveryOrInTurn) {
  const QTemporaryDir dir;
  const QString draws = TwoPools(dir);
  // Each run's --export writes over this same path, so each Read sees only the tickets of the
  // latest run.
  const QString out = dir.filePath(u"tickets.txt"_s);
  // Available 1 .. 6: C(6, 5) = 6 combinations, all shown.
  const QStringList base = {u"forecast"_s, draws, u"--available"_s, u"1 2 3 4 5 6"_s, u"--quiet"_s,
                            u"--export"_s, out};
  // With --second "2 4" and the default play, each of the 6 combinations is played with each of
  // the 2 balls: 6 × 2 = 12 tickets.
  TCliRun run = RunCli(base + QStringList{u"--second"_s, u"2 4"_s, u"--lang"_s, u"eng"_s});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  // The third output line states the count of tickets played, and the fourth line is blank.
  EXPECT_EQ(run.Lines().mid(2, 2),
            (QStringList{u"Tickets played: 12, each main-pool combination with each of the 2 "
                         u"second-pool balls (2 4)."_s,
                         QString()}));
  // The export separates tickets with CRLF. A last CRLF after the 12 tickets leaves an empty 13th
  // piece.
  QStringList written = Read(out).split(u"\r\n"_s);
  ASSERT_EQ(written.size(), 13);
  // The first combination comes with 2 and then 4, so the second-pool ball changes fastest.
  EXPECT_EQ(written.mid(0, 2), (QStringList{u"1 2 3 4 5 + 2 "_s, u"1 2 3 4 5 + 4 "_s}));
  // In cycle play each combination takes the next ball in turn, so 6 combinations make 6 tickets.
  // The same count line is checked in Russian.
  run = RunCli(base + QStringList{u"--second"_s, u"2 4"_s, u"--second-play"_s, u"cycle"_s,
                                  u"--lang"_s, u"rus"_s});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  EXPECT_EQ(run.Lines()[2],
            u"Билетов в игре: 6, комбинации основного барабана берут по очереди "
            u"шары второго барабана (2 4; их 2)."_s);
  written = Read(out).split(u"\r\n"_s);
  ASSERT_EQ(written.size(), 7);
  // The balls alternate 2, 4, 2 down the first three combinations.
  EXPECT_EQ(written.mid(0, 3),
            (QStringList{u"1 2 3 4 5 + 2 "_s, u"1 2 3 4 6 + 4 "_s, u"1 2 3 5 6 + 2 "_s}));
  // Without --second the pane and the export are those of one pool.
  run = RunCli(base + QStringList{u"--lang"_s, u"eng"_s});
  ASSERT_EQ(run.Code, 0);
  EXPECT_FALSE(run.Out.contains(u"Tickets played"_s));
  // Without --second an exported line has no "+" part, e.g. "1 2 3 4 5 ".
  EXPECT_TRUE(Read(out).startsWith(u"1 2 3 4 5 \r\n"_s));
}

// Every bad case must exit 2, start stderr with its message and print nothing on stdout.
TEST(SecondPoolCli, BadBallsAndAGameOfOnePoolAreRefused) {
  const QTemporaryDir dir;
  const QString draws = TwoPools(dir);
  // The name lacks a "+", so this is a game of one pool.
  const QString onePool = WriteTestFile(dir, u"5x12 small.txt"_s, "1 1 2 3 4 5\n");
  struct TBad {
    QStringList Arguments;
    QString Error;
  };
  // The cases are a ball outside 1 … 4, an unknown play mode and --second on a one-pool game. For
  // wheel generate they are --second without --game, and one ball given where each ticket plays 2
  // of 5x12+2x4's second pool.
  const TBad cases[] = {
      {{u"forecast"_s, draws, u"--second"_s, u"5"_s, u"--lang"_s, u"eng"_s},
       u"lotrix-cli forecast: --second: The second-pool balls hold \"5\": give whole numbers 1 "
       u"… 4 parted by blanks or commas, and ranges as \"1 .. 10\".\n"_s},
      {{u"forecast"_s, draws, u"--second"_s, u"1"_s, u"--second-play"_s, u"both"_s, u"--lang"_s,
        u"eng"_s},
       u"lotrix-cli: --second-play must be one of every, cycle, not \"both\""_s},
      {{u"forecast"_s, onePool, u"--second"_s, u"1"_s, u"--lang"_s, u"rus"_s},
       u"lotrix-cli forecast: --second: У этой игры нет второго барабана: шары второго барабана с "
       u"ней "
       u"не играются (он есть у файла тиражей с именем вида \"5x69+1x26 powerball.txt\").\n"_s},
      {{u"wheel"_s, u"generate"_s, u"--numbers"_s, u"1 .. 6"_s, u"--ticket"_s, u"3"_s,
        u"--guarantee"_s, u"2"_s, u"--second"_s, u"1"_s, u"--lang"_s, u"eng"_s},
       u"lotrix-cli wheel generate: --second needs --game naming a game of two pools, e.g. "
       u"\"5x69+1x26\"\n"_s},
      {{u"wheel"_s, u"generate"_s, u"--numbers"_s, u"1 .. 6"_s, u"--ticket"_s, u"3"_s,
        u"--guarantee"_s, u"2"_s, u"--game"_s, u"5x12+2x4"_s, u"--second"_s, u"3"_s, u"--lang"_s,
        u"rus"_s},
       u"lotrix-cli wheel generate: --second: Шаров второго барабана должно быть не меньше 2: "
       u"билет "
       u"играет 2 из них.\n"_s},
  };
  for (const TBad& c : cases) {
    const TCliRun run = RunCli(c.Arguments);
    EXPECT_EQ(run.Code, 2) << c.Arguments.join(u' ').toStdString();
    // startsWith leaves room for any text after the message.
    EXPECT_TRUE(run.Err.startsWith(c.Error)) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.isEmpty());
  }
}

TEST(SecondPoolCli, TheWheelsTicketsCarryTheSecondPool) {
  // The library's wheel of 6 numbers, tickets of 3, "2 if 2" (6 tickets), each with 1 and 3.
  const QStringList base = {
      u"wheel"_s,       u"generate"_s, u"--numbers"_s, u"1 .. 6"_s, u"--ticket"_s, u"3"_s,
      u"--guarantee"_s, u"2"_s,        u"--seconds"_s, u"2"_s,      u"--game"_s,   u"5x12+1x4"_s,
      u"--second"_s,    u"1 3"_s,      u"--lang"_s,    u"eng"_s,    u"--quiet"_s};
  // CSV puts each ticket on one row, with its second-pool ball as the last field.
  TCliRun run = RunCli(base + QStringList{u"--format"_s, u"csv"_s});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  QStringList rows = run.Out.trimmed().split(u'\n');
  // In every play each wheel ticket appears once with 1 and once with 3, so the row count must be
  // even.
  ASSERT_EQ(rows.size() % 2, 0);
  for (qsizetype r = 0; r < rows.size(); ++r)
    EXPECT_TRUE(rows[r].endsWith(r % 2 == 0 ? u",1"_s : u",3"_s)) << rows[r].toStdString();
  // In cycle play with the default text format, the output has to show balls 1 and 3 after a "+".
  run = RunCli(base + QStringList{u"--second-play"_s, u"cycle"_s});
  ASSERT_EQ(run.Code, 0) << run.Err.toStdString();
  EXPECT_TRUE(run.Out.contains(u"       1     "_s));
  EXPECT_TRUE(run.Out.contains(u"   +  1\n"_s));
  EXPECT_TRUE(run.Out.contains(u"   +  3\n"_s));
  // The prize table of both pools: j = 2 .. 5 (the game's K), c = 1 and 0.
  const QStringList lines = run.Lines();
  // This finds the heading of the combined prize table, wherever the table falls in the output.
  const auto head = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
    return line.startsWith(u"Prize table of both pools"_s);
  });
  ASSERT_NE(head, lines.end());
  // Columns c = 1 and 0 are the second-pool matches possible for a game with one second-pool ball.
  EXPECT_EQ(*(head + 1), u"   j \\ c                 1                 0"_s);
  // The first row is j = 2, the lowest main-pool match the table lists.
  EXPECT_TRUE((head + 2)->startsWith(u"   2    "_s));
}

}  // namespace
