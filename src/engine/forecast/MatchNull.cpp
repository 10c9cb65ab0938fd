/*
 * Computes the chance model for how many survivors match a draw. The means are exact, from the
 * hypergeometric law. The variances are either summed exactly over every pair of survivors by
 * their overlap, or estimated from seeded simulated draws. MatchNull picks the route by the
 * survivor count: PairsTogether feeds the exact variance and SimulatedCounts the estimate. Both
 * work on 256-bit ball masks built by MaskOf and compared by Shared.
 */
#include "engine/forecast/MatchNull.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numeric>
#include <random>
#include <span>

#include "engine/base/Combinatorics.h"

double AtLeastChance(int n, int k, int j) {
  const double all = Binomial(n, k);
  if (all <= 0) return 0;
  double sum = 0;
  // Of the draw's k balls, x fall among the combination's k and k - x among the other n - k; for n
  // = 49, k = 6, j = 6 the single term gives 1 / C(49, 6).
  for (int x = std::max(j, 0); x <= k; ++x) sum += Binomial(k, x) * Binomial(n - k, k - x);
  return sum / all;
}

double PairAtLeastChance(int n, int k, int overlap, int j) {
  // The draw's balls among the shared ones (x), those of the first only (y), of the second
  // only (z) and the rest: a multivariate hypergeometric law.
  const double all = Binomial(n, k);
  // own is each combination's unshared balls and rest the balls in neither; 6 of 49 with overlap 2
  // gives own 4 and rest 39.
  const int own = k - overlap, rest = n - 2 * k + overlap;
  if (all <= 0 || own < 0 || rest < 0) return 0;
  double sum = 0;
  for (int x = 0; x <= overlap; ++x)
    for (int y = 0; y <= own; ++y)
      for (int z = 0; z <= own; ++z)
        if (x + y >= j && x + z >= j && x + y + z <= k)
          sum += Binomial(overlap, x) * Binomial(own, y) * Binomial(own, z) *
                 Binomial(rest, k - x - y - z);
  return sum / all;
}

namespace {

using TMask = std::array<uint64_t, 4>;

TMask MaskOf(std::span<const uint8_t> balls) {
  TMask mask{};
  // Ball b sets bit b & 63 of word b >> 6, so balls must be below 256; ball 70 sets bit 6 of word
  // 1.
  for (const uint8_t ball : balls) mask[ball >> 6] |= uint64_t{1} << (ball & 63);
  return mask;
}

int Shared(const TMask& a, const TMask& b) {
  return std::popcount(a[0] & b[0]) + std::popcount(a[1] & b[1]) + std::popcount(a[2] & b[2]) +
         std::popcount(a[3] & b[3]);
}

// Every pair of survivors by its overlap: E over pairs of P(both share at least j), per j.
std::vector<double> PairsTogether(const TCombinationTable& rows, int n) {
  const int k = rows.RowLength();
  std::vector<TMask> masks;
  for (int64_t r = 0; r < rows.RowCount(); ++r) masks.push_back(MaskOf(rows.Row(r)));
  std::vector<double> overlaps(static_cast<size_t>(k) + 1, 0.0);
  for (size_t a = 0; a < masks.size(); ++a)
    for (size_t b = a + 1; b < masks.size(); ++b)
      overlaps[static_cast<size_t>(std::min(Shared(masks[a], masks[b]), k))] += 1;
  const double pairs =
      static_cast<double>(masks.size()) * (static_cast<double>(masks.size()) - 1) / 2;
  std::vector<double> together(static_cast<size_t>(k) + 1, 0.0);
  // With fewer than two survivors pairs is 0, and every entry stays 0 instead of dividing by zero.
  for (int j = 0; j <= k && pairs > 0; ++j)
    for (int o = 0; o <= k; ++o)
      together[static_cast<size_t>(j)] +=
          overlaps[static_cast<size_t>(o)] * PairAtLeastChance(n, k, o, j) / pairs;
  return together;
}

// The survivors sharing at least j balls with each of `simulated` fair draws; none when `going`
// says to stop.
std::optional<std::vector<std::vector<double>>> SimulatedCounts(
    const TCombinationTable& rows, int n, int draw, int simulated,
    const std::function<bool()>& going) {
  const int k = rows.RowLength();
  // The same draw number always yields the same simulated draws, so a repeated run reproduces the
  // variance.
  std::seed_seq seed{kMatchNullSeed, static_cast<uint64_t>(draw)};
  std::mt19937_64 generator(seed);
  // The index from the generator's top 53 bits, the same on every platform.
  const auto below = [&generator](int bound) {
    // The top 53 bits scaled by 2^-53 give a value in [0, 1); min keeps the scaled index below
    // bound.
    const double unit = std::ldexp(static_cast<double>(generator() >> 11), -53);
    return std::min(bound - 1, static_cast<int>(unit * bound));
  };
  std::vector<TMask> draws;
  std::vector<uint8_t> balls(static_cast<size_t>(n));
  std::iota(balls.begin(), balls.end(), uint8_t{1});
  for (int d = 0; d < simulated; ++d) {
    // A partial Fisher-Yates shuffle: the first k slots become a uniform draw of k distinct balls.
    // balls is not reset between draws, which keeps each draw uniform, since the shuffle's result
    // does not depend on the starting order.
    for (int i = 0; i < k; ++i)
      std::swap(balls[static_cast<size_t>(i)],
                balls[static_cast<size_t>(i) + static_cast<size_t>(below(n - i))]);
    draws.push_back(MaskOf(std::span(balls).first(static_cast<size_t>(k))));
  }
  // Survivors sharing exactly m balls with draw d at [d * (k + 1) + m]; one word of balls for
  // the games of up to 64 balls.
  const auto width = static_cast<size_t>(k) + 1;
  std::vector<int64_t> exactly(draws.size() * width, 0);
  constexpr int64_t kPollRows = int64_t{1} << 14;
  for (int64_t r = 0; r < rows.RowCount(); ++r) {
    // Polls going every 16384 rows, first at row 0.
    if (r % kPollRows == 0 && going && !going()) return std::nullopt;
    const TMask row = MaskOf(rows.Row(r));
    if (n <= 64)
      for (size_t d = 0; d < draws.size(); ++d)
        ++exactly[d * width + static_cast<size_t>(std::popcount(row[0] & draws[d][0]))];
    else
      for (size_t d = 0; d < draws.size(); ++d)
        ++exactly[d * width + static_cast<size_t>(std::min(Shared(row, draws[d]), k))];
  }
  std::vector<std::vector<double>> atLeast(draws.size(), std::vector<double>(width, 0));
  // Suffix sums turn exact counts into at-least counts: exactly {5, 3, 1} for m = 0..2 gives at
  // least {9, 4, 1}.
  for (size_t d = 0; d < draws.size(); ++d)
    for (size_t j = width; j-- > 0;)
      atLeast[d][j] =
          static_cast<double>(exactly[d * width + j]) + (j + 1 < width ? atLeast[d][j + 1] : 0.0);
  return atLeast;
}

}  // namespace

int TMatchNull::DrawsFor(int64_t survivors, int64_t tested) {
  // max with 1 keeps the divisor positive for zero survivors or draws; 100,000 survivors in 100
  // draws give 2^27 / 10^7, so 13 draws each.
  const int64_t pairs = std::max<int64_t>(survivors, 1) * std::max<int64_t>(tested, 1);
  return static_cast<int>(std::clamp<int64_t>(kMatchNullBudget / pairs, 1, kMatchNullDraws));
}

std::optional<TMatchNull> MatchNull(const TCombinationTable& rows, int n, int draw, int64_t tested,
                                    const std::function<bool()>& going) {
  const int k = rows.RowLength();
  const auto s = static_cast<double>(rows.RowCount());
  TMatchNull null;
  // The mean is exact on both routes: s survivors times each one's chance.
  for (int j = 0; j <= k; ++j) null.Mean.push_back(s * AtLeastChance(n, k, j));
  // The pair sum grows with the square of the survivors, so it runs only up to kMatchNullPairs of
  // them, about two million pairs.
  if (rows.RowCount() <= kMatchNullPairs) {
    const std::vector<double> together = PairsTogether(rows, n);
    for (int j = 0; j <= k; ++j) {
      const double p = AtLeastChance(n, k, j);
      // Var = s p (1 - p) + s (s - 1) (P(both) - p²), the covariance over every ordered pair; max
      // clamps rounding below zero.
      const double pairs = s > 1 ? s * (s - 1) * (together[static_cast<size_t>(j)] - p * p) : 0;
      null.Variance.push_back(std::max(0.0, s * p * (1 - p) + pairs));
    }
    return null;
  }
  // Around the exact mean: as many degrees of freedom as draws.
  null.Simulated = TMatchNull::DrawsFor(rows.RowCount(), tested);
  const std::optional<std::vector<std::vector<double>>> counts =
      SimulatedCounts(rows, n, draw, null.Simulated, going);
  // A stop during the simulation yields no null, not a partial one.
  if (!counts) return std::nullopt;
  for (int j = 0; j <= k; ++j) {
    double squares = 0;
    for (const std::vector<double>& count : *counts) {
      const double off = count[static_cast<size_t>(j)] - null.Mean[static_cast<size_t>(j)];
      squares += off * off;
    }
    null.Variance.push_back(squares / null.Simulated);
  }
  return null;
}
