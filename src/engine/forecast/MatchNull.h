#pragma once
// The survivors' matches against chance: the same survivors set against a fair draw of K of
// the game's N balls, the draws of a backtest independent. A survivor shares m balls with such
// a draw by the hypergeometric law, so the mean count of survivors sharing at least j balls is
// exact. Its spread is not that of a random selection: two survivors sharing o balls tend to
// match the draw together, so the variance sums over every pair of survivors by their overlap;
// taken from all pairs when the survivors are few, else from the pairs of a uniform sample of
// them, drawn with a fixed seed (the report says so).

#include <cstdint>
#include <vector>

#include "engine/lottery/CombinationTable.h"

inline constexpr int64_t kMatchNullSample = 2'000;  // survivors sampled when there are more
inline constexpr uint64_t kMatchNullSeed = 1;

struct TMatchNull {
  // Of the survivors sharing at least j balls with the draw, j = 0 .. K.
  std::vector<double> Mean, Variance;
  int64_t Sampled = 0;  // the survivors the pairs came from, when a sample (0: every one)
};

// P(a combination of k balls shares at least j balls with a fair draw of k of n).
double AtLeastChance(int n, int k, int j);
// P(two combinations of k balls sharing `overlap` balls both share at least j with the draw).
double PairAtLeastChance(int n, int k, int overlap, int j);

// The indices of the survivors to read back, ascending: every one up to kMatchNullSample, else
// that many drawn without repeats with kMatchNullSeed (the same for every draw).
std::vector<int64_t> MatchNullPicks(int64_t survivors);

// The null of `survivors` combinations of the game's `n` balls, `rows` holding every one of
// them or the sample MatchNullPicks names.
TMatchNull MatchNull(const TCombinationTable& rows, int64_t survivors, int n);
