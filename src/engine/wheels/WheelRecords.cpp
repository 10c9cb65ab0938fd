/*
 * Looks up the published record for a wheel cell in a table compiled in from an include file. The
 * rows are checked at compile time to be sorted by (V, K, T, M), so a binary search on that tuple
 * finds the exact cell or reports none. Source 1 names one repository; any other value names the
 * other.
 */
#include "engine/wheels/WheelRecords.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

struct TRow {
  int V, K, T, M;
  int64_t Best, Bound;
  int Source;
};

constexpr TRow kRows[] = {
#include "engine/wheels/WheelRecords.inc"
};

constexpr auto Key(const TRow& r) { return std::array{r.V, r.K, r.T, r.M}; }

// lower_bound in PublishedWheelRecord relies on this order; an unsorted table fails the build
// instead of giving wrong lookups.
static_assert(std::ranges::is_sorted(kRows, {}, Key), "scripts/wheel-records.py sorts the rows");

}  // namespace

std::optional<TWheelRecord> PublishedWheelRecord(int v, int k, int t, int m) {
  const std::array key{v, k, t, m};
  // Lexicographic search on (v, k, t, m): the first row not less than the key, then an exact-match
  // test.
  const auto* row = std::ranges::lower_bound(kRows, key, {}, Key);
  if (row == std::end(kRows) || Key(*row) != key) return std::nullopt;
  return TWheelRecord{row->Best, row->Bound,
                      row->Source == 1 ? u"coveringrepository.com, lotto designs"_s
                                       : u"La Jolla Covering Repository"_s};
}
