#pragma once
// The survivors' matches against chance: the same survivors set against a fair draw of K of
// the game's N balls, the draws of a backtest independent. A survivor shares m balls with such
// a draw by the hypergeometric law, so the mean count of survivors sharing at least j balls is
// exact. Its spread is not that of a random selection: two survivors sharing o balls tend to
// match the draw together. Up to kMatchNullPairs survivors the variance sums every pair of them
// by its overlap, exactly; beyond, it is taken from up to kMatchNullDraws fair draws simulated
// against every survivor (seeded by kMatchNullSeed and the draw's number; the report says so),
// fewer when the survivors and the tested draws are many, so that a whole backtest's simulation
// costs about kMatchNullBudget survivor-draw pairs, and at least one draw each: the backtest adds
// the variances of its draws, so theirs is the estimate that counts, from every simulated draw.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/lottery/CombinationTable.h"

// The most survivors a tested draw keeps for their null: past them the backtest gives no range
// (6 of 49 unfiltered keeps 14 M rows a draw, and their walk would cost more than the walk).
inline constexpr int64_t kMatchNullMostSurvivors = 1'000'000;
inline constexpr int64_t kMatchNullPairs = 2'000;
inline constexpr int kMatchNullDraws = 32;
inline constexpr int64_t kMatchNullBudget = int64_t{1} << 27;
inline constexpr uint64_t kMatchNullSeed = 1;

struct TMatchNull {
  // Of the survivors sharing at least j balls with the draw, j = 0 .. K.
  std::vector<double> Mean, Variance;
  int Simulated = 0;  // the fair draws the variance was taken from (0: exact, from every pair)

  // The fair draws simulated against `survivors` of them in each of `tested` draws.
  static int DrawsFor(int64_t survivors, int64_t tested);
};

// P(a combination of k balls shares at least j balls with a fair draw of k of n).
double AtLeastChance(int n, int k, int j);
// P(two combinations of k balls sharing `overlap` balls both share at least j with the draw).
double PairAtLeastChance(int n, int k, int overlap, int j);

// The null of every survivor of draw `draw` (its number seeds the simulated draws), in `rows`,
// combinations of the game's `n` balls, one of `tested` draws of a backtest; none when `going`
// (polled as the simulation runs) says to stop.
std::optional<TMatchNull> MatchNull(const TCombinationTable& rows, int n, int draw, int64_t tested,
                                    const std::function<bool()>& going = {});
