#include "engine/wheels/WheelCover.h"

#include "engine/base/Combinatorics.h"

std::vector<std::vector<int>> Combinations(int n, int r) {
  std::vector<std::vector<int>> all;
  if (r < 0 || r > n) return all;
  std::vector<int> index(static_cast<size_t>(r));
  for (int i = 0; i < r; ++i) At(index, i) = i;
  for (;;) {
    all.push_back(index);
    int i = r - 1;
    while (i >= 0 && At(index, i) == n - r + i) --i;
    if (i < 0) return all;
    ++At(index, i);
    for (int j = i + 1; j < r; ++j) At(index, j) = At(index, j - 1) + 1;
  }
}

int64_t SetsPerTicket(int v, int k, int t, int m) {
  int64_t sets = 0;
  for (int i = t; i <= std::min(k, m); ++i)
    if (m - i <= v - k) sets += BinomialCount(k, i) * BinomialCount(v - k, m - i);
  return sets;
}

int64_t CoverPatternSize(int v, int k, int t, int m) {
  int64_t size = 0;
  for (int i = t; i <= std::min(k, m); ++i)
    if (m - i <= v - k) size = std::max({size, BinomialCount(k, i), BinomialCount(v - k, m - i)});
  return size;
}
