// Calibration of each ball's weight (run by hand). Part one: histories in which ball 1 has a
// known weight ω (log-uniform over 1/3 … 3, the others weight 1, each draw taken one ball at a
// time in proportion to the weights): the share of 95 % intervals of ball 1 that hold ω (95 ±
// 2 % wanted); and fair histories (every ω = 1): the share of balls whose interval misses 1
// and of histories in which every interval holds 1. Part two: the real histories given on the
// command line, each pool: how many intervals miss 1, and which.
//   lotrix_bias_calibrate [HISTORIES] [FILE ...]   (1,000 histories by default; fixed seeds)

#include <QString>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>

#include "engine/analyses/BiasReport.h"
#include "engine/base/SilentHost.h"
#include "engine/lottery/SecondPool.h"
#include "engine/stats/BallWeight.h"

namespace {

struct TScenario {
  const char* Title;
  int K, N, Draws;
};

// One draw of K of N, ball 1 (balls[0], kept out of the shuffle) of weight ω: at each pick it
// is taken with chance ω/(r + ω), r the balls of weight 1 left, else one of those at random.
// Returns whether ball 1 is in; `others` gets the other balls drawn.
bool Draw(std::mt19937_64& rng, iArray& balls, int k, double weight, iArray& others) {
  const auto n = static_cast<int>(balls.size());
  bool in = false;
  others.clear();
  int next = 1;
  for (int pick = 0; pick < k; ++pick) {
    const int left = n - next;
    if (!in && std::uniform_real_distribution<double>(0, left + weight)(rng) >= left) {
      in = true;
      continue;
    }
    std::uniform_int_distribution<int> at(next, n - 1);
    std::swap(balls[static_cast<size_t>(next)], balls[static_cast<size_t>(at(rng))]);
    others.push_back(balls[static_cast<size_t>(next++)]);
  }
  return in;
}

void Run(const TScenario& s, int histories, uint64_t seed) {
  std::mt19937_64 rng(seed);
  iArray balls(static_cast<size_t>(s.N)), others;
  std::iota(balls.begin(), balls.end(), 1);
  const TWeightGrid grid(s.K, s.N);
  std::uniform_real_distribution<double> logWeight(std::log(1.0 / 3), std::log(3.0));
  int covered = 0, fairMissed = 0, fairAllHold = 0;
  for (int h = 0; h < histories; ++h) {
    // A history with a weighted ball 1, then a fair one.
    const double weight = std::exp(logWeight(rng));
    int count = 0;
    for (int d = 0; d < s.Draws; ++d) count += Draw(rng, balls, s.K, weight, others) ? 1 : 0;
    covered += grid.Posterior(count, s.Draws).Holds(weight) ? 1 : 0;
    std::vector<int> counts(static_cast<size_t>(s.N) + 1, 0);
    for (int d = 0; d < s.Draws; ++d) {
      if (Draw(rng, balls, s.K, 1, others)) ++counts[1];
      for (const int32_t b : others) ++counts[static_cast<size_t>(b)];
    }
    int missed = 0;
    for (int b = 1; b <= s.N; ++b)
      missed += grid.Posterior(counts[static_cast<size_t>(b)], s.Draws).Holds(1) ? 0 : 1;
    fairMissed += missed;
    fairAllHold += missed == 0 ? 1 : 0;
  }
  const double cover = 100.0 * covered / histories;
  const double se = 100 * std::sqrt(0.95 * 0.05 / histories);
  std::printf(
      "%-22s %6d draws: ball of known weight covered %5.1f %% (± %.1f); fair: balls "
      "missing 1 %5.2f %%, histories where every interval holds 1 %5.1f %%\n",
      s.Title, s.Draws, cover, 2 * se, 100.0 * fairMissed / (double(histories) * s.N),
      100.0 * fairAllHold / histories);
}

void Real(const QString& path) {
  TLottery lottery;
  TSilentHost host;
  if (lottery.ReadLotteryFromFileName(path)) LoadDraws(lottery, path, host);
  if (lottery.Tirazhi.empty()) {
    std::printf("%s: not read\n", qPrintable(path));
    return;
  }
  lottery.SetDrawRange();
  for (const TPool pool : {TPool::Main, TPool::Second}) {
    if (pool == TPool::Second && !lottery.Second.Has()) break;
    const TLottery read = PoolLottery(lottery, pool);
    const TBias bias = BiasOf(read, {read.NewTira, kBiasHistoryMax});
    QString named;
    for (const TBallBias* b : bias.NotHoldingOne())
      named += QString::asprintf(" %d (%.3f – %.3f)", b->Ball, b->Weight.Low, b->Weight.High);
    std::printf("%-40s pool %d, %5d draws, %d of %d: %zu intervals miss 1 (%.1f by chance)%s\n",
                qPrintable(path.section(u'/', -1)), static_cast<int>(pool), bias.Draws,
                read.BallsInDraw, read.MaxBall, bias.NotHoldingOne().size(), 0.05 * read.MaxBall,
                qPrintable(named));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int histories = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
  const TScenario scenarios[] = {
      {"6 of 49", 6, 49, 1000},         {"6 of 49, short", 6, 49, 100}, {"5 of 36", 5, 36, 500},
      {"20 of 80 (keno)", 20, 80, 300}, {"1 of 26", 1, 26, 500},        {"2 of 12", 2, 12, 300},
  };
  uint64_t seed = 20261214;
  for (const TScenario& s : scenarios) Run(s, histories, seed++);
  for (int i = 2; i < argc; ++i) Real(QString::fromLocal8Bit(argv[i]));
  return 0;
}
