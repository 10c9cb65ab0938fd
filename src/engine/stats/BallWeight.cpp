#include "engine/stats/BallWeight.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const double kLogLow = std::log(kWeightLow), kLogHigh = std::log(kWeightHigh);
const double kCell = (kLogHigh - kLogLow) / kWeightCells;

double CellMiddle(int i) { return kLogLow + kCell * (i + 0.5); }

// The point of log ω below which `share` of the posterior lies: each cell's mass is spread
// evenly over the cell, so the distribution function is linear within a cell.
double Quantile(const std::vector<double>& mass, double share) {
  double below = 0;
  for (size_t i = 0; i < mass.size(); ++i) {
    if (below + mass[i] >= share && mass[i] > 0)
      return kLogLow + kCell * (static_cast<double>(i) + (share - below) / mass[i]);
    below += mass[i];
  }
  return kLogHigh;
}

// The share of the posterior above log ω = x.
double Above(const std::vector<double>& mass, double x) {
  const double at = (x - kLogLow) / kCell;
  const auto cell = static_cast<size_t>(std::clamp(at, 0.0, double{kWeightCells}));
  double above = 0;
  for (size_t i = cell + 1; i < mass.size(); ++i) above += mass[i];
  if (cell < mass.size()) above += mass[cell] * (static_cast<double>(cell) + 1 - at);
  return above;
}

}  // namespace

double DrawnChance(double weight, int k, int n) {
  if (k >= n) return 1;
  // log of the chance of being missed by every pick, summed to keep precision for large K.
  double logMissed = 0;
  for (int j = 0; j < k; ++j) {
    const double others = n - 1 - j;
    logMissed += std::log(others / (others + weight));
  }
  return -std::expm1(logMissed);
}

TWeightGrid::TWeightGrid(int k, int n) {
  m_logDrawn.reserve(kWeightCells);
  m_logMissed.reserve(kWeightCells);
  for (int i = 0; i < kWeightCells; ++i) {
    const double p = DrawnChance(std::exp(CellMiddle(i)), k, n);
    m_logDrawn.push_back(std::log(p));
    m_logMissed.push_back(std::log1p(-p));  // -inf when the ball is in every draw
  }
}

TWeightPosterior TWeightGrid::Posterior(int count, int draws) const {
  // The log-likelihood of each cell (the binomial coefficient is the same in all), then the
  // posterior by subtracting its largest value before exp: no underflow on long histories.
  std::vector<double> mass(kWeightCells);
  const double hits = count, misses = draws - count;
  double top = -std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < mass.size(); ++i) {
    const double drawn = hits > 0 ? hits * m_logDrawn[i] : 0;
    const double missed = misses > 0 ? misses * m_logMissed[i] : 0;
    mass[i] = drawn + missed;
    top = std::max(top, mass[i]);
  }
  double total = 0;
  for (double& m : mass) total += (m = std::isfinite(top) ? std::exp(m - top) : 1);
  for (double& m : mass) m /= total;
  return {.Median = std::exp(Quantile(mass, 0.5)),
          .Low = std::exp(Quantile(mass, 0.025)),
          .High = std::exp(Quantile(mass, 0.975)),
          .Favoured = Above(mass, std::log(kFavoured))};
}
