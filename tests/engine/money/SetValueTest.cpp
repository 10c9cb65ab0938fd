// The cost and expected value beside a set of tickets: the tickets a row stands for, the line
// and its json with n times the price and n times the mean prize of the law, nothing without a
// table; a wheel's pays per match count and its tickets of the game.
#include <gtest/gtest.h>

#include <QJsonObject>

#include "LotteryFixtures.h"
#include "TestLanguage.h"
#include "engine/base/Combinatorics.h"
#include "engine/money/SetValue.h"
#include "engine/money/WheelMoney.h"

using namespace Qt::StringLiterals;

namespace {

// 6 of 49: 3 pays 10, 4 pays 100, 5 pays 1000, 6 the jackpot; 2.50 EUR a ticket.
TSetMoney Lotto(std::optional<double> jackpot = std::nullopt) {
  const TPrizeTableRead read = ReadPrizeTable(
      R"({"price": 2.5, "currency": "EUR", "jackpot": 1000000, "tiers": [
        {"main": 3, "prize": 10}, {"main": 4, "prize": 100}, {"main": 5, "prize": 1000},
        {"main": 6, "prize": "jackpot"}]})");
  EXPECT_TRUE(read.Fault.isEmpty()) << read.Fault.toStdString();
  return {std::make_shared<const TPrizeTable>(read.Table), jackpot};
}

// The mean prize of a ticket of 6 of 49 under the hypergeometric law.
double LottoMean(double jackpot) {
  const double prizes[] = {0, 0, 0, 10, 100, 1000, jackpot};
  double mean = 0;
  for (int m = 0; m <= 6; ++m)
    mean += Binomial(6, m) * Binomial(43, 6 - m) / Binomial(49, 6) * prizes[m];
  return mean;
}

}  // namespace

TEST(SetValue, ARowStandsForEveryTicketOfTheGameItHolds) {
  struct TCase {
    const char16_t* Game;
    int Main, Second, Spots;
    int64_t Tickets;
  };
  const TCase cases[] = {
      {u"6x49", 6, 0, 0, 1},
      {u"6x49", 8, 0, 0, 28},
      {u"6x49", 5, 0, 0, 0},
      {u"6x49", 3, 0, 3, 1},
      {u"5x69+1x26", 5, 1, 0, 1},
      {u"5x69+1x26", 7, 2, 0, 42},
      {u"5x50+2x12", 5, 3, 0, 3},
      {u"5x50+2x12", 5, 1, 0, 0},
      {u"10x120+10x120", 120, 120, 0, INT64_MAX},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(RowTickets(GameNamed(QString::fromUtf16(c.Game)), c.Main, c.Second, c.Spots),
              c.Tickets)
        << QString::fromUtf16(c.Game).toStdString() << ' ' << c.Main << ' ' << c.Second;
  EXPECT_EQ(AddTickets(INT64_MAX - 1, 5), INT64_MAX);
  EXPECT_EQ(AddTickets(40, 2), 42);
}

TEST(SetValue, TheLineIsNTimesThePriceAndNTimesTheMeanPrize) {
  const TLanguageScope english(TLanguage::English);
  const TLottery lotto = GameNamed(u"6x49"_s);
  struct TCase {
    int64_t Tickets;
    std::optional<double> Jackpot;
  };
  for (const TCase& c : {TCase{1, std::nullopt}, TCase{12, std::nullopt}, TCase{12, 2.5e7},
                         TCase{0, std::nullopt}}) {
    const double jackpot = c.Jackpot.value_or(1e6), n = static_cast<double>(c.Tickets);
    const double mean = LottoMean(jackpot);
    TReportPane pane;
    ShowSetValue(lotto, Lotto(c.Jackpot), c.Tickets, 0, pane);
    ASSERT_EQ(pane.LineCount(), 2) << c.Tickets;
    EXPECT_EQ(pane.Line(0), QString());
    const auto money = [](double amount) { return MoneyText(amount, u"EUR"_s); };
    EXPECT_EQ(
        pane.Line(1),
        u"Tickets: %1, costing %2; they win %3 on average: an expected net of %4 (%5 a ticket), "
        u"with the jackpot at %6."_s.arg(c.Tickets)
            .arg(money(n * 2.5), money(n * mean), money(n * (mean - 2.5)), money(mean - 2.5),
                 money(jackpot)));
    const QJsonObject value = pane.JsonKeys.value(u"value"_s).toObject();
    EXPECT_DOUBLE_EQ(value.value(u"cost"_s).toDouble(), n * 2.5);
    EXPECT_NEAR(value.value(u"expected_won"_s).toDouble(), n * mean, 1e-9);
    EXPECT_NEAR(value.value(u"expected_net"_s).toDouble(), n * (mean - 2.5), 1e-9);
    EXPECT_NEAR(value.value(u"ev_per_ticket"_s).toDouble(), mean - 2.5, 1e-12);
    EXPECT_EQ(value.value(u"currency"_s).toString(), u"EUR"_s);
    EXPECT_EQ(SetMoneyJson(lotto, Lotto(c.Jackpot), c.Tickets, 0), value);
  }
  // Without a table: no line, no key.
  TReportPane none;
  ShowSetValue(lotto, {}, 12, 0, none);
  EXPECT_EQ(none.LineCount(), 0);
  EXPECT_TRUE(none.JsonKeys.isEmpty());
  EXPECT_TRUE(SetMoneyJson(lotto, {}, 12, 0).isEmpty());
}

TEST(WheelMoney, ATicketPaysItsTierAndALargerOneEveryTicketItHolds) {
  const TLottery lotto = GameNamed(u"6x49"_s);
  const TSetMoney money = Lotto();
  const double tier[] = {0, 0, 0, 10, 100, 1000, 1e6};
  EXPECT_EQ(WheelPays(lotto, money, 6), std::vector<double>(std::begin(tier), std::end(tier)));
  // A ticket of 7 holds seven of 6: with i of them drawn, C(i, m) C(7 - i, 6 - m) match m.
  const std::vector<double> seven = WheelPays(lotto, money, 7);
  ASSERT_EQ(seven.size(), 8u);
  for (int i = 0; i <= 7; ++i) {
    double expected = 0;
    for (int m = 0; m <= std::min(i, 6); ++m)
      expected += Binomial(i, m) * Binomial(7 - i, 6 - m) * tier[m];
    EXPECT_DOUBLE_EQ(seven[static_cast<size_t>(i)], expected) << i;
  }
  EXPECT_DOUBLE_EQ(seven[6], 1e6 + 6 * 1000);
  // A ticket of fewer balls is a keno ticket of that many spots: this table pays none.
  EXPECT_EQ(WheelPays(lotto, money, 5), std::vector<double>(6, 0));
  EXPECT_TRUE(WheelPays(lotto, {}, 6).empty());
  // A keno table pays the tickets of its spots.
  const TPrizeTableRead keno = ReadPrizeTable(
      R"({"price": 1, "tiers": [{"spots": 5, "main": 5, "prize": 500},
        {"spots": 5, "main": 4, "prize": 15}]})");
  ASSERT_TRUE(keno.Fault.isEmpty()) << keno.Fault.toStdString();
  EXPECT_EQ(WheelPays(GameNamed(u"20x80"_s), {std::make_shared<const TPrizeTable>(keno.Table)}, 5),
            (std::vector<double>{0, 0, 0, 0, 15, 500}));

  struct TCase {
    int64_t Played;
    int K;
    int64_t Tickets;
    int Spots;
  };
  for (const TCase& c : {TCase{10, 6, 10, 0}, TCase{10, 7, 70, 0}, TCase{10, 5, 10, 5}}) {
    const TShownTickets shown = WheelTickets(lotto, c.Played, c.K);
    EXPECT_EQ(shown.Count, c.Tickets) << c.K;
    EXPECT_EQ(shown.Spots, c.Spots) << c.K;
  }
}

TEST(WheelMoney, ThePrizeTableInMoneyFollowsTheValueLine) {
  const TLanguageScope english(TLanguage::English);
  const TLottery lotto = GameNamed(u"6x49"_s);
  const TWheelMoney wheel{7, 6, {{3, true, 10, 12.5, 30}, {4, false, 0, 0, 0}}};
  TReportPane pane;
  ShowWheelMoney(lotto, Lotto(), wheel, pane);
  ASSERT_EQ(pane.LineCount(), 6);
  EXPECT_TRUE(pane.Line(1).startsWith(u"Tickets: 7, costing 17.50 EUR"_s))
      << pane.Line(1).toStdString();
  EXPECT_EQ(pane.Line(3),
            u"Prize table in money: what the whole wheel wins when j drawn balls are "
            u"among the chosen numbers (least / mean / most)"_s);
  EXPECT_EQ(pane.Line(4), u"   3    10.00 EUR / 12.50 EUR / 30.00 EUR"_s);
  EXPECT_EQ(pane.Line(5), u"   4    not tallied"_s);
  const QJsonObject json = WheelMoneyJson(lotto, Lotto(), wheel);
  EXPECT_EQ(json.value(u"value"_s).toObject().value(u"cost"_s).toDouble(), 17.5);
  EXPECT_EQ(json.value(u"prizes_money"_s), pane.JsonKeys.value(u"prizes_money"_s));
  EXPECT_EQ(json.value(u"prizes_money"_s).toArray().at(0).toObject().value(u"mean"_s).toDouble(),
            12.5);
  EXPECT_FALSE(
      json.value(u"prizes_money"_s).toArray().at(1).toObject().value(u"tallied"_s).toBool(true));
  TReportPane none;
  ShowWheelMoney(lotto, {}, wheel, none);
  EXPECT_EQ(none.LineCount(), 0);
}
