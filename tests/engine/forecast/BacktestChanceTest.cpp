// The backtest against chance: its tails by enumeration of every outcome, the interval, the
// survivors' matches by enumeration of every combination, the verdict at its boundary.
#include <gtest/gtest.h>

#include <cmath>

#include "TestLanguage.h"
#include "engine/base/Combinatorics.h"
#include "engine/forecast/Backtest.h"

using namespace Qt::StringLiterals;

namespace {

TBacktestDraw Draw(int64_t filtered, int64_t total, bool hit, bool inSpace = true) {
  TBacktestDraw draw;
  draw.Total = total;
  draw.Filtered = filtered;
  draw.Hit = hit;
  draw.InSpace = inSpace;
  return draw;
}

std::vector<TBacktestDraw> Draws(const std::vector<double>& shares, unsigned hitMask) {
  std::vector<TBacktestDraw> draws;
  for (size_t i = 0; i < shares.size(); ++i)
    draws.push_back(Draw(std::llround(shares[i] * 1000), 1000, (hitMask >> i & 1) != 0));
  return draws;
}

}  // namespace

TEST(BacktestChance, TheSummaryAgainstEveryOutcomeOfTheNull) {
  const std::vector<double> s = {0.1, 0.25, 0.05, 0.4, 0.3, 0.2, 0.15, 0.5, 0.05, 0.35};
  const unsigned hitMask = 0b1000001011;  // four hits
  // P(X >= 4) and P(X <= 4) summed over all 2^10 outcomes of independent draws.
  double atLeast = 0, atMost = 0, expected = 0;
  for (unsigned outcome = 0; outcome < (1u << s.size()); ++outcome) {
    double chance = 1;
    for (size_t i = 0; i < s.size(); ++i) chance *= (outcome >> i & 1) ? s[i] : 1 - s[i];
    atLeast += std::popcount(outcome) >= 4 ? chance : 0;
    atMost += std::popcount(outcome) <= 4 ? chance : 0;
  }
  for (const double share : s) expected += share;
  const TBacktestSummary summary = SummarizeBacktest(Draws(s, hitMask), 3);
  const TBacktestChance& c = summary.Chance;
  EXPECT_EQ(summary.Hits, 4);
  EXPECT_NEAR(c.ExpectedHits, expected, 1e-12);
  EXPECT_NEAR(summary.Lift, 4 / expected, 1e-12);
  EXPECT_NEAR(c.PBetter, atLeast, 1e-12);
  EXPECT_NEAR(c.PWorse, atMost, 1e-12);
  EXPECT_NEAR(c.PTwoSided, std::min(1.0, 2 * std::min(atLeast, atMost)), 1e-12);
  EXPECT_NEAR(c.PAdjusted, 1 - std::pow(1 - atLeast, 3), 1e-12);
  EXPECT_EQ(c.Tries, 3);
  // Wilson's interval of 4 of 10 (0.1682 .. 0.6873) over the mean chance.
  EXPECT_NEAR(c.LiftLow, 0.168180 / (expected / 10), 1e-5);
  EXPECT_NEAR(c.LiftHigh, 0.687326 / (expected / 10), 1e-5);

  // A draw whose balls are not all available: no selection could hold it, it expects nothing.
  std::vector<TBacktestDraw> outside = {Draw(500, 1000, false, false), Draw(500, 1000, true)};
  EXPECT_DOUBLE_EQ(SummarizeBacktest(outside).Chance.ExpectedHits, 0.5);
  EXPECT_DOUBLE_EQ(SummarizeBacktest(outside).Lift, 2);
}

TEST(BacktestChance, TheVerdictAtItsBoundary) {
  struct TCase {
    double Share;
    bool Hit;
    int Tries;
    TVerdict Verdict;
    const char16_t* Text;
  };
  // One draw: a hit of chance s has p_better = s; a miss of chance s has p_worse = 1 - s.
  const TCase cases[] = {
      {0.03, true, 1, TVerdict::Better, u"Better than a random selection (p = 0.03)"},
      {0.03, true, 2, TVerdict::Chance,  // 1 - 0.97² = 0.0591
       u"Not distinguishable from a random selection of the same size (p = 0.06, after 2 tries)"},
      {0.002, true, 2, TVerdict::Better,
       u"Better than a random selection (p = 0.004, after 2 tries)"},
      {0.0001, true, 1, TVerdict::Better, u"Better than a random selection (p < 0.001)"},
      {0.96, false, 1, TVerdict::Worse, u"Worse than a random selection (p = 0.04)"},
      {0.94, false, 5, TVerdict::Chance,
       u"Not distinguishable from a random selection of the same size (p = 0.06)"},
      {0.26, true, 1, TVerdict::Chance,
       u"Not distinguishable from a random selection of the same size (p = 0.26)"},
  };
  for (const TCase& test : cases) {
    const TBacktestChance c =
        JudgeBacktest({Draw(std::llround(test.Share * 10000), 10000, test.Hit)}, test.Tries);
    EXPECT_EQ(c.Verdict, test.Verdict) << test.Share;
    EXPECT_EQ(In(u"eng"_s, [&] { return VerdictText(c, u'.'); }), QString::fromUtf16(test.Text));
  }
  EXPECT_EQ(VerdictKey(TVerdict::Better), u"better"_s);
  EXPECT_EQ(VerdictKey(TVerdict::Worse), u"worse"_s);
  EXPECT_EQ(VerdictKey(TVerdict::Chance), u"chance"_s);
  EXPECT_EQ(In(u"rus"_s, [&] { return VerdictText(JudgeBacktest({Draw(3, 100, true)}, 1), u','); }),
            u"Лучше случайного выбора (p = 0,03)"_s);
}

TEST(BacktestChance, TheSurvivorsMatchesAgainstEveryCombination) {
  // Balls 1 .. 8 available, tickets of 3, the draw 1 2 9 (two of its balls available): a
  // random selection of 10 of the 56 combinations expects 10 × (share of combinations with at
  // least j of 1, 2).
  TBacktestDraw draw = Draw(10, 56, false, false);
  draw.PoolBalls = 8;
  draw.DrawnInPool = 2;
  draw.Matches = iArray{3, 5, 2, 0};
  int atLeast[4] = {};
  for (int a = 1; a <= 8; ++a)
    for (int b = a + 1; b <= 8; ++b)
      for (int c = b + 1; c <= 8; ++c) {
        const int shared = (a <= 2) + (b <= 2) + (c <= 2);
        for (int j = 0; j <= shared; ++j) ++atLeast[j];
      }
  const std::vector<TMatchLevel> levels = JudgeBacktest({draw, draw}, 1).Matches;
  ASSERT_EQ(levels.size(), 3u);
  const double observed[] = {7, 2, 0};
  for (int j = 1; j <= 3; ++j) {
    const TMatchLevel& level = levels[static_cast<size_t>(j - 1)];
    EXPECT_EQ(level.AtLeast, j);
    EXPECT_DOUBLE_EQ(level.Observed, observed[j - 1]);
    EXPECT_NEAR(level.Expected, 10.0 * atLeast[j] / 56, 1e-12);
    EXPECT_LE(level.Low, level.Expected);
    EXPECT_GE(level.High, level.Expected);
  }
  EXPECT_EQ(levels[2].High, 0);  // no combination holds three of two balls
}
