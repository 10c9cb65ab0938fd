#pragma once
// Is a history consistent with fair draws? A battery of tests of the null hypothesis that each
// draw is K balls taken at random from N, every combination equally likely, draws independent.
// Each test's p-value is exact or asymptotic (no simulation), so the battery is deterministic
// and linear in the history; the battery's p-values are Holm-adjusted and the verdict taken at
// chance::kLevel.

#include <array>
#include <span>
#include <vector>

#include "engine/base/Arrays.h"

// How a test's p-value is computed.
enum class TPMethod {
  ChiSquared,     // Pearson's statistic against χ²(dof), asymptotic
  BinomialSidak,  // exact binomial tails, two-sided, Šidák-adjusted over the N balls
  Normal          // a standard normal score, asymptotic, two-sided
};

// Why a test was left out.
enum class TLeftOut {
  ShortHistory,  // too few draws for its law
  OneBall,       // draws of one ball hold no pairs
  Game           // the game leaves the statistic nothing to vary (pairs of 4 of 5)
};

struct TRandomnessTest {
  const char16_t* Name = u"";  // "balls", as the JSON and the verdict name it
  TPMethod Method = TPMethod::ChiSquared;
  bool Run = false;  // false: the test is left out, for the reason LeftOut gives
  TLeftOut LeftOut = TLeftOut::ShortHistory;
  double Statistic = 0;
  int Dof = 0;  // 0 where no degrees of freedom apply
  double P = 0, PHolm = 0;
};

// What the report says of the tests beside their figures.
struct TRandomnessFacts {
  double BallExpected = 0;  // each ball's expected count, H·K/N
  int MostBall = 0, MostCount = 0, LeastBall = 0, LeastCount = 0;
  double MostP = 1, LeastP = 1;        // their two-sided binomial p-values before Šidák
  int EvenMarked = 0;                  // the even balls of 1..N
  int EvenCells = 0, RepeatCells = 0;  // the Pearson cells after pooling
  int MarkovCells = 0;                 // the transition table is MarkovCells × MarkovCells
  double PairExpected = 0;             // each pair's expected count
  double PairScale = 0;                // the variance factor the pairs' statistic is divided by
  int GapLastLag = 0;                  // the gaps' last lag cell holds this lag and longer
  int SumValues = 0;                   // the sums after equal neighbours were taken once
  int SumRuns = 0;
  double SumRunsExpected = 0, SumRunsSd = 0;  // exact under fair draws, ties of the sums included
};

inline constexpr int kRandomnessTests = 8;

struct TRandomness {
  int Draws = 0, BallsInDraw = 0, MaxBall = 0;
  std::array<TRandomnessTest, kRandomnessTests> Tests;  // in the battery's order
  TRandomnessFacts Facts;
  int Ran() const;  // the tests in the battery
  // The names of the tests whose Holm-adjusted p-value is below the level, in battery order.
  std::vector<const char16_t*> Rejected() const;
};

// The battery over a history (oldest draw first, each draw its K distinct balls in 1..N).
TRandomness TestRandomness(std::span<const iArray> draws, int ballsInDraw, int maxBall);
