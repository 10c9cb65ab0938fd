// The survivors' matches against fair draws: the null's mean and variance against every draw of
// a small game, for a set of survivors read whole and for one too large, read from a sample.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "engine/forecast/MatchNull.h"

namespace {

constexpr int kN = 20, kK = 5;

// Every combination of 5 of 20 as a ball mask, in lexicographic order.
std::vector<uint32_t> AllMasks() {
  std::vector<uint32_t> masks;
  for (uint32_t mask = 0; mask < (1u << kN); ++mask)
    if (std::popcount(mask) == kK) masks.push_back(mask);
  return masks;
}

TCombinationTable Rows(const std::vector<uint32_t>& masks) {
  TCombinationTable table(kK);
  for (const uint32_t mask : masks) {
    iArray balls;
    for (int ball = 1; ball <= kN; ++ball)
      if (mask >> (ball - 1) & 1) balls.push_back(ball);
    table.AppendRow(balls);
  }
  return table;
}

// The survivors sharing at least j balls with every fair draw: their mean and variance.
std::pair<std::vector<double>, std::vector<double>> ByEveryDraw(
    const std::vector<uint32_t>& survivors) {
  const std::vector<uint32_t> draws = AllMasks();
  std::vector<double> sum(kK + 1, 0), squares(kK + 1, 0);
  for (const uint32_t draw : draws) {
    std::vector<double> atLeast(kK + 1, 0);
    for (const uint32_t survivor : survivors)
      for (int j = 0; j <= std::popcount(survivor & draw); ++j) ++atLeast[static_cast<size_t>(j)];
    for (size_t j = 0; j <= kK; ++j) {
      sum[j] += atLeast[j];
      squares[j] += atLeast[j] * atLeast[j];
    }
  }
  const auto n = static_cast<double>(draws.size());
  std::vector<double> mean(kK + 1), variance(kK + 1);
  for (size_t j = 0; j <= kK; ++j) {
    mean[j] = sum[j] / n;
    variance[j] = squares[j] / n - mean[j] * mean[j];
  }
  return {mean, variance};
}

}  // namespace

TEST(MatchNull, AgainstEveryFairDraw) {
  // Survivors that lean together (sums 15 .. 34, few of them: every pair counted) and a large
  // set (sums 40 .. 48: simulated draws, whose variances over 200 draws of a backtest add up).
  const struct {
    int Low, High;
    bool Simulated;
  } cases[] = {{15, 34, false}, {40, 48, true}};
  const std::vector<uint32_t> all = AllMasks();
  for (const auto& test : cases) {
    std::vector<uint32_t> survivors;
    for (const uint32_t mask : all) {
      int sum = 0;
      for (int ball = 1; ball <= kN; ++ball) sum += (mask >> (ball - 1) & 1) * ball;
      if (sum >= test.Low && sum <= test.High) survivors.push_back(mask);
    }
    const auto count = static_cast<int64_t>(survivors.size());
    ASSERT_EQ(count > kMatchNullPairs, test.Simulated);
    const TCombinationTable rows = Rows(survivors);
    const int draws = test.Simulated ? 200 : 1;
    std::vector<double> variance(kK + 1, 0);
    for (int draw = 1; draw <= draws; ++draw) {
      const TMatchNull null = MatchNull(rows, kN, draw, draws).value();
      EXPECT_EQ(null.Simulated, test.Simulated ? kMatchNullDraws : 0);
      ASSERT_EQ(null.Variance.size(), kK + 1u);
      for (size_t j = 0; j <= kK; ++j) variance[j] += null.Variance[j] / draws;
      if (draw > 1) continue;
      const auto [mean, exact] = ByEveryDraw(survivors);
      for (size_t j = 0; j <= kK; ++j) {
        EXPECT_NEAR(null.Mean[j], mean[j], 1e-9 * count) << j;
        if (!test.Simulated) {
          EXPECT_NEAR(null.Variance[j], exact[j], 1e-9 * count * count) << j;
        }
      }
      EXPECT_NEAR(null.Variance[0], 0, 1e-9);  // every survivor shares at least 0 balls
    }
    if (!test.Simulated) continue;
    // Fewer draws for more survivors and more tested draws (2^27 survivor-draw pairs in all),
    // at least one each; a stop heard within the simulation leaves no null.
    EXPECT_EQ(TMatchNull::DrawsFor(1'000'000, 1), kMatchNullDraws);
    EXPECT_EQ(TMatchNull::DrawsFor(10'000'000, 1), 13);
    EXPECT_EQ(TMatchNull::DrawsFor(376'992, 100), 3);
    EXPECT_EQ(TMatchNull::DrawsFor(50'000'000, 400), 1);
    EXPECT_FALSE(MatchNull(rows, kN, 1, 1, [] { return false; }));
    // 6,400 simulated draws in all: within a few per cent (the seeds are fixed).
    const auto [mean, exact] = ByEveryDraw(survivors);
    for (size_t j = 1; j <= kK; ++j) EXPECT_NEAR(variance[j], exact[j], 0.08 * exact[j]) << j;
  }
}
