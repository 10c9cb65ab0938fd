#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "LotteryFixtures.h"
#include "engine/analyses/RandomnessReport.h"
#include "engine/stats/Randomness.h"
#include "engine/stats/RunsUpDown.h"

using namespace Qt::StringLiterals;

namespace {

// Draws `times` copies of each listed draw, in order.
std::vector<iArray> Repeated(const std::vector<std::pair<iArray, int>>& blocks) {
  std::vector<iArray> draws;
  for (const auto& [draw, times] : blocks)
    for (int i = 0; i < times; ++i) draws.push_back(draw);
  return draws;
}

const TRandomnessTest& Named(const TRandomness& r, const std::u16string& name) {
  for (const TRandomnessTest& test : r.Tests)
    if (name == test.Name) return test;
  throw std::invalid_argument("no such test");
}

// P(χ²(dof) ≥ x) by its closed forms, for the dof the cases below need.
double ChiSquaredTail(double x, int dof) {
  if (dof == 1) return std::erfc(std::sqrt(x / 2));
  if (dof == 2) return std::exp(-x / 2);
  if (dof == 4) return std::exp(-x / 2) * (1 + x / 2);
  return NAN;
}

// P(X ≥ x) for X binomial (n, q), summed term by term.
double BinomialAtLeast(int x, int n, double q) {
  double sum = 0;
  for (int i = x; i <= n; ++i)
    sum += std::exp(std::lgamma(n + 1) - std::lgamma(i + 1) - std::lgamma(n - i + 1) +
                    i * std::log(q) + (n - i) * std::log(1 - q));
  return sum;
}

// 2 of 5, 20 draws: {1 2} ×10, {3 4} ×5, {1 5} ×5. Ball counts 15 10 5 5 5, 8 expected each.
const std::vector<iArray> kSkewed = Repeated({{{1, 2}, 10}, {{3, 4}, 5}, {{1, 5}, 5}});
std::vector<iArray> Head(const std::vector<iArray>& draws, int count) {
  return {draws.begin(), draws.begin() + count};
}
// 2 of 4, draws alternating {1 2}, {3 4}: every ball waits exactly 2 draws.
std::vector<iArray> Alternating(int count = 60) {
  std::vector<iArray> draws;
  for (int d = 0; d < count; ++d) draws.push_back(d % 2 == 0 ? iArray{1, 2} : iArray{3, 4});
  return draws;
}

TEST(Randomness, BallsChiSquaredIsCorrectedForDrawingWithoutReplacement) {
  const TRandomness r = TestRandomness(kSkewed, 2, 5);
  const TRandomnessTest& balls = Named(r, u"balls");
  // X² = (49 + 4 + 9 + 9 + 9)/8 = 10, times (N − 1)/(N − K) = 4/3.
  ASSERT_TRUE(balls.Run);
  EXPECT_NEAR(balls.Statistic, 10.0 * 4 / 3, 1e-12);
  EXPECT_EQ(balls.Dof, 4);
  EXPECT_NEAR(balls.P, ChiSquaredTail(40.0 / 3, 4), 1e-12);
}

TEST(Randomness, ExtremeBallsAgainstTheirBinomialLawSidakAdjusted) {
  const TRandomness r = TestRandomness(kSkewed, 2, 5);
  EXPECT_EQ(r.Facts.MostBall, 1);
  EXPECT_EQ(r.Facts.MostCount, 15);
  EXPECT_EQ(r.Facts.LeastBall, 3);  // 3, 4 and 5 tie: the lowest number
  EXPECT_EQ(r.Facts.LeastCount, 5);
  const double most = 2 * BinomialAtLeast(15, 20, 0.4);
  const double least = 2 * (1 - BinomialAtLeast(6, 20, 0.4));
  EXPECT_NEAR(r.Facts.MostP, most, 1e-12);
  EXPECT_NEAR(r.Facts.LeastP, least, 1e-12);
  const TRandomnessTest& extremes = Named(r, u"ball-extremes");
  EXPECT_EQ(extremes.Statistic, 15);  // the more extreme of the two
  EXPECT_EQ(extremes.Dof, 0);
  EXPECT_NEAR(extremes.P, 1 - std::pow(1 - std::min(most, least), 5), 1e-12);
}

TEST(Randomness, EvenCountsPooledAgainstTheHypergeometricLaw) {
  const TRandomness r = TestRandomness(kSkewed, 2, 5);
  // Even balls 2 and 4: P(0, 1, 2 even) = 3/10, 6/10, 1/10, expected 6, 12, 2 of 20; the last
  // cell joins its neighbour. Observed 5 and 15 against 6 and 14.
  const TRandomnessTest& even = Named(r, u"even");
  EXPECT_EQ(r.Facts.EvenCells, 2);
  EXPECT_NEAR(even.Statistic, 1.0 / 6 + 1.0 / 14, 1e-12);
  EXPECT_EQ(even.Dof, 1);
  EXPECT_NEAR(even.P, ChiSquaredTail(1.0 / 6 + 1.0 / 14, 1), 1e-12);
  // 15 ones then 5 zeros: the transitions pool into one cell, nothing left to test.
  EXPECT_FALSE(Named(r, u"markov-even").Run);
}

TEST(Randomness, TestsOfAHistoryThatAlternatesTwoDraws) {
  const TRandomness r = TestRandomness(Alternating(), 2, 4);
  // Every draw holds one even ball: 60 ones against 10, 40, 10 expected.
  EXPECT_NEAR(Named(r, u"even").Statistic, 10 + 400.0 / 40 + 10, 1e-9);
  // No ball repeats: 59 zeros against 59·(1/6, 4/6, 1/6).
  const TRandomnessTest& repeats = Named(r, u"repeats");
  EXPECT_NEAR(repeats.Statistic, 295, 1e-9);
  EXPECT_EQ(repeats.Dof, 2);
  EXPECT_NEAR(repeats.P / ChiSquaredTail(295, 2), 1, 1e-12);
  // Gaps: at lag 1, 118 times at risk, no return; at lag 2, 116 at risk, all return (p = 1/2).
  const TRandomnessTest& gaps = Named(r, u"gaps");
  EXPECT_EQ(r.Facts.GapLastLag, 2);
  EXPECT_NEAR(gaps.Statistic, 59.0 * 59 / (0.25 * 118) + 58.0 * 58 / (0.25 * 116), 1e-9);
  EXPECT_EQ(gaps.Dof, 1);
  // Sums 3 7 3 7 ...: every step turns, 59 runs of 60 values.
  const TRandomnessTest& runs = Named(r, u"sum-runs");
  EXPECT_EQ(r.Facts.SumRuns, 59);
  // The sums of 2 of 4 are 3, 4, 5, 6, 7 with chances 1, 1, 2, 1, 1 in 6.
  const std::vector<double> law = {1 / 6.0, 1 / 6.0, 2 / 6.0, 1 / 6.0, 1 / 6.0};
  const TRunsMoments m = RunsUpDownMoments(law, 60);
  EXPECT_NEAR(r.Facts.SumRunsExpected, m.Mean, 1e-12);
  EXPECT_NEAR(runs.Statistic, (59 - m.Mean) / std::sqrt(m.Variance), 1e-12);
  EXPECT_NEAR(runs.P, std::erfc(std::abs(runs.Statistic) / std::sqrt(2.0)), 1e-15);
}

TEST(Randomness, PairsBeyondTheBallsOwnCounts) {
  // 2 of 4, 60 draws, every ball 30 times: {1 2} and {3 4} 15 times each, {1 3} and {2 4} 5,
  // {1 4} and {2 3} 10; 10 expected per pair. For N = 4 what the balls leave is carried by the
  // three splits into complementary pairs: sums of deviations 10, −10 and 0, and the statistic
  // is their sum of squares over 2·e, with N(N − 3)/2 = 2 dof.
  const std::vector<iArray> draws =
      Repeated({{{1, 2}, 15}, {{3, 4}, 15}, {{1, 3}, 5}, {{2, 4}, 5}, {{1, 4}, 10}, {{2, 3}, 10}});
  const TRandomness r = TestRandomness(draws, 2, 4);
  const TRandomnessTest& pairs = Named(r, u"pairs");
  EXPECT_NEAR(r.Facts.PairExpected, 10, 1e-12);
  EXPECT_NEAR(pairs.Statistic, (100 + 100 + 0) / 20.0, 1e-9);
  EXPECT_EQ(pairs.Dof, 2);
  EXPECT_NEAR(pairs.P, ChiSquaredTail(10, 2), 1e-12);
  EXPECT_NEAR(Named(r, u"balls").Statistic, 0, 1e-12);
  // A ball effect alone ({1 2} up, {3 4} down) leaves nothing to the pairs.
  const std::vector<iArray> balls =
      Repeated({{{1, 2}, 15}, {{3, 4}, 5}, {{1, 3}, 10}, {{2, 4}, 10}, {{1, 4}, 10}, {{2, 3}, 10}});
  EXPECT_NEAR(Named(TestRandomness(balls, 2, 4), u"pairs").Statistic, 0, 1e-9);
}

TEST(Randomness, ShortHistoriesLeaveTestsOutOfTheBattery) {
  const TLottery one = RandomLottery(6, 49, 1, 7);
  const struct {
    const char* Case;
    std::vector<iArray> Draws;
    int K, N;
    const char16_t* Test;
    bool Runs;
  } cases[] = {
      {"one draw: the exact extremes run", {one.DrawBalls(1)}, 6, 49, u"ball-extremes", true},
      {"12 draws of 2 of 5 expect 4.8 per ball", Head(kSkewed, 12), 2, 5, u"balls", false},
      {"13 expect 5.2", Head(kSkewed, 13), 2, 5, u"balls", true},
      {"29 draws of 2 of 4 expect 4.83 per pair", Alternating(29), 2, 4, u"pairs", false},
      {"30 expect 5", Alternating(30), 2, 4, u"pairs", true},
      {"24 sums are too few for the runs", Alternating(24), 2, 4, u"sum-runs", false},
      {"25 sums", Alternating(25), 2, 4, u"sum-runs", true},
  };
  for (const auto& c : cases) {
    const TRandomness r = TestRandomness(c.Draws, c.K, c.N);
    EXPECT_EQ(Named(r, c.Test).Run, c.Runs) << c.Case;
    for (const TRandomnessTest& test : r.Tests)  // those left out get no Holm p
      EXPECT_EQ(std::isnan(test.PHolm), !test.Run) << c.Case;
  }
  const std::vector<iArray> oneDraw{one.DrawBalls(1)};
  EXPECT_EQ(TestRandomness(oneDraw, 6, 49).Ran(), 1);
  EXPECT_EQ(TestRandomness({}, 6, 49).Ran(), 0);
}

TEST(Randomness, HolmOverTheTestsThatRan) {
  const TLottery lottery = RandomLottery(6, 49, 1000, 11);
  const TRandomness r = RandomnessOf(lottery, {.NextTira = 1001, .History = 1000});
  ASSERT_EQ(r.Ran(), kRandomnessTests);
  // The smallest p is multiplied by the number of tests; no Holm p is below its p.
  const auto least = std::min_element(r.Tests.begin(), r.Tests.end(),
                                      [](const auto& a, const auto& b) { return a.P < b.P; });
  EXPECT_NEAR(least->PHolm, std::min(1.0, kRandomnessTests * least->P), 1e-12);
  for (const TRandomnessTest& test : r.Tests) EXPECT_GE(test.PHolm, test.P);
}

// The verdict at its boundary: a Holm p of exactly 5 % is no rejection, anything below is.
TEST(Randomness, VerdictAtTheFivePercentBoundary) {
  TRandomness r = TestRandomness(kSkewed, 2, 5);
  const struct {
    double PHolm;
    const char* Verdict;
  } cases[] = {{0.05, "fair"}, {std::nextafter(0.05, 0.0), "not fair"}, {1, "fair"}};
  for (const auto& c : cases) {
    for (TRandomnessTest& test : r.Tests) test.PHolm = test.Run ? 1 : NAN;
    r.Tests[0].PHolm = c.PHolm;
    EXPECT_EQ(RandomnessJson(r)[u"verdict"].toString().toStdString(), c.Verdict) << c.PHolm;
    EXPECT_EQ(r.Rejected().size(), std::string(c.Verdict) == "fair" ? 0U : 1U);
  }
}

TEST(Randomness, JsonHoldsEveryTestWithNullsWhereNothingApplies) {
  const QJsonObject json = RandomnessJson(TestRandomness(kSkewed, 2, 5));
  EXPECT_EQ(json.keys(), (QStringList{u"tests"_s, u"verdict"_s}));
  const QJsonArray tests = json[u"tests"].toArray();
  ASSERT_EQ(tests.size(), kRandomnessTests);
  std::map<QString, QJsonObject> byName;
  for (const QJsonValue& test : tests) {
    const QJsonObject object = test.toObject();
    EXPECT_EQ(object.keys(),
              (QStringList{u"dof"_s, u"name"_s, u"p"_s, u"p_holm"_s, u"statistic"_s}));
    byName[object[u"name"].toString()] = object;
  }
  EXPECT_EQ(byName[u"balls"_s][u"dof"].toInt(), 4);
  EXPECT_NEAR(byName[u"balls"_s][u"statistic"].toDouble(), 40.0 / 3, 1e-12);
  EXPECT_TRUE(byName[u"ball-extremes"_s][u"dof"].isNull());  // no dof applies
  for (const QString& key : {u"statistic"_s, u"dof"_s, u"p"_s, u"p_holm"_s})
    EXPECT_TRUE(byName[u"markov-even"_s][key].isNull()) << key.toStdString();  // too short
  // No draw: no test, no verdict.
  EXPECT_TRUE(RandomnessJson(TestRandomness({}, 2, 5))[u"verdict"].isNull());
}

}  // namespace
