/*
 * Builds the chance calculations that the program's verdicts rest on. AddTrial convolves one trial
 * at a time into a count distribution; PoissonBinomial is built on it, and Tails reads its result.
 * Both Pearson tests start from one group per cell (SingleCells). Each then merges its weakest
 * group into a neighbour through MergeWithNeighbour until the kMinExpected bound holds or one
 * group is left. Only then does it sum the statistic over the pooled groups and call
 * ChiSquaredUpper. Holm and Sidak adjust p-values afterwards, and the binomial and hypergeometric
 * functions guard their arguments before handing them to Boost.Math.
 */
#include "engine/stats/Chance.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
#include <cmath>
#include <limits>
#include <numeric>

namespace chance {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Merges the group at `at` with its neighbour whose weight is smaller (the only one at an end).
void MergeWithNeighbour(std::vector<std::vector<int>>& groups, std::vector<double>& weight,
                        size_t at) {
  // At the first group the only neighbour is 1, and at the last it is at - 1; otherwise the
  // lighter side wins, with ties going left. For weights {2, 7, 3, 9} and at = 2, the left weight
  // 7 is at most 9, so group 1 is chosen. Callers keep at least two groups, which index 1 needs.
  size_t other = at == 0                                                       ? 1
                 : at + 1 == groups.size() || weight[at - 1] <= weight[at + 1] ? at - 1
                                                                               : at + 1;
  // Merging into the lower index appends the higher group's indices after its own, so each group's
  // indices stay ascending and weights stay aligned with groups.
  size_t low = std::min(at, other), high = std::max(at, other);
  groups[low].insert(groups[low].end(), groups[high].begin(), groups[high].end());
  weight[low] += weight[high];
  groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(high));
  weight.erase(weight.begin() + static_cast<std::ptrdiff_t>(high));
}

std::vector<std::vector<int>> SingleCells(size_t n) {
  std::vector<std::vector<int>> groups(n);
  for (size_t i = 0; i < n; ++i) groups[i] = {static_cast<int>(i)};
  return groups;
}

}  // namespace

// Walking x downward lets distribution[x - 1] still hold its old value when it is read. For
// example, {1} with p = 0.5 becomes {0.5, 0.5}. Clamping p keeps the total at 1.
void AddTrial(std::vector<double>& distribution, double p) {
  const double q = std::clamp(p, 0.0, 1.0);
  distribution.push_back(0);
  for (size_t x = distribution.size() - 1; x > 0; --x)
    distribution[x] = distribution[x] * (1 - q) + distribution[x - 1] * q;
  distribution[0] *= 1 - q;
}

std::vector<double> PoissonBinomial(std::span<const double> p) {
  std::vector<double> f = {1.0};
  f.reserve(p.size() + 1);
  for (const double chance : p) AddTrial(f, chance);
  return f;
}

// Both tails include P(X = x), so AtLeast + AtMost = 1 + P(X = x). For {0.25, 0.5, 0.25} and x = 1
// each tail is 0.75; min(1.0, …) only trims rounding.
TTails Tails(std::span<const double> distribution, int x) {
  TTails t;
  if (x < 0 || distribution.empty()) return {1, 0};
  const auto n = static_cast<int>(distribution.size());
  if (x >= n) return {0, 1};
  double below = 0, above = 0;
  for (int i = 0; i < x; ++i) below += distribution[static_cast<size_t>(i)];
  for (int i = x + 1; i < n; ++i) above += distribution[static_cast<size_t>(i)];
  const double at = distribution[static_cast<size_t>(x)];
  t.AtLeast = std::min(1.0, at + above);
  t.AtMost = std::min(1.0, at + below);
  return t;
}

// For 0 successes of 10 at z ≈ 1.96, the centre and the half-width are both about 0.139, so the
// interval is {0, 0.278}. The max and min clamp the rounding at the ends.
TInterval Wilson(int successes, int trials, double z) {
  if (trials <= 0) return {0, 1};
  const double n = trials, phat = static_cast<double>(successes) / n, z2 = z * z;
  const double centre = (phat + z2 / (2 * n)) / (1 + z2 / n);
  const double half = z / (1 + z2 / n) * std::sqrt(phat * (1 - phat) / n + z2 / (4 * n * n));
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

double ChiSquaredUpper(double statistic, double dof) {
  // The negated comparisons also catch NaN: a NaN dof gives NaN, and a NaN statistic gives 1.
  if (!(dof >= 1)) return kNaN;
  if (!(statistic > 0)) return 1;
  if (std::isinf(statistic)) return 0;
  return boost::math::cdf(boost::math::complement(boost::math::chi_squared(dof), statistic));
}

TPearson PearsonFit(std::span<const double> observed, std::span<const double> probability) {
  TPearson r;
  const double n = std::accumulate(observed.begin(), observed.end(), 0.0);
  const size_t cells = std::min(observed.size(), probability.size());
  r.Groups = SingleCells(cells);
  std::vector<double> expected(cells);
  for (size_t i = 0; i < cells; ++i) expected[i] = n * probability[i];
  // The smallest cell first, into its smaller neighbour: the tails pool inwards.
  while (r.Groups.size() > 1) {
    auto least = std::min_element(expected.begin(), expected.end());
    // For expected {1, 4, 10, 10, 2}, the 1 merges into the 4, giving {5, 10, 10, 2}, and then the
    // 2 at the end merges into its left 10, giving {5, 10, 12}. That leaves groups {0,1}, {2},
    // {3,4} and a Dof of 2.
    if (*least >= kMinExpected) break;
    MergeWithNeighbour(r.Groups, expected, static_cast<size_t>(least - expected.begin()));
  }
  r.Dof = static_cast<int>(r.Groups.size()) - 1;
  // Pooling down to one group, no cells at all, or no observed counts leaves no test.
  if (r.Dof < 1 || n <= 0) {
    r.P = kNaN;
    return r;
  }
  for (size_t g = 0; g < r.Groups.size(); ++g) {
    double o = 0;
    for (int i : r.Groups[g]) o += observed[static_cast<size_t>(i)];
    const double e = expected[g];
    r.Statistic +=
        e > 0 ? (o - e) * (o - e) / e : (o > 0 ? std::numeric_limits<double>::infinity() : 0);
  }
  r.P = ChiSquaredUpper(r.Statistic, r.Dof);
  return r;
}

TPearson PearsonIndependence(const std::vector<std::vector<double>>& table) {
  TPearson r;
  const size_t k = table.size();
  std::vector<double> rows(k, 0), cols(k, 0);
  double n = 0;
  for (size_t i = 0; i < k; ++i)
    for (size_t j = 0; j < k && j < table[i].size(); ++j) {
      rows[i] += table[i][j];
      cols[j] += table[i][j];
      n += table[i][j];
    }
  r.Groups = SingleCells(k);
  // A value's weight is the smaller of its row and column totals; a cell's expected count is
  // at least the product of the two least weights over n.
  std::vector<double> weight(k);
  for (size_t i = 0; i < k; ++i) weight[i] = std::min(rows[i], cols[i]);
  while (r.Groups.size() > 1) {
    auto least = std::min_element(weight.begin(), weight.end());
    // With n = 100 and least weight 3, 3·3/100 = 0.09 is below 5, so pooling goes on. With n ≤ 0
    // the test never stops early and pools down to one group, whose Dof of 0 yields NaN.
    if (n > 0 && *least * *least / n >= kMinExpected) break;
    // The weights of a merged group are recomputed from its rows and columns, not added.
    MergeWithNeighbour(r.Groups, weight, static_cast<size_t>(least - weight.begin()));
    for (size_t g = 0; g < r.Groups.size(); ++g) {
      double rr = 0, cc = 0;
      for (int i : r.Groups[g]) {
        rr += rows[static_cast<size_t>(i)];
        cc += cols[static_cast<size_t>(i)];
      }
      weight[g] = std::min(rr, cc);
    }
  }
  const size_t g = r.Groups.size();
  r.Dof = static_cast<int>((g - 1) * (g - 1));
  if (r.Dof < 1 || n <= 0) {
    r.P = kNaN;
    return r;
  }
  // Each pooled cell sums the original cells whose row lies in group a and whose column lies in
  // group b; entries past a short row are skipped, as they were in the totals.
  std::vector<std::vector<double>> pooled(g, std::vector<double>(g, 0));
  std::vector<double> pr(g, 0), pc(g, 0);
  for (size_t a = 0; a < g; ++a)
    for (size_t b = 0; b < g; ++b) {
      for (int i : r.Groups[a])
        for (int j : r.Groups[b]) {
          const auto& row = table[static_cast<size_t>(i)];
          if (static_cast<size_t>(j) < row.size()) pooled[a][b] += row[static_cast<size_t>(j)];
        }
      pr[a] += pooled[a][b];
      pc[b] += pooled[a][b];
    }
  for (size_t a = 0; a < g; ++a)
    for (size_t b = 0; b < g; ++b) {
      const double e = pr[a] * pc[b] / n;
      // A group with a zero row or column total expects nothing and adds nothing.
      if (e > 0) r.Statistic += (pooled[a][b] - e) * (pooled[a][b] - e) / e;
    }
  r.P = ChiSquaredUpper(r.Statistic, r.Dof);
  return r;
}

// For p = {0.01, NaN, 0.04, 0.03} the non-NaN order is {0, 3, 2} with m = 3. The products are
// 3·0.01 = 0.03, 2·0.03 = 0.06 and 1·0.04 = 0.04. The running maximum then gives {0.03, NaN, 0.06,
// 0.06}, and it also gives tied p-values the same result.
std::vector<double> Holm(std::span<const double> p) {
  std::vector<size_t> order;
  for (size_t i = 0; i < p.size(); ++i)
    if (!std::isnan(p[i])) order.push_back(i);
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return p[a] < p[b]; });
  std::vector<double> adjusted(p.begin(), p.end());
  const auto m = static_cast<double>(order.size());
  double running = 0;
  for (size_t rank = 0; rank < order.size(); ++rank) {
    running = std::max(running, std::min(1.0, (m - static_cast<double>(rank)) * p[order[rank]]));
    adjusted[order[rank]] = running;
  }
  return adjusted;
}

double Sidak(double p, int m) {
  if (std::isnan(p) || m < 1) return p;
  // 1 - (1 - p)^m without losing a small p to rounding.
  return std::clamp(-std::expm1(m * std::log1p(-std::min(p, 1.0))), 0.0, 1.0);
}

double BinomialTwoSided(int x, int n, double q) {
  if (n <= 0 || x < 0 || x > n) return kNaN;
  if (q <= 0) return x == 0 ? 1 : 0;
  if (q >= 1) return x == n ? 1 : 0;
  const boost::math::binomial_distribution<double> law(n, q);
  const double below = boost::math::cdf(law, x);
  // The upper tail P(X ≥ x) is the complement at x − 1, which is the whole mass when x = 0. For n
  // = 10, q = 0.5 and x = 2, the lower tail is 56/1024 ≈ 0.055, so the result is about 0.109.
  const double above = x == 0 ? 1 : boost::math::cdf(boost::math::complement(law, x - 1));
  return std::min(1.0, 2 * std::min(below, above));
}

double Hypergeometric(int x, int marked, int drawn, int total) {
  if (total <= 0 || marked < 0 || drawn < 0 || marked > total || drawn > total) return 0;
  // An x outside its support [max(0, drawn + marked − total), min(marked, drawn)] has probability
  // 0 and is not passed to Boost. Boost's arguments are marked, sample size and total, so x = 6
  // with 6 of 49 marked and 6 drawn gives 1/13 983 816.
  if (x < std::max(0, drawn + marked - total) || x > std::min(marked, drawn)) return 0;
  const boost::math::hypergeometric_distribution<double> law(
      static_cast<unsigned>(marked), static_cast<unsigned>(drawn), static_cast<unsigned>(total));
  return boost::math::pdf(law, static_cast<unsigned>(x));
}

}  // namespace chance
