#include <gtest/gtest.h>

#include <boost/math/distributions/beta.hpp>
#include <cmath>
#include <vector>

#include "engine/stats/BallWeight.h"

namespace {

// The chance that ball 0 is among the k balls taken one by one, each in proportion to its
// weight, from the balls still in `weights` (a second route: the whole tree of picks).
double ChanceByPicks(std::vector<double> weights, int k) {
  if (k == 0 || weights[0] == 0) return weights[0] == 0 ? 1 : 0;
  double total = 0;
  for (const double w : weights) total += w;
  double chance = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] == 0) continue;
    const double pick = weights[i] / total;
    std::vector<double> rest = weights;
    rest[i] = 0;  // taken; ball 0 taken is marked by its weight 0
    chance += pick * ChanceByPicks(rest, k - 1);
  }
  return chance;
}

// At ω = 1 every ball is in a draw with chance K/N; at other weights the product agrees with
// the whole tree of weighted picks.
TEST(BallWeight, DrawnChanceIsKOverNAtOneAndAgreesWithThePicks) {
  const struct {
    int K, N;
  } games[] = {{6, 49}, {5, 36}, {20, 80}, {1, 26}, {2, 12}, {5, 69}, {7, 35}};
  for (const auto& g : games)
    EXPECT_NEAR(DrawnChance(1, g.K, g.N), double(g.K) / g.N, 1e-14) << g.K << " of " << g.N;
  const struct {
    int K, N;
    double Weight;
  } small[] = {{1, 5, 3}, {2, 5, 0.4}, {3, 6, 2.5}, {4, 7, 10}, {3, 8, 0.05}};
  for (const auto& s : small) {
    std::vector<double> weights(static_cast<size_t>(s.N), 1.0);
    weights[0] = s.Weight;
    EXPECT_NEAR(DrawnChance(s.Weight, s.K, s.N), ChanceByPicks(weights, s.K), 1e-12)
        << s.K << " of " << s.N << " at " << s.Weight;
  }
  EXPECT_EQ(DrawnChance(0.3, 5, 5), 1);
}

// One ball of two (ω/(1 + ω) per draw): the flat prior on log ω is Haldane's on the chance p,
// so p's posterior is Beta(c, D − c) and its quantiles give ω's exactly (the grid's ends lie
// far in the tails).
TEST(BallWeight, PosteriorOfACoinIsTheBetaLaw) {
  const TWeightGrid grid(1, 2);
  const struct { int Count, Draws; } cases[] = {{120, 200}, {30, 100}, {500, 1000}, {7, 12}};
  const auto weight = [](double p) { return p / (1 - p); };
  for (const auto& c : cases) {
    const boost::math::beta_distribution<double> law(c.Count, c.Draws - c.Count);
    const TWeightPosterior w = grid.Posterior(c.Count, c.Draws);
    const double median = weight(boost::math::quantile(law, 0.5));
    EXPECT_NEAR(w.Median / median, 1, 2e-4) << c.Count << " of " << c.Draws;
    EXPECT_NEAR(w.Low / weight(boost::math::quantile(law, 0.025)), 1, 2e-4);
    EXPECT_NEAR(w.High / weight(boost::math::quantile(law, 0.975)), 1, 2e-4);
    // ω > 1.1 is p > 1.1/2.1.
    EXPECT_NEAR(w.Favoured, boost::math::cdf(boost::math::complement(law, 1.1 / 2.1)), 2e-4);
  }
}

// Without draws the posterior is the prior, flat on log ω over the grid.
TEST(BallWeight, WithoutDrawsThePosteriorIsThePrior) {
  const TWeightPosterior w = TWeightGrid(6, 49).Posterior(0, 0);
  const double span = std::log(kWeightHigh / kWeightLow);
  const auto at = [&](double share) { return kWeightLow * std::exp(span * share); };
  EXPECT_NEAR(w.Median, at(0.5), 1e-9);
  EXPECT_NEAR(w.Low, at(0.025), 1e-9);
  EXPECT_NEAR(w.High, at(0.975), 1e-9);
  EXPECT_NEAR(w.Favoured, std::log(kWeightHigh / kFavoured) / span, 1e-9);
}

// Long histories (a hundred thousand draws) neither underflow nor lose the interval; a ball
// drawn at exactly K/N holds 1, one drawn a fifth more often does not.
TEST(BallWeight, LongHistoriesKeepTheirIntervals) {
  const TWeightGrid grid(6, 49);
  const int draws = 98000;  // K/N · draws = 12,000
  const TWeightPosterior fair = grid.Posterior(12000, draws), more = grid.Posterior(14400, draws);
  EXPECT_TRUE(fair.Holds(1));
  EXPECT_LT(fair.High - fair.Low, 0.1);
  EXPECT_LT(fair.Low, fair.Median);
  EXPECT_LT(fair.Median, fair.High);
  EXPECT_LT(fair.Favoured, 1e-6);
  EXPECT_FALSE(more.Holds(1));
  EXPECT_GT(more.Low, 1.1);
  EXPECT_GT(more.Favoured, 1 - 1e-6);
}

}  // namespace
