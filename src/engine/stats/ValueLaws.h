#pragma once
// The exact laws of the per-draw values of the one-number reports under a fair draw: `drawn`
// balls taken from the available balls, every set of them equally likely. Each law is found by
// counting the sets (dynamic programming over the balls in ascending order, in doubles, so a
// law of 20 of 80 costs a few million steps), or by Boost.Math's hypergeometric where that is
// the law; no set is enumerated. Where no exact route is practical, a seeded simulation.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <vector>

#include "engine/base/Arrays.h"

namespace chance {

// A value's probability, ascending by value; values of probability 0 are left out.
using TLaw = std::map<int, double>;

// How many of the drawn balls are among `marked` of the `total` (hypergeometric): the even
// balls, the balls of an interval, the repeats of a previous draw's balls.
TLaw CountLaw(int marked, int drawn, int total);

// The sum of the weights of the drawn balls, a weight per available ball (non-negative): the
// sum of the balls (weight = ball), a slice that holds a ball twice (weight 2). Empty for a
// draw that cannot be made (drawn < 0 or above the balls).
TLaw WeightedSumLaw(std::span<const int> weights, int drawn);

// The smallest and the largest drawn ball of the available balls (ascending, distinct):
// P(smallest = balls[i]) = C(m − 1 − i, drawn − 1) / C(m, drawn) for m balls.
TLaw SmallestLaw(const iArray& balls, int drawn);
TLaw LargestLaw(const iArray& balls, int drawn);

// The number of pairs of drawn balls whose values differ by 1, plus one when 1 and maxBall are
// both drawn (the numbers wrap round, as SleepyCount counts); balls ascending, distinct.
TLaw NeighbourPairsLaw(const iArray& balls, int drawn, int maxBall);

// The WinCode number (100·a + 10·b + c, −1 when a digit passes 9) of a draw whose balls fall
// a, b and c into three classes of `sizes` balls that share none (multivariate hypergeometric).
TLaw ClassCodeLaw(const std::array<int, 3>& sizes, int drawn);

// The law of f(value) for a value of `law`.
template <typename TFunction>
TLaw MapLaw(const TLaw& law, TFunction f) {
  TLaw mapped;
  for (const auto& [value, p] : law) mapped[f(value)] += p;
  return mapped;
}

// The law of one draw picked at random from draws whose laws differ (the repeats of a group
// whose size varies, the classes of each draw): Add each draw with the key its law depends on
// and how to make that law, which is made once per key; then Law().
template <typename TKey>
class TMixture {
public:
  template <typename TMake>
  void Add(const TKey& key, TMake make) {
    auto [at, added] = m_shares.try_emplace(key);
    if (added) at->second.Law = make();
    ++at->second.Draws;
    ++m_draws;
  }
  // How many distinct laws were added.
  size_t Distinct() const { return m_shares.size(); }
  TLaw Law() const {
    TLaw mixture;
    for (const auto& [key, share] : m_shares)
      for (const auto& [value, p] : share.Law) mixture[value] += p * share.Draws / m_draws;
    return mixture;
  }

private:
  struct TShare {
    TLaw Law;
    int Draws = 0;
  };
  std::map<TKey, TShare> m_shares;
  int m_draws = 0;
};

// Where no exact law is practical (the difference codes against zones that change draw by
// draw): `count` sets of `drawn` of the balls 1 .. maxBall, each ascending, drawn with the
// 64-bit Mersenne twister from `seed` (the same sets on every platform for the same seed).
std::vector<iArray> RandomSets(int maxBall, int drawn, int count, uint64_t seed);
// The share of the sets giving each value.
TLaw SimulatedLaw(const std::vector<iArray>& sets, const std::function<int(const iArray&)>& value);

// The balls 1 .. maxBall.
iArray AllBalls(int maxBall);

}  // namespace chance
