#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "engine/stats/Randomness.h"
#include "engine/stats/RunsUpDown.h"

namespace {

TEST(RunsUpDown, TiesAreTakenOnceAndEveryTurnStartsARun) {
  const struct {
    std::vector<int64_t> Values;
    int Runs;
  } cases[] = {
      {{}, 1},
      {{5}, 1},
      {{2, 2, 2}, 1},
      {{1, 2, 3}, 1},
      {{3, 2, 1}, 1},
      {{1, 3, 2}, 2},
      {{1, 1, 2, 2, 1, 1, 3}, 3},
      {{4, 1, 1, 1, 2, 0}, 3},
      {{1, 2, 2, 3}, 1},
      {{2, 1, 2, 1}, 3},
  };
  for (const auto& c : cases) EXPECT_EQ(RunsUpDown(c.Values), c.Runs) << c.Values.size();
}

// Every sequence of `length` values of the law, weighted by its chance.
TRunsMoments BruteForce(const std::vector<double>& law, int length) {
  const auto n = static_cast<int64_t>(law.size());
  const auto sequences = static_cast<int64_t>(std::pow(n, length));
  double mean = 0, square = 0;
  std::vector<int64_t> values(static_cast<size_t>(length));
  for (int64_t code = 0; code < sequences; ++code) {
    double chance = 1;
    for (int64_t i = 0, rest = code; i < length; ++i, rest /= n) {
      values[static_cast<size_t>(i)] = rest % n;
      chance *= law[static_cast<size_t>(rest % n)];
    }
    const int runs = RunsUpDown(values);
    mean += chance * runs;
    square += chance * runs * runs;
  }
  return {mean, square - mean * mean};
}

TEST(RunsUpDown, ExactMomentsAreThoseOfEverySequence) {
  const std::vector<std::vector<double>> laws = {
      {1.0}, {0.5, 0.5}, {0.2, 0.5, 0.3}, {0.1, 0.2, 0.3, 0.4}, {0.05, 0.6, 0.05, 0.3}};
  for (const std::vector<double>& law : laws)
    for (int length = 1; length <= 9 - static_cast<int>(law.size()); ++length) {
      const TRunsMoments exact = RunsUpDownMoments(law, length);
      const TRunsMoments brute = BruteForce(law, length);
      EXPECT_NEAR(exact.Mean, brute.Mean, 1e-12) << law.size() << " values, length " << length;
      EXPECT_NEAR(exact.Variance, brute.Variance, 1e-12)
          << law.size() << " values, length " << length;
    }
}

TEST(RunsUpDown, ManyValuesWithoutTiesGiveTheContinuousMoments) {
  // 20,000 equally likely values tie one step in 20,000: the continuous law's moments of a
  // long sequence, to within the ties' share.
  const std::vector<double> law(20'000, 1.0 / 20'000);
  for (const int64_t n : {100, 5'000}) {
    const TRunsMoments m = RunsUpDownMoments(law, n);
    EXPECT_NEAR(m.Mean / ((2.0 * n - 1) / 3), 1, 2e-4) << n;
    EXPECT_NEAR(m.Variance / ((16.0 * n - 29) / 90), 1, 2e-3) << n;
  }
}

// The battery's runs test over seeded fair histories of one ball of 26 (a second pool) and of
// 2 of 12: its score has mean 0 and standard deviation 1, and |z| > 1.96 about one time in 20.
TEST(RunsUpDown, FairSecondPoolsGiveAStandardScore) {
  const struct { int K, N; } games[] = {{1, 26}, {2, 12}};
  for (const auto& game : games) {
    std::mt19937_64 rng(26);
    std::vector<int32_t> balls(static_cast<size_t>(game.N));
    std::iota(balls.begin(), balls.end(), 1);
    constexpr int kHistories = 400;
    double sum = 0, square = 0;
    int beyond = 0;
    std::vector<iArray> draws(1000);
    for (int h = 0; h < kHistories; ++h) {
      for (iArray& draw : draws) {
        std::shuffle(balls.begin(), balls.end(), rng);
        draw.assign(balls.begin(), balls.begin() + game.K);
      }
      const TRandomness battery = TestRandomness(draws, game.K, game.N);
      const TRandomnessTest& runs = battery.Tests[6];
      ASSERT_TRUE(runs.Run);
      sum += runs.Statistic;
      square += runs.Statistic * runs.Statistic;
      beyond += std::abs(runs.Statistic) > 1.96;
    }
    const double mean = sum / kHistories, sd = std::sqrt(square / kHistories - mean * mean);
    EXPECT_NEAR(mean, 0, 0.15) << game.K << " of " << game.N;
    EXPECT_NEAR(sd, 1, 0.12) << game.K << " of " << game.N;
    EXPECT_LE(beyond, kHistories * 0.085) << game.K << " of " << game.N;
  }
}

}  // namespace
