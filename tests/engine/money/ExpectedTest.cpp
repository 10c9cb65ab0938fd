// The expected value of a ticket: against the sum of P(class) times its prize worked from
// binomials, with bonus tiers, keno spots, and the jackpot at which it turns to zero; and in
// cash, after the jackpot's cash share, the tax and sharing with the other winners.
#include <gtest/gtest.h>

#include <QJsonObject>
#include <cmath>
#include <memory>

#include "LotteryFixtures.h"
#include "engine/base/Combinatorics.h"
#include "engine/money/Expected.h"
#include "engine/money/Odds.h"

using namespace Qt::StringLiterals;

namespace {

TPrizeTable Table(const QByteArray& json) {
  const TPrizeTableRead read = ReadPrizeTable(json);
  EXPECT_TRUE(read.Fault.isEmpty()) << read.Fault.toStdString();
  return read.Table;
}

// C(k, m) C(n - k, k - m) / C(n, k): a ticket of k of n matching m of a draw of k.
double Match(int k, int n, int m) {
  return Binomial(k, m) * Binomial(n - k, k - m) / Binomial(n, k);
}

// The 6 of 49 table of a Canadian lotto: a jackpot, 5 + bonus and 2 + bonus, shares, fixed.
const QByteArray kLotto649 =
    R"({"game":"6x49","price":3,"currency":"CAD","jackpot":5000000,"tiers":[
  {"main":6,"prize":"jackpot"},{"main":5,"bonus":true,"share":0.06,"estimate":90000},
  {"main":5,"share":0.05,"estimate":2500},{"main":4,"share":0.095,"estimate":90},
  {"main":3,"prize":10},{"main":2,"bonus":true,"prize":5},{"main":2,"prize":3}]})";

}  // namespace

TEST(Expected, TwoOfFiveWorkedByHand) {
  // 10 tickets of 2 of 5: one matches both balls, six one, three none.
  const TLottery game = GameNamed(u"2x5"_s);
  const TPrizeTable table =
      Table(R"({"price": 2, "jackpot": 10, "tiers": [{"main": 2, "prize": "jackpot"},
                                                     {"main": 1, "prize": 1}]})");
  const TTicketLaw law = TicketLaw(game, table, 10, 0);
  ASSERT_EQ(law.Outcomes.size(), 3u);
  double chances = 0;
  for (const TPrizeOutcome& outcome : law.Outcomes) {
    const double expected[] = {0.3, 0.6, 0.1};
    EXPECT_NEAR(outcome.Probability, expected[outcome.Main], 1e-15) << outcome.Main;
    EXPECT_EQ(outcome.Prize, outcome.Main == 2 ? 10 : outcome.Main);
    chances += outcome.Probability;
  }
  EXPECT_NEAR(chances, 1, 1e-15);
  const TExpectedValue value = ExpectedValue(game, table, 10);
  EXPECT_NEAR(value.MeanPrize, 0.1 * 10 + 0.6 * 1, 1e-12);
  EXPECT_NEAR(value.PerTicket, -0.4, 1e-12);
  EXPECT_NEAR(value.JackpotChance, 0.1, 1e-15);
  // 2 = 0.1 J + 0.6: J = 14.
  ASSERT_TRUE(value.BreakEvenJackpot);
  EXPECT_NEAR(*value.BreakEvenJackpot, 14, 1e-9);
  EXPECT_NEAR(ExpectedValue(game, table, 14).PerTicket, 0, 1e-12);
  EXPECT_TRUE(SetValueText(12, value, table, 10)
                  .endsWith(u", costing 24.00; they win 19.20 on average: an expected net of "
                            "-4.80 (-0.40 a ticket), with the jackpot at 10.00."_s));
  const QJsonObject json = SetValueJson(12, value, table);
  EXPECT_NEAR(json[u"expected_net"_s].toDouble(), -4.8, 1e-9);
  EXPECT_NEAR(json[u"ev_per_ticket"_s].toDouble(), -0.4, 1e-12);
}

TEST(Expected, SixOfFortyNineWithBonusTiersFollowsTheBinomials) {
  const TLottery game = GameNamed(u"6x49"_s);
  const TPrizeTable table = Table(kLotto649);
  EXPECT_NEAR(Match(6, 49, 3), 0.0176504, 5e-8);
  // The bonus ball is one of the 43 balls left: among a ticket's 6 - m unmatched ones with
  // chance (6 - m) / 43.
  const auto bonus = [](int m) { return (6.0 - m) / 43; };
  for (const double jackpot : {0.0, 5e6, 6.4e7}) {
    const double mean = Match(6, 49, 6) * jackpot + Match(6, 49, 5) * bonus(5) * 90000 +
                        Match(6, 49, 5) * (1 - bonus(5)) * 2500 + Match(6, 49, 4) * 90 +
                        Match(6, 49, 3) * 10 + Match(6, 49, 2) * bonus(2) * 5 +
                        Match(6, 49, 2) * (1 - bonus(2)) * 3;
    const TExpectedValue value = ExpectedValue(game, table, jackpot);
    EXPECT_NEAR(value.MeanPrize, mean, 1e-9) << jackpot;
    EXPECT_NEAR(value.PerTicket, mean - 3, 1e-9) << jackpot;
  }
  EXPECT_NEAR(ExpectedValue(game, table, 5e6).PerTicket, -1.87333, 5e-6);
  // Break-even: the jackpot's share of the mean makes up the rest of the price.
  const TExpectedValue value = ExpectedValue(game, table, 5e6);
  ASSERT_TRUE(value.BreakEvenJackpot);
  EXPECT_NEAR(ExpectedValue(game, table, *value.BreakEvenJackpot).PerTicket, 0, 1e-9);
  EXPECT_NEAR(*value.BreakEvenJackpot,
              (3 - (value.MeanPrize - Match(6, 49, 6) * 5e6)) / Match(6, 49, 6), 1e-3);

  // Where the history holds no bonus ball, m + bonus is paid as m: the classes are the odds'.
  const TTicketLaw drawn = TicketLaw(game, table, 5e6, 0, TBonus::Drawn);
  const TTicketLaw unseen = TicketLaw(game, table, 5e6, 0, TBonus::Unseen);
  EXPECT_EQ(drawn.Outcomes.size(), 9u);  // 0 … 6, and 5 and 2 split by the bonus
  EXPECT_EQ(unseen.Outcomes.size(), 7u);
  for (const TTicketLaw* law : {&drawn, &unseen}) {
    double chances = 0;
    for (const TPrizeOutcome& outcome : law->Outcomes) chances += outcome.Probability;
    EXPECT_NEAR(chances, 1, 1e-12);
  }
  EXPECT_NEAR(unseen.MeanPrize - drawn.MeanPrize,
              Match(6, 49, 5) * bonus(5) * (2500 - 90000) + Match(6, 49, 2) * bonus(2) * (3 - 5),
              1e-9);
}

TEST(Expected, KenoSpotsFollowTheHypergeometricLaw) {
  const TLottery keno = GameNamed(u"20x80"_s);
  const TPrizeTable table = Table(R"({"price": 1, "tiers": [
      {"spots": 4, "main": 4, "prize": 100}, {"spots": 4, "main": 3, "prize": 5},
      {"spots": 4, "main": 2, "prize": 1}, {"spots": 1, "main": 1, "prize": 3}]})");
  // k spots hit j of the 20 drawn: C(20, j) C(60, k - j) / C(80, k).
  const auto hits = [](int k, int j) {
    return Binomial(20, j) * Binomial(60, k - j) / Binomial(80, k);
  };
  EXPECT_NEAR(ExpectedValue(keno, table, 0, 4).PerTicket,
              hits(4, 4) * 100 + hits(4, 3) * 5 + hits(4, 2) - 1, 1e-12);
  EXPECT_NEAR(ExpectedValue(keno, table, 0, 1).PerTicket, 0.25 * 3 - 1, 1e-12);
  // Spots the table does not pay win nothing; no jackpot tier, no break-even jackpot.
  const TExpectedValue five = ExpectedValue(keno, table, 0, 5);
  EXPECT_EQ(five.MeanPrize, 0);
  EXPECT_EQ(five.PerTicket, -1);
  EXPECT_FALSE(five.BreakEvenJackpot);
  EXPECT_FALSE(ExpectedValue(keno, table, 0, 4).BreakEvenJackpot);
}

TEST(Expected, TwoPoolsAndAJackpotTooSmallToMatter) {
  // 2 of 5 + 1 of 3: every class is C(2, m) C(3, 2 - m) / 10 times (b ? 1/3 : 2/3).
  const TLottery game = GameNamed(u"2x5+1x3"_s);
  const TPrizeTable table = Table(R"({"price": 1, "tiers": [
      {"main": 2, "second": 1, "prize": "jackpot"}, {"main": 2, "second": 0, "prize": 6},
      {"main": 0, "second": 1, "prize": 1}]})");
  const double mean = 0.1 / 3 * 30 + 0.1 * 2 / 3 * 6 + 0.3 / 3 * 1;
  const TExpectedValue value = ExpectedValue(game, table, 30);
  EXPECT_NEAR(value.MeanPrize, mean, 1e-12);
  // Without the jackpot a ticket already returns more than its price here: break-even at 0.
  const TPrizeTable generous = Table(R"({"price": 0.05, "tiers": [
      {"main": 2, "second": 1, "prize": "jackpot"}, {"main": 0, "second": 1, "prize": 1}]})");
  ASSERT_TRUE(ExpectedValue(game, generous, 0).BreakEvenJackpot);
  EXPECT_EQ(*ExpectedValue(game, generous, 0).BreakEvenJackpot, 0);
}

// The same 2 of 5 in cash. A ticket wins the jackpot with 0.1 and 1 with 0.6; the jackpot is
// advertised at 1000. Its cash share c scales the jackpot; the tax t every prize; with s other
// tickets sold, λ = 0.1 s co-winners are expected and a winning ticket keeps (1 - e^-λ) / λ of
// it on average. The advertised jackpot that breaks even: 2 / (1 - t) = 0.6 + 0.1 J c share.
TEST(Expected, TheValueInCashAfterTaxAndSharingWorkedByHand) {
  const TLottery game = GameNamed(u"2x5"_s);
  struct TCase {
    QByteArray Terms;
    double CoWinners, Share, MeanPrize, BreakEven;
  };
  const double share2 = (1 - std::exp(-2.0)) / 2;  // λ = 0.1 × 20
  const TCase cases[] = {
      {"", 0, 1, 0.6 + 100, (2 - 0.6) / 0.1},
      {R"("cash_share": 0.5,)", 0, 1, 0.6 + 0.1 * 500, (2 - 0.6) / (0.1 * 0.5)},
      {R"("tax": 0.25,)", 0, 1, 0.75 * (0.6 + 100), (2 / 0.75 - 0.6) / 0.1},
      {R"("sales": 20,)", 2, share2, 0.6 + 100 * share2, (2 - 0.6) / (0.1 * share2)},
      {R"("cash_share": 0.5, "tax": 0.25, "sales": 20,)", 2, share2,
       0.75 * (0.6 + 0.1 * 1000 * 0.5 * share2), (2 / 0.75 - 0.6) / (0.1 * 0.5 * share2)},
  };
  for (const TCase& c : cases) {
    const TPrizeTable table = Table(R"({"price": 2, "jackpot": 1000, )" + c.Terms +
                                    R"( "tiers": [{"main": 2, "prize": "jackpot"},
                                                  {"main": 1, "prize": 1}]})");
    const TCashValue value = CashValue(game, table, 1000);
    EXPECT_NEAR(value.CoWinners, c.CoWinners, 1e-12) << c.Terms.toStdString();
    EXPECT_NEAR(value.Share, c.Share, 1e-12) << c.Terms.toStdString();
    EXPECT_NEAR(value.MeanPrize, c.MeanPrize, 1e-9) << c.Terms.toStdString();
    EXPECT_NEAR(value.PerTicket, c.MeanPrize - 2, 1e-9) << c.Terms.toStdString();
    ASSERT_TRUE(value.BreakEvenJackpot);
    EXPECT_NEAR(*value.BreakEvenJackpot, c.BreakEven, 1e-7) << c.Terms.toStdString();
    EXPECT_NEAR(CashValue(game, table, *value.BreakEvenJackpot).PerTicket, 0, 1e-9);
  }
  // The mean share of a Poisson number of others: all of it with none, 1 - 1/e with one
  // expected, and near 1/λ with many.
  EXPECT_EQ(JackpotShare(0), 1);
  EXPECT_NEAR(JackpotShare(1), 1 - std::exp(-1.0), 1e-15);
  EXPECT_NEAR(JackpotShare(1e-9), 1 - 0.5e-9, 1e-15);
  EXPECT_NEAR(JackpotShare(100), 0.01, 1e-15);
}

// The odds report shows both values, the terms it used, and the table's note beside them.
TEST(Expected, TheReportShowsTheValueBothWaysAndTheNote) {
  const TLottery game = GameNamed(u"2x5"_s);
  TOddsParams params;
  params.Prizes = std::make_shared<const TPrizeTable>(Table(
      R"({"price": 2, "currency": "USD", "jackpot": 1000, "cash_share": 0.5, "tax": 0.25,
          "sales": 20, "note": "Prizes at the least multiplier.",
          "tiers": [{"main": 2, "prize": "jackpot"}, {"main": 1, "prize": 1}]})"));
  TReportPane pane;
  ShowOdds(game, params, pane);
  const QStringList lines = pane.Texts();
  const QStringList wanted = {
      u"Expected value of a ticket: it wins 100.60 USD on average, a net of 98.60 USD."_s,
      u"It turns positive with a jackpot of 14.00 USD or more (taxes, annuities and a jackpot "
      u"shared with other winners aside)."_s,
      u"The jackpot in cash: 500.00 USD, 50.0 % of the advertised 1,000.00 USD."_s,
      u"Tax on every prize: 25.0 %."_s,
      u"Sharing: of 20 other tickets sold, 2.000 are expected to win the jackpot too (λ = sales "
      u"× its chance; the co-winners Poisson), so a winning ticket takes (1 − e^−λ)/λ = 43.2 % "
      u"of it on average."_s,
      u"In cash, after tax and sharing: it wins 16.66 USD on average, a net of 14.66 USD."_s,
      u"In cash, after tax and sharing, it turns positive with an advertised jackpot of 95.61 "
      u"USD or more, the sales the same."_s,
      u"The prize table's note: Prizes at the least multiplier."_s};
  const qsizetype first = lines.indexOf(wanted.front());
  ASSERT_GE(first, 0) << lines.join(u'\n').toStdString();
  EXPECT_EQ(lines.mid(first, wanted.size()), wanted) << lines.join(u'\n').toStdString();
  const QJsonObject cash = pane.JsonKeys[u"cash"_s].toObject();
  EXPECT_NEAR(cash[u"ev_per_ticket"_s].toDouble(), 0.75 * (0.6 + 50 * (1 - std::exp(-2.0)) / 2) - 2,
              1e-12);
  EXPECT_EQ(cash[u"jackpot_cash"_s].toDouble(), 500);
  EXPECT_EQ(cash[u"tax"_s].toDouble(), 0.25);
  EXPECT_NEAR(cash[u"co_winners"_s].toDouble(), 2, 1e-12);
  EXPECT_EQ(pane.JsonKeys[u"note"_s].toString(), u"Prizes at the least multiplier."_s);
  EXPECT_NEAR(pane.JsonKeys[u"ev_per_ticket"_s].toDouble(), 98.6, 1e-12);  // as advertised

  // Without the terms: no value in cash, no key.
  params.Prizes = std::make_shared<const TPrizeTable>(
      Table(R"({"price": 2, "jackpot": 1000, "tiers": [{"main": 2, "prize": "jackpot"}]})"));
  ShowOdds(game, params, pane);
  EXPECT_FALSE(pane.JsonKeys.contains(u"cash"_s));
  EXPECT_FALSE(pane.Text().contains(u"In cash"_s));
}
