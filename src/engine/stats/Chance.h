#pragma once
// What chance alone gives: the distributions and tests every verdict of the program rests on.
// The special functions (chi-squared, binomial, hypergeometric tails) are Boost.Math's; what no
// library offers is here: the Poisson-binomial by convolution, the pooling of sparse cells
// before a Pearson test, the multiple-test adjustments.

#include <span>
#include <vector>

namespace chance {

inline constexpr double kZ95 = 1.959964;   // the two-sided 95 % quantile of the normal law
inline constexpr double kLevel = 0.05;     // the level every verdict is taken at
inline constexpr double kMinExpected = 5;  // a Pearson cell's least expected count after pooling

// The distribution of the number of successes of independent trials with success chances
// p[0], p[1], ...: element x is P(X = x), x = 0 .. p.size(). Exact up to rounding
// (convolution, O(n²)).
std::vector<double> PoissonBinomial(std::span<const double> p);
// One more trial of success chance p added to such a distribution (it grows by one element).
void AddTrial(std::vector<double>& distribution, double p);

struct TTails {
  double AtLeast = 1, AtMost = 1;  // P(X >= x), P(X <= x)
};
TTails Tails(std::span<const double> distribution, int x);

struct TInterval {
  double Low = 0, High = 0;
};
// The Wilson score interval of a proportion (successes of trials); {0, 1} for no trials.
TInterval Wilson(int successes, int trials, double z = kZ95);

// P(χ²(dof) >= statistic); 1 for a statistic not above 0, NaN for dof < 1.
double ChiSquaredUpper(double statistic, double dof);

// A Pearson test after pooling. Groups holds, for each pooled cell, the indices of the
// original cells it took (in order); Dof is the degrees of freedom, P NaN when fewer than two
// cells (or rows and columns) remain.
struct TPearson {
  double Statistic = 0;
  int Dof = 0;
  double P = 0;
  std::vector<std::vector<int>> Groups;
};

// Goodness of fit of observed counts to the cells' probabilities (summing to 1), the cells
// in their natural order: neighbouring cells are pooled from each tail inwards until every
// pooled cell expects at least kMinExpected draws.
TPearson PearsonFit(std::span<const double> observed, std::span<const double> probability);

// Independence of rows and columns of a square table of counts (table[i][j]: value i followed
// by value j). Neighbouring values are pooled, the same way for rows and columns, until every
// cell's expected count under independence is at least kMinExpected.
TPearson PearsonIndependence(const std::vector<std::vector<double>>& table);

// Holm's step-down adjustment of a battery of p-values (NaN stays NaN and does not count).
std::vector<double> Holm(std::span<const double> p);
// Šidák's adjustment of the smallest of m p-values: 1 - (1 - p)^m.
double Sidak(double p, int m);

// Two-sided exact binomial p-value of x successes of n at chance q: twice the smaller tail,
// at most 1.
double BinomialTwoSided(int x, int n, double q);
// P(X = x) for X the number of marked balls among `drawn` taken from `total` balls of which
// `marked` are marked.
double Hypergeometric(int x, int marked, int drawn, int total);

}  // namespace chance
