#pragma once
// Runs up and down of a sequence of values with ties: equal neighbours are taken once, and a
// run ends where the sequence turns (up after down, down after up). For values of a continuous
// law the count of n values has mean (2n − 1)/3 and variance (16n − 29)/90; values of a
// discrete law tie, and the ties change both (a fair 1 of 26 read with the continuous moments
// gives too many runs). Here the moments are exact for independent values of any discrete law.

#include <cstdint>
#include <span>

// The runs of a sequence: 1 + the turns among its steps that are not ties (1 for a sequence
// that never moves).
int RunsUpDown(std::span<const int64_t> values);

struct TRunsMoments {
  double Mean = 0, Variance = 0;
};
// The mean and variance of RunsUpDown over `length` independent values, each the i-th of the
// ordered values with chance law[i] (the values themselves do not matter, only their order).
// Exact by a walk over (last value, last direction) with the moments of the turns so far,
// linear in the length and the values; once the moments grow by the same amounts step after
// step (the walk forgets where it began), the rest is added at that rate.
TRunsMoments RunsUpDownMoments(std::span<const double> law, int64_t length);
