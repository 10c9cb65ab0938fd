// The cost and expected value beside every set of tickets lotrix-cli shows, with --prizes: the
// forecast's selection and its survivors' wheel, a pool and your tickets, the past-matches' kept
// rows, a wheel and its history. n tickets cost n times the price and win n times the mean prize of
// the law; without a table no line; a table that does not fit the game is refused.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "CliRun.h"
#include "engine/base/Combinatorics.h"
#include "engine/money/PrizeTable.h"

using namespace Qt::StringLiterals;

namespace {

// 5 of 36: 3 pays 5, 4 pays 50, 5 the jackpot; 2 EUR a ticket.
constexpr double kPrice = 2, kJackpot = 100000;
const QByteArray kTable = R"({"price": 2, "currency": "EUR", "jackpot": 100000, "tiers": [
  {"main": 3, "prize": 5}, {"main": 4, "prize": 50}, {"main": 5, "prize": "jackpot"}]})";

// The mean prize of a ticket of 5 of 36 under the hypergeometric law.
double MeanPrize() {
  const double prizes[] = {0, 0, 0, 5, 50, kJackpot};
  double mean = 0;
  for (int m = 0; m <= 5; ++m)
    mean += Binomial(5, m) * Binomial(31, 5 - m) / Binomial(36, 5) * prizes[m];
  return mean;
}

QString ValueLine(int64_t n) {
  const auto money = [](double amount) { return MoneyText(amount, u"EUR"_s); };
  const double tickets = static_cast<double>(n), mean = MeanPrize();
  return u"Tickets: %1, costing %2; they win %3 on average: an expected net of %4 (%5 a ticket), "
         u"with the jackpot at %6."_s.arg(n)
             .arg(money(tickets * kPrice), money(tickets * mean), money(tickets * (mean - kPrice)),
                  money(mean - kPrice), money(kJackpot));
}

QJsonObject Json(const TCliRun& run) { return QJsonDocument::fromJson(run.Out.toUtf8()).object(); }

// 60 draws of 5 of 36, and the files the cases read.
struct TFiles {
  QString Draws, Table, Tickets, Source, Wheel, Lotto;
};
TFiles WriteFiles(const QTemporaryDir& dir) {
  QByteArray draws;
  for (int draw = 1; draw <= 60; ++draw) {
    draws += QByteArray::number(draw);
    for (int i = 0; i < 5; ++i) draws += ' ' + QByteArray::number((draw * 7 + i * 11) % 36 + 1);
    draws += '\n';
  }
  return {WriteTestFile(dir, u"5x36 test.txt"_s, draws),
          WriteTestFile(dir, u"game.prizes.json"_s, kTable),
          WriteTestFile(dir, u"tickets.txt"_s, "1 2 3 4 5\n1 2 3 4 5 6\n"),
          WriteTestFile(dir, u"source.txt"_s, "1 2 3 4 5\n1 2 3 4 5 6 7\n8 9 10 11\n"),
          WriteTestFile(dir, u"wheel.txt"_s, "1 2 3 4 5\n2 3 4 5 6\n3 4 5 6 7\n"),
          WriteTestFile(dir, u"lotto.prizes.json"_s,
                        R"({"price": 1, "tiers": [{"main": 6, "prize": "jackpot"}]})")};
}

}  // namespace

TEST(MoneySetsCli, EverySetOfTicketsGetsItsCostAndExpectedValue) {
  const QTemporaryDir dir;
  const TFiles f = WriteFiles(dir);
  struct TCase {
    QStringList Arguments;
    int64_t Tickets;  // -1: the wheel's size times the draws judged, from its json
  };
  const TCase cases[] = {
      // The automatic selection of 15.
      {{u"forecast"_s, f.Draws, u"--show"_s, u"auto"_s, u"--auto"_s, u"15"_s, u"--seed"_s, u"1"_s},
       15},
      // 7 ranges of 7 balls: C(7, 5) = 21 tickets each.
      {{u"report"_s, u"pool"_s, f.Draws, u"--pool-size"_s, u"7"_s, u"--range-size"_s, u"7"_s,
        u"--seed"_s, u"2"_s},
       7 * 21},
      // Your tickets: one of 5 balls, one of 6 (six tickets).
      {{u"report"_s, u"pool"_s, f.Draws, u"--tickets"_s, f.Tickets}, 1 + 6},
      // The kept rows: 5 balls, 7 balls (21 tickets), 4 balls (none).
      {{u"report"_s, u"past-matches"_s, f.Draws, u"--source"_s, f.Source}, 1 + 21},
      // Three tickets over every draw judged.
      {{u"wheel"_s, u"history"_s, f.Draws, u"--wheel"_s, f.Wheel, u"--numbers"_s, u"1 .. 7"_s}, -1},
  };
  for (const TCase& c : cases) {
    const QString name = c.Arguments.mid(0, 2).join(u' ');
    const QStringList english = {u"--lang"_s, u"eng"_s};
    const QStringList priced = c.Arguments + english + QStringList{u"--prizes"_s, f.Table};
    const TCliRun json = RunCli(priced + QStringList{u"--format"_s, u"json"_s});
    ASSERT_EQ(json.Code, 0) << name.toStdString() << json.Err.toStdString();
    int64_t n = c.Tickets;
    if (n < 0) n = 3 * Json(json).value(u"draws"_s).toArray().size();
    ASSERT_GT(n, 0) << name.toStdString();
    const TCliRun text = RunCli(priced);
    EXPECT_TRUE(text.Lines().contains(ValueLine(n))) << name.toStdString() << '\n'
                                                     << text.Out.right(400).toStdString();
    const QJsonObject value = Json(json).value(u"value"_s).toObject();
    EXPECT_DOUBLE_EQ(value.value(u"cost"_s).toDouble(), static_cast<double>(n) * kPrice)
        << name.toStdString();
    EXPECT_NEAR(value.value(u"expected_won"_s).toDouble(), static_cast<double>(n) * MeanPrize(),
                1e-6)
        << name.toStdString();
    EXPECT_EQ(value.value(u"currency"_s).toString(), u"EUR"_s);
    // Without a table, no line and no key.
    const TCliRun plain = RunCli(c.Arguments + english);
    EXPECT_EQ(plain.Code, 0) << name.toStdString();
    EXPECT_FALSE(plain.Out.contains(u", costing "_s)) << name.toStdString();
    EXPECT_FALSE(Json(RunCli(c.Arguments + english + QStringList{u"--format"_s, u"json"_s}))
                     .contains(u"value"_s))
        << name.toStdString();
    // A table of another game is refused, naming the file.
    const TCliRun refused = RunCli(c.Arguments + english + QStringList{u"--prizes"_s, f.Lotto});
    EXPECT_EQ(refused.Code, 2) << name.toStdString();
    EXPECT_TRUE(refused.Err.contains(f.Lotto)) << refused.Err.toStdString();
  }
}

TEST(MoneySetsCli, AWheelsPrizeTableInMoneyIsItsPrizeTableTimesThePrizes) {
  const QTemporaryDir dir;
  const TFiles f = WriteFiles(dir);
  const QStringList arguments = {u"wheel"_s,     u"generate"_s, u"--numbers"_s,   u"1 .. 8"_s,
                                 u"--ticket"_s,  u"5"_s,        u"--guarantee"_s, u"3"_s,
                                 u"--game"_s,    u"5x36"_s,     u"--seed"_s,      u"1"_s,
                                 u"--threads"_s, u"1"_s,        u"--seconds"_s,   u"10"_s,
                                 u"--lang"_s,    u"eng"_s,      u"--prizes"_s,    f.Table};
  const TCliRun json = RunCli(arguments + QStringList{u"--format"_s, u"json"_s});
  ASSERT_EQ(json.Code, 0) << json.Err.toStdString();
  const QJsonObject wheel = Json(json);
  const int64_t n = wheel.value(u"size"_s).toInteger();
  EXPECT_DOUBLE_EQ(wheel.value(u"value"_s).toObject().value(u"cost"_s).toDouble(),
                   static_cast<double>(n) * kPrice);
  // Per j: the mean winnings are the mean tickets at each match times its prize; the least and
  // the most lie around them, within the least and the most tickets at each match.
  const double prizes[] = {0, 0, 0, 5, 50, kJackpot};
  const QJsonArray rows = wheel.value(u"prizes"_s).toArray();
  const QJsonArray money = wheel.value(u"prizes_money"_s).toArray();
  ASSERT_EQ(rows.size(), money.size());
  ASSERT_FALSE(rows.isEmpty());
  for (qsizetype r = 0; r < rows.size(); ++r) {
    double mean = 0, least = 0, most = 0;
    for (const auto& level : rows[r].toObject().value(u"levels"_s).toArray()) {
      const double prize = prizes[level.toObject().value(u"matches"_s).toInt()];
      mean += level.toObject().value(u"mean"_s).toDouble() * prize;
      least += level.toObject().value(u"least"_s).toDouble() * prize;
      most += level.toObject().value(u"most"_s).toDouble() * prize;
    }
    const QJsonObject row = money[r].toObject();
    EXPECT_EQ(row.value(u"drawn"_s), rows[r].toObject().value(u"drawn"_s));
    EXPECT_NEAR(row.value(u"mean"_s).toDouble(), mean, 1e-6) << r;
    EXPECT_GE(row.value(u"least"_s).toDouble(), least) << r;
    EXPECT_LE(row.value(u"least"_s).toDouble(), row.value(u"mean"_s).toDouble()) << r;
    EXPECT_GE(row.value(u"most"_s).toDouble(), row.value(u"mean"_s).toDouble()) << r;
    EXPECT_LE(row.value(u"most"_s).toDouble(), most) << r;
  }
  // The text: the value line, then the table in money.
  const TCliRun text = RunCli(arguments);
  EXPECT_TRUE(text.Lines().contains(ValueLine(n))) << text.Out.toStdString();
  EXPECT_TRUE(text.Out.contains(u"Prize table in money: what the whole wheel wins"_s));
  // The forecast's survivors wheeled: the selection's value and the wheel's, each its own.
  const QJsonObject forecast =
      Json(RunCli({u"forecast"_s, f.Draws, u"--sum"_s, u"60 .. 62"_s, u"--wheel"_s, u"3"_s,
                   u"--seconds"_s, u"10"_s, u"--prizes"_s, f.Table, u"--format"_s, u"json"_s}));
  const QJsonObject survivors = forecast.value(u"wheel"_s).toObject();
  ASSERT_FALSE(survivors.value(u"tickets"_s).toArray().isEmpty());
  EXPECT_DOUBLE_EQ(survivors.value(u"value"_s).toObject().value(u"cost"_s).toDouble(),
                   static_cast<double>(survivors.value(u"tickets"_s).toArray().size()) * kPrice);
  EXPECT_DOUBLE_EQ(forecast.value(u"value"_s).toObject().value(u"cost"_s).toDouble(),
                   static_cast<double>(forecast.value(u"stored"_s).toInteger()) * kPrice);
  // --prizes needs the game it is for.
  const TCliRun alone =
      RunCli(QStringList{u"wheel"_s, u"generate"_s, u"--numbers"_s, u"1 .. 8"_s, u"--ticket"_s,
                         u"5"_s, u"--prizes"_s, f.Table, u"--lang"_s, u"eng"_s});
  EXPECT_EQ(alone.Code, 2);
  EXPECT_TRUE(alone.Err.contains(u"--prizes needs --game"_s)) << alone.Err.toStdString();
  EXPECT_TRUE(alone.Out.isEmpty());
}
