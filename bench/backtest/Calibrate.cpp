// Calibration of the backtest's verdicts against chance (run by hand): over simulated fair
// histories, how often a survivors' matches row ("survivors with >= j matches") falls outside
// its 95 % range by chance (about 5 % wanted), and how often the verdict is other than chance
// for chains that cannot beat chance (5 % wanted, within the sampling error printed beside it).
// For a chain whose kept share is the same at every draw (even, sum) the verdict's rate is also
// found exactly, over the binomial law of the hits.
//   lotrix_backtest_calibrate [HISTORIES] [DRAWS]   (40 and 30 by default; fixed seeds; the
//   6 of 49 scenarios take a quarter of the histories)

#include <QString>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>

#include "engine/forecast/Backtest.h"
#include "engine/stats/Chance.h"

namespace {

struct TChain {
  const char* Name;
  const char16_t *Even, *Sum;  // null: the filter is off
};

struct TScenario {
  int K, N;
  std::vector<TChain> Chains;
  int Share;  // the scenario runs HISTORIES / Share histories
};

TLottery FairHistory(int k, int n, int draws, uint64_t seed) {
  std::mt19937_64 rng(seed);
  iArray balls(static_cast<size_t>(n));
  std::iota(balls.begin(), balls.end(), 1);
  TLottery lottery;
  lottery.BallsInDraw = k;
  lottery.MaxBall = n;
  for (int draw = 1; draw <= draws; ++draw) {
    std::shuffle(balls.begin(), balls.end(), rng);
    iArray row{draw};
    row.insert(row.end(), balls.begin(), balls.begin() + k);
    lottery.Tirazhi.push_back(row);
  }
  lottery.SetDrawRange();
  return lottery;
}

TPrognozFields Fields(const TChain& chain) {
  TPrognozFields fields;
  if (chain.Even != nullptr) fields.Chetnie = {true, QString::fromUtf16(chain.Even)};
  if (chain.Sum != nullptr) fields.SumBalls = {true, QString::fromUtf16(chain.Sum)};
  return fields;
}

// The verdict's rate other than chance when every one of `draws` draws keeps the share s: the
// hits are binomial, each count judged as the backtest judges it.
double ExactRate(double s, int draws) {
  std::vector<TBacktestDraw> judged(static_cast<size_t>(draws));
  const int64_t total = 1'000'000'000;
  for (TBacktestDraw& draw : judged) {
    draw.Total = total;
    draw.Filtered = std::llround(s * static_cast<double>(total));
  }
  const std::vector<double> law = chance::PoissonBinomial(std::vector<double>(judged.size(), s));
  double rate = 0;
  for (int hits = 0; hits <= draws; ++hits) {
    for (int i = 0; i < draws; ++i) judged[static_cast<size_t>(i)].Hit = i < hits;
    if (JudgeBacktest(judged, 1).Verdict != TVerdict::Chance)
      rate += law[static_cast<size_t>(hits)];
  }
  return rate;
}

struct TTally {
  int Rows = 0, Outside = 0, Backtests = 0, Verdicts = 0;
};

void Run(const TScenario& scenario, const TChain& chain, int histories, int draws) {
  TTally tally;
  double share = 0;
  for (int h = 0; h < histories; ++h) {
    // 60 draws of history before the tested ones (hot/cold and zones need them, the chains here
    // do not), the same histories for every chain.
    const TLottery lottery = FairHistory(scenario.K, scenario.N, 60 + draws,
                                         1000 * static_cast<uint64_t>(scenario.N) + h);
    TBacktestParams params;
    params.From = 61;
    params.To = 60 + draws;
    params.Fields = Fields(chain);
    params.Threads = 1;
    TBacktest backtest(lottery, params);
    if (!backtest.Run()) continue;
    const TBacktestResult& result = backtest.Result();
    share = result.Summary.MeanKeptShare;
    ++tally.Backtests;
    tally.Verdicts += result.Summary.Chance.Verdict != TVerdict::Chance;
    for (const TMatchLevel& level : result.Summary.Chance.Matches) {
      ++tally.Rows;
      tally.Outside += level.Observed < level.Low || level.Observed > level.High;
    }
  }
  const double rows = tally.Rows > 0 ? 100.0 * tally.Outside / tally.Rows : 0;
  const double verdicts = tally.Backtests > 0 ? 100.0 * tally.Verdicts / tally.Backtests : 0;
  const double error = tally.Backtests > 0 ? 196 * std::sqrt(0.05 * 0.95 / tally.Backtests) : 0;
  std::printf(
      "%d of %-3d %-22s %4d backtests  rows outside %5.1f %% (%d of %d)  "
      "not chance %5.1f %% (5 ± %.1f)  exact %5.2f %% (over 100 draws %5.2f %%)\n",
      scenario.K, scenario.N, chain.Name, tally.Backtests, rows, tally.Outside, tally.Rows,
      verdicts, error, 100 * ExactRate(share, draws), 100 * ExactRate(share, 100));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const int histories = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
  const int draws = argc > 2 ? std::max(1, std::atoi(argv[2])) : 30;
  const std::vector<TScenario> scenarios = {
      {5,
       36,
       {{"even 2..4", u" 2 .. 4", nullptr},
        {"even 1..3", u" 1 .. 3", nullptr},
        {"sum 70..115", nullptr, u" 70 .. 115"},
        {"sum 40..80", nullptr, u" 40 .. 80"},
        {"even 2..4, sum 80..110", u" 2 .. 4", u" 80 .. 110"}},
       1},
      {6, 49, {{"even 2..4", u" 2 .. 4", nullptr}, {"sum 120..180", nullptr, u" 120 .. 180"}}, 4},
  };
  std::printf("%d draws a backtest; rows: survivors with >= j matches (j = 1 .. K)\n", draws);
  for (const TScenario& scenario : scenarios)
    for (const TChain& chain : scenario.Chains)
      Run(scenario, chain, std::max(1, histories / scenario.Share), draws);
  return 0;
}
