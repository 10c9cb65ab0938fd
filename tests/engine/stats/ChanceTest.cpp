#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "engine/stats/Chance.h"

namespace {

// The Poisson-binomial against the direct sum over every outcome of the trials.
TEST(Chance, PoissonBinomialIsTheSumOverEveryOutcome) {
  const std::vector<std::vector<double>> cases = {
      {}, {0.3}, {0.5, 0.5}, {0.1, 0.7, 0.25, 0.9}, {0, 1, 0.4, 0.6, 0.05}, {1e-6, 0.999, 0.5}};
  for (const auto& p : cases) {
    std::vector<double> direct(p.size() + 1, 0);
    for (unsigned mask = 0; mask < (1u << p.size()); ++mask) {
      double chance = 1;
      for (size_t i = 0; i < p.size(); ++i) chance *= (mask >> i & 1) ? p[i] : 1 - p[i];
      direct[static_cast<size_t>(std::popcount(mask))] += chance;
    }
    const auto f = chance::PoissonBinomial(p);
    ASSERT_EQ(f.size(), direct.size());
    for (size_t x = 0; x < f.size(); ++x) EXPECT_NEAR(f[x], direct[x], 1e-15) << x;
    // The tails at every x, and outside the support.
    for (int x = 0; x <= static_cast<int>(p.size()); ++x) {
      const auto t = chance::Tails(f, x);
      EXPECT_NEAR(t.AtLeast, std::accumulate(direct.begin() + x, direct.end(), 0.0), 1e-15);
      EXPECT_NEAR(t.AtMost, std::accumulate(direct.begin(), direct.begin() + x + 1, 0.0), 1e-15);
    }
    EXPECT_EQ(chance::Tails(f, static_cast<int>(p.size()) + 1).AtLeast, 0);
    EXPECT_EQ(chance::Tails(f, -1).AtMost, 0);
  }
}

TEST(Chance, WilsonIntervalOfKnownCases) {
  // 7 of 100: the textbook Wilson interval 0.0343 .. 0.1375.
  const auto a = chance::Wilson(7, 100);
  EXPECT_NEAR(a.Low, 0.034319, 1e-6);
  EXPECT_NEAR(a.High, 0.137495, 1e-6);
  // None of 10 still has room above; all of 10 below; no trials says nothing.
  EXPECT_EQ(chance::Wilson(0, 10).Low, 0);
  EXPECT_NEAR(chance::Wilson(0, 10).High, 0.277533, 1e-6);
  EXPECT_NEAR(chance::Wilson(10, 10).Low, 1 - 0.277533, 1e-6);
  EXPECT_EQ(chance::Wilson(0, 0).High, 1);
}

TEST(Chance, PearsonFitPoolsTheTailsInwards) {
  // 100 observations over five cells whose tails expect 1 and 4: both pool into their
  // neighbours, leaving three cells and two degrees of freedom.
  const std::vector<double> p = {0.01, 0.04, 0.46, 0.45, 0.04};
  const std::vector<double> o = {3, 2, 40, 50, 5};
  const auto fit = chance::PearsonFit(o, p);
  ASSERT_EQ(fit.Groups, (std::vector<std::vector<int>>{{0, 1}, {2}, {3, 4}}));
  EXPECT_EQ(fit.Dof, 2);
  // (5-5)²/5 + (40-46)²/46 + (55-49)²/49
  EXPECT_NEAR(fit.Statistic, 36.0 / 46 + 36.0 / 49, 1e-12);
  EXPECT_NEAR(fit.P, std::exp(-fit.Statistic / 2), 1e-12);  // χ²(2) is exponential
  // A perfect fit, then too little data for a test.
  EXPECT_EQ(chance::PearsonFit(std::vector<double>{50, 50}, std::vector<double>{0.5, 0.5}).P, 1);
  EXPECT_TRUE(
      std::isnan(chance::PearsonFit(std::vector<double>{3, 3}, std::vector<double>{0.5, 0.5}).P));
}

TEST(Chance, PearsonIndependenceOfATable) {
  // A 2×2 table far from independence: the statistic by hand, one degree of freedom.
  const std::vector<std::vector<double>> table = {{30, 10}, {10, 30}};
  const auto t = chance::PearsonIndependence(table);
  EXPECT_EQ(t.Dof, 1);
  EXPECT_NEAR(t.Statistic, 4 * 100.0 / 20, 1e-12);  // each cell (±10)²/20
  EXPECT_LT(t.P, 1e-4);
  // A sparse third value pools into its neighbour; an independent table fits.
  const std::vector<std::vector<double>> sparse = {{25, 25, 1}, {25, 25, 0}, {1, 0, 0}};
  const auto s = chance::PearsonIndependence(sparse);
  EXPECT_EQ(s.Groups, (std::vector<std::vector<int>>{{0}, {1, 2}}));
  EXPECT_GT(s.P, 0.8);  // {{25, 26}, {26, 25}}
}

TEST(Chance, AdjustmentsAndExactLaws) {
  const std::vector<double> p = {0.01, 0.04, 0.03, NAN, 0.5};
  const auto holm = chance::Holm(p);
  EXPECT_DOUBLE_EQ(holm[0], 0.04);  // 4 × 0.01
  EXPECT_DOUBLE_EQ(holm[2], 0.09);  // 3 × 0.03
  EXPECT_DOUBLE_EQ(holm[1], 0.09);  // 2 × 0.04 = 0.08, raised to keep the order
  EXPECT_DOUBLE_EQ(holm[4], 0.5);
  EXPECT_TRUE(std::isnan(holm[3]));
  EXPECT_NEAR(chance::Sidak(0.01, 49), 1 - std::pow(0.99, 49), 1e-15);
  EXPECT_NEAR(chance::Sidak(1e-12, 10), 1e-11, 1e-20);
  // Even balls among 6 of 49 (24 even): the law sums to 1, and one case by hand.
  double sum = 0;
  for (int x = 0; x <= 6; ++x) sum += chance::Hypergeometric(x, 24, 6, 49);
  EXPECT_NEAR(sum, 1, 1e-14);
  EXPECT_NEAR(chance::Hypergeometric(0, 24, 6, 49), 177100.0 / 13983816, 1e-14);  // C(25,6)/C(49,6)
  EXPECT_EQ(chance::Hypergeometric(7, 24, 6, 49), 0);
  // 9 heads of 10 fair tosses: 2 × 11/1024.
  EXPECT_NEAR(chance::BinomialTwoSided(9, 10, 0.5), 22.0 / 1024, 1e-14);
  EXPECT_EQ(chance::BinomialTwoSided(5, 10, 0.5), 1);
}

}  // namespace
