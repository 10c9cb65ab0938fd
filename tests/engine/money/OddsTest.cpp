// The odds of a game's prize tiers and of keno tickets of k spots: counts as products of
// binomials, chances that add up to one, the published figures, and the report's text.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QRegularExpression>

#include "LotteryFixtures.h"
#include "TestLanguage.h"
#include "engine/base/Combinatorics.h"
#include "engine/money/Odds.h"

using namespace Qt::StringLiterals;

// For each game the tiers pair every count m of main matches with every count b of second-pool
// matches, so there are (k + 1)(k2 + 1) of them; a one-pool game takes k2 = n2 = 0, whose factor
// C(0, 0) C(0, 0) is 1. With 5 of 69 + 1 of 26 that is 6 × 2 = 12 tiers.
TEST(Odds, EveryTierIsAProductOfBinomialsAndTheyAddUpToOne) {
  for (const QString& name : {u"5x69+1x26"_s, u"5x50+2x12"_s, u"6x49"_s, u"7x35+1x10"_s}) {
    const TLottery game = GameNamed(name);
    const TOdds odds = GameOdds(game);
    const int k = game.BallsInDraw, n = game.MaxBall;
    const int k2 = game.Second.Has() ? game.Second.BallsInDraw : 0;
    const int n2 = game.Second.Has() ? game.Second.MaxBall : 0;
    EXPECT_EQ(odds.Tiers.size(), static_cast<size_t>((k + 1) * (k2 + 1))) << name.toStdString();
    int64_t combinations = 0;
    double chance = 0;
    for (const TOddsTier& tier : odds.Tiers) {
      // The count is worked in 64-bit integers, and every game here stays below 2^53: 292,201,338
      // is the largest total. So the exact comparison with the tier's double below holds without
      // rounding.
      const int64_t expected = BinomialCount(k, tier.Main) * BinomialCount(n - k, k - tier.Main) *
                               BinomialCount(k2, tier.Second) *
                               BinomialCount(n2 - k2, k2 - tier.Second);
      EXPECT_EQ(tier.Combinations, static_cast<double>(expected));
      EXPECT_NEAR(tier.Probability, tier.Combinations / odds.Total, 1e-15);
      combinations += expected;
      chance += tier.Probability;
    }
    // The counts of all tiers must sum to the total: every ticket falls in exactly one tier.
    EXPECT_EQ(static_cast<double>(combinations), odds.Total) << name.toStdString();
    EXPECT_NEAR(chance, 1.0, 1e-12);
  }
  // The operators' published figures: Powerball's jackpot and its "0 + 1".
  const TOdds powerball = GameOdds(GameNamed(u"5x69+1x26 powerball.txt"_s));
  // C(69, 5) × C(26, 1) = 11,238,513 × 26 = 292,201,338, and the top tier (5 + 1) is a single
  // ticket.
  EXPECT_EQ(powerball.Total, 292'201'338.0);
  EXPECT_EQ(powerball.Tiers.front().OneIn(), 292'201'338.0);
  // Tiers run from the most matches down, two per main count: (5,1), (5,0), (4,1) … so index 10 is
  // 0 + 1.
  EXPECT_EQ(powerball.Tiers[10].Main, 0);
  EXPECT_EQ(powerball.Tiers[10].Second, 1);
  // 0 + 1 counts C(64, 5) = 7,624,512 tickets, and 292,201,338 / 7,624,512 ≈ 38.32.
  EXPECT_NEAR(powerball.Tiers[10].OneIn(), 38.32, 0.005);
  // 6 of 49: three of six, 1 in 56.66.
  EXPECT_NEAR(GameOdds(GameNamed(u"6x49"_s)).Tiers[3].Probability, 0.0176504, 5e-8);
}

// A ticket of k spots against 20 drawn of 80 hits j = 0 … k of them, so k + 1 tiers. Each tier
// follows the hypergeometric law, and its AtLeast is the running sum of the law.
TEST(Odds, KenoTicketsOfKSpotsFollowTheHypergeometricLaw) {
  const TLottery keno = GameNamed(u"20x80 hungary keno.txt"_s);
  for (int spots = 1; spots <= kMaxSpots; ++spots) {
    const TOdds odds = GameOdds(keno, spots);
    ASSERT_EQ(odds.Tiers.size(), static_cast<size_t>(spots) + 1);
    // The total is every set of spots a player can pick, C(80, spots).
    EXPECT_EQ(odds.Total, static_cast<double>(BinomialCount(80, spots)));
    // Summing in tier order gives "at least j" only because the tiers run from most hits down to
    // none.
    double atLeast = 0;
    for (const TOddsTier& tier : odds.Tiers) {
      const int j = tier.Main;
      const double law = Binomial(20, j) * Binomial(60, spots - j) / Binomial(80, spots);
      // The tolerance is absolute plus relative, since the law for many spots falls to very small
      // chances.
      EXPECT_NEAR(tier.Probability, law, 1e-12 + 1e-9 * law) << spots << " spots, " << j;
      atLeast += law;
      EXPECT_NEAR(tier.AtLeast, atLeast, 1e-9);
    }
    // The last tier is 0 hits, so "at least 0" must take in every ticket.
    EXPECT_NEAR(odds.Tiers.back().AtLeast, 1.0, 1e-12);
  }
  // Five spots: 3 of 5 hit with 0.0839, at least 3 with about 0.0967.
  const TOdds five = GameOdds(keno, 5);
  // Index 2 of five spots is 3 hits: C(20, 3) C(60, 2) = 1,140 × 1,770 = 2,017,800 of C(80, 5) =
  // 24,040,016.
  EXPECT_NEAR(five.Tiers[2].Probability, 0.0839351, 5e-8);
  // At least 3 adds 4 hits (4,845 × 60 = 290,700) and 5 hits (15,504): 2,324,004 / 24,040,016 ≈
  // 0.0967.
  EXPECT_NEAR(five.Tiers[2].AtLeast, 0.0966723, 5e-8);
}

TEST(Odds, SpotsThatDoNotFitTheGameAreRefusedInBothLanguages) {
  struct TCase {
    QString Game;
    int Spots;
    QString English, Russian;
  };
  // An empty text means the spots are accepted: 0 and the limit 20 both pass for 20 of 80. For 5
  // of 36 the limit is min(20, 5) = 5, and a game of two pools is refused whatever the spots.
  const TCase cases[] = {
      {u"20x80"_s, 0, {}, {}},
      {u"20x80"_s, 20, {}, {}},
      {u"5x36"_s, 6, u"Spots: 6 is more than this lottery allows (1 … 5, that is min(20, K))."_s,
       u"Споты: 6 — больше, чем допускает эта лотерея (1 … 5, то есть min(20, K))."_s},
      {u"5x69+1x26"_s, 5, u"Tickets of k spots are keno tickets of one pool; this game has two."_s,
       u"Билеты из k спотов — это билеты кено с одним барабаном; в этой игре их два."_s},
  };
  for (const TCase& c : cases) {
    const TLottery game = GameNamed(c.Game);
    // Each case is checked with the language set both ways, so the two messages must agree in
    // their figures.
    EXPECT_EQ(In(u"eng"_s, [&] { return OddsSpotsFault(game, c.Spots); }), c.English);
    EXPECT_EQ(In(u"rus"_s, [&] { return OddsSpotsFault(game, c.Spots); }), c.Russian);
  }
}

TEST(Odds, TheReportShowsEveryTierAndItsJson) {
  TReportPane pane;
  In(u"eng"_s, [&] { ShowOdds(GameNamed(u"5x69+1x26"_s), {}, pane); });
  const QStringList lines = pane.Texts();
  ASSERT_EQ(lines.size(), 18);
  EXPECT_EQ(lines[16], u"The tiers add up to 1.0000000 of all tickets."_s);
  const QJsonArray tiers = pane.JsonKeys[u"tiers"_s].toArray();
  ASSERT_EQ(tiers.size(), 12);
  // The last tier, index 11, is 0 + 0.
  const QJsonObject none = tiers[11].toObject();
  // QJsonObject lists its keys in sorted order. With no prize table the row carries no "prize"
  // key.
  EXPECT_EQ(none.keys(), (QStringList{u"combinations"_s, u"main"_s, u"one_in"_s, u"probability"_s,
                                      u"second"_s}));
  EXPECT_EQ(none[u"main"_s].toInt(), 0);
  EXPECT_EQ(none[u"second"_s].toInt(), 0);
  // 0 + 0 counts C(64, 5) × C(25, 1) = 7,624,512 × 25 = 190,612,800 tickets.
  EXPECT_EQ(none[u"combinations"_s].toDouble(), 190612800.0);
  EXPECT_NEAR(none[u"probability"_s].toDouble(), 190612800.0 / 292201338.0, 1e-15);
  EXPECT_NEAR(none[u"one_in"_s].toDouble(), 292201338.0 / 190612800.0, 1e-12);
  EXPECT_EQ(pane.JsonKeys[u"total"_s].toDouble(), 292201338.0);
  // A keno ticket: hits and at least, the law named.
  In(u"eng"_s, [&] { ShowOdds(GameNamed(u"20x80"_s), {5}, pane); });
  EXPECT_EQ(pane.Line(1), u"P(j) = C(20, j) C(60, 5 - j) / C(80, 5), the hypergeometric law."_s);
  EXPECT_EQ(pane.JsonKeys[u"spots"_s].toInt(), 5);
}

namespace {

// A Russian text with '_' for the no-break space that groups its thousands.
QString Russian(QString text) { return text.replace(u'_', QChar(0x00A0)); }

}  // namespace

// Every figure in the notation of the language: thousands grouped (commas; no-break spaces in
// Russian), the decimal sign a point (a comma), "1 in" always with two decimals, chances always
// with an exponent, counts exact past 2^53, columns two spaces apart however wide.
TEST(Odds, TheFiguresFollowTheLanguageAndTheColumnsNeverTouch) {
  struct TCase {
    QString Game;
    int Spots, Line;
    QString English, Russian;
  };
  // The 20 of 80 total, C(80, 20), is past 2^53. So is the 19-match row (C(20, 19) C(60, 1) =
  // 1,200): total / 1,200 is shown to the cent, 2,946,096,785,176,811.93, more digits than a
  // double carries.
  const TCase cases[] = {
      {u"20x80"_s, 0, 0,
       u"Every prize tier of 20 of 80: of the 3,535,316,142,212,174,320 tickets, how many match, "
       u"and one in how many tickets that is."_s,
       u"Каждый призовой уровень игры 20 из 80: из 3_535_316_142_212_174_320 билетов сколько "
       u"совпадают и один из скольких билетов это."_s},
      {u"20x80"_s, 0, 4,
       u"19                       1,200    3.394e-16      2,946,096,785,176,811.93"_s,
       u"19                         1_200    3,394e-16      2_946_096_785_176_811,93"_s},
      {u"20x80"_s, 5, 3, u"Hits  Combinations  Probability   At least      1 in"_s,
       u"Угадано  Комбинаций  Вероятность  Не меньше      1 из"_s},
      {u"20x80"_s, 5, 4, u"5           15,504    6.449e-04  6.449e-04  1,550.57"_s,
       u"5            15_504    6,449e-04  6,449e-04  1_550,57"_s},
      {u"20x80"_s, 5, 6, u"3        2,017,800    8.394e-02  9.667e-02     11.91"_s,
       u"3         2_017_800    8,394e-02  9,667e-02     11,91"_s},
      {u"5x69+1x26"_s, 0, 3, u"5 + 1             1    3.422e-09  292,201,338.00"_s,
       u"5 + 1              1    3,422e-09  292_201_338,00"_s},
      {u"5x69+1x26"_s, 0, 13, u"0 + 1     7,624,512    2.609e-02           38.32"_s,
       u"0 + 1      7_624_512    2,609e-02           38,32"_s},
  };
  for (const TCase& c : cases) {
    const TLottery game = GameNamed(c.Game);
    for (const bool russian : {false, true}) {
      TReportPane pane;
      In(russian, [&] { ShowOdds(game, {c.Spots}, pane); });
      EXPECT_EQ(pane.Line(c.Line), russian ? Russian(c.Russian) : c.English)
          << c.Game.toStdString() << " spots " << c.Spots;
      // Each row of the table splits at runs of two spaces into as many cells as its head.
      const int head = c.Spots > 0 ? 3 : 2;
      // A grouped number holds single spaces or no-break spaces, never a run of two, so it stays
      // one cell.
      const QRegularExpression gap(u"\\s{2,}"_s);
      const qsizetype columns = pane.Line(head).split(gap).size();
      // The table ends at the first empty line. A row with a cell too many or too few fails the
      // count.
      for (int line = head + 1; !pane.Line(line).isEmpty(); ++line)
        EXPECT_EQ(pane.Line(line).split(gap).size(), columns) << pane.Line(line).toStdString();
    }
  }
}

TEST(Odds, NumbersAndMoneyFollowTheLanguage) {
  struct TCase {
    double Value;
    int Decimals;
    QString English, Russian, German;
  };
  // A value that rounds to zero loses its sign (−0.004 prints as 0.00), and 620.675 rounds to
  // 620.7 with one decimal. The bool picks Russian when true.
  const TCase cases[] = {
      {1551, 0, u"1,551"_s, u"1_551"_s, u"1.551"_s},
      {1234.56, 2, u"1,234.56"_s, u"1_234,56"_s, u"1.234,56"_s},
      {-1065, 2, u"-1,065.00"_s, u"-1_065,00"_s, u"-1.065,00"_s},
      {-0.004, 2, u"0.00"_s, u"0,00"_s, u"0,00"_s},
      {620.675, 1, u"620.7"_s, u"620,7"_s, u"620,7"_s},
      {490936628, 2, u"490,936,628.00"_s, u"490_936_628,00"_s, u"490.936.628,00"_s}};
  for (const TCase& c : cases) {
    EXPECT_EQ(In(false, [&] { return NumberText(c.Value, c.Decimals); }), c.English);
    EXPECT_EQ(In(true, [&] { return NumberText(c.Value, c.Decimals); }), Russian(c.Russian));
    EXPECT_EQ(In(TLanguage::German, [&] { return NumberText(c.Value, c.Decimals); }), c.German);
    // A money figure is always the two-decimal number followed by a space and the currency.
    EXPECT_EQ(In(false, [&] { return MoneyText(c.Value, u"USD"_s); }),
              In(false, [&] { return NumberText(c.Value, 2); }) + u" USD"_s);
  }
  // Counts in digits (a binomial past 64 bits) grouped alike.
  EXPECT_EQ(In(TLanguage::German, [] { return CountText(u"12345678"_s); }), u"12.345.678"_s);
  // CountText takes the digits as text, so a count past 64 bits is grouped like any other.
  EXPECT_EQ(In(false, [] { return CountText(u"12345678"_s); }), u"12,345,678"_s);
  EXPECT_EQ(In(true, [] { return MoneyText(490936628, u"USD"_s); }),
            Russian(u"490_936_628,00 USD"_s));
  // With no currency the figure stands alone, with no trailing space.
  EXPECT_EQ(In(false, [] { return MoneyText(-3.5, QString()); }), u"-3.50"_s);
}

namespace {

// The chance of m of 6 matches in 6 of 49.
double Match(int m) { return Binomial(6, m) * Binomial(43, 6 - m) / Binomial(49, 6); }

// A bundled game's prize table, read and checked against it.
std::shared_ptr<const TPrizeTable> BundledTable(const QString& name, const TLottery& game) {
  // The table file sits beside the example draws, named after them with ".prizes.json".
  const QString path = QString::fromUtf8(LOTRIX_EXAMPLES_DIR) + u'/' + name + u".prizes.json"_s;
  const TPrizeTableRead read = ReadPrizeFile(path, game);
  // A fault is reported, but the table read so far is still returned, so the test goes on.
  EXPECT_TRUE(read.Fault.isEmpty()) << read.Fault.toStdString();
  return std::make_shared<const TPrizeTable>(read.Table);
}

}  // namespace

TEST(Odds, AnyPrizeAndThePrizeBesideEachTier) {
  const TLottery powerball = GameNamed(u"5x69+1x26 powerball.txt"_s);
  TOddsParams params;
  params.Prizes = BundledTable(u"5x69+1x26 powerball"_s, powerball);
  TReportPane pane;
  In(u"eng"_s, [&] { ShowOdds(powerball, params, pane); });
  const QStringList lines = pane.Texts();
  EXPECT_EQ(lines[2], u"Match  Combinations  Probability            1 in          Prize"_s);
  // The prize column shows each paid tier's amount, here the table's jackpot.
  EXPECT_EQ(lines[3], u"5 + 1             1    3.422e-09  292,201,338.00  20,000,000.00"_s);
  EXPECT_EQ(lines[13], u"0 + 1     7,624,512    2.609e-02           38.32           4.00"_s);
  // An unpaid tier leaves its prize cell empty.
  EXPECT_EQ(lines[14], u"0 + 0   190,612,800    6.523e-01            1.53"_s);
  EXPECT_EQ(lines[17],
            u"Any prize (a tier the prize table pays): 1 in 24.87, a chance of 4.021e-02."_s);
  // The nine paid tiers counted apart: every one but 2 + 0, 1 + 0 and 0 + 0.
  double paid = 0;
  // Each paid tier counts C(5, m) C(64, 5 − m) × C(1, b) C(25, 1 − b) tickets. Their sum over the
  // total gives the any-prize chance, 1 in 24.87.
  for (const auto& [m, b] :
       {std::pair{5, 1}, {5, 0}, {4, 1}, {4, 0}, {3, 1}, {3, 0}, {2, 1}, {1, 1}, {0, 1}})
    paid += Binomial(5, m) * Binomial(64, 5 - m) * Binomial(1, b) * Binomial(25, 1 - b);
  const QJsonObject any = pane.JsonKeys[u"any_prize"_s].toObject();
  EXPECT_NEAR(any[u"probability"_s].toDouble(), paid / 292201338.0, 1e-15);
  EXPECT_NEAR(any[u"one_in"_s].toDouble(), 292201338.0 / paid, 1e-9);
  EXPECT_EQ(pane.JsonKeys[u"tiers"_s].toArray()[2].toObject()[u"prize"_s].toDouble(), 50000.0);
  // In the JSON an unpaid tier carries a prize of 0 rather than no key.
  EXPECT_EQ(pane.JsonKeys[u"tiers"_s].toArray()[11].toObject()[u"prize"_s].toDouble(), 0.0);

  // Without a table every tier matching a ball counts, and the line says so.
  In(u"eng"_s, [&] { ShowOdds(powerball, {}, pane); });
  // Without a table "any" means any tier other than 0 + 0: 1 − 190,612,800 / 292,201,338 ≈ 0.3477,
  // 1 in 2.88.
  EXPECT_EQ(pane.Texts().back(),
            u"Any match (a tier of one ball or more; no prize table pays these tickets): 1 in "
            u"2.88, a chance of 3.477e-01."_s);
  EXPECT_NEAR(pane.JsonKeys[u"any_prize"_s].toObject()[u"probability"_s].toDouble(),
              1 - 190612800.0 / 292201338.0, 1e-15);
}

TEST(Odds, ATierPaidWithTheBonusBallIsSplitOffItsMatches) {
  const TLottery lotto = GameNamed(u"6x49 canada lotto.txt"_s);
  TOddsParams params;
  params.Prizes = BundledTable(u"6x49 canada lotto"_s, lotto);
  TReportPane pane;
  In(u"eng"_s, [&] { ShowOdds(lotto, params, pane); });
  const QJsonArray tiers = pane.JsonKeys[u"tiers"_s].toArray();
  // The tiers are 6, 5 + bonus, 5, 4, 3, 2 + bonus, 2, 1, 0, which puts the split rows at indices
  // 1, 2, 5 and 6.
  ASSERT_EQ(tiers.size(), 9);  // 6 … 0, and 5 and 2 split by the bonus
  // m matches and the bonus among the other 43: C(6, m) C(42, 5 - m) of them.
  const struct {
    int Index, Main;
    bool Bonus;
    double Combinations, Prize;
  } rows[] = {{1, 5, true, 6, 180000},
              {2, 5, false, 258 - 6, 1800},
              {5, 2, true, 15.0 * BinomialCount(42, 3), 5},
              {6, 2, false, 15.0 * (BinomialCount(43, 4) - BinomialCount(42, 3)), 3}};
  // With 5 matches the ticket's one unmatched ball must be the bonus: C(6, 5) C(42, 0) = 6
  // tickets. The other 252 of C(6, 5) C(43, 1) = 258 miss it.
  for (const auto& row : rows) {
    const QJsonObject tier = tiers[row.Index].toObject();
    EXPECT_EQ(tier[u"main"_s].toInt(), row.Main) << row.Index;
    EXPECT_EQ(tier[u"bonus"_s].toBool(), row.Bonus) << row.Index;
    EXPECT_EQ(tier[u"combinations"_s].toDouble(), row.Combinations) << row.Index;
    EXPECT_EQ(tier[u"prize"_s].toDouble(), row.Prize) << row.Index;
  }
  // The 5 + bonus row is the second table row, its label padded to the column.
  EXPECT_EQ(pane.Line(4).left(12), u"5 + bonus   "_s);
  // 2 to 6 matches all pay: any prize is 1 in 6.6.
  EXPECT_NEAR(pane.JsonKeys[u"any_prize"_s].toObject()[u"one_in"_s].toDouble(),
              1 / (1 - Match(0) - Match(1)), 1e-9);
}

TEST(Odds, ATableOfKenoTiersBesideTheGamesOwnKeepsTheGamesValue) {
  const TLottery lotto = GameNamed(u"6x49"_s);
  // The table mixes the game's own tiers with a keno tier of 5 spots. The fit check must take
  // both.
  const TPrizeTableRead read = ReadPrizeTable(R"({"price": 3, "jackpot": 1000000, "tiers": [
      {"main": 6, "prize": "jackpot"}, {"main": 3, "prize": 10},
      {"spots": 5, "main": 5, "prize": 100}]})");
  ASSERT_EQ(PrizeTableFault(read.Table, lotto), QString());
  TOddsParams params;
  params.Prizes = std::make_shared<const TPrizeTable>(read.Table);
  TReportPane pane;
  In(u"eng"_s, [&] { ShowOdds(lotto, params, pane); });
  const double game =
      Binomial(6, 3) * Binomial(43, 3) / Binomial(49, 6) * 10 + 1e6 / Binomial(49, 6) - 3;
  // Five spots all hit only when all five are among the 6 drawn: C(6, 5) / C(49, 5).
  const double five = Binomial(6, 5) / Binomial(49, 5) * 100 - 3;
  EXPECT_NEAR(pane.JsonKeys[u"ev_per_ticket"_s].toDouble(), game, 1e-12);
  const QJsonArray bySpots = pane.JsonKeys[u"ev_by_spots"_s].toArray();
  // There is one entry per spots count the table pays, here only 5.
  ASSERT_EQ(bySpots.size(), 1);
  EXPECT_NEAR(bySpots[0].toObject()[u"ev_per_ticket"_s].toDouble(), five, 1e-12);
  const QStringList lines = pane.Texts();
  const qsizetype value =
      lines.indexOf(u"Expected value of a ticket: it wins %1 on average, a net of %2."_s.arg(
          NumberText(game + 3, 2), NumberText(game, 2)));
  ASSERT_GE(value, 0) << lines.join(u'\n').toStdString();
  // Below the value, the game's break-even line comes first, then the keno value prefixed with its
  // spots.
  EXPECT_TRUE(lines[value + 1].startsWith(u"It turns positive with a jackpot of "_s));
  EXPECT_EQ(lines[value + 2],
            u"k = 5: Expected value of a ticket: it wins %1 on average, a net of %2."_s.arg(
                NumberText(five + 3, 2), NumberText(five, 2)));
}
