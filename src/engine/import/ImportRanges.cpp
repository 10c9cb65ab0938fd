#include "engine/import/ImportRanges.h"

#include <algorithm>
#include <vector>

namespace {

// The values above the limit a part would hold at the other part's rate, at the least for a
// change: none where e^-3 of them are expected happens once in twenty.
constexpr double kExpectedAbove = 3.0;

struct TCounts {
  int64_t Above = 0;  // rows above the limit
  size_t First = 0, Last = 0;
  std::vector<int64_t> Valued;  // Valued[i]: the rows before i that give a value
};

int64_t ValuedIn(const TCounts& counts, size_t from, size_t to) {
  return counts.Valued[to] - counts.Valued[from];
}

int HighestIn(std::span<const uint16_t> highs, size_t from, size_t to) {
  return from >= to ? 0
                    : *std::max_element(highs.begin() + static_cast<std::ptrdiff_t>(from),
                                        highs.begin() + static_cast<std::ptrdiff_t>(to));
}

}  // namespace

std::optional<TRangeChange> FindRangeChange(std::span<const uint16_t> highs, int limit) {
  TCounts counts;
  counts.Valued.reserve(highs.size() + 1);
  counts.Valued.push_back(0);
  for (size_t i = 0; i < highs.size(); ++i) {
    counts.Valued.push_back(counts.Valued.back() + (highs[i] > 0 ? 1 : 0));
    if (highs[i] <= limit) continue;
    if (counts.Above++ == 0) counts.First = i;
    counts.Last = i;
  }
  if (counts.Above < 2) return std::nullopt;
  const size_t end = highs.size();
  const auto rate = [&](size_t from, size_t to) {
    return static_cast<double>(counts.Above) / static_cast<double>(ValuedIn(counts, from, to));
  };
  // Above the limit up to Last, none after it (the range narrowed); or none before First.
  const double after =
      rate(0, counts.Last + 1) * static_cast<double>(ValuedIn(counts, counts.Last + 1, end));
  const double before =
      rate(counts.First, end) * static_cast<double>(ValuedIn(counts, 0, counts.First));
  if (std::max(after, before) < kExpectedAbove) return std::nullopt;
  TRangeChange change;
  change.FitsAfter = after >= before;
  const auto valued = [&](size_t i) { return highs[i] > 0; };
  if (change.FitsAfter) {
    change.Last = counts.Last;
    change.Next = counts.Last + 1;
    while (!valued(change.Next)) ++change.Next;
  } else {
    change.Next = counts.First;
    change.Last = counts.First - 1;
    while (!valued(change.Last)) --change.Last;
  }
  change.HighBefore = HighestIn(highs, 0, change.Last + 1);
  change.HighAfter = HighestIn(highs, change.Next, end);
  return change;
}
