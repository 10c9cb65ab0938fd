// lotrix-cli report calculator / martingale / pool (of two pools, of keno spots) / past-matches.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <utility>

#include "CliRun.h"

using namespace Qt::StringLiterals;

namespace {

QJsonObject Json(const TCliRun& run) { return QJsonDocument::fromJson(run.Out.toUtf8()).object(); }

}  // namespace

TEST(ToolsCli, TheCalculatorsLabelWithinItsSpinEditsBounds) {
  const TCliRun run = RunCli({u"report"_s, u"calculator"_s, u"--calc-balls"_s, u"4"_s});
  EXPECT_EQ(run.Out, u"Number of Combinations = 2,432\n"_s);  // LC_ALL=C groups by ","
  const TCliRun json =
      RunCli({u"report"_s, u"calculator"_s, u"--calc-draw"_s, u"6"_s, u"--calc-lotto"_s, u"49"_s,
              u"--calc-balls"_s, u"3"_s, u"--format"_s, u"json"_s});
  EXPECT_EQ(Json(json)[u"label"_s].toString(), u"Number of Combinations = 57"_s);
  // A value outside is refused, not clamped: another lottery's count would answer nothing asked.
  const TCliRun outside = RunCli({u"report"_s, u"calculator"_s, u"--calc-lotto"_s, u"99"_s});
  EXPECT_EQ(outside.Code, 2);
  EXPECT_EQ(outside.Err, u"lotrix-cli report calculator: --calc-lotto 99 вне 1..80\n"_s);
  EXPECT_EQ(outside.Out, QString());
}

TEST(ToolsCli, TheMartingaleWithItsRewrittenFieldsAndBadOdds) {
  const QJsonObject json = Json(RunCli({u"report"_s, u"martingale"_s, u"--start-stake"_s, u" 20x"_s,
                                        u"--profit"_s, u"1000 words"_s, u"--odds"_s, u"45.0"_s,
                                        u"--steps"_s, u"2"_s, u"--format"_s, u"json"_s}));
  const QJsonObject fields = json[u"fields"_s].toObject();
  EXPECT_EQ(fields[u"start_stake"_s].toString(), u"20"_s);
  EXPECT_EQ(fields[u"profit"_s].toString(), u"1000"_s);
  EXPECT_EQ(fields[u"num_stakes"_s].toString(), u"1"_s);
  EXPECT_EQ(fields[u"start_cost"_s].toString(), u"0"_s);
  EXPECT_EQ(fields[u"odds"_s].toString(), u"45.0"_s);
  EXPECT_EQ(json[u"lines"_s].toArray().size(), 2 + 2 + 2);  // the note on the start stake

  const TCliRun bad = RunCli({u"report"_s, u"martingale"_s, u"--odds"_s, u"45 odds"_s});
  EXPECT_EQ(bad.Code, 1);
  EXPECT_EQ(bad.Out, QString());
  EXPECT_EQ(bad.Err, u"lotrix-cli: '45 odds' — недопустимое число с плавающей точкой\n"_s);

  // Amounts past 32 bits are read whole; a sign or odds not above the stakes are refused.
  const TCliRun large =
      RunCli({u"report"_s, u"martingale"_s, u"--profit"_s, u"3000000000"_s, u"--steps"_s, u"1"_s});
  EXPECT_EQ(large.Out.split(u'\n').value(2).split(u' ', Qt::SkipEmptyParts).value(5),
            u"2999999992"_s);
  const TCliRun negative = RunCli({u"report"_s, u"martingale"_s, u"--profit"_s, u"-1000"_s});
  EXPECT_EQ(negative.Code, 2);
  EXPECT_EQ(negative.Err, u"lotrix-cli: для --profit нужна сумма 0 или больше, а не \"-1000\"\n"_s);
  const TCliRun even = RunCli({u"report"_s, u"martingale"_s, u"--odds"_s, u"1"_s});
  EXPECT_EQ(even.Code, 1);
  EXPECT_TRUE(even.Out.isEmpty());
  EXPECT_TRUE(even.Err.contains(u"k = 1"_s));
}

TEST(ToolsCli, APoolWithItsWinsAndYourOwnTickets) {
  const QString sample = Example(u"5x36 sample.txt"_s);
  const QStringList args = {u"report"_s,
                            u"pool"_s,
                            sample,
                            u"--draw"_s,
                            u"400"_s,
                            u"--pool-size"_s,
                            u"30"_s,
                            u"--seed"_s,
                            u"9"_s,
                            u"--available"_s,
                            u"9 x 1 2 3 4 5 6 7 8 40"_s};
  const TCliRun text = RunCli(args);
  ASSERT_EQ(text.Code, 0) << text.Err.toStdString();
  EXPECT_EQ(RunCli(args).Out, text.Out);  // the seed fixes the pool
  const QJsonObject json = Json(RunCli(args + QStringList{u"--format"_s, u"json"_s}));
  EXPECT_EQ(json[u"fields"_s].toObject()[u"available"_s].toString(), u" 1 2 3 4 5 6 7 8 9 "_s);
  const QJsonArray wins = json[u"wins"_s].toArray();
  ASSERT_EQ(wins.size(), 30);
  // Draw 400 holds 2, 4 and 7 of these nine balls; the statistic counts the same wins.
  int three = 0;
  for (const QJsonValue& win : wins) three += win.toInt() == 3;
  EXPECT_TRUE(
      text.Out.contains(u"Совпадений  3      = "_s + QString::number(three).rightJustified(11)));

  QTemporaryDir dir;
  QFile tickets(dir.filePath(u"tickets.txt"_s));
  ASSERT_TRUE(tickets.open(QIODevice::WriteOnly));
  tickets.write("2 4 7 23 30\r\n\r\nno numbers\r\n1 2 3 4 5 6\r\n");
  tickets.close();
  const QJsonObject mine =
      Json(RunCli({u"report"_s, u"pool"_s, sample, u"--draw"_s, u"400"_s, u"--tickets"_s,
                   tickets.fileName(), u"--format"_s, u"json"_s}));
  EXPECT_EQ(mine[u"wins"_s].toArray(), (QJsonArray{5, 2}));
  const TCliRun missing = RunCli({u"report"_s, u"pool"_s, sample, u"--tickets"_s,
                                  dir.filePath(u"none.txt"_s), u"--lang"_s, u"eng"_s});
  EXPECT_EQ(missing.Code, 1);
  EXPECT_TRUE(missing.Err.endsWith(u"none.txt\" is not found.\n"_s));
  // A ticket with a ball outside 1 … 36 refuses them all, naming it.
  QFile outside(dir.filePath(u"outside.txt"_s));
  ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
  outside.write("1 2 3 4 5\n\n6 7 8 9 40\n");
  outside.close();
  const TCliRun refused = RunCli(
      {u"report"_s, u"pool"_s, sample, u"--tickets"_s, outside.fileName(), u"--lang"_s, u"eng"_s});
  EXPECT_EQ(refused.Code, 1);
  EXPECT_TRUE(
      refused.Err.endsWith(u"Ticket 2 (\"6 7 8 9 40\") holds the ball 40, outside 1 … 36 "
                           u"of this lottery: the tickets are refused.\n"_s))
      << refused.Err.toStdString();
}

TEST(ToolsCli, TheDeviationOfATypedSeries) {
  const QJsonObject json =
      Json(RunCli({u"report"_s, u"deviation"_s, u"--series-text"_s, u"1 2 3 4 5 6 7 8 9 10 11 12"_s,
                   u"--format"_s, u"json"_s}));
  EXPECT_DOUBLE_EQ(json[u"deviation"_s].toDouble(), 1.0 / 12.0);
  EXPECT_EQ(json[u"text"_s].toString(), u"0.083"_s);
  EXPECT_EQ(RunCli({u"report"_s, u"deviation"_s, u"--series-text"_s, u""_s}).Out, u"x.xxx\n"_s);
}

TEST(ToolsCli, PastMatchesFilterAFileAndWriteTheKeptRows) {
  QTemporaryDir dir;
  QFile source(dir.filePath(u"source.txt"_s));
  ASSERT_TRUE(source.open(QIODevice::WriteOnly));
  source.write("2 4 7 23 30\r\nno numbers\r\n1 2 3\n36 35 34 33 32 31 30\n");
  source.close();
  const QString sample = Example(u"5x36 sample.txt"_s);  // draw 400 is 2 4 7 23 30
  const QStringList base = {u"report"_s,       u"past-matches"_s, sample, u"--source"_s,
                            source.fileName(), u"--window"_s,     u"1"_s};

  const TCliRun all = RunCli(base);
  ASSERT_EQ(all.Code, 0) << all.Err.toStdString();
  const QStringList lines = all.Lines();
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[0],
            u"Фильтрация исходной Таблицы по совпадению в прошедших 1 тиражах. "
            u"Тиражи №400 - 400."_s);
  EXPECT_TRUE(lines[2].endsWith(u"      0   0   0   0   0   1"_s));
  EXPECT_TRUE(lines[3].endsWith(u"      0   1   0   0"_s));

  const QString output = dir.filePath(u"kept.txt"_s);
  const QJsonObject json = Json(RunCli(base + QStringList{u"--filter"_s, u"/ 1"_s, u"--output"_s,
                                                          output, u"--format"_s, u"json"_s}));
  EXPECT_EQ(json[u"fields"_s].toObject()[u"filter"_s].toString(), u" /  1"_s);
  EXPECT_EQ(json[u"filtered"_s].toArray(),
            (QJsonArray{QJsonArray{1, 2, 3}, QJsonArray{36, 35, 34, 33, 32, 31, 30}}));
  const QString kept = u"1 2 3 \r\n36 35 34 33 32 31 30 \r\n"_s;
  EXPECT_EQ(json[u"clipboard"_s].toString(), kept);
  QFile written(output);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(written.readAll()), kept);

  // The field only rewritten: every row kept.
  const QJsonObject unticked =
      Json(RunCli(base + QStringList{u"--filter-text"_s, u"/ 1"_s, u"--format"_s, u"json"_s}));
  EXPECT_EQ(unticked[u"fields"_s].toObject()[u"filter"_s].toString(), u" /  1"_s);
  EXPECT_EQ(unticked[u"filtered"_s].toArray().size(), 3);
  EXPECT_EQ(RunCli(base + QStringList{u"--filter"_s, u"1"_s, u"--filter-text"_s, u"1"_s}).Code, 2);
  const TCliRun unreadable = RunCli({u"report"_s, u"past-matches"_s, sample, u"--source"_s,
                                     dir.filePath(u"none"_s), u"--lang"_s, u"eng"_s});
  EXPECT_EQ(unreadable.Code, 1);
  EXPECT_TRUE(unreadable.Err.endsWith(u"none\" is not found.\n"_s));
  const TCliRun badOutput =
      RunCli(base + QStringList{u"--output"_s, dir.filePath(u"no/such/dir/kept.txt"_s)});
  EXPECT_EQ(badOutput.Code, 1);
  EXPECT_TRUE(badOutput.Err.contains(u"kept.txt"_s));

  const TCliRun listing =
      RunCli({u"report"_s, u"past-matches-source"_s, u"--source"_s, source.fileName()});
  EXPECT_EQ(listing.Lines(),
            (QStringList{u"Исходная таблица для фильтрации из Буфера обмена. Всего строк 3."_s,
                         u"   2   4   7  23  30"_s, u"   1   2   3"_s,
                         u"  36  35  34  33  32  31  30"_s, QString()}));
  EXPECT_EQ(RunCli({u"report"_s, u"past-matches-source"_s}).Out,
            u"Подходящей таблицы для фильтрации в Буфере обмена нет.\n"_s);
}

TEST(ToolsCli, PastMatchesHistoryOfTheRealDraws) {
  const TCliRun run = RunCli({u"report"_s, u"past-matches-history"_s, Example(u"5x36 sample.txt"_s),
                              u"--history"_s, u"200"_s});
  EXPECT_EQ(run.Code, 0);
  EXPECT_EQ(run.Err, QString());
  const QStringList lines = run.Lines();
  EXPECT_EQ(lines[0], u"Совпадения в прошедших 30 тиражах."_s);
  EXPECT_TRUE(lines[202].startsWith(u" 200          400      2  4  7 23 30"_s));
  EXPECT_TRUE(lines.contains(u"<-- История совпадений 0 <--"_s));
}

TEST(ToolsCli, APoolOfTwoPoolsAndYourTicketsWithAPlus) {
  QTemporaryDir dir;
  const QString draws =
      WriteTestFile(dir, u"5x69+1x26 pb.txt"_s, "1 5 10 15 20 25 + 9\n2 1 2 3 4 5 + 26\n");
  const QString tickets =
      WriteTestFile(dir, u"mine.txt"_s, "5 10 15 1 2 + 9\r\n\r\n5 1 2 3 4 + 8\r\n");
  const QJsonObject json = Json(RunCli({u"report"_s, u"pool"_s, draws, u"--draw"_s, u"1"_s,
                                        u"--tickets"_s, tickets, u"--format"_s, u"json"_s}));
  EXPECT_EQ(json[u"wins"_s].toArray(), (QJsonArray{3, 1}));
  EXPECT_EQ(json[u"second_wins"_s].toArray(), (QJsonArray{1, 0}));
  EXPECT_EQ(json[u"matches"_s].toArray(), (QJsonArray{u"3 + 1"_s, u"1 + 0"_s}));
  // A random pool of two pools: each range with its second-pool ball.
  const TCliRun random = RunCli({u"report"_s, u"pool"_s, draws, u"--draw"_s, u"1"_s,
                                 u"--range-size"_s, u"5"_s, u"--seed"_s, u"4"_s});
  ASSERT_EQ(random.Code, 0) << random.Err.toStdString();
  EXPECT_TRUE(random.Out.contains(u"Совпадений  0 + 1  = "_s));
  EXPECT_EQ(random.Out.count(u"   + "_s), 10);
  // A ticket without its second pool is refused, in either language.
  const QString bare = WriteTestFile(dir, u"bare.txt"_s, "5 10 15 1 2 + 9\n5 10 15 1 2\n");
  for (const auto& [language, text] :
       {std::pair{u"eng"_s,
                  u"Ticket 2 (\"5 10 15 1 2\") is not the main balls, a \"+\" and the "
                  u"balls of the second pool (as in \"3 7 19 22 31 + 9\"): the tickets "
                  u"are refused.\n"_s},
        std::pair{u"rus"_s,
                  u"Билет 2 (\"5 10 15 1 2\") — не основные шары, \"+\" и шары второго "
                  u"барабана (как в \"3 7 19 22 31 + 9\"): билеты не приняты.\n"_s}}) {
    const TCliRun refused =
        RunCli({u"report"_s, u"pool"_s, draws, u"--tickets"_s, bare, u"--lang"_s, language});
    EXPECT_EQ(refused.Code, 1);
    EXPECT_EQ(refused.Err, u"lotrix-cli: "_s + bare + u": "_s + text);
  }
}

TEST(ToolsCli, KenoSpotsInThePoolAndPastMatches) {
  const QString keno = Example(u"20x80 hungary keno.txt"_s);
  const QStringList pool = {u"report"_s, u"pool"_s,        keno,     u"--spots"_s,
                            u"6"_s,      u"--pool-size"_s, u"200"_s, u"--seed"_s,
                            u"5"_s,      u"--draw"_s,      u"9000"_s};
  const QJsonObject json = Json(RunCli(pool + QStringList{u"--format"_s, u"json"_s}));
  const QJsonArray expected = json[u"expected"_s].toArray();
  ASSERT_EQ(expected.size(), 7);
  double sum = 0;
  for (const QJsonValue& e : expected) sum += e.toDouble();
  EXPECT_NEAR(sum, 200, 1e-9);
  const QJsonArray wins = json[u"wins"_s].toArray();
  ASSERT_EQ(wins.size(), 200);
  for (const QJsonValue& win : wins) EXPECT_LE(win.toInt(), 6);
  const TCliRun text = RunCli(pool + QStringList{u"--lang"_s, u"eng"_s});
  EXPECT_TRUE(
      text.Out.contains(u"Under chance (each ticket a random 6 of 80 balls), with how many hits:\n"
                        u"   Hits     Observed     Expected\n"_s));
  EXPECT_TRUE(RunCli(pool + QStringList{u"--lang"_s, u"rus"_s})
                  .Out.contains(u"  Совп.    Наблюдено    Ожидается\n"_s));
  // Spots outside 1 … min(20, K), or beside a range size, are refused.
  for (const auto& [spots, maximum] : {std::pair{u"21"_s, u"20"_s}, std::pair{u"0"_s, u"20"_s}}) {
    const TCliRun outside =
        RunCli({u"report"_s, u"pool"_s, keno, u"--spots"_s, spots, u"--lang"_s, u"eng"_s});
    EXPECT_EQ(outside.Code, 2);
    EXPECT_EQ(outside.Err, u"lotrix-cli report pool: --spots "_s + spots + u" is outside 1.."_s +
                               maximum + u"\n"_s);
  }
  EXPECT_EQ(RunCli({u"report"_s, u"pool"_s, Example(u"5x36 sample.txt"_s), u"--spots"_s, u"6"_s,
                    u"--lang"_s, u"eng"_s})
                .Err,
            u"lotrix-cli report pool: --spots 6 is outside 1..5\n"_s);
  const TCliRun both = RunCli({u"report"_s, u"pool"_s, keno, u"--spots"_s, u"5"_s,
                               u"--range-size"_s, u"5"_s, u"--lang"_s, u"eng"_s});
  EXPECT_EQ(both.Code, 2);
  EXPECT_EQ(both.Err, u"lotrix-cli report pool: --spots and --range-size exclude each other\n"_s);

  QTemporaryDir dir;
  const QString rows = WriteTestFile(dir, u"rows.txt"_s, "1 2 3 4 5\n6 7 8 9 10\n");
  const TCliRun matches =
      RunCli({u"report"_s, u"past-matches"_s, keno, u"--source"_s, rows, u"--spots"_s, u"5"_s,
              u"--window"_s, u"100"_s, u"--lang"_s, u"eng"_s});
  ASSERT_EQ(matches.Code, 0) << matches.Err.toStdString();
  const QStringList lines = matches.Lines();
  EXPECT_EQ(lines[1], u"Under chance (each draw a random 20 of 80 balls), with how many hits:"_s);
  int64_t pairs = 0;
  for (int j = 0; j <= 5; ++j)
    pairs += lines[3 + j].split(u' ', Qt::SkipEmptyParts)[1].toLongLong();
  EXPECT_EQ(pairs, 2 * 100);  // each row against each of the 100 draws
  const TCliRun refused = RunCli({u"report"_s, u"past-matches"_s, keno, u"--source"_s, rows,
                                  u"--spots"_s, u"4"_s, u"--lang"_s, u"eng"_s});
  EXPECT_EQ(refused.Code, 1);
  EXPECT_EQ(refused.Err, u"lotrix-cli: "_s + rows +
                             u": Ticket 1 (\"1 2 3 4 5\") is not of 4 spots (different balls: 5): "
                             u"the tickets are refused.\n"_s);
  // The option is in each command's help, in both languages.
  for (const QString& report : {u"pool"_s, u"past-matches"_s}) {
    EXPECT_TRUE(RunCli({u"report"_s, report, u"--help"_s, u"--lang"_s, u"eng"_s})
                    .Out.contains(u"k: keno tickets of k balls,"_s));
    EXPECT_TRUE(RunCli({u"report"_s, report, u"--help"_s, u"--lang"_s, u"rus"_s})
                    .Out.contains(u"k: билеты кено из k шаров"_s));
  }
}
