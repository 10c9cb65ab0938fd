// The backtest against chance: its tails by enumeration of every outcome, the interval, the
// survivors' matches by enumeration of every combination, the verdict at its boundary.
#include <gtest/gtest.h>

#include <cmath>

#include "TestLanguage.h"
#include "engine/base/Combinatorics.h"
#include "engine/forecast/Backtest.h"

using namespace Qt::StringLiterals;

namespace {

// Total and Filtered are combination counts; Filtered / Total is the draw's chance of being kept
// by a random selection of the same size.
TBacktestDraw Draw(int64_t filtered, int64_t total, bool hit, bool inSpace = true) {
  TBacktestDraw draw;
  draw.Total = total;
  draw.Filtered = filtered;
  draw.Hit = hit;
  draw.InSpace = inSpace;
  return draw;
}

// Bit i of hitMask marks draw i as a hit; llround turns a share such as 0.25 into exactly 250 of
// 1000.
std::vector<TBacktestDraw> Draws(const std::vector<double>& shares, unsigned hitMask) {
  std::vector<TBacktestDraw> draws;
  for (size_t i = 0; i < shares.size(); ++i)
    draws.push_back(Draw(std::llround(shares[i] * 1000), 1000, (hitMask >> i & 1) != 0));
  return draws;
}

}  // namespace

TEST(BacktestChance, TheSummaryAgainstEveryOutcomeOfTheNull) {
  const std::vector<double> s = {0.1, 0.25, 0.05, 0.4, 0.3, 0.2, 0.15, 0.5, 0.05, 0.35};
  // Bits 0, 1, 3 and 9 are set: draws 0, 1, 3 and 9 hit.
  const unsigned hitMask = 0b1000001011;  // four hits
  // P(X >= 4) and P(X <= 4) summed over all 2^10 outcomes of independent draws.
  double atLeast = 0, atMost = 0, expected = 0;
  // Each of the 1,024 outcomes is weighted by the product of s or 1 − s per draw, the law of
  // independent draws, which gives the exact tails.
  for (unsigned outcome = 0; outcome < (1u << s.size()); ++outcome) {
    double chance = 1;
    for (size_t i = 0; i < s.size(); ++i) chance *= (outcome >> i & 1) ? s[i] : 1 - s[i];
    atLeast += std::popcount(outcome) >= 4 ? chance : 0;
    atMost += std::popcount(outcome) <= 4 ? chance : 0;
  }
  // The expected hits are the sum of the shares: 2.35 here.
  for (const double share : s) expected += share;
  const TBacktestSummary summary = SummarizeBacktest(Draws(s, hitMask), 3);
  const TBacktestChance& c = summary.Chance;
  EXPECT_EQ(summary.Hits, 4);
  EXPECT_NEAR(c.ExpectedHits, expected, 1e-12);
  EXPECT_NEAR(summary.Lift, 4 / expected, 1e-12);
  EXPECT_NEAR(c.PBetter, atLeast, 1e-12);
  EXPECT_NEAR(c.PWorse, atMost, 1e-12);
  // The two-sided p is twice the smaller tail, capped at 1.
  EXPECT_NEAR(c.PTwoSided, std::min(1.0, 2 * std::min(atLeast, atMost)), 1e-12);
  // With 3 tries, the chance that the smaller tail shows up at least once is 1 − (1 − p)³; it is
  // doubled and capped like the plain two-sided p.
  EXPECT_NEAR(c.PAdjusted, std::min(1.0, 2 * (1 - std::pow(1 - std::min(atLeast, atMost), 3))),
              1e-12);
  EXPECT_EQ(c.Tries, 3);
  // Wilson's interval of 4 of 10 (0.1682 .. 0.6873) over the mean chance.
  EXPECT_NEAR(c.LiftLow, 0.168180 / (expected / 10), 1e-5);
  EXPECT_NEAR(c.LiftHigh, 0.687326 / (expected / 10), 1e-5);

  // A draw whose balls are not all available: no selection could hold it, it expects nothing.
  std::vector<TBacktestDraw> outside = {Draw(500, 1000, false, false), Draw(500, 1000, true)};
  // Only the draw inside the space adds its 0.5 to ExpectedHits, and its one hit gives lift 1 /
  // 0.5 = 2.
  EXPECT_DOUBLE_EQ(SummarizeBacktest(outside).Chance.ExpectedHits, 0.5);
  EXPECT_DOUBLE_EQ(SummarizeBacktest(outside).Lift, 2);
}

TEST(BacktestChance, TheVerdictAtItsBoundary) {
  struct TCase {
    double Share;
    bool Hit;
    int Tries;
    TVerdict Verdict;
    const char16_t *Text, *Sentence;
  };
  // Worked rows of the table below: a hit at share 0.03 gives p = 0.06 > 5 %, chance; 0.01 gives
  // 0.02, better, "once in 50" being 1 / 0.02; 0.0001 gives 0.0002 and prints as "< 0.001"; a miss
  // at 0.96 gives p_worse 0.04, so 0.08, chance.
  const char16_t* chance =
      u"This looks like chance: the filters do no better than a random pick of the same size.";
  // One draw: a hit of chance s has p_better = s, a miss p_worse = 1 - s; the verdict is
  // two-sided, 2 · (1 - (1 - p)^tries) of the smaller side against 5 %.
  const TCase cases[] = {
      {0.03, true, 1, TVerdict::Chance,
       u"Not distinguishable from a random selection of the same size (two-sided p = 0.06)",
       chance},
      {0.01, true, 1, TVerdict::Better, u"Better than a random selection (two-sided p = 0.02)",
       u"Unusual at the 5 % level: the filters kept the real draw more often than a random pick "
       u"of the same size, which happens by chance about once in 50 backtests."},
      {0.01, true, 2, TVerdict::Better,  // 2 · (1 - 0.99²) = 0.0398
       u"Better than a random selection (two-sided p = 0.04, after 2 tries)",
       u"Unusual at the 5 % level: the filters kept the real draw more often than a random pick "
       u"of the same size, which happens by chance about once in 25 backtests."},
      {0.02, true, 2, TVerdict::Chance,  // 0.0792
       u"Not distinguishable from a random selection of the same size (two-sided p = 0.08, after "
       u"2 tries)",
       chance},
      {0.0001, true, 1, TVerdict::Better, u"Better than a random selection (two-sided p < 0.001)",
       u"Unusual at the 5 % level: the filters kept the real draw more often than a random pick "
       u"of the same size, which happens by chance less than once in 1000 backtests."},
      {0.99, false, 1, TVerdict::Worse, u"Worse than a random selection (two-sided p = 0.02)",
       u"Unusual at the 5 % level: the filters kept the real draw less often than a random pick "
       u"of the same size, which happens by chance about once in 50 backtests."},
      // The worse side allows for the tries too: 2 · (1 - 0.99³) = 0.0594.
      {0.99, false, 3, TVerdict::Chance,
       u"Not distinguishable from a random selection of the same size (two-sided p = 0.06, after "
       u"3 tries)",
       chance},
      {0.96, false, 1, TVerdict::Chance,
       u"Not distinguishable from a random selection of the same size (two-sided p = 0.08)",
       chance},
      {0.26, true, 1, TVerdict::Chance,
       u"Not distinguishable from a random selection of the same size (two-sided p = 0.52)",
       chance},
  };
  for (const TCase& test : cases) {
    // Each case is one draw with its share given as Filtered out of 10,000.
    const TBacktestChance c =
        JudgeBacktest({Draw(std::llround(test.Share * 10000), 10000, test.Hit)}, test.Tries);
    EXPECT_EQ(c.Verdict, test.Verdict) << test.Share;
    // VerdictText takes the decimal separator to print the p value with: '.' here, ',' in the
    // Russian check below.
    EXPECT_EQ(In(u"eng"_s, [&] { return VerdictText(c, u'.'); }), QString::fromUtf16(test.Text));
    EXPECT_EQ(In(u"eng"_s, [&] { return VerdictSentence(c); }), QString::fromUtf16(test.Sentence));
  }
  EXPECT_EQ(VerdictKey(TVerdict::Better), u"better"_s);
  EXPECT_EQ(VerdictKey(TVerdict::Worse), u"worse"_s);
  EXPECT_EQ(VerdictKey(TVerdict::Chance), u"chance"_s);
  // 1 of 100 kept, a hit: p_better = 0.01, two-sided 0.02, "once in 50".
  const TBacktestChance better = JudgeBacktest({Draw(1, 100, true)}, 1);
  EXPECT_EQ(In(u"rus"_s, [&] { return VerdictText(better, u','); }),
            u"Лучше случайного выбора (двусторонний p = 0,02)"_s);
  EXPECT_EQ(In(u"rus"_s, [&] { return VerdictSentence(better); }),
            u"Необычно на уровне 5 %: фильтры оставляли настоящий тираж чаще, чем случайный выбор "
            u"того же размера; случай даёт такое примерно раз в 50 бэктестов."_s);
  // Half of the combinations kept: a hit is as likely as not, and the verdict is chance.
  EXPECT_EQ(In(u"rus"_s, [&] { return VerdictSentence(JudgeBacktest({Draw(5, 10, true)}, 1)); }),
            u"Похоже на случай: фильтры справляются не лучше случайного выбора того же размера."_s);
}

TEST(BacktestChance, TheSurvivorsMatchesSumTheDrawsNulls) {
  // Two draws of tickets of 3 with their nulls: the means and variances add, the range is the
  // normal law's around the mean of the means; a draw without a null leaves no range.
  TBacktestDraw first = Draw(10, 56, false), second = Draw(20, 56, true);
  first.Matches = iArray{3, 5, 2, 0};
  second.Matches = iArray{1, 9, 9, 1};
  // Each null gives a mean and a variance per level at indexes 1..3: the means average to 9, 3 and
  // 0.2, the variances sum to 9, 4 and 0.3.
  first.Null = TMatchNull{{10, 6, 2, 0.1}, {0, 4, 1, 0.09}, 0};
  second.Null = TMatchNull{{20, 12, 4, 0.3}, {0, 5, 3, 0.21}, kMatchNullDraws};
  const TBacktestChance c = JudgeBacktest({first, second}, 1);
  ASSERT_EQ(c.Matches.size(), 3u);
  EXPECT_EQ(c.NullSimulated, kMatchNullDraws);
  // Observed is the mean over the two draws of tickets with at least j matches: level 1 is (5 + 2
  // + 0 + 9 + 9 + 1) / 2 = 13.
  const double observed[] = {13, 6, 0.5}, expected[] = {9, 3, 0.2}, variance[] = {9, 4, 0.3};
  for (size_t j = 0; j < 3; ++j) {
    const TMatchLevel& level = c.Matches[j];
    EXPECT_EQ(level.AtLeast, static_cast<int>(j) + 1);
    EXPECT_DOUBLE_EQ(level.Observed, observed[j]);
    EXPECT_DOUBLE_EQ(level.Expected, expected[j]);
    // The mean of two draws has variance sum / 2², so the 95 % half-width is 1.96 · √sum / 2; Low
    // is clipped at 0.
    const double half = 1.959964 * std::sqrt(variance[j]) / 2;
    EXPECT_NEAR(level.Low, std::max(0.0, expected[j] - half), 1e-12) << j;
    EXPECT_NEAR(level.High, expected[j] + half, 1e-12) << j;
  }
  // With one draw lacking its null, no expected value or range is given (NaN), while the observed
  // matches are still counted.
  second.Null.reset();
  for (const TMatchLevel& level : JudgeBacktest({first, second}, 1).Matches) {
    EXPECT_TRUE(std::isnan(level.Low) && std::isnan(level.High) && std::isnan(level.Expected));
    EXPECT_FALSE(std::isnan(level.Observed));
  }
}
