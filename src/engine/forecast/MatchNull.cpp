#include "engine/forecast/MatchNull.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <random>

#include "engine/base/Combinatorics.h"

double AtLeastChance(int n, int k, int j) {
  const double all = Binomial(n, k);
  if (all <= 0) return 0;
  double sum = 0;
  for (int x = std::max(j, 0); x <= k; ++x) sum += Binomial(k, x) * Binomial(n - k, k - x);
  return sum / all;
}

double PairAtLeastChance(int n, int k, int overlap, int j) {
  // The draw's balls among the shared ones (x), those of the first only (y), of the second
  // only (z) and the rest: a multivariate hypergeometric law.
  const double all = Binomial(n, k);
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

std::vector<int64_t> MatchNullPicks(int64_t survivors) {
  std::vector<int64_t> picks;
  if (survivors <= kMatchNullSample) {
    for (int64_t i = 0; i < survivors; ++i) picks.push_back(i);
    return picks;
  }
  // Floyd's sampling; the index from the generator's top 53 bits, the same on every platform.
  std::mt19937_64 generator(kMatchNullSeed);
  const auto below = [&generator](int64_t bound) {
    const double unit = std::ldexp(static_cast<double>(generator() >> 11), -53);
    return std::min(bound - 1, static_cast<int64_t>(unit * static_cast<double>(bound)));
  };
  std::vector<int64_t> chosen;
  for (int64_t top = survivors - kMatchNullSample; top < survivors; ++top) {
    const int64_t pick = below(top + 1);
    chosen.push_back(std::ranges::find(chosen, pick) == chosen.end() ? pick : top);
  }
  std::ranges::sort(chosen);
  return chosen;
}

TMatchNull MatchNull(const TCombinationTable& rows, int64_t survivors, int n) {
  const int k = rows.RowLength();
  TMatchNull null;
  null.Sampled = rows.RowCount() < survivors ? rows.RowCount() : 0;
  // The overlaps of every pair of rows, by the rows' ball masks.
  using TMask = std::array<uint64_t, 4>;
  std::vector<TMask> masks;
  for (int64_t r = 0; r < rows.RowCount(); ++r) {
    TMask mask{};
    for (const uint8_t ball : rows.Row(r)) mask[ball >> 6] |= uint64_t{1} << (ball & 63);
    masks.push_back(mask);
  }
  std::vector<double> overlaps(static_cast<size_t>(k) + 1, 0.0);
  for (size_t a = 0; a < masks.size(); ++a)
    for (size_t b = a + 1; b < masks.size(); ++b) {
      int shared = 0;
      for (size_t w = 0; w < 4; ++w) shared += std::popcount(masks[a][w] & masks[b][w]);
      overlaps[static_cast<size_t>(std::min(shared, k))] += 1;
    }
  const double pairs = static_cast<double>(masks.size()) * (static_cast<double>(masks.size()) - 1) / 2;
  const auto s = static_cast<double>(survivors);
  for (int j = 0; j <= k; ++j) {
    const double p = AtLeastChance(n, k, j);
    double together = 0;  // the mean over pairs of P(both share at least j)
    for (int o = 0; o <= k; ++o)
      if (overlaps[static_cast<size_t>(o)] > 0)
        together += overlaps[static_cast<size_t>(o)] * PairAtLeastChance(n, k, o, j);
    together = pairs > 0 ? together / pairs : p * p;
    null.Mean.push_back(s * p);
    null.Variance.push_back(std::max(0.0, s * p * (1 - p) + s * (s - 1) * (together - p * p)));
  }
  return null;
}
