#include "engine/stats/ValueLaws.h"

#include <algorithm>
#include <boost/math/special_functions/binomial.hpp>
#include <numeric>
#include <random>

#include "engine/stats/Chance.h"

namespace chance {

namespace {

// C(n, k) as a double (exact up to 2^53, then to rounding); 0 outside 0 <= k <= n.
double Choose(int n, int k) {
  if (k < 0 || n < 0 || k > n) return 0;
  return boost::math::binomial_coefficient<double>(static_cast<unsigned>(n),
                                                   static_cast<unsigned>(k));
}

// Counts of sets turned into probabilities, the zero ones left out.
TLaw Normalised(const std::map<int, double>& counts) {
  double total = 0;
  for (const auto& [value, count] : counts) total += count;
  TLaw law;
  if (total <= 0) return law;
  for (const auto& [value, count] : counts)
    if (count > 0) law[value] = count / total;
  return law;
}

}  // namespace

TLaw CountLaw(int marked, int drawn, int total) {
  TLaw law;
  for (int x = std::max(0, drawn + marked - total); x <= std::min(marked, drawn); ++x)
    if (const double p = Hypergeometric(x, marked, drawn, total); p > 0) law[x] = p;
  return law;
}

TLaw WeightedSumLaw(std::span<const int> weights, int drawn) {
  const int m = static_cast<int>(weights.size());
  if (drawn < 0 || drawn > m) return {};
  // Taking more than half the balls is leaving the rest: the smaller count keeps the table
  // small, and the sum is the whole weight less the sum of the balls left.
  const bool complement = drawn > m - drawn;
  const int take = complement ? m - drawn : drawn;
  const int whole = std::accumulate(weights.begin(), weights.end(), 0);
  // f[j][s]: the sets of j of the balls seen so far whose weights sum to s.
  std::vector<std::vector<double>> f(static_cast<size_t>(take) + 1,
                                     std::vector<double>(static_cast<size_t>(whole) + 1, 0));
  f[0][0] = 1;
  int reach = 0;  // the largest sum any set reaches so far
  for (const int w : weights) {
    for (int j = take; j >= 1; --j)
      for (int s = reach; s >= 0; --s)
        if (const double c = f[static_cast<size_t>(j - 1)][static_cast<size_t>(s)]; c > 0)
          f[static_cast<size_t>(j)][static_cast<size_t>(s) + static_cast<size_t>(w)] += c;
    reach += w;
  }
  std::map<int, double> counts;
  for (int s = 0; s <= whole; ++s)
    if (const double c = f[static_cast<size_t>(take)][static_cast<size_t>(s)]; c > 0)
      counts[complement ? whole - s : s] += c;
  return Normalised(counts);
}

TLaw SmallestLaw(const iArray& balls, int drawn) {
  const int m = static_cast<int>(balls.size());
  TLaw law;
  if (drawn < 1 || drawn > m) return law;
  const double sets = Choose(m, drawn);
  for (int i = 0; i + drawn <= m; ++i)
    law[balls[static_cast<size_t>(i)]] = Choose(m - 1 - i, drawn - 1) / sets;
  return law;
}

TLaw LargestLaw(const iArray& balls, int drawn) {
  // The mirror image: the largest of the balls is the smallest of their negatives.
  iArray mirrored(balls.rbegin(), balls.rend());
  for (int32_t& ball : mirrored) ball = -ball;
  return MapLaw(SmallestLaw(mirrored, drawn), [](int value) { return -value; });
}

TLaw NeighbourPairsLaw(const iArray& balls, int drawn, int maxBall) {
  const int m = static_cast<int>(balls.size());
  if (drawn < 0 || drawn > m) return {};
  // f[j][c][last][one]: the sets of j of the balls seen so far with c pairs, `last` whether the
  // latest ball seen is in the set, `one` whether ball 1 is.
  const auto k = static_cast<size_t>(drawn) + 1;
  std::vector<double> f(k * k * 4, 0), next(f.size());
  auto at = [k](std::vector<double>& v, int j, int c, int last, int one) -> double& {
    return v[((static_cast<size_t>(j) * k + static_cast<size_t>(c)) * 2 +
              static_cast<size_t>(last)) *
                 2 +
             static_cast<size_t>(one)];
  };
  at(f, 0, 0, 0, 0) = 1;
  int previous = 0;  // the value of the latest ball seen; 0 before the first
  for (const int32_t ball : balls) {
    std::fill(next.begin(), next.end(), 0);
    for (int j = 0; j <= drawn; ++j)
      for (int c = 0; c <= drawn; ++c)
        for (int last = 0; last < 2; ++last)
          for (int one = 0; one < 2; ++one) {
            const double count = at(f, j, c, last, one);
            if (count == 0) continue;
            at(next, j, c, 0, one) += count;  // the ball left out
            if (j == drawn) continue;
            const int pair = last == 1 && ball - previous == 1 ? 1 : 0;
            at(next, j + 1, std::min(c + pair, drawn), 1, one | (ball == 1 ? 1 : 0)) += count;
          }
    std::swap(f, next);
    previous = ball;
  }
  const bool maxAvailable = !balls.empty() && balls.back() == maxBall;
  std::map<int, double> counts;
  for (int c = 0; c <= drawn; ++c)
    for (int last = 0; last < 2; ++last)
      for (int one = 0; one < 2; ++one)
        counts[c + (one == 1 && last == 1 && maxAvailable && drawn >= 1 ? 1 : 0)] +=
            at(f, drawn, c, last, one);
  return Normalised(counts);
}

TLaw ClassCodeLaw(const std::array<int, 3>& sizes, int drawn) {
  std::map<int, double> counts;
  if (drawn < 0) return {};
  // C(size, x) of each class for x = 0 .. drawn, found once.
  std::array<std::vector<double>, 3> ways;
  for (size_t k = 0; k < 3; ++k)
    for (int x = 0; x <= drawn; ++x) ways[k].push_back(Choose(sizes[k], x));
  for (int a = 0; a <= std::min(sizes[0], drawn); ++a)
    for (int b = 0; b <= std::min(sizes[1], drawn - a); ++b) {
      const int c = drawn - a - b;
      const double sets = ways[0][static_cast<size_t>(a)] * ways[1][static_cast<size_t>(b)] *
                          ways[2][static_cast<size_t>(c)];
      if (sets <= 0) continue;
      const bool digits = a <= 9 && b <= 9 && c <= 9;
      counts[digits ? 100 * a + 10 * b + c : -1] += sets;
    }
  return Normalised(counts);
}

std::vector<iArray> RandomSets(int maxBall, int drawn, int count, uint64_t seed) {
  std::vector<iArray> sets;
  if (drawn < 0 || drawn > maxBall) return sets;
  std::mt19937_64 engine(seed);
  // A uniform index below `bound` by rejection: the standard distributions may differ between
  // libraries, the engine's numbers do not.
  auto below = [&engine](uint64_t bound) {
    const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t x = engine();
    while (x >= limit) x = engine();
    return x % bound;
  };
  iArray balls = AllBalls(maxBall);
  for (int n = 0; n < count; ++n) {
    // The first `drawn` places of a partial shuffle.
    for (int i = 0; i < drawn; ++i)
      std::swap(balls[static_cast<size_t>(i)],
                balls[static_cast<size_t>(i) + below(static_cast<uint64_t>(maxBall - i))]);
    iArray set(balls.begin(), balls.begin() + drawn);
    std::sort(set.begin(), set.end());
    sets.push_back(std::move(set));
  }
  return sets;
}

TLaw SimulatedLaw(const std::vector<iArray>& sets, const std::function<int(const iArray&)>& value) {
  std::map<int, double> counts;
  for (const iArray& set : sets) counts[value(set)] += 1;
  return Normalised(counts);
}

iArray AllBalls(int maxBall) {
  iArray balls;
  for (int ball = 1; ball <= maxBall; ++ball) balls.push_back(ball);
  return balls;
}

}  // namespace chance
